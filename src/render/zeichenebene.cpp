#include "render/zeichenebene.hpp"

#include <algorithm>
#include <array>

namespace orvendo::render {

void zeilen_leeren(zeichenebene& e, int von, int bis) {
    von = std::max(von, 0);
    bis = std::min(bis, zeichenebene::zeilen - 1);
    // Row by row from one cleared row, a block copy each.
    static const std::array<ebenen_zelle, zeichenebene::spalten> leer{};
    for (int r = von; r <= bis; ++r) std::copy(leer.begin(), leer.end(), &e(0, r));
}

}  // namespace orvendo::render
