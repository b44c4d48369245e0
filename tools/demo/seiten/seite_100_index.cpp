// Page 100: the index of the demo archive, with FastText links on the coloured keys.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_100_index(archiv_schreiber& a) {
    using namespace code;
    bauer::seitendatei d(demo_kopf(0x100));
    d.zeile(1, zeile({alpha_gelb, doppelhoch, "ORVENDO", alpha_weiss, "Demo-Archiv"}));
    const char* eintraege[][2] = {
        {"101", "Deutsche Sonderzeichen"},
        {"110", "Mosaikgrafik"},
        {"120", "Doppelte Höhe und Breite"},
        {"130", "Blinken und Verdecktes"},
        {"150", "Drei Unterseiten"},
        {"160", "Eilmeldung"},
        {"300", "TOP-Magazin: Sport"},
        {"310", "TOP-Magazin: Wetter"},
        {"320", "TOP-Magazin: Börse"},
        {"250", "Stufe 2.5 und 3.5"},
    };
    // Ten entries on every second row from 4 end at row 22; an eleventh would land on row 24,
    // which the key labels use.
    int y = 4;
    for (const auto& e : eintraege) {
        // Dots pad each title to 30 characters so the page numbers line up. The length is taken
        // after recoding, where "ö" counts once: "Doppelte Höhe und Breite" has 24 and gets 6
        // dots. A title over 30 would wrap the unsigned difference.
        d.zeile(y, zeile({alpha_weiss, de(e[1]), std::string(30 - de(e[1]).size(), '.'), alpha_gelb, e[0]}));
        y += 2;
    }
    d.zeile(23, zeile({alpha_gruen, de("Seitennummer eintippen oder Farbtaste")}));
    d.zeile(24, zeile({alpha_rot, "Zeichen ", alpha_gruen, "Mosaik  ", alpha_gelb, de("Größen  "), alpha_cyan,
                       "Blinken"}));
    d.links({0x101, 0x110, 0x120, 0x130, 0x8FF, 0x100});
    a.ablegen(d);
}

}  // namespace orvendo::demo
