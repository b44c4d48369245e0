// Object definition pages shown by themselves: their data packets become triplet
// sets 0..20, so that the enhancement walks draw what the objects contain.
#include <algorithm>

#include "compose/komposition.hpp"
#include "store/hamming.hpp"

namespace orvendo::compose {

namespace {
constexpr int leer_tripel = 4 | 0x04 << 6;  // column 4, mode 0x04: no action
static_assert(store::hamming2418(0x20, 0x20, 0x20) == (4 | 0x08 << 6 | 0x20 << 11));
}  // namespace

void objektseite_dekodieren(store::seitenspeicher& seite) {
    if (!seite.art.objekt_seite) return;
    // Packets 1 and 2 carry pointers; 3 and 4 do too when their designation code is
    // odd. Every data triplet is stored: the pointers decide nothing here.
    for (int paket = 3; paket <= 23; ++paket) {
        const auto& zeile = seite.zeilen[static_cast<std::size_t>(paket)];
        if (paket <= 4 && (store::hamming84(zeile[0]) & 1) != 0) continue;
        auto& satz = seite.tripel[static_cast<std::size_t>(paket - 3)];
        // A packet never sent reads as spaces, whose triplets decode to a character set
        // designation at column 4. It is walked as what it was meant to be, nothing:
        // the column moves to 4, no set changes.
        if (std::all_of(zeile.begin(), zeile.begin() + 40, [](std::uint8_t b) { return b == 0x20; })) {
            satz.fill(leer_tripel);
            continue;
        }
        for (std::size_t t = 0; t < 13; ++t) {
            int v = store::hamming2418(zeile[1 + 3 * t], zeile[2 + 3 * t], zeile[3 + 3 * t]);
            const int adresse = v & 0x3F, modus = (v >> 6) & 0x1F;
            // Definitions and terminations give way, so that all object bodies walk as
            // one stream of page enhancements.
            if (adresse >= 40 && ((modus >= 0x15 && modus <= 0x17) || modus == 0x1F)) v = fuell_tripel;
            satz[t] = v;
        }
    }
    seite.tripel_ende_satz = 37;
    seite.tripel_ende_tripel = 12;
}

}  // namespace orvendo::compose
