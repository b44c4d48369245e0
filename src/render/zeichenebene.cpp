/*
 * Resets rows of the character plane to default cells after clamping the range, so an inverted
 * range writes nothing.
 */
#include "render/zeichenebene.hpp"

#include <algorithm>

namespace orvendo::render {

void zeilen_leeren(zeichenebene& e, int von, int bis) {
    von = std::max(von, 0);
    bis = std::min(bis, zeichenebene::zeilen - 1);
    for (int r = von; r <= bis; ++r)
        for (int c = 0; c < zeichenebene::spalten; ++c) e(c, r) = ebenen_zelle{};
}

}  // namespace orvendo::render
