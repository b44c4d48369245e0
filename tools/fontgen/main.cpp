// orvendo-fontgen: builds every Kestrin font from misc-fixed 6x10 and our drawings.
//   orvendo-fontgen SOURCE.pcf.gz DRAWINGS_DIR OUTPUT_DIR
#include <cstdio>
#include <fstream>

#include "quelle.hpp"
#include "schriften.hpp"
#include "zeichnungen.hpp"

// Turns one source font and a folder of drawings into BDF files in the output folder. Messages
// from loading and from building are gathered and printed together, and a single one ends the run
// before a file is written. Wrong usage gives exit status 2, other failures 1.
int main(int argc, char** argv) {
    using namespace orvendo::schriftbau;
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvendo-fontgen SOURCE.pcf.gz DRAWINGS_DIR OUTPUT_DIR\n");
        return 2;
    }
    auto quelle = quelle_oeffnen(argv[1]);
    if (!quelle) {
        std::fprintf(stderr, "%s: not a 6x10 bitmap font\n", argv[1]);
        return 1;
    }
    std::vector<std::string> fehler;
    const zeichnungen bilder = zeichnungen_laden(argv[2], fehler);
    auto ergebnis = schriften_bauen(*quelle, bilder);
    fehler.insert(fehler.end(), ergebnis.fehler.begin(), ergebnis.fehler.end());
    for (const auto& f : fehler) std::fprintf(stderr, "%s\n", f.c_str());
    if (!fehler.empty()) return 1;
    const std::filesystem::path ziel = argv[3];
    for (const auto& d : alle_schnitte(ergebnis.schriften)) {
        // The stream does not create folders, so OUTPUT_DIR must exist; files written before a
        // failure stay there.
        std::ofstream aus(ziel / d.dateiname, std::ios::binary);
        aus << d.inhalt;
        if (!aus) {
            std::fprintf(stderr, "%s: cannot write\n", (ziel / d.dateiname).string().c_str());
            return 1;
        }
    }
    return 0;
}
