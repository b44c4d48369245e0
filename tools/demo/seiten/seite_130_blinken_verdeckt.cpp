// Page 130: flashing text and a concealed answer that the reveal key shows. The
// colour code stands before the conceal code: a colour code ends concealment.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_130_blinken_verdeckt(archiv_schreiber& a) {
    using namespace code;
    bauer::seitendatei d(demo_kopf(0x130));
    d.zeile(1, zeile({alpha_gelb, doppelhoch, "Blinken und Verdecktes"}));
    d.zeile(4, zeile({alpha_rot, blinken, "Achtung:", stetig, alpha_weiss, "dieser Text blinkt nicht"}));
    d.zeile(6, zeile({alpha_gelb, blinken, de("Eilmeldung! Eilmeldung!")}));
    d.zeile(8, zeile({mosaik_gruen, blinken, "\x7F\x7F\x7F\x7F", stetig, alpha_weiss, "blinkendes Mosaik"}));
    d.zeile(11, zeile({alpha_cyan, de("Rätsel: Was hat Zähne und beißt nie?")}));
    d.zeile(13, zeile({alpha_weiss, de("Lösung:"), alpha_gelb, verdeckt, "der Kamm"}));
    d.zeile(15, zeile({alpha_weiss, "Taste ", alpha_gelb, "?", alpha_weiss, de("zeigt die Lösung.")}));
    d.zeile(24, zeile({alpha_rot, "Index   ", alpha_gruen, "Zeichen ", alpha_gelb, "Mosaik  ", alpha_cyan,
                       de("Größen")}));
    d.links({0x100, 0x101, 0x110, 0x120, 0x8FF, 0x100});
    a.ablegen(d);
}

}  // namespace orvendo::demo
