#include <algorithm>

#include "compose/zellmodell.hpp"

namespace orvendo::compose {

void zellen_zuruecksetzen(zellmodell& zellen) {
    // One constant model holds every reset value; a reset is a copy of it.
    static const zellebenen grundzustand{};
    static_cast<zellebenen&>(zellen) = grundzustand;
}

void zellen_zuruecksetzen(zellmodell& zellen, store::seitenspeicher& seite) {
    zellen_zuruecksetzen(zellen);
    for (int zeile = 0; zeile < 25; ++zeile)
        std::fill_n(seite.zeilen[static_cast<std::size_t>(zeile)].begin(), 72, std::uint8_t{0x20});
    for (auto& satz : seite.tripel) satz.fill(fuell_tripel);
}

}  // namespace orvendo::compose
