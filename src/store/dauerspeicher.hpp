#pragma once
// What outlives a display call: the row cache of every page read, the DRCS links,
// and the magazine store filled from M/29. Only ever overwritten, never cleared.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/typen.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

// Rows of every page read: [page 0..0x8FF][subpage 0..15][row 0..24][column 0..71].
// One block per page number, allocated when that page is first stored, so an
// archive touching a few hundred page numbers costs a few tens of megabytes.
struct zeilen_cache_tafel {
    static constexpr int unterseiten = 16, zeilen = 25, spalten = 72;
    using block = std::array<std::uint8_t, unterseiten * zeilen * spalten>;
    std::array<std::unique_ptr<block>, seiten_anzahl> bloecke;
    std::array<std::uint16_t, seiten_anzahl> belegt{};  // bit n: a page with S1 = n was stored

    // A slot never stored reads 0, as in a fixed table allocated once and never
    // cleared: a DRCS character of a page never read is empty.
    std::uint8_t lesen(int seite, int unterseite, int zeile, int spalte) const;
    void schreiben(int seite, int unterseite, int zeile, int spalte, std::uint8_t wert);
    // Columns 0..39 of one row; out-of-range page, subpage or row numbers are ignored.
    void zeile_schreiben(int seite, int unterseite, int zeile, std::span<const std::uint8_t, 40> werte);
    // The slots a page with subcode digit S1 is kept in. Subpages 0 and 1 share slot
    // 1, so that a page with either finds the other's rows; a subpage 0 keeps its own
    // rows in slot 0 besides, and gives slot 1 up to a subpage 1 once one was stored.
    // Returns the number of slots (1 or 2) written into `slots`.
    int slots_fuer(int seite, int s1, std::array<int, 2>& slots) const;
    // A row of page `seite` with S1 `s1`, into every slot of that subpage.
    void seitenzeile_schreiben(int seite, int s1, int zeile, std::span<const std::uint8_t, 40> werte);
    // The slot that holds the subpage a DRCS character asks for: subpage 0 is slot 0
    // when a page with S1 = 0 was stored, else the shared slot 1.
    int drcs_unterseite(int seite, int gewollt) const;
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
    std::array<std::int8_t, drcs_farben_anzahl> magazin_drcs_farben = drcs_farben_vorgabe();  // from M/29/1
};

// The coding mode of each of the 48 pattern transfer units of a DRCS downloading
// page, from its X/28/3 packet: 0 one plane of 12 x 10, 1 two planes, 2 four planes,
// 3 four planes of 6 x 5, 14 the continuation of the unit before, 15 no data.
// [page][subpage 0..15][unit 0..47]; a page never read, or read without X/28/3,
// has every unit in mode 0.
struct drcs_modi_tafel {
    static constexpr int unterseiten = 16, einheiten = 48;
    using block = std::array<std::uint8_t, unterseiten * einheiten>;
    std::array<std::unique_ptr<block>, seiten_anzahl> bloecke;

    int lesen(int seite, int unterseite, int einheit) const;
    void schreiben(int seite, int unterseite, int einheit, int modus);
    // Before a page file is read: its subpage starts in mode 0 again.
    void vergessen(int seite, int unterseite);
};

struct dauerspeicher {
    zeilen_cache_tafel zeilen_cache;
    std::array<std::array<int, 10>, 9> drcs_links{};  // [magazine][slot]; 8 GDRCS, 9 from X/27/4-5
    std::array<int, seiten_anzahl> mot_drcs{};        // magazine * 100 + decimal page
    // Pages some page or MOT has named as a DRCS page, kept for the whole run.
    std::array<bool, seiten_anzahl> drcs_ziel{};
    // Pages some page's X/27/4-5 or a MOT has named as an object page (POP, GPOP).
    std::array<bool, seiten_anzahl> objekt_ziel{};
    drcs_modi_tafel drcs_modi;
    // Object pages of a magazine from its MOT: [magazine][link], links 0..7 from rows
    // 19-20 (level 2.5), 8..15 from rows 22-23 (level 3.5); link 0 (8) the global one
    // (GPOP); 0 where none was sent. And per page the link it uses, from the first
    // byte of each page's pair in MOT rows 1-5.
    std::array<std::array<int, 16>, 9> pop_links{};
    std::array<std::int8_t, seiten_anzahl> mot_pop{};  // as sent: 8 + link, or the link 1..7; 0 none
    // The two default objects of each MOT object page link: type (1 active, 2 adaptive,
    // 3 passive, 0 none) and 8-bit address as an invocation's low address bits.
    struct vorgabe_objekt {
        int typ = 0, adresse = 0;
    };
    std::array<std::array<std::array<vorgabe_objekt, 2>, 16>, 9> pop_vorgaben{};
    std::array<magazin_daten, 9> magazine{};
};

// The default colour tables of levels 2.5 and 3.5, as set by every scan.
void magazine_zuruecksetzen(std::array<magazin_daten, 9>& magazine);

}  // namespace orvendo::store
