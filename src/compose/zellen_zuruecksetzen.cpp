#include <algorithm>

#include "common/programm.hpp"

namespace orvendo::compose {

void zellen_zuruecksetzen(zellmodell& zellen) {
    // One constant model holds every reset value; a reset is a copy of it.
    static const zellmodell grundzustand{};
    zellen = grundzustand;
}

void zellen_zuruecksetzen(programm& p) {
    zellen_zuruecksetzen(p.zellen);
    for (int zeile = 0; zeile < 25; ++zeile)
        std::fill_n(p.seite.zeilen[static_cast<std::size_t>(zeile)].begin(), 72, std::uint8_t{0x20});
    for (auto& satz : p.seite.tripel) satz.fill(fuell_tripel);
}

}  // namespace orvendo::compose
