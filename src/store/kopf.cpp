/*
 * Unpacks the header record of a page into the page store. The two digits after the magazine
 * decide the page kind, the Hamming nibbles give subcode and control bits, and the last 32 bytes
 * become the header text. The magazine has to be decoded before the designation starts from that
 * magazine's entry.
 */
#include "store/kopf.hpp"

#include "store/bezeichnung.hpp"
#include "store/hamming.hpp"

namespace orvendo::store {

namespace {
constexpr char hex_ziffer(int n) { return "0123456789ABCDEF"[n & 15]; }
}  // namespace

void kopf_lesen(seitenspeicher& s, std::span<const std::uint8_t, 45> satz, int level,
                const std::array<magazin_daten, 9>& magazine) {
    auto& k = s.kopf;
    auto h = [&satz](int offset) { return hamming84_gespeichert(satz[static_cast<std::size_t>(offset)]); };

    const int m = h(3) & 7;
    k.magazin = m == 0 ? 8 : m;
    const int einer = h(5), zehner = h(6);
    // Each digit keeps its own nibble: magazine 1, tens 15, units 0 give 0x1F0.
    k.seitennummer = k.magazin * 256 + zehner * 16 + einer;
    k.tafel_nummer = {hex_ziffer(k.magazin), hex_ziffer(zehner), hex_ziffer(einer)};

    s.art.hex_seite = zehner > 9 || einer > 9;
    s.art.mot_seite = zehner == 15 && einer == 14;  // xFE
    s.art.top_seite = zehner == 15 && einer <= 10;  // xF0..xFA

    k.kode_s1 = h(7);
    const int s2_c4 = h(8);
    // S2 has three bits and shares its nibble with C4: a nibble of 11 means S2 = 3 with C4 set.
    k.kode_s2 = s2_c4 & 7;
    k.loeschen = (s2_c4 & 8) != 0 || s.art.hex_seite;
    k.kode_s3 = h(9);
    const int s4_c5_c6 = h(10);
    k.kode_s4 = s4_c5_c6 & 3;
    k.eilmeldung = (s4_c5_c6 & 4) != 0;
    k.untertitel = (s4_c5_c6 & 8) != 0;
    k.unterseite_code = {static_cast<char>('0' + k.kode_s4), hex_ziffer(k.kode_s3),
                         static_cast<char>('0' + k.kode_s2), hex_ziffer(k.kode_s1)};

    k.kopf_unterdrueckt = (h(11) & 1) != 0;  // C7; C8-C10 are not used
    bezeichnung_aus_magazin(s.bez, magazine[static_cast<std::size_t>(k.magazin)], level);

    const int c11_c14 = h(12);  // C11 is not used
    k.c12 = (c11_c14 >> 1) & 1;
    k.c13 = (c11_c14 >> 2) & 1;
    k.c14 = (c11_c14 >> 3) & 1;
    bezeichnung_aus_kopf(s.bez, k.c12, k.c13, k.c14, level);

    // Mirroring puts the parity bit into bit 7, where the mask drops it.
    for (int i = 0; i < 32; ++i)
        k.kopfzeile[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits_spiegeln(satz[13 + i]) & 0x7F);
}

int unterseite_nummer(const kopf_daten& k) {
    const auto& c = k.unterseite_code;
    int n = 0;
    // "0012" gives 12, "001A" gives 1 and "00A1" gives 0.
    for (std::size_t i = c.size() >= 2 ? c.size() - 2 : 0; i < c.size(); ++i) {
        if (c[i] < '0' || c[i] > '9') break;
        n = n * 10 + (c[i] - '0');
    }
    return n;
}

}  // namespace orvendo::store
