// Page 101: German text in the German national option of the Latin G0 set.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_101_sonderzeichen(archiv_schreiber& a) {
    using namespace code;
    bauer::seitendatei d(demo_kopf(0x101));
    d.zeile(1, zeile({alpha_gelb, doppelhoch, "Deutsche Sonderzeichen"}));
    // Recoding makes each umlaut and ß a single cell: "Grüße" shrinks from seven bytes to five.
    d.zeile(4, zeile({alpha_weiss, de("Grüße aus Köln und Düsseldorf!")}));
    d.zeile(6, zeile({alpha_weiss, de("Äpfel, Öl und Übermut")}));
    d.zeile(8, zeile({alpha_weiss, de("Die Straße führt über die Brücke.")}));
    d.zeile(10, zeile({alpha_cyan, de("Temperatur: 21° im Schatten")}));
    d.zeile(12, zeile({alpha_cyan, de("§ 1 Die Würde des Menschen")}));
    // Shows all nine entries of the recoding table in one row.
    d.zeile(14, zeile({alpha_gruen, de("ÄÖÜ äöü ß § °")}));
    d.zeile(24, zeile({alpha_rot, "Index   ", alpha_gruen, "Mosaik  ", alpha_gelb, de("Größen  "), alpha_cyan,
                       "Blinken"}));
    // The first four links belong to the labels of row 24 in order: red 100, green 110, yellow
    // 120, cyan 130. Change both together.
    d.links({0x100, 0x110, 0x120, 0x130, 0x8FF, 0x100});
    a.ablegen(d);
}

}  // namespace orvendo::demo
