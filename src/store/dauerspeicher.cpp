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
    static constexpr std::array<farbe, 32> vorgabe_clut = {
        rgb(0, 0, 0), rgb(255, 0, 0), rgb(0, 255, 0), rgb(255, 255, 0),
        rgb(0, 0, 255), rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255),
        rgb(0, 0, 0), rgb(127, 0, 0), rgb(0, 127, 0), rgb(127, 127, 0),
        rgb(0, 0, 127), rgb(127, 0, 127), rgb(0, 127, 127), rgb(127, 127, 127),
        rgb(0xFF, 0x00, 0x5F), rgb(0xFF, 0x7F, 0x00), rgb(0x00, 0xFF, 0x7F), rgb(0xFF, 0xFF, 0xBF),
        rgb(0x00, 0xCF, 0xAF), rgb(0x5F, 0x00, 0x00), rgb(0x6F, 0x5F, 0x2F), rgb(0xCF, 0x7F, 0x7F),
        rgb(0x3F, 0x3F, 0x3F), rgb(0xFF, 0x7F, 0x7F), rgb(0x7F, 0xFF, 0x7F), rgb(0xFF, 0xFF, 0x7F),
        rgb(0x7F, 0x7F, 0xFF), rgb(0xFF, 0x7F, 0xFF), rgb(0x7F, 0xFF, 0xFF), rgb(0xDF, 0xDF, 0xDF),
    };
    for (auto& m : magazine) {
        m = magazin_daten{};
        m.magazin_clut = vorgabe_clut;
    }
}

}  // namespace orvendo::store
