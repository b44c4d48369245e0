/*
 * Collects teletext packets in memory and turns them into page file bytes. Constructing a
 * seitendatei appends the header record, and the chained calls each append one more record through
 * datensatz, so call order is file order. Records stay unmirrored until bytes() reverses the bits
 * of a copy and applies the cut. The free functions prepare input for that object: some pack
 * fields into thirteen triplets for x28 or m29, others turn drawn characters into units that
 * drcs_zeilen adds as rows.
 */
#include "seitenbauer/seitenbauer.hpp"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace orvendo::bauer {

namespace {

// Bit i moves to bit 7 - i, so 0x15 becomes 0xA8; applying it twice gives the byte back.
constexpr std::uint8_t spiegeln(int x) {
    int r = 0;
    for (int i = 0; i < 8; ++i) r |= ((x >> i) & 1) << (7 - i);
    return static_cast<std::uint8_t>(r);
}

// Magazine as sent: three bits, magazine 8 is 0.
constexpr int magazin_bits(int seitennummer) { return (seitennummer >> 8) & 7; }

// Bits above the low four are dropped before encoding, so an oversized field cannot disturb the
// code byte. A nibble of 0 encodes to 0x15, not 0.
std::uint8_t h84(int nibble) { return static_cast<std::uint8_t>(hamming84_kodieren(nibble & 15)); }

// A space (0x20) has one bit set and stays as it is; 'A' (0x41) has two and becomes 0xC1.
std::uint8_t zeichen(unsigned char c) { return static_cast<std::uint8_t>(c < 0x80 ? paritaet(c) : c); }

}  // namespace

// kopf_ must be set before datensatz runs, which takes the magazine for the address bytes from it.
seitendatei::seitendatei(const kopf& k) : kopf_(k) {
    std::array<std::uint8_t, 40> d{};
    d[0] = h84(k.seitennummer & 15);
    d[1] = h84((k.seitennummer >> 4) & 15);
    d[2] = h84(k.s1);
    // S2 and S4 are narrower than a nibble, and control bits fill the space above them: S2 = 5
    // with C4 set gives 5 | 8 = 13.
    d[3] = h84((k.s2 & 7) | (k.c4 ? 8 : 0));
    d[4] = h84(k.s3);
    d[5] = h84((k.s4 & 3) | (k.c5 ? 4 : 0) | (k.c6 ? 8 : 0));
    d[6] = h84((k.c7 ? 1 : 0) | (k.c8 ? 2 : 0) | (k.c9 ? 4 : 0) | (k.c10 ? 8 : 0));
    d[7] = h84((k.c11 ? 1 : 0) | (k.c12 ? 2 : 0) | (k.c13 ? 4 : 0) | (k.c14 ? 8 : 0));
    for (int i = 0; i < 32; ++i)
        d[8 + i] = zeichen(i < static_cast<int>(k.text.size()) ? static_cast<unsigned char>(k.text[i]) : ' ');
    datensatz(k.zeile, d);
}

void seitendatei::datensatz(int y, const std::array<std::uint8_t, 40>& daten) {
    // The row number's low bit is bit 3 of the first address byte, the other four
    // bits form the second one.
    const int m = magazin_bits(kopf_.seitennummer);
    // Row 27 in magazine 1 gives the nibbles 1 | 8 = 9 and 27 >> 1 = 13. Only five bits of y are
    // sent, so rows must stay within 0..31.
    gesendet_.insert(gesendet_.end(), {0, 0, 0, h84(m | (y & 1) << 3), h84((y >> 1) & 15)});
    gesendet_.insert(gesendet_.end(), daten.begin(), daten.end());
}

seitendatei& seitendatei::zeile(int y, std::string_view text) {
    std::array<std::uint8_t, 40> d{};
    for (int i = 0; i < 40; ++i)
        d[i] = zeichen(i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i]) : ' ');
    datensatz(y, d);
    return *this;
}

