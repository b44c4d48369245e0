#include <algorithm>
#include <cstring>
#include <type_traits>

#include "compose/zellmodell.hpp"

namespace orvendo::compose {

void zellen_zuruecksetzen(zellmodell& zellen) {
    // One constant model holds every reset value; a reset is one block copy of it
    // (an assignment the compiler may turn into a clear of the whole model and then
    // stores of every plane that is not zero, writing most bytes twice).
    static_assert(std::is_trivially_copyable_v<zellmodell>);
    static const zellmodell grundzustand{};
    std::memcpy(&zellen, &grundzustand, sizeof zellen);
}

void zellen_zuruecksetzen(zellmodell& zellen, store::seitenspeicher& seite) {
    zellen_zuruecksetzen(zellen);
    for (int zeile = 0; zeile < 25; ++zeile)
        std::fill_n(seite.zeilen[static_cast<std::size_t>(zeile)].begin(), 72, std::uint8_t{0x20});
    for (auto& satz : seite.tripel) satz.fill(fuell_tripel);
}

}  // namespace orvendo::compose
