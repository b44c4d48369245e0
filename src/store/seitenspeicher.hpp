#pragma once
// The page store of one display call: rows, service packets, triplets, and what
// the header and the service packets say about the page. Rebuilt by every call.
#include <array>
#include <cstdint>
#include <string>

#include "common/typen.hpp"

namespace orvendo::store {

// Header fields and control bits of the page being decoded.
struct kopf_daten {
    int seitennummer = 0x100;    // magazine * 256 + tens * 16 + units
    int magazin = 1;             // 1..8
    std::string tafel_nummer;    // "100", "1F0"
    int kode_s1 = 0, kode_s2 = 0, kode_s3 = 0, kode_s4 = 0;
    std::string unterseite_code; // S4 S3 S2 S1, e.g. "0001"
    bool loeschen = false;           // C4, or a non-decimal page number
    bool eilmeldung = false;         // C5
    bool untertitel = false;         // C6
    bool kopf_unterdrueckt = false;  // C7
    int c12 = 0, c13 = 0, c14 = 0;
    std::array<std::uint8_t, 32> kopfzeile{};  // header characters, columns 8-39, 7-bit
};

// Page-kind flags, false at the start of every page.
struct seiten_art {
    bool hex_seite = false;
    bool objekt_seite = false;
    bool mot_seite = false;
    bool top_seite = false;
    int drcs_kennung = 0;   // 9876 marks a DRCS page, else a count of DRCS-like bytes
    bool funktion_gesendet = false;  // an X/28 packet named the page function
    int zeilen_bytes = 0;   // row bytes read, and those of them with bit 6 set: a
    int muster_bytes = 0;   // pattern transfer unit carries six pattern bits under bit 6
    bool fasttext_da = false;
    bool komposit_da = false;
    bool zeile24_zeigen = false;
    // Object pages the page's X/27/4-5 links name: global (GPOP) and its own (POP); 0 none.
    int gpop_link = 0, pop_link = 0;
};
inline constexpr int drcs_seite_kennung = 9876;

// Pages whose function codes their rows otherwise than as text: object definition
// pages (Hamming 24/18 triplets), MOT and TOP tables (Hamming 8/4) and DRCS pages
// (pattern bytes under bit 6). Their rows keep the bytes as read.
constexpr bool zeilen_wie_gelesen(const seiten_art& art) {
    return art.objekt_seite || art.mot_seite || art.top_seite || art.drcs_kennung > 12;
}

// Character set designation of the page.
struct bezeichnung {
    int g0_code = kein_eintrag;
    int zweit_code = kein_eintrag;
    int g0_nos = 0;
    int zweit_nos = kein_eintrag;
    bool x28_quelle = false;
    int letzte_bezeichnung = 0;
    bool bezeichnung0_gelesen = false;   // an X/28/0 or M/29/0 packet was read in this file
    bool zweit_nachgeschlagen = false;   // the second code was looked up (information line)
};

// The DRCS colour tables of level 3.5: 5-bit colour numbers for the pixel values of
// multi-colour DRCS characters. Entries 0-3 four-colour global, 4-7 four-colour
// normal, 8-23 sixteen-colour global, 24-39 sixteen-colour normal. Without X/28/1 or
// M/29/1 a pixel value names the colour of the same number.
inline constexpr int drcs_farben_anzahl = 40;
constexpr std::array<std::int8_t, drcs_farben_anzahl> drcs_farben_vorgabe() {
    std::array<std::int8_t, drcs_farben_anzahl> t{};
    for (int i = 0; i < 4; ++i) t[static_cast<std::size_t>(i)] = t[static_cast<std::size_t>(4 + i)] = static_cast<std::int8_t>(i);
    for (int i = 0; i < 16; ++i)
        t[static_cast<std::size_t>(8 + i)] = t[static_cast<std::size_t>(24 + i)] = static_cast<std::int8_t>(i);
    return t;
}

// Presentation values from X/28, M/29 and the magazine defaults.
struct seiten_werte {
    int panel_spalten = 8;        // left side panel columns 0..16
    bool panel_links = false, panel_rechts = false;
    int bildfarbe = 0;            // default screen colour, palette index
    int zeilenfarbe_vorgabe = 0;  // default row colour, palette index
    int schwarzersatz = 0;        // black background colour substitution
    int vg_basis = 0, hg_basis = 0;
    std::array<std::array<int, 3>, 16> farben{};  // C[0..15] red, green, blue, widened to 0..255
    std::array<std::int8_t, drcs_farben_anzahl> drcs_farben = drcs_farben_vorgabe();
};

struct seitenspeicher {
    // zeilen[Y][c]: rows 0..48, columns 0..80; composition reads rows 0..24, columns 0..71.
    std::array<std::array<std::uint8_t, 81>, 49> zeilen{};
    // pakete[n][0] = row number, [1..40] = data bytes; accepted X/26..X/29 in file order.
    std::array<std::array<std::uint8_t, 41>, 49> pakete{};
    int pakete_anzahl = 0;
    // tripel[set][t]: sets 0..37, triplets 0..12; set 21 + d is X/26/d.
    std::array<std::array<std::int32_t, 13>, 38> tripel{};
    int tripel_ende_satz = kein_eintrag;  // last set holding enhancement data (highest 21 + d)
    int tripel_ende_tripel = 12;
    // Bodies of objects of other pages (POP, GPOP) that the page invokes, copied in by
    // the composition: the walk reaches them as sets 38 and on. fremd_ziel[set * 13 +
    // triplet] is 1 + the running triplet index there of the object that triplet
    // invokes; 0 where none was found.
    static constexpr int fremde_saetze = 16;
    std::array<std::array<std::int32_t, 13>, fremde_saetze> fremd_tripel{};
    std::array<std::int16_t, (38 + fremde_saetze) * 13> fremd_ziel{};
    // Invocations of the MOT's default objects at the start of the copies: the walk
    // begins with these, then goes on at the page's own data. 0: none.
    int vorspann = 0;
    bool erweiterung_da = false;
    int zeile_von = 24, zeile_bis = 0;

    kopf_daten kopf;
    seiten_art art;
    bezeichnung bez;
    seiten_werte werte;
};

}  // namespace orvendo::store
