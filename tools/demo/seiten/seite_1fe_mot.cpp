// Page 1FE: the magazine organisation table of magazine 1. It links no object or
// DRCS pages to the pages of this archive: every association byte is 0.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_1fe_mot(archiv_schreiber& a) {
    bauer::seitendatei d(demo_kopf(0x1FE));
    const std::vector<std::uint8_t> leer(40, static_cast<std::uint8_t>(bauer::hamming84_kodieren(0)));
    for (int y : {1, 2, 3, 4, 5, 21}) d.roh(y, leer);
    a.ablegen(d);
}

}  // namespace orvendo::demo
