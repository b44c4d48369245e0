// Any byte sequence as a page file, shown at every presentation level in every mode
// of the display driver: nothing may crash, read or write out of bounds, or hang.
// The page operation takes the bytes as they are, with the picture and without.
// The catalogue reads the same file as it does for its index, stores it, and takes
// the bytes as a user's query too.
// One program state serves all inputs, so that the caches carry DRCS pages and
// magazine data from one input to the next, as they do over an archive.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ablauf/programm.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "seitenwert/seitenwert.hpp"
#include "support/fake_oberflaeche.hpp"

#ifdef ORVENDO_KATALOG
#include "katalog/pflege.hpp"
#include "katalog/suche.hpp"
#endif

namespace {

using namespace orvendo;

struct umgebung {
    test::fake_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);
    std::filesystem::path datei;

    umgebung() {
        std::string ordner = (std::filesystem::temp_directory_path() / "orvendo_fuzz_XXXXXX").string();
        if (!mkdtemp(ordner.data())) std::abort();
        datei = std::filesystem::path(ordner) / "P10001000000.htt";
        p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
        p->archiv.eintrag_anzahl = 1;
        p->archiv.eintrag_datei[0] = datei.string();
        p->archiv.eintrag_tafel[0] = "100/01";
    }
    ~umgebung() { std::filesystem::remove_all(datei.parent_path()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    static umgebung u;
    {
        std::ofstream aus(u.datei, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(laenge));
    }
    auto& p = *u.p;
    for (int stufe = level_10; stufe <= level_35; ++stufe) {
        p.anzeige.ttx_level = stufe;
        for (int modus : {1, 2, 3, 3, 0, 4}) {
            p.anzeige.aktueller_eintrag = 0;
            // Mode 2 looks for the subpage file of the rotation counter: let it find this one.
            p.anzeige.unterseite_zaehler = 0;
            ablauf::liste_mausklick(p, static_cast<orvendo::modus>(modus));
        }
        // A redraw with control codes shown and concealed text hidden.
        p.anzeige.steuerzeichen = !p.anzeige.steuerzeichen;
        p.anzeige.verdecken = !p.anzeige.verdecken;
        p.anzeige.aktueller_eintrag = 0;
        p.anzeige.unterseite_zaehler = 0;
        ablauf::liste_mausklick(p, modus::neu_zeichnen);
    }
    u.ui.protokoll.clear();
    u.ui.meldungen.clear();
    // The page operation straight from the bytes, with the picture and without, with
    // the program's caches.
    for (const bool mit_bild : {true, false}) {
        anzeige_zustand a;
        a.ttx_level = laenge % 4;
        const seitenwert::bild_wunsch bild{p.bild, p.lauf, p.archiv.tafel_unterseiten, p.uhr, a.lbl1, static_cast<int>(laenge % 6)};
        seitenwert::seite_zeigen(p.wert, std::span<const std::uint8_t>(daten, laenge), a, {p.caches, p.top},
                                 mit_bild ? &bild : nullptr);
    }
#ifdef ORVENDO_KATALOG
    static katalog::seiten_leser leser(ORVENDO_FONTS_DIR);
    static katalog::datenbank db(":memory:");
    static int eingetragen = 0;
    const katalog::seiten_daten d = leser.lesen(u.datei.string());
    katalog::gefundene_datei f;
    f.pfad = u.datei.string() + std::to_string(eingetragen);
    f.unterordner = "1997-03-17";
    if (++eingetragen % 500 == 0) db.ausfuehren("DELETE FROM seiten; DELETE FROM volltext;");
    katalog::seite_eintragen(db, f, d);
    const std::string anfrage(reinterpret_cast<const char*>(daten), std::min<std::size_t>(laenge, 200));
    katalog::suchen(db, anfrage, katalog::reihenfolge::neueste_zuerst, 20);
    if (!d.titel.empty()) katalog::suchen(db, d.titel, katalog::reihenfolge::nach_seite, 20);
#endif
    return 0;
}
