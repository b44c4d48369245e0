/*
 * Scans the versions linearly: naechste_aenderung picks each candidate, vorige_fassung finds the
 * one to compare it with, and the caller's leser supplies both pictures.
 */
#include "katalog/aenderungen.hpp"

namespace orvendo::katalog {

std::optional<std::size_t> vorige_fassung(const std::vector<katalog_seite>& fassungen, std::size_t i) {
    if (i >= fassungen.size()) return std::nullopt;
    // The test looks at j before lowering it, so the unsigned index stops after 0 instead of
    // wrapping.
    for (std::size_t j = i; j-- > 0;)
        if (fassungen[j].unterseite == fassungen[i].unterseite) return j;
    return std::nullopt;
}

std::optional<std::size_t> naechste_aenderung(const std::vector<katalog_seite>& fassungen, std::size_t von,
                                              int schritt, bild_leser& leser, const vergleich_optionen& o) {
    if (von >= fassungen.size() || schritt == 0) return std::nullopt;
    const int unterseite = fassungen[von].unterseite;
    // Signed, so that i can reach -1 and end the walk towards older versions.
    const long n = static_cast<long>(fassungen.size());
    // Walking newer, each picture is read once and kept for the comparison with the
    // next; walking older, the pair is read afresh for every step.
    std::optional<seitenbild> davor;
    for (long i = static_cast<long>(von) + schritt; i >= 0 && i < n; i += schritt) {
        const auto k = static_cast<std::size_t>(i);
        if (fassungen[k].unterseite != unterseite) continue;
        const auto vorher = vorige_fassung(fassungen, k);
        if (!vorher) continue;
        seitenbild neu = leser.lesen(fassungen[k].pfad);
        // With schritt +1 the last picture read belongs to *vorher. Moving it out leaves davor set
        // but used up, so it must be refilled before the next round.
        const seitenbild alt = schritt > 0 && davor ? std::move(*davor) : leser.lesen(fassungen[*vorher].pfad);
        const bool anders = !vergleichen(alt, neu, o).empty();
        if (anders) return k;
        if (schritt > 0) davor = std::move(neu);
    }
    return std::nullopt;
}

}  // namespace orvendo::katalog
