// orvendo-erweiterung-bilder FOLDER: writes the enhancement demo pages into FOLDER and
// renders each at levels 1.0, 1.5, 2.5 and 3.5 to FOLDER/<page>-<level>.png.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "befehl.hpp"
#include "ablauf/programm.hpp"
#include "png_schreiben.hpp"
#include "seiten/seiten_250_erweiterung.hpp"
#include "store/dauerspeicher.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "support/fake_oberflaeche.hpp"

int main(int argc, char** argv) {
    using namespace orvendo;
    CLI::App app{"Schreibt die Demo-Seiten der Erweiterungen in ORDNER und zeichnet jede in den\n"
                 "Stufen 1.0, 1.5, 2.5 und 3.5 als ORDNER/<Seite>-<Stufe>.png."};
    werkzeug::befehl_einrichten(app, "orvendo-erweiterung-bilder");
    std::string ordner_text;
    app.add_option("ORDNER", ordner_text, "wohin Seiten und Bilder kommen")->type_name("");
    if (const auto ende = werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    if (ordner_text.empty()) return werkzeug::aufruf_fehler(app, "kein ORDNER genannt");
    const std::filesystem::path ordner = ordner_text;
    std::filesystem::create_directories(ordner);
    // Declared before the program that is built on it, so it is destroyed after it.
    test::fake_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    store::magazine_zuruecksetzen(p->caches.magazine);

    const auto seiten = demo::erweiterung_seiten();
    for (const auto& d : seiten) {
        // Adds each page to the archive's list by hand, in the order of erweiterung_seiten, along
        // with writing its file.
        const int n = p->archiv.eintrag_anzahl++;
        const std::string name = bauer::dateiname(d.kopfdaten().seitennummer, 0, 0);
        bauer::datei_schreiben(ordner / name, d);
        p->archiv.eintrag_datei[static_cast<std::size_t>(n)] = (ordner / name).string();
        // Characters 1 to 3 of the file name are the page number, so page 250 is listed as
        // "250/01".
        p->archiv.eintrag_tafel[static_cast<std::size_t>(n)] = name.substr(1, 3) + "/01";
    }
    // Indexed by the level value; without the dot, since these go into file names.
    const char* stufen[] = {"10", "15", "25", "35"};
    // Within each level the pages are opened in list order, so the DRCS page 2A5 comes before page
    // 252, which uses its characters.
    for (int stufe = level_10; stufe <= level_35; ++stufe)
        for (int e = 0; e < p->archiv.eintrag_anzahl; ++e) {
            p->anzeige.ttx_level = stufe;
            p->anzeige.aktueller_eintrag = e;
            // A click on the list entry makes the program open and draw the page, so level and
            // entry must be set first.
            ablauf::liste_mausklick(*p, modus::klick);
            const std::string bild = p->archiv.eintrag_tafel[static_cast<std::size_t>(e)].substr(0, 3) + "-" +
                                     stufen[stufe] + ".png";
            // The first picture that can't be written ends the run with 1; those written before it
            // remain.
            if (!werkzeug::png_schreiben(ordner / bild, p->bild.breite, p->bild.hoehe, p->bild.pixel)) return 1;
        }
    return 0;
}
