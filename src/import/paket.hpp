#pragma once
// Teletext packets as the importer handles them: 42 bytes in transmission order
// (two address bytes, then 40 data bytes), the decoded address and header, and a
// packet after checking, with its bytes corrected where the code allows it.
#include <array>
#include <cstdint>
#include <vector>

#include "import/hamming_korrektur.hpp"

namespace orvendo::einlesen {

using paket = std::array<std::uint8_t, 42>;

struct adresse {
    int magazin = 8;  // 1..8; a transmitted 0 is magazine 8
    int zeile = 0;    // 0..31
    pruefung stand = pruefung::fehlerfrei;
};

// The row number's low bit is D4 of the first address byte, the other four bits
// are the second byte.
adresse adresse_lesen(const paket& p);
void adresse_schreiben(paket& p, int magazin, int zeile);

// Control bits C4..C14 of the page header, one bit each.
namespace steuer {
inline constexpr int c4 = 1 << 0;    // erase page
inline constexpr int c5 = 1 << 1;    // newsflash
inline constexpr int c6 = 1 << 2;    // subtitle
inline constexpr int c7 = 1 << 3;    // suppress header
inline constexpr int c8 = 1 << 4;    // update indicator
inline constexpr int c9 = 1 << 5;    // interrupted sequence
inline constexpr int c10 = 1 << 6;   // inhibit display
inline constexpr int c11 = 1 << 7;   // magazine serial
inline constexpr int c12 = 1 << 8;   // C12..C14: national option
inline constexpr int c13 = 1 << 9;
inline constexpr int c14 = 1 << 10;
}  // namespace steuer

struct kopf_felder {
    int einer = 0, zehner = 0;   // page units and tens, 0..15
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    int steuerbits = 0;          // steuer::c4 ...
    bool nummer_lesbar = true;   // units, tens and S1 to S4 decoded or corrected
    int unkorrigierbar = 0;      // header bytes that could not be corrected
};

kopf_felder kopf_lesen(const paket& p);

constexpr int subcode_von(const kopf_felder& k) { return k.s4 << 12 | k.s3 << 8 | k.s2 << 4 | k.s1; }
// The subpage number of the file name: the digits S2 and S1 read as one decimal
// number, as the viewer reads them back (S1 above 9 only occurs on odd services).
constexpr int unterseite_von(int s1, int s2) { return s2 * 10 + s1; }

// A packet of a received page, checked and corrected.
struct gepruefter_paket {
    paket daten{};
    int schluessel = 0;        // what makes it unique in a page: row, and for rows 26..29 the designation
    int unkorrigierbar = 0;    // Hamming bytes or triplets beyond correction
    int paritaetsfehler = 0;   // display bytes with even parity
};

constexpr int schluessel_von(int zeile, int bezeichnung) { return zeile * 16 + (zeile >= 26 ? bezeichnung : 0); }
constexpr int zeile_von_schluessel(int schluessel) { return schluessel / 16; }

// Checks a packet whose address is readable and corrects its protected bytes in
// place; display bytes are only counted (parity cannot be repaired).
gepruefter_paket paket_pruefen(const paket& roh, const adresse& a);

// Building packets: the header and the enhancement packets of authored pages.
paket kopf_bauen(int seitennummer, int subcode, int steuerbits, const std::array<std::uint8_t, 32>& zeichen);
paket tripel_paket_bauen(int magazin, int zeile, int bezeichnung, const std::array<std::int32_t, 13>& tripel);

}  // namespace orvendo::einlesen
