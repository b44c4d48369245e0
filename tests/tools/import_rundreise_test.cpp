// The round trip: builder pages sent as a t42 stream with repeats and bit errors,
// imported, written, and read back by the viewer's display driver.
#include <gtest/gtest.h>

#include <random>

#include "import/ausgabe.hpp"
#include "import/einlesen.hpp"
#include "import_hilfe.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
using bauer::seitendatei;

struct vorlage {
    int seitennummer, unterseite;
    std::vector<std::string> zeilen;   // rows 1..n
};

const std::vector<vorlage> vorlagen = {
    {0x100, 1, {"\x01" "CEEFAX 1", "\x02" "Nachrichten", "Wetter \x7f\x7f", "Sport"}},
    {0x100, 2, {"\x01" "CEEFAX 1", "\x03" "Seite zwei", "", "Ende"}},
    {0x200, 0, {"\x06" "Magazin zwei", "parallel gesendet"}},
    {0x2F3, 0, {"hex page"}},
};

std::vector<paket> pakete_von(const vorlage& v) {
    auto k = kopf(v.seitennummer, v.unterseite);
    k.c4 = true;
    k.text = "ORVENDO  Mo 01 Jan 12:00/00";
    seitendatei d(k);
    for (std::size_t y = 0; y < v.zeilen.size(); ++y) d.zeile(static_cast<int>(y + 1), v.zeilen[y]);
    d.links({0x101, 0x102, 0x103, 0x104, 0x8FF, 0x100});
    return als_pakete(d);
}

// Three rounds of the service; magazines 1 and 2 interleave packet by packet.
// Every copy has single bit errors in protected bytes, which the importer
// repairs. The second and third copies also have display bytes with a wrong
// data bit (their parity shows it, but nothing can repair it), in different
// rows, and the second loses row 2 to an address beyond repair.
std::vector<std::uint8_t> strom_bauen(std::mt19937& zufall) {
    std::vector<paket> strom;
    std::uniform_int_distribution<int> bit(0, 7);
    for (int runde = 0; runde < 3; ++runde) {
        std::vector<std::vector<paket>> m1, m2;
        for (const auto& v : vorlagen) {
            auto p = pakete_von(v);
            for (std::size_t i = 0; i < p.size(); ++i) {
                p[i][0] ^= static_cast<std::uint8_t>(1 << bit(zufall));         // address: one bit
                if (i == 0) p[i][2 + runde] ^= static_cast<std::uint8_t>(1 << bit(zufall));   // header field
                if (runde > 0 && i > 0 && (i + runde) % 3 == 0) p[i][10 + runde] ^= 0x01;   // a wrong data bit
            }
            if (runde == 1 && p.size() > 3) p[2][1] ^= 0x30;   // row 2: two address bits
            ((v.seitennummer >> 8) == 1 ? m1 : m2).push_back(p);
        }
        std::vector<paket> a, b;
        for (auto& s : m1) anhaengen(a, s);
        for (auto& s : m2) anhaengen(b, s);
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            if (i < a.size()) strom.push_back(a[i]);
            if (i < b.size()) strom.push_back(b[i]);
        }
    }
    return als_t42(strom);
}

struct Rundreise : treiber_test {
    std::string zeile(int y) const {
        std::string s;
        for (int c = 0; c < 40; ++c) s += static_cast<char>(p->seite.zeilen[y][c] & 0x7F);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
};

TEST_F(Rundreise, ImportedPagesReadBackToTheSameRows) {
    std::mt19937 zufall(42);
    const auto strom = strom_bauen(zufall);
    for (bool abstimmen : {false, true}) {
        SCOPED_TRACE(abstimmen ? "voting" : "best copy");
        std::vector<std::string> meldungen;
        importeur imp({abstimmen, -1, {}, {}}, [&](const std::string& m) { meldungen.push_back(m); });
        ASSERT_TRUE(imp.daten_lesen(strom, eingabe_art::t42, "strom.t42"));
        EXPECT_TRUE(meldungen.empty());
        EXPECT_EQ(imp.bilanz().strom.adresse_defekt, 3) << "the rows with two address bits are dropped";
        const auto seiten = imp.sammlung().ergebnis();
        ASSERT_EQ(seiten.size(), vorlagen.size());
        ASSERT_EQ(seiten_schreiben(seiten, ordner, "_ovd", true).kode, ende_kode::ok);

        for (const auto& v : vorlagen) {
            SCOPED_TRACE(bauer::dateiname(v.seitennummer, v.unterseite, 0, "_ovd"));
            const auto datei = ordner / bauer::dateiname(v.seitennummer, v.unterseite, 0, "_ovd");
            ASSERT_TRUE(std::filesystem::exists(datei));
            p->anzeige.ttx_level = level_10;
            zeigen(eintrag_fuer(datei.string(), v.seitennummer), 1);
            EXPECT_EQ(p->seite.kopf.seitennummer, v.seitennummer);
            EXPECT_EQ(p->anzeige.unterseite_zaehler, v.unterseite);
            for (std::size_t y = 0; y < v.zeilen.size(); ++y) EXPECT_EQ(zeile(static_cast<int>(y + 1)), v.zeilen[y]);
            EXPECT_EQ(p->anzeige.link_rot, 0x101);
            EXPECT_EQ(p->anzeige.link_blau, 0x104);
        }
    }
}

}  // namespace
}  // namespace orvendo::test