seitendatei& seitendatei::roh(int y, std::span<const std::uint8_t> daten) {
    std::array<std::uint8_t, 40> d{};
    // Bytes after the fortieth are ignored, which keeps each record at its fixed length.
    for (std::size_t i = 0; i < d.size() && i < daten.size(); ++i) d[i] = daten[i];
    datensatz(y, d);
    return *this;
}

seitendatei& seitendatei::roh(int y, std::initializer_list<std::uint8_t> daten) {
    return roh(y, std::span<const std::uint8_t>(daten.begin(), daten.size()));
}

// One designation byte and 13 * 3 code bytes fill the 40 exactly; triplet 12 ends at byte 39.
// Values after the thirteenth are ignored.
seitendatei& seitendatei::tripel_paket(int y, int d, std::span<const int> tripel_werte) {
    std::array<std::uint8_t, 40> daten{};
    daten[0] = h84(d);
    for (int t = 0; t < 13; ++t) {
        const int wert = t < static_cast<int>(tripel_werte.size()) ? tripel_werte[t] : fuell_tripel;
        const auto b = hamming2418_kodieren(wert);
        for (int i = 0; i < 3; ++i) daten[1 + 3 * t + i] = b[i];
    }
    datensatz(y, daten);
    return *this;
}

seitendatei& seitendatei::x26(int d, std::initializer_list<int> t) { return tripel_paket(26, d, {t.begin(), t.size()}); }
seitendatei& seitendatei::x27(int d, std::initializer_list<int> t) { return tripel_paket(27, d, {t.begin(), t.size()}); }
seitendatei& seitendatei::x28(int d, std::initializer_list<int> t) { return tripel_paket(28, d, {t.begin(), t.size()}); }
seitendatei& seitendatei::m29(int d, std::initializer_list<int> t) { return tripel_paket(29, d, {t.begin(), t.size()}); }
// An array always supplies all thirteen values, so no filler is added here: an element left at 0
// is sent as triplet 0.
seitendatei& seitendatei::x26(int d, const std::array<int, 13>& t) { return tripel_paket(26, d, t); }
seitendatei& seitendatei::x27(int d, const std::array<int, 13>& t) { return tripel_paket(27, d, t); }
seitendatei& seitendatei::x28(int d, const std::array<int, 13>& t) { return tripel_paket(28, d, t); }
seitendatei& seitendatei::m29(int d, const std::array<int, 13>& t) { return tripel_paket(29, d, t); }

seitendatei& seitendatei::links(const std::array<int, 6>& seiten, bool zeile24, const std::array<int, 6>& subcodes) {
    std::array<std::uint8_t, 40> d{};
    d[0] = h84(0);
    const int eigenes = magazin_bits(kopf_.seitennummer);
    for (int k = 0; k < 6; ++k) {
        // The link's magazine is sent relative to the page's own: M1..M3 are the
        // exclusive-or of the two three-bit magazine numbers.
        const int rel = magazin_bits(seiten[k]) ^ eigenes;
        const int sc = subcodes[k];  // S4 S3 S2 S1 as 0x3F7F
        // Bit 7 of the subcode is skipped because S2 has three bits; its place in the sent nibble
        // carries M1.
        const int s1 = sc & 15, s2 = (sc >> 4) & 7, s3 = (sc >> 8) & 15, s4 = (sc >> 12) & 3;
        d[1 + 6 * k] = h84(seiten[k] & 15);
        d[2 + 6 * k] = h84((seiten[k] >> 4) & 15);
        d[3 + 6 * k] = h84(s1);
        d[4 + 6 * k] = h84(s2 | (rel & 1) << 3);
        d[5 + 6 * k] = h84(s3);
        d[6 + 6 * k] = h84(s4 | ((rel >> 1) & 1) << 2 | ((rel >> 2) & 1) << 3);
    }
    d[37] = h84(zeile24 ? 8 : 0);  // link control byte: bit 3 asks for row 24 to be shown
    datensatz(27, d);
    return *this;
}

seitendatei& seitendatei::abschneiden(int n) {
    // Only the limit is stored, so records added later still count towards it, and the last call
    // decides.
    laenge_ = n;
    return *this;
}

