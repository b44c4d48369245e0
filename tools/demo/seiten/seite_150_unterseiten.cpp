// Page 150: three subpages that rotate by themselves, one every five watch ticks.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_150_unterseiten(archiv_schreiber& a) {
    using namespace code;
    const char* inhalt[] = {"Montag: sonnig, 18 Grad", "Dienstag: wolkig, 15 Grad", "Mittwoch: Regen, 12 Grad"};
    const char farbe[] = {alpha_gelb, alpha_weiss, alpha_cyan};
    // Subpages count from 1, the arrays from 0, hence n - 1 below.
    for (int n = 1; n <= 3; ++n) {
        bauer::seitendatei d(demo_kopf(0x150, n));
        d.zeile(1, zeile({alpha_gelb, doppelhoch, "Drei Unterseiten"}));
        d.zeile(4, zeile({alpha_weiss, "Unterseite ", alpha_gelb, std::to_string(n), alpha_weiss, "von 3"}));
        // Double height covers the row below, so row 8 stays unused.
        d.zeile(7, zeile({farbe[n - 1], doppelhoch, inhalt[n - 1]}));
        // The bar grows with the subpage: 10, 20, then 30 full blocks, which with the colour code
        // fill 31 of the 40 cells.
        d.zeile(12, zeile({mosaik_blau, std::string(static_cast<std::size_t>(n) * 10, 0x7F)}));
        d.zeile(22, zeile({alpha_gruen, "Die Unterseiten wechseln von selbst."}));
        d.zeile(24, zeile({alpha_rot, "Index   ", alpha_gruen, "Zeichen ", alpha_gelb, "Mosaik  ", alpha_cyan,
                           "Eilmeldung"}));
        d.links({0x100, 0x101, 0x110, 0x160, 0x8FF, 0x100});
        // The file name takes n from here and the header took it from demo_kopf; both must carry
        // the same number.
        a.ablegen(d, n, 5);
    }
}

}  // namespace orvendo::demo
