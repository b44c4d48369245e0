#pragma once
// The page-file builder: readable page descriptions in, correct htt bytes out.
// Every test fixture and every tool that needs a page file builds it here.
//
//   using namespace orvendo::bauer;
//   kopf k;  k.seitennummer = 0x123;  k.s1 = 2;  k.c14 = true;  k.text = "ARD  Mo 01.01.  12:00:00";
//   seitendatei d(k);
//   d.zeile(1, "\x01" "Roter Text")            // rows as text, spacing attributes as codes
//    .x26(0, {tripel(40, 0x04, 0), ...})        // 13 triplets; missing ones are filler
//    .links({0x200, 0x300, 0x400, 0x500, 0x8FF, 0x100});
//   datei_schreiben(ordner / dateiname(0x123, 2, 20), d);
//
// A page file is a sequence of 45-byte records: 3 prefix bytes (0), two address
// bytes (magazine and row, Hamming 8/4), 40 data bytes. Every byte is stored with
// its bits in reverse order; the builder does that for every byte it writes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvendo::bauer {

// ---- Encoders (results in transmission order, b1 in bit 0) ----

// Hamming 8/4 code byte of a nibble 0..15, with correct protection bits.
constexpr int hamming84_kodieren(int nibble) {
    const int d1 = nibble & 1, d2 = (nibble >> 1) & 1, d3 = (nibble >> 2) & 1, d4 = (nibble >> 3) & 1;
    const int p1 = 1 ^ d1 ^ d3 ^ d4;
    const int p2 = 1 ^ d1 ^ d2 ^ d4;
    const int p3 = 1 ^ d1 ^ d2 ^ d3;
    const int p4 = 1 ^ p1 ^ d1 ^ p2 ^ d2 ^ p3 ^ d3 ^ d4;  // odd parity over all eight bits
    return p1 | d1 << 1 | p2 << 2 | d2 << 3 | p3 << 4 | d3 << 5 | p4 << 6 | d4 << 7;
}

// Hamming 24/18 code of an 18-bit value (D1 in bit 0) as three bytes, first byte
// first. Each protection bit Pk gives odd parity over the positions whose number
// has bit k-1 set; P6 (b24) gives odd parity over all 24 bits.
constexpr std::array<std::uint8_t, 3> hamming2418_kodieren(int wert) {
    bool b[25] = {};
    constexpr int daten_positionen[18] = {3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23};
    for (int i = 0; i < 18; ++i) b[daten_positionen[i]] = (wert >> i) & 1;
    for (int k = 0; k < 5; ++k) {
        const int p = 1 << k;
        bool ungerade = true;
        for (int pos = 1; pos <= 23; ++pos)
            if ((pos & p) && pos != p) ungerade ^= b[pos];
        b[p] = ungerade;
    }
    bool gesamt = true;
    for (int pos = 1; pos <= 23; ++pos) gesamt ^= b[pos];
    b[24] = gesamt;
    std::array<std::uint8_t, 3> r{};
    for (int pos = 1; pos <= 24; ++pos)
        if (b[pos]) r[(pos - 1) / 8] = static_cast<std::uint8_t>(r[(pos - 1) / 8] | 1 << ((pos - 1) % 8));
    return r;
}

// A 7-bit character code with odd parity in bit 7.
constexpr int paritaet(int zeichen) {
    int c = zeichen & 0x7F, n = 0;
    for (int i = 0; i < 7; ++i) n += (c >> i) & 1;
    return (n % 2 == 0) ? (c | 0x80) : c;
}

// Enhancement triplet of X/26 (and object data): address D1-D6, mode D7-D11, data D12-D18.
constexpr int tripel(int adresse, int modus, int daten) {
    return (adresse & 0x3F) | (modus & 0x1F) << 6 | (daten & 0x7F) << 11;
}
inline constexpr int fuell_tripel = 0x100;  // column triplet address 0, mode 4 (0x04), data 0

// ---- Page description ----

// The page header, packet X/0.
struct kopf {
    int seitennummer = 0x100;  // magazine * 256 + tens * 16 + units; magazine 1..8 (8 is sent as 0)
    int zeile = 0;             // row number of the header record (readers ignore it)
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0;  // subcode: S1 4 bits, S2 3 bits, S3 4 bits, S4 2 bits
    bool c4 = false, c5 = false, c6 = false, c7 = false, c8 = false, c9 = false, c10 = false,
         c11 = false, c12 = false, c13 = false, c14 = false;
    // The 32 header characters, columns 8-39; padded with spaces. Codes below 0x80
    // get odd parity, codes from 0x80 are written as they are.
    std::string text;
};

// Page number from magazine 1..8, tens and units 0..15.
constexpr int seite(int magazin, int zehner, int einer) { return magazin << 8 | (zehner & 15) << 4 | (einer & 15); }

// One page file: the header record, then every record in the order added.
class seitendatei {
public:
    explicit seitendatei(const kopf& k);

    // Display row y (1..24, or any 0..31) as text of up to 40 codes, padded with
    // spaces. Codes below 0x80 get odd parity; codes from 0x80 are written as they
    // are (raw 8-bit bytes, meaningful on pages whose number is not decimal).
    seitendatei& zeile(int y, std::string_view text);

    // Any packet: row y 0..31 with 40 data bytes in transmission order, written as
    // given (no parity, no Hamming). Shorter data is padded with 0.
    seitendatei& roh(int y, std::span<const std::uint8_t> daten);
    seitendatei& roh(int y, std::initializer_list<std::uint8_t> daten);

