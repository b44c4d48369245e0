// Page 160: a newsflash: only the boxed text is shown, inset into the picture.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_160_eilmeldung(archiv_schreiber& a) {
    using namespace code;
    bauer::kopf k = demo_kopf(0x160);
    k.c5 = true;  // newsflash
    bauer::seitendatei d(k);
    d.zeile(20, zeile({alpha_weiss, box_anfang, box_anfang, "EILMELDUNG", box_ende, box_ende}));
    d.zeile(22, zeile({alpha_gelb, box_anfang, box_anfang, de("Orvendo zeigt jetzt Eilmeldungen"), box_ende,
                       box_ende}));
    d.zeile(23, zeile({alpha_weiss, "Dieser Text steht ausserhalb der Box."}));
    d.links({0x100, 0x101, 0x110, 0x120, 0x8FF, 0x100});
    a.ablegen(d);
}

}  // namespace orvendo::demo
