/*
 * Stores page rows and DRCS modes in tables indexed by page number, where a page's block is
 * allocated on its first write, and puts the magazine values back to their defaults. Table indices
 * out of range read as 0 and are ignored on writing. Subpages 0 and 1 share slot 1 of the row
 * cache, steered by the bits in belegt: seitenzeile_schreiben sets them, slots_fuer and
 * drcs_unterseite read them.
 */
#include "store/dauerspeicher.hpp"

#include <algorithm>

namespace orvendo::store {

std::uint8_t zeilen_cache_tafel::lesen(int seite, int unterseite, int zeile, int spalte) const {
    if (seite < 0 || seite >= seiten_anzahl || unterseite < 0 || unterseite >= unterseiten ||
        zeile < 0 || zeile >= zeilen || spalte < 0 || spalte >= spalten)
        return 0;
    const auto& b = bloecke[seite];
    if (!b) return 0;
    // Rows of one subpage lie together: subpage 1, row 2, column 3 is byte (1 * 25 + 2) * 72 + 3 =
    // 1947.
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
    // Replaces only the first 40 of the row's 72 columns; 40..71 keep what schreiben put there.
    std::copy(werte.begin(), werte.end(), b->begin() + (unterseite * zeilen + zeile) * spalten);
}

int zeilen_cache_tafel::slots_fuer(int seite, int s1, std::array<int, 2>& slots) const {
    s1 &= 15;
    if (s1 != 0) {
        slots[0] = s1;
        return 1;
    }
    slots[0] = 0;
    // Bit 1 stands for a real subpage 1. While it is clear, a subpage 0 is written to slots 0 and
    // 1; afterwards only to slot 0, so it no longer overwrites subpage 1's rows.
    const bool eins_da = seite >= 0 && seite < seiten_anzahl && (belegt[static_cast<std::size_t>(seite)] & 2u) != 0;
    if (eins_da) return 1;
    slots[1] = 1;
    return 2;
}

void zeilen_cache_tafel::seitenzeile_schreiben(int seite, int s1, int zeile, std::span<const std::uint8_t, 40> werte) {
    if (seite < 0 || seite >= seiten_anzahl) return;
    std::array<int, 2> slots{};
    const int n = slots_fuer(seite, s1, slots);
    for (int i = 0; i < n; ++i) zeile_schreiben(seite, slots[static_cast<std::size_t>(i)], zeile, werte);
    // Marks the subcode digit that was sent, not the slots written. If a subpage 0 also set bit 1
    // for its copy, its next row would no longer reach slot 1.
    auto& b = belegt[static_cast<std::size_t>(seite)];
    b = static_cast<std::uint16_t>(b | 1u << (s1 & 15));
}

int zeilen_cache_tafel::drcs_unterseite(int seite, int gewollt) const {
    gewollt &= 15;
    if (gewollt != 0) return gewollt;
    const bool null_da = seite >= 0 && seite < seiten_anzahl && (belegt[static_cast<std::size_t>(seite)] & 1u) != 0;
    // Slot 1 is returned even if it was never filled; lesen then gives 0 for its bytes.
    return null_da ? 0 : 1;
}

int drcs_modi_tafel::lesen(int seite, int unterseite, int einheit) const {
    if (seite < 0 || seite >= seiten_anzahl || unterseite < 0 || unterseite >= unterseiten || einheit < 0 ||
        einheit >= einheiten)
        return 0;
    const auto& b = bloecke[static_cast<std::size_t>(seite)];
    return b ? (*b)[static_cast<std::size_t>(unterseite * einheiten + einheit)] : 0;
}

// Only the low 4 bits of modus are kept, so lesen returns 0..15.
void drcs_modi_tafel::schreiben(int seite, int unterseite, int einheit, int modus) {
    if (seite < 0 || seite >= seiten_anzahl || unterseite < 0 || unterseite >= unterseiten || einheit < 0 ||
        einheit >= einheiten)
        return;
    auto& b = bloecke[static_cast<std::size_t>(seite)];
    if (!b) b = std::make_unique<block>();  // zeroed
    (*b)[static_cast<std::size_t>(unterseite * einheiten + einheit)] = static_cast<std::uint8_t>(modus & 15);
}

// Clears a single slot. drcs_modi_lesen may store a subpage 0 in two slots, so a caller has to
// name each one. A page without a block already reads as mode 0 and gets none allocated.
void drcs_modi_tafel::vergessen(int seite, int unterseite) {
    if (seite < 0 || seite >= seiten_anzahl || unterseite < 0 || unterseite >= unterseiten) return;
    auto& b = bloecke[static_cast<std::size_t>(seite)];
    if (b) std::fill_n(b->begin() + unterseite * einheiten, einheiten, std::uint8_t{0});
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
        // The reset comes first because it also blanks magazin_clut, which the next line fills.
        m = magazin_daten{};
        m.magazin_clut = vorgabe_clut;
    }
}

}  // namespace orvendo::store
