// orvendo-fontgen: builds every Kestrin font from misc-fixed 6x10 and our drawings.
//   orvendo-fontgen SOURCE.pcf.gz DRAWINGS_DIR OUTPUT_DIR
#include <cstdio>
#include <fstream>

#include "befehl.hpp"
#include "quelle.hpp"
#include "schriften.hpp"
#include "zeichnungen.hpp"

// Problems from the drawings and from building are gathered in one list and printed together, so a
// single run shows them all. No font file is opened until that list is known to be empty.
int main(int argc, char** argv) {
    using namespace orvendo::schriftbau;
    CLI::App app{"Baut jede Kestrin-Schrift aus misc-fixed 6x10 und unseren Zeichnungen."};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-fontgen");
    std::string quelle_text, zeichnungen_text, ziel_text;
    app.add_option("QUELLE", quelle_text, "die Quellschrift (6x10.pcf.gz)")->type_name("");
    app.add_option("ZEICHNUNGEN", zeichnungen_text, "der Ordner der Zeichnungen")->type_name("");
    app.add_option("ZIEL", ziel_text, "wohin die BDF-Dateien kommen")->type_name("");
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    if (ziel_text.empty()) return orvendo::werkzeug::aufruf_fehler(app, "QUELLE, ZEICHNUNGEN und ZIEL gehören dazu");
    auto quelle = quelle_oeffnen(quelle_text);
    if (!quelle) {
        std::fprintf(stderr, "%s: keine Bitmap-Schrift 6x10\n", quelle_text.c_str());
        return 1;
    }
    std::vector<std::string> fehler;
    // Errors here do not stop the run yet; building goes on with the drawings that were read.
    const zeichnungen bilder = zeichnungen_laden(zeichnungen_text, fehler);
    auto ergebnis = schriften_bauen(*quelle, bilder);
    fehler.insert(fehler.end(), ergebnis.fehler.begin(), ergebnis.fehler.end());
    for (const auto& f : fehler) std::fprintf(stderr, "%s\n", f.c_str());
    if (!fehler.empty()) return 1;
    const std::filesystem::path ziel = ziel_text;
    for (const auto& d : alle_schnitte(ergebnis.schriften)) {
        // Binary mode keeps the line ends as built on every platform. The folder must exist, as
        // nothing here creates it.
        std::ofstream aus(ziel / d.dateiname, std::ios::binary);
        aus << d.inhalt;
        // A failed open shows here too, since the stream stays failed through the insertion. Cuts
        // written before it remain in the folder.
        if (!aus) {
            std::fprintf(stderr, "%s: nicht schreibbar\n", (ziel / d.dateiname).string().c_str());
            return 1;
        }
    }
    return 0;
}
