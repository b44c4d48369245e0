#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "compose/zellmodell.hpp"

namespace orvendo::compose {

namespace {

// The bytes of the reset model in stretches: long runs of one byte value (most
// planes, and neighbouring planes of the same value together) are set, whatever
// lies between them is copied. Setting writes the model without reading a second
// one.
struct abschnitt {
    std::size_t anfang, laenge;
    int wert;  // the byte of a run; -1: copied
};

std::vector<abschnitt> abschnitte_von(const unsigned char* p, std::size_t n) {
    constexpr std::size_t lauf_mindestens = 256;
    std::vector<abschnitt> a;
    std::size_t kopie_ab = 0;
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        while (j < n && p[j] == p[i]) ++j;
        if (j - i >= lauf_mindestens) {
            if (kopie_ab < i) a.push_back({kopie_ab, i - kopie_ab, -1});
            a.push_back({i, j - i, p[i]});
            kopie_ab = j;
        }
        i = j;
    }
    if (kopie_ab < n) a.push_back({kopie_ab, n - kopie_ab, -1});
    return a;
}

}  // namespace

void zellen_zuruecksetzen(zellmodell& zellen) {
    // One constant model holds every reset value; a reset reproduces its bytes.
    // The character plan is not reset: its pass writes all of it.
    static_assert(std::is_trivially_copyable_v<zellebenen>);
    static const zellebenen grundzustand{};
    const auto* quelle = reinterpret_cast<const unsigned char*>(&grundzustand);
    static const std::vector<abschnitt> abschnitte = abschnitte_von(quelle, sizeof grundzustand);
    auto* ziel = reinterpret_cast<unsigned char*>(static_cast<zellebenen*>(&zellen));
    for (const abschnitt& a : abschnitte) {
        if (a.wert < 0)
            std::memcpy(ziel + a.anfang, quelle + a.anfang, a.laenge);
        else
            std::memset(ziel + a.anfang, a.wert, a.laenge);
    }
}

void zellen_zuruecksetzen(zellmodell& zellen, store::seitenspeicher& seite) {
    zellen_zuruecksetzen(zellen);
    for (int zeile = 0; zeile < 25; ++zeile)
        std::fill_n(seite.zeilen[static_cast<std::size_t>(zeile)].begin(), 72, std::uint8_t{0x20});
    for (auto& satz : seite.tripel) satz.fill(fuell_tripel);
}

}  // namespace orvendo::compose