std::vector<std::uint8_t> seitendatei::bytes() const {
    std::vector<std::uint8_t> r;
    r.reserve(gesendet_.size());
    for (auto b : gesendet_) r.push_back(spiegeln(b));
    // The limit counts whole-file bytes, prefixes and addresses included. A negative limit, or one
    // beyond the end, changes nothing.
    if (laenge_ >= 0 && static_cast<std::size_t>(laenge_) < r.size()) r.resize(static_cast<std::size_t>(laenge_));
    return r;
}

std::array<int, 13> darstellung_tripel(const darstellung& d) {
    std::array<int, 13> t{};
    // Bits are only ever added, so t must start at zero and fields must not overlap. Bits of wert
    // beyond breite are dropped.
    auto setzen = [&t](int bit, int breite, int wert) {  // bit counted over triplets 1..13 as one stream
        for (int i = 0; i < breite; ++i)
            if ((wert >> i) & 1) t[(bit + i) / 18] |= 1 << ((bit + i) % 18);
    };
    setzen(0, 4, d.seitenfunktion);
    setzen(4, 3, d.seitenkodierung);
    setzen(7, 7, d.g0_code);
    setzen(14, 7, d.zweit_code);  // low four bits in triplet 1, high three in triplet 2
    setzen(18 + 3, 1, d.panel_links);
    setzen(18 + 4, 1, d.panel_rechts);
    setzen(18 + 5, 1, d.panel_status);
    setzen(18 + 6, 4, d.panel_spalten);
    // Sixteen 12-bit colours, red, green, blue, run on without gaps from triplet 2 bit 10.
    for (int i = 0; i < 16; ++i) {
        // Red needs the lowest stream position but sits in the highest nibble of 0xRGB, hence
        // three separate writes. The last colour ends at bit 219, just before bildfarbe at 220.
        setzen(28 + 12 * i, 4, (d.farben[i] >> 8) & 15);
        setzen(32 + 12 * i, 4, (d.farben[i] >> 4) & 15);
        setzen(36 + 12 * i, 4, d.farben[i] & 15);
    }
    setzen(12 * 18 + 4, 5, d.bildfarbe);
    setzen(12 * 18 + 9, 5, d.zeilenfarbe);
    setzen(12 * 18 + 14, 1, d.schwarzersatz);
    setzen(12 * 18 + 15, 3, d.umbelegung);
    return t;
}

namespace {

// Sets `breite` bits of `wert` at `bit`, counted over triplets 1..13 as one stream.
void bits_setzen(std::array<int, 13>& t, int bit, int breite, int wert) {
    for (int i = 0; i < breite; ++i)
        if ((wert >> i) & 1) t[static_cast<std::size_t>((bit + i) / 18)] |= 1 << ((bit + i) % 18);
}

// Any other character, such as '.' or a space, counts as pixel value 0.
int hex_ziffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

}  // namespace

drcs_einheit drcs_ebene(const std::array<std::string_view, 10>& linien) {
    drcs_einheit e{};
    for (std::size_t l = 0; l < 10; ++l)
        for (std::size_t h = 0; h < 2; ++h) {
            // Bit 6 is set even for clear pixels, so an empty half line is 0x40. "##" at the left
            // of a line gives 0x70, then 0x40; missing characters are clear.
            int b = 0x40;
            for (std::size_t i = 0; i < 6; ++i) {
                const std::size_t x = 6 * h + i;
                const char c = x < linien[l].size() ? linien[l][x] : '.';
                if (c != '.' && c != ' ') b |= 0x20 >> i;
            }
            e[2 * l + h] = static_cast<std::uint8_t>(b);
        }
    return e;
}