    // Packets of 13 triplets after a Hamming 8/4 designation code d: X/26/d,
    // X/27/d (4, 5), X/28/d, M/29/d. Missing triplets are filler (0x100).
    seitendatei& x26(int d, std::initializer_list<int> tripel_werte);
    seitendatei& x27(int d, std::initializer_list<int> tripel_werte);
    seitendatei& x28(int d, std::initializer_list<int> tripel_werte);
    seitendatei& m29(int d, std::initializer_list<int> tripel_werte);
    seitendatei& x26(int d, const std::array<int, 13>& tripel_werte);
    seitendatei& x27(int d, const std::array<int, 13>& tripel_werte);
    seitendatei& x28(int d, const std::array<int, 13>& tripel_werte);
    seitendatei& m29(int d, const std::array<int, 13>& tripel_werte);
    seitendatei& tripel_paket(int y, int d, std::span<const int> tripel_werte);

    // X/27/0: six link pages (red, green, yellow, blue, link 4, index) with their
    // subcodes; the magazine bits M1-M3 are computed relative to this page's
    // magazine. zeile24 is the row-24 bit of the link control byte.
    seitendatei& links(const std::array<int, 6>& seiten, bool zeile24 = true,
                       const std::array<int, 6>& subcodes = {0x3F7F, 0x3F7F, 0x3F7F, 0x3F7F, 0x3F7F, 0x3F7F});

    // Cut the file after n bytes (broken files); -1 keeps all.
    seitendatei& abschneiden(int n);

    // The file bytes as stored: bit order reversed.
    std::vector<std::uint8_t> bytes() const;

    const kopf& kopfdaten() const { return kopf_; }

private:
    void datensatz(int y, const std::array<std::uint8_t, 40>& daten);  // transmission order
    kopf kopf_;
    std::vector<std::uint8_t> gesendet_;  // records in transmission order
    int laenge_ = -1;
};

// ---- Presentation data of X/28/0, X/28/4 and M/29/0, M/29/4 as 13 triplets ----

struct darstellung {
    int seitenfunktion = 0;           // page function, bits 0-3 of triplet 1 (X/28 only)
    int seitenkodierung = 0;          // page coding, bits 4-6
    int g0_code = 0;                  // 7-bit default G0/G2 designation
    int zweit_code = 0;               // 7-bit second G0 designation
    bool panel_links = false, panel_rechts = false, panel_status = false;
    int panel_spalten = 0;            // 0..15
    std::array<int, 16> farben{};     // 12-bit colours 0xRGB of the CLUT entries written
    int bildfarbe = 0, zeilenfarbe = 0;  // 5-bit colour numbers
    bool schwarzersatz = false;
    int umbelegung = 0;               // colour table remapping 0..7
};
std::array<int, 13> darstellung_tripel(const darstellung& d);

// ---- DRCS downloading pages ----
// A page of pattern transfer units: unit e lies in row e / 2 + 1, columns 0-19 for
// even e, 20-39 for odd e; each of its ten pixel lines is two bytes 0x40 + six pixels
// (leftmost pixel in bit 5).
using drcs_einheit = std::array<std::uint8_t, 20>;

// One plane of 12 x 10 pixels from ten lines of twelve characters: '.' or ' ' is a
// clear pixel, anything else a set one.
drcs_einheit drcs_ebene(const std::array<std::string_view, 10>& linien);
// The planes of a multi-colour character from ten lines of twelve pixel values, one
// hexadecimal digit each: plane k holds bit k of every value (2 planes for the
// four-colour mode, 4 for the sixteen-colour mode).
std::vector<drcs_einheit> drcs_ebenen(const std::array<std::string_view, 10>& werte, int ebenen);
// A sixteen-colour character of 6 x 5 pixels in one unit, from five lines of six
// hexadecimal digits: each line is four bytes, one per plane.
drcs_einheit drcs_einheit_6x5(const std::array<std::string_view, 5>& werte);
// The rows that carry these units, from unit `erste` on; a row's other half is empty.
void drcs_zeilen(seitendatei& d, std::span<const drcs_einheit> einheiten, int erste = 0);

// X/28/3: the page function (4 global DRCS, 5 DRCS) and the coding mode of units
// 0, 1, 2, ... (0 one plane, 1 two planes, 2 four planes, 3 6 x 5 x 4, 14 continuation
// of the unit before, 15 no data); units not given are in mode 0.
std::array<int, 13> drcs_modi_tripel(int seitenfunktion, std::initializer_list<int> modi);
// X/28/1 and M/29/1: the forty DRCS colour table entries (5-bit colour numbers):
// 0-3 four-colour global, 4-7 four-colour normal, 8-23 sixteen-colour global,
// 24-39 sixteen-colour normal.
std::array<int, 13> drcs_farben_tripel(const std::array<int, 40>& eintraege);

// ---- Files ----

// File name of a page file: "P" + page number (3 hex digits, upper case) +
// subpage (2 digits) + 4 fixed characters + interval (2 digits) + ".htt",
// e.g. "P10001000020.htt".
std::string dateiname(int seitennummer, int unterseite, int intervall, std::string_view mitte = "0000");

// Throws std::runtime_error when the file cannot be written whole.
void datei_schreiben(const std::filesystem::path& pfad, std::span<const std::uint8_t> bytes);
void datei_schreiben(const std::filesystem::path& pfad, const seitendatei& d);

}  // namespace orvendo::bauer
