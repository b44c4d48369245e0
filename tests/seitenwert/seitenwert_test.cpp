// The page operation: one page file to one page value, with or without the picture.
#include "seitenwert/seitenwert.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "render/seitentext.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "seitenwert/ordner_caches.hpp"
#include "store/dateiname.hpp"

namespace orvendo::seitenwert {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> demo_dateien() {
    std::vector<fs::path> d;
    for (const auto& e : fs::directory_iterator(fs::path(ORVENDO_SOURCE_DIR) / "RivuvidData"))
        if (e.path().extension() == ".htt") d.push_back(e.path());
    std::sort(d.begin(), d.end());
    return d;
}

bool gleich(const compose::ebenen_zelle& a, const compose::ebenen_zelle& b) {
    return a.satz == b.satz && a.code == b.code && a.marke == b.marke && a.getrennt == b.getrennt &&
           a.verdeckt == b.verdeckt && a.doppelhoch == b.doppelhoch && a.doppelbreit == b.doppelbreit &&
           a.rechte_haelfte == b.rechte_haelfte && a.untere_haelfte == b.untere_haelfte && a.blinkt == b.blinkt &&
           a.vordergrund == b.vordergrund && a.hintergrund == b.hintergrund;
}

// Resolving the character plane without drawing gives rows 1-24 exactly as the
// full draw writes them, characters and colours, for every demo page (enhancements,
// objects, DRCS, double height and width among them) at every level, with and
// without control codes shown, concealed text hidden or not.
TEST(seite_zeigen, ThePlaneWithoutDrawingIsThePlaneTheDrawWrites) {
    const auto dateien = demo_dateien();
    ASSERT_GT(dateien.size(), 10u);
    ordner_caches ordner;
    auto mit = std::make_unique<seiten_wert>(), ohne = std::make_unique<seiten_wert>();
    auto bild = std::make_unique<render::zeichenflaeche>();
    bild->schriften.ordner = ORVENDO_FONTS_DIR;
    auto lauf = std::make_unique<render::zeichenlauf>();
    const std::array<int, seiten_anzahl> unterseiten{};
    int verglichen = 0;
    for (const fs::path& d : dateien)
        for (int level = level_10; level <= level_35; ++level)
            for (const bool steuerzeichen : {false, true})
                for (const bool verdecken : {false, true}) {
                    SCOPED_TRACE(d.filename().string() + " level " + std::to_string(level) +
                                 (steuerzeichen ? " control codes" : "") + (verdecken ? " concealed" : ""));
                    const seiten_quellen q = quellen_fuer(ordner, d.string());
                    anzeige_zustand a1, a2;
                    a1.ttx_level = a2.ttx_level = level;
                    a1.steuerzeichen = a2.steuerzeichen = steuerzeichen;
                    a1.verdecken = a2.verdecken = verdecken;
                    etikett lbl1;
                    const bild_wunsch w{*bild, *lauf, unterseiten, [] { return uhrzeit{2024, 3, 9, 21, 45, 30, 6}; }, lbl1};
                    const bool gezeichnet = seite_zeigen(*mit, d.string(), a1, q, &w);
                    ASSERT_EQ(seite_zeigen(*ohne, d.string(), a2, q), gezeichnet);
                    if (!gezeichnet) continue;
                    for (int r = 1; r < render::zeichenebene::zeilen; ++r)
                        for (int c = 0; c < render::zeichenebene::spalten; ++c)
                            ASSERT_TRUE(gleich(mit->zeichen(c, r), ohne->zeichen(c, r))) << "cell " << c << "," << r;
                    ++verglichen;
                }
    EXPECT_GT(verglichen, 0);
}

// The same page from its path and from its bytes.
TEST(seite_zeigen, APageFromItsBytesIsThePageFromItsPath) {
    const fs::path d = demo_dateien().front();
    std::ifstream ein(d, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    store::dauerspeicher caches;
    const top_tafeln top;
    auto aus_pfad = std::make_unique<seiten_wert>(), aus_bytes = std::make_unique<seiten_wert>();
    anzeige_zustand a1, a2;
    ASSERT_TRUE(seite_zeigen(*aus_pfad, d.string(), a1, {caches, top}));
    ASSERT_TRUE(seite_zeigen(*aus_bytes, std::span<const std::uint8_t>(bytes), a2, {caches, top}));
    EXPECT_EQ(render::als_text(render::seitentext_lesen(aus_pfad->zeichen)),
              render::als_text(render::seitentext_lesen(aus_bytes->zeichen)));
    EXPECT_EQ(aus_pfad->seite.kopf.seitennummer, aus_bytes->seite.kopf.seitennummer);
}

// Bytes that hold no page are no page: no header record, or a record cut short.
TEST(seite_zeigen, BytesWithoutAWholePageGiveNoPage) {
    const std::vector<std::uint8_t> ganz = bauer::seitendatei(bauer::kopf{}).zeile(3, "Text").bytes();
    const std::vector<std::vector<std::uint8_t>> faelle = {
        {},
        std::vector<std::uint8_t>(ganz.begin(), ganz.begin() + 20),
        std::vector<std::uint8_t>(ganz.begin(), ganz.end() - 1),
    };
    store::dauerspeicher caches;
    const top_tafeln top;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.size());
        auto w = std::make_unique<seiten_wert>();
        anzeige_zustand a;
        EXPECT_FALSE(seite_zeigen(*w, std::span<const std::uint8_t>(f), a, {caches, top}));
    }
    auto w = std::make_unique<seiten_wert>();
    anzeige_zustand a;
    EXPECT_TRUE(seite_zeigen(*w, std::span<const std::uint8_t>(ganz), a, {caches, top}));
}

