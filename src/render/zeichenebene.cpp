#include "render/zeichenebene.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace orvendo::render {

static_assert(std::is_trivially_copyable_v<ebenen_zelle>);

void zeilen_leeren(zeichenebene& e, int von, int bis) {
    von = std::max(von, 0);
    bis = std::min(bis, zeichenebene::zeilen - 1);
    // The rows lie one after the other: one block copy from a cleared plane.
    if (bis < von) return;
    static const std::array<ebenen_zelle, zeichenebene::spalten * zeichenebene::zeilen> leer{};
    std::memcpy(static_cast<void*>(&e(0, von)), leer.data(),
                sizeof(ebenen_zelle) * static_cast<std::size_t>(zeichenebene::spalten * (bis - von + 1)));
}

}  // namespace orvendo::render
