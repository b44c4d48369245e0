#pragma once
// What outlives a display call: the row cache of every page read, the DRCS links,
// and the magazine store filled from M/29. Only ever overwritten, never cleared.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/typen.hpp"

namespace orvendo::store {

// Rows of every page read: [page 0..0x8FF][subpage 0..15][row 0..24][column 0..71].
// One block per page number, allocated when that page is first stored, so an
// archive touching a few hundred page numbers costs a few tens of megabytes.
struct zeilen_cache_tafel {
    static constexpr int unterseiten = 16, zeilen = 25, spalten = 72;
    using block = std::array<std::uint8_t, unterseiten * zeilen * spalten>;
    std::array<std::unique_ptr<block>, seiten_anzahl> bloecke;

    // A slot never stored reads 0, as in a fixed table allocated once and never
    // cleared: a DRCS character of a page never read is empty.
    std::uint8_t lesen(int seite, int unterseite, int zeile, int spalte) const;
    void schreiben(int seite, int unterseite, int zeile, int spalte, std::uint8_t wert);
    // Columns 0..39 of one row; out-of-range page, subpage or row numbers are ignored.
    void zeile_schreiben(int seite, int unterseite, int zeile, std::span<const std::uint8_t, 40> werte);
};

// Per-magazine values from M/29, index = magazine digit 0..8.
struct magazin_daten {
    int magazin_g0 = kein_eintrag;
    int magazin_g0_zweit = kein_eintrag;
    int magazin_bildfarbe = 0;
    int magazin_zeilenfarbe = 0;
    int magazin_schwarzersatz = 0;
    int magazin_panel_spalten = 8;
    int magazin_panel_links = 0;
    int magazin_panel_rechts = 0;
    int magazin_vg_basis = 0;
    int magazin_hg_basis = 0;
    std::array<farbe, 32> magazin_clut{};
};

struct dauerspeicher {
    zeilen_cache_tafel zeilen_cache;
    std::array<std::array<int, 10>, 9> drcs_links{};  // [magazine][slot]; 8 GDRCS, 9 from X/27/4-5
    std::array<int, seiten_anzahl> mot_drcs{};        // magazine * 100 + decimal page
    // Pages some page or MOT has named as a DRCS page, kept for the whole run.
    std::array<bool, seiten_anzahl> drcs_ziel{};
    std::array<magazin_daten, 9> magazine{};
};

// The default colour tables of levels 2.5 and 3.5, as set by every scan.
void magazine_zuruecksetzen(std::array<magazin_daten, 9>& magazine);

}  // namespace orvendo::store