// A folder's tables are built once and kept while in use; past the limit the least
// recently used folder's are dropped, and built again from its files when it comes back.
TEST(ordner_caches, TheLeastRecentlyUsedFolderIsDroppedPastTheLimit) {
    const fs::path wurzel = fs::temp_directory_path() / ("orvendo_ordner_caches_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(wurzel);
    bauer::darstellung m29;
    std::vector<std::string> seiten;
    for (int n = 0; n < 3; ++n) {
        const fs::path o = wurzel / ("o" + std::to_string(n));
        fs::create_directories(o);
        m29.zeilenfarbe = n + 1;
        bauer::kopf k;
        k.seitennummer = 0x300;
        bauer::datei_schreiben(o / bauer::dateiname(0x300, 0, 0), bauer::seitendatei(k).m29(0, bauer::darstellung_tripel(m29)));
        seiten.push_back((o / bauer::dateiname(0x300, 0, 0)).string());
    }
    ordner_caches c;
    c.hoechstens = 2;
    auto zeilenfarbe = [&](int n) { return quellen_fuer(c, seiten[static_cast<std::size_t>(n)]).caches.magazine[3].magazin_zeilenfarbe; };
    const int farbe0 = zeilenfarbe(0);
    const store::dauerspeicher* erste = &quellen_fuer(c, seiten[0]).caches;
    const int farbe1 = zeilenfarbe(1);
    EXPECT_NE(farbe0, farbe1);                             // each folder its own magazine defaults
    EXPECT_EQ(&quellen_fuer(c, seiten[0]).caches, erste);  // kept, and now the most recent
    EXPECT_NE(zeilenfarbe(2), farbe1);                     // drops folder 1
    ASSERT_EQ(c.folgen.size(), 2u);
    EXPECT_EQ(c.folgen.back().ordner, store::ordner_teil(seiten[0]));
    EXPECT_EQ(zeilenfarbe(1), farbe1);  // built again from its files
    EXPECT_EQ(c.folgen.size(), 2u);
    EXPECT_EQ(c.folgen.back().ordner, store::ordner_teil(seiten[2]));
    fs::remove_all(wurzel);
}

}  // namespace
}  // namespace orvendo::seitenwert