std::vector<drcs_einheit> drcs_ebenen(const std::array<std::string_view, 10>& werte, int ebenen) {
    std::vector<drcs_einheit> r;
    for (int k = 0; k < ebenen; ++k) {
        std::array<std::string, 10> ebene;
        for (std::size_t l = 0; l < 10; ++l)
            for (std::size_t x = 0; x < 12; ++x) {
                const int v = x < werte[l].size() ? hex_ziffer(werte[l][x]) : 0;
                // A pixel '5' is set in planes 0 and 2 and clear in planes 1 and 3.
                ebene[l] += (v >> k) & 1 ? '#' : '.';
            }
        std::array<std::string_view, 10> sichten;
        // The views point into ebene, which must live until drcs_ebene has returned.
        for (std::size_t l = 0; l < 10; ++l) sichten[l] = ebene[l];
        r.push_back(drcs_ebene(sichten));
    }
    return r;
}

drcs_einheit drcs_einheit_6x5(const std::array<std::string_view, 5>& werte) {
    drcs_einheit e{};
    for (std::size_t l = 0; l < 5; ++l)
        for (std::size_t k = 0; k < 4; ++k) {
            int b = 0x40;
            for (std::size_t x = 0; x < 6; ++x) {
                const int v = x < werte[l].size() ? hex_ziffer(werte[l][x]) : 0;
                if ((v >> k) & 1) b |= 0x20 >> x;
            }
            // A '9' at the left of an otherwise empty line gives 0x60, 0x40, 0x40, 0x60.
            e[4 * l + k] = static_cast<std::uint8_t>(b);
        }
    return e;
}

// Each call writes whole rows, so both units of a row belong in the same call; a second call would
// add another record for that row with the other half empty.
void drcs_zeilen(seitendatei& d, std::span<const drcs_einheit> einheiten, int erste) {
    const int n = static_cast<int>(einheiten.size());
    // Starts at the even unit of the first row. With erste = 3 and two units, the first fills the
    // right half of row 2 and the second the left half of row 3.
    for (int e = erste - erste % 2; e < erste + n; e += 2) {
        std::string zeile(40, static_cast<char>(0x40));
        for (int h = 0; h < 2; ++h) {
            const int i = e + h - erste;
            if (i < 0 || i >= n) continue;
            for (std::size_t b = 0; b < 20; ++b)
                zeile[static_cast<std::size_t>(20 * h) + b] = static_cast<char>(einheiten[static_cast<std::size_t>(i)][b]);
        }
        d.zeile(e / 2 + 1, zeile);
    }
}

std::array<int, 13> drcs_modi_tripel(int seitenfunktion, std::initializer_list<int> modi) {
    std::array<int, 13> t{};
    bits_setzen(t, 0, 4, seitenfunktion);
    int e = 0;
    // Modes start at triplet 2, whose remaining 216 bits hold at most 54 of them.
    for (int m : modi) bits_setzen(t, 18 + 4 * e++, 4, m);
    return t;
}

std::array<int, 13> drcs_farben_tripel(const std::array<int, 40>& eintraege) {
    std::array<int, 13> t{};
    // Entries may straddle triplets: entry 3 covers bits 33 to 37, three in triplet 2 and two in
    // triplet 3.
    for (int i = 0; i < 40; ++i) bits_setzen(t, 18 + 5 * i, 5, eintraege[static_cast<std::size_t>(i)]);
    return t;
}

std::string dateiname(int seitennummer, int unterseite, int intervall, std::string_view mitte) {
    char kopf[16];
    // The mask and the remainders keep the fields at fixed width: subpage 101 is written as 01.
    std::snprintf(kopf, sizeof kopf, "P%03X%02d", seitennummer & 0xFFF, unterseite % 100);
    char ende[8];
    std::snprintf(ende, sizeof ende, "%02d.htt", intervall % 100);
    return std::string(kopf) + std::string(mitte) + ende;
}

void datei_schreiben(const std::filesystem::path& pfad, std::span<const std::uint8_t> bytes) {
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so the check has to come after it; a failed open or write is
    // still recorded in the stream then.
    f.close();
    // A fixture that silently stays empty (folder gone, disk full) would pass for
    // a broken page file: say so at the write instead.
    if (!f) throw std::runtime_error("page file not written: " + pfad.string());
}

void datei_schreiben(const std::filesystem::path& pfad, const seitendatei& d) {
    const auto b = d.bytes();
    datei_schreiben(pfad, b);
}

}  // namespace orvendo::bauer
