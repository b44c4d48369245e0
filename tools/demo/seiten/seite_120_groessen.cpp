// Page 120: double height, double width and double size.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_120_groessen(archiv_schreiber& a) {
    using namespace code;
    bauer::seitendatei d(demo_kopf(0x120));
    d.zeile(1, zeile({alpha_gelb, de("Größen")}));
    d.zeile(3, zeile({alpha_weiss, "normale Schrift"}));
    // A double-height row covers the row below: that row is not sent.
    d.zeile(5, zeile({alpha_cyan, doppelhoch, de("doppelte Höhe")}));
    // A double-width character covers the cell to its right: every second cell stays free.
    d.zeile(8, zeile({alpha_gruen, doppelbreit, "d o p p e l t   b r e i t"}));
    d.zeile(11, zeile({alpha_magenta, doppelgross, de("d o p p e l t   g r o ß")}));
    d.zeile(14, zeile({alpha_weiss, "gemischt: ", alpha_gelb, doppelhoch, "hoch", normal, alpha_weiss, "klein"}));
    d.zeile(17, zeile({mosaik_rot, doppelhoch, "\x7F\x7F\x7F", alpha_weiss, "Mosaik doppelt hoch"}));
    d.zeile(24, zeile({alpha_rot, "Index   ", alpha_gruen, "Zeichen ", alpha_gelb, "Mosaik  ", alpha_cyan,
                       "Blinken"}));
    d.links({0x100, 0x101, 0x110, 0x130, 0x8FF, 0x100});
    a.ablegen(d);
}

}  // namespace orvendo::demo
