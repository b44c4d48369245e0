#include "store/dauerspeicher.hpp"

#include <algorithm>

namespace orvendo::store {

std::uint8_t zeilen_cache_tafel::lesen(int seite, int unterseite, int zeile, int spalte) const {
    if (seite < 0 || seite >= seiten_anzahl || unterseite < 0 || unterseite >= unterseiten ||
        zeile < 0 || zeile >= zeilen || spalte < 0 || spalte >= spalten)
        return 0;
    const auto& b = bloecke[seite];
    if (!b) return 0;
    return (*b)[(unterseite * zeilen + zeile) * spalten + spalte];
}

void zeilen_cache_tafel::schreiben(int seite, int unterseite, int zeile, int spalte, std::uint8_t wert) {
    if (seite < 0 || seite >= seiten_anzahl || unterseite < 0 || unterseite >= unterseiten ||
        zeile < 0 || zeile >= zeilen || spalte < 0 || spalte >= spalten)
        return;
    auto& b = bloecke[seite];
    if (!b) b = std::make_unique<block>();  // zeroed
    (*b)[(unterseite * zeilen + zeile) * spalten + spalte] = wert;
}

void zeilen_cache_tafel::zeile_schreiben(int seite, int unterseite, int zeile,
                                         std::span<const std::uint8_t, 40> werte) {
    if (seite < 0 || seite >= seiten_anzahl || unterseite < 0 || unterseite >= unterseiten || zeile < 0 ||
        zeile >= zeilen)
        return;
    auto& b = bloecke[static_cast<std::size_t>(seite)];
    if (!b) b = std::make_unique<block>();  // zeroed
    std::copy(werte.begin(), werte.end(), b->begin() + (unterseite * zeilen + zeile) * spalten);
}

void magazine_zuruecksetzen(std::array<magazin_daten, 9>& magazine) {
    // The default colour tables of levels 2.5 and 3.5, as the 12-bit values the
    // broadcast standard gives them.
    static constexpr std::array<farbe, 32> vorgabe_clut = {
        farbe_12bit(0x000), farbe_12bit(0xF00), farbe_12bit(0x0F0), farbe_12bit(0xFF0),
        farbe_12bit(0x00F), farbe_12bit(0xF0F), farbe_12bit(0x0FF), farbe_12bit(0xFFF),
        farbe_12bit(0x000), farbe_12bit(0x700), farbe_12bit(0x070), farbe_12bit(0x770),
        farbe_12bit(0x007), farbe_12bit(0x707), farbe_12bit(0x077), farbe_12bit(0x777),
        farbe_12bit(0xF05), farbe_12bit(0xF70), farbe_12bit(0x0F7), farbe_12bit(0xFFB),
        farbe_12bit(0x0CA), farbe_12bit(0x500), farbe_12bit(0x652), farbe_12bit(0xC77),
        farbe_12bit(0x333), farbe_12bit(0xF77), farbe_12bit(0x7F7), farbe_12bit(0xFF7),
        farbe_12bit(0x77F), farbe_12bit(0xF7F), farbe_12bit(0x7FF), farbe_12bit(0xDDD),
    };
    for (auto& m : magazine) {
        m = magazin_daten{};
        m.magazin_clut = vorgabe_clut;
    }
}

}  // namespace orvendo::store
