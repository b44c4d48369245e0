/*
 * Turns TTI text, fed in chunks of bytes, into finished teletext subpages. tti_zerleger cuts the
 * bytes into lines and hands each to tti_leser::zeile, which collects rows, packets and links in
 * one open block. The next PN, or ende(), makes abschliessen build real teletext packets from that
 * block, file them in a seiten_kopie and pass it to the callback. Page status, region, cycle time
 * and coding live outside the block and carry over to later ones, so the order of the lines
 * matters. A subpage reaches the callback only after ende() or a further PN.
 */
#include "import/tti_leser.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

#include "import/kopf_platzhalter.hpp"

namespace orvendo::einlesen {

namespace {

constexpr std::uint8_t esc = 0x1B;

// Windows-1252 characters at 0x80..0x9F, as code points.
constexpr std::array<char32_t, 32> cp1252_steuer = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Gives one character code 0..127 per code point. The position in cp1252_steuer is itself the
// control code: U+201A stands at index 2, so it becomes 0x02. Code points with no counterpart
// become '?'.
int zeichen_von(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp < 0xA0) return static_cast<int>(cp - 0x80);
    for (int i = 0; i < 32; ++i)
        if (cp1252_steuer[i] == cp) return i;   // a control code that went through Windows-1252
    // Must come before the Latin-1 fallback below: U+00BD would otherwise be cut to 0x3D, the
    // equals sign, instead of 0x5C.
    switch (cp) {   // the symbols of the English character set
        case 0x2190: return 0x5B;   // left arrow
        case 0x00BD: return 0x5C;   // one half
        case 0x2192: return 0x5D;   // right arrow
        case 0x2191: return 0x5E;   // up arrow
        case 0x00BC: return 0x7B;   // one quarter
        case 0x2016: return 0x7C;   // double bar
        case 0x00BE: return 0x7D;   // three quarters
        case 0x00F7: return 0x7E;   // division sign
        default: break;
    }
    if (cp < 0x100) return static_cast<int>(cp & 0x7F);   // a byte with bit 7 set, as Latin-1 (0xA3 is the pound sign 0x23)
    return '?';
}

// Length of a well-formed UTF-8 sequence at s, 0 when there is none.
std::size_t utf8_laenge(std::span<const std::uint8_t> s, char32_t& cp) {
    // The caller must pass at least one byte. cp is meaningful only when the result is not 0,
    // since a failed sequence can leave it half built.
    const std::uint8_t b = s[0];
    std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (n == 0 || s.size() < n) return 0;
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. E2 80 9A gives 2, then 0x80, then 0x201A.
    cp = b & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    return n;
}

// True only if every byte from 0x80 up belongs to a sequence and there is at least one. A plain
// ASCII line gives false, which changes nothing, as bytes below 0x80 decode the same way in both
// modes.
bool ist_utf8(std::span<const std::uint8_t> t) {
    bool mehrbyte = false;
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t cp;
        const std::size_t n = utf8_laenge(t.subspan(i), cp);
        if (n == 0) return false;
        mehrbyte = true;
        i += n;
    }
    return mehrbyte;
}

// Numbers are written without a sign; from_chars would take a minus.
std::optional<int> hex_lesen(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // from_chars stops at the first character that is no digit, so the pointer test rejects "12G"
    // instead of reading 0x12. Values too large for an int fail through ec.
    if (s.empty() || ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> dez_lesen(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (s.empty() || ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Returns at least one field, even for empty text, so callers may use element 0 without a check.
// Empty fields are kept: "A,,B" gives three. The views point into the caller's bytes.
std::vector<std::string_view> felder(std::string_view s) {
    std::vector<std::string_view> r;
    for (;;) {
        const auto k = s.find(',');
        r.push_back(s.substr(0, k));
        if (k == std::string_view::npos) return r;
        s.remove_prefix(k + 1);
    }
}

// The colours of colour tables 2 and 3 that a decoder starts with, as 12-bit
// values: an X/28/0 written only to name the character set must keep them.
constexpr std::array<int, 16> clut23_vorgabe = {0xF05, 0xF70, 0x0F7, 0xFFB, 0x0CA, 0x500, 0x652, 0xC77,
                                                0x333, 0xF77, 0x7F7, 0xFF7, 0x77F, 0xF7F, 0x7FF, 0xDDD};

std::array<std::int32_t, 13> x28_bezeichnung(int code) {
    std::array<std::int32_t, 13> t{};   // t[0] is triplet 1; bit s of the packet is bit s % 18 of t[s / 18]
    // Writes a field low bit first and may cross a triplet border: the red of the third colour
    // takes bits 52..55, two in t[2] and two in t[3]. It only sets bits, so t must start as zero
    // and each field be written once.
    auto setzen = [&](int stelle, int wert, int breite) {
        for (int i = 0; i < breite; ++i) {
            const int s = stelle + i;
            if ((wert >> i) & 1) t[s / 18] |= 1 << (s % 18);
        }
    };
    setzen(7, code, 7);          // triplet 1: default G0 and G2 set
    setzen(14, code & 15, 4);    // second G0 set: the same
    setzen(18, code >> 4, 3);
    // Sixteen colours of 12 bits fill bits 28..219, which fits the 234 bits of 13 triplets.
    int stelle = 18 + 10;   // the colour fields start at bit 10 of triplet 2: red, green, blue of C[0] ...
    for (int farbe : clut23_vorgabe) {
        setzen(stelle, farbe >> 8, 4);
        setzen(stelle + 4, (farbe >> 4) & 15, 4);
        setzen(stelle + 8, farbe & 15, 4);
        stelle += 12;
    }
    return t;
}

// Everything gathered since the last PN. A fresh block has gueltig false, and that is what makes
// the lines after a rejected PN drop out.
struct block {
    bool gueltig = false;
    int zeile_pn = 0;
    std::string pn_text;   // as written, for the messages
    // Magazine 1..8 in the high digit, the two page digits below it, so shifting right by 8 gives
    // the magazine.
    int seitennummer = 0x100;
    int subcode_pn = 0;
    std::optional<int> subcode;
    std::map<int, std::vector<int>> zeilen;                 // rows 0..25, character codes
    std::vector<std::pair<int, std::vector<int>>> pakete;   // rows 26..29, six-bit values, in order, one per designation
    std::optional<std::vector<int>> erstes_x28_0;           // the first X/28/0 tells the coding of the rows
    std::optional<std::array<int, 6>> links;
};

struct vorgaben {   // values that hold for the blocks after them until changed
    int ps = 0x8000;
    int region = 0;
    int ct_sekunden = -1;
    // -1 means that PF gave no usable coding; abschliessen then derives it from the first X/28/0
    // or the page number.
    int pf_kodierung = -1;
};

std::vector<int> auffuellen(std::vector<int> v, std::size_t n, int fuell) {
    if (v.size() > n) v.resize(n);
    while (v.size() < n) v.push_back(fuell);
    return v;
}

// Packs a designation and 39 six-bit values into one packet. Short input is padded with -1, which
// real values never are, so missing characters stay distinguishable from zeros.
paket sechs_bit_paket(int magazin, int zeile, const std::vector<int>& werte) {
    const std::vector<int> v = auffuellen(werte, 40, -1);
    const int d = v[0] < 0 ? 0 : v[0] & 15;
    // Packets 27/0 to 27/3 carry one Hamming 8/4 nibble per byte, not triplets, so only the low
    // four bits of each value are used.
    if (zeile == 27 && d < 4) {
        paket p{};
        adresse_schreiben(p, magazin, zeile);
        p[2] = hamming84_kodieren(d);
        for (int i = 1; i < 38; ++i) p[2 + i] = hamming84_kodieren(v[i] < 0 ? 0 : v[i] & 15);
        return p;   // the two CRC bytes stay zero
    }
    std::array<std::int32_t, 13> t{};
    for (int k = 0; k < 13; ++k) {
        // The padding sits at the end, so a missing first character means the whole triplet is
        // missing. Values 1, 2, 3 combine to 1 + 2 * 64 + 3 * 4096 = 0x3081.
        const int a = v[1 + 3 * k], b = v[2 + 3 * k], c = v[3 + 3 * k];
        if (a < 0) {
            t[k] = zeile == 26 ? 0x7FF : 0;   // missing enhancement triplets: termination marker
            continue;
        }
        t[k] = (a & 63) | ((b < 0 ? 0 : b & 63) << 6) | ((c < 0 ? 0 : c & 63) << 12);
    }
    return tripel_paket_bauen(magazin, zeile, d, t);
}

paket links_paket(int seitennummer, const std::array<int, 6>& links, bool zeile24) {
    paket p{};
    const int magazin = seitennummer >> 8;
    adresse_schreiben(p, magazin, 27);
    p[2] = hamming84_kodieren(0);
    for (int k = 0; k < 6; ++k) {
        int ziel = links[k];
        if (ziel < 0x100 || ziel > 0x8FF) ziel = (magazin << 8) | 0xFF;   // no link
        // Links carry the target magazine as an XOR with the page's own. From page 0x100 to 0x234,
        // m is 1 ^ 2 = 3: its low bit goes into byte b + 3, the upper two into b + 5. Magazine 8
        // counts as 0 through the mask.
        const int m = ((ziel >> 8) ^ magazin) & 7;
        const int b = 3 + 6 * k;
        p[b] = hamming84_kodieren(ziel & 15);
        p[b + 1] = hamming84_kodieren((ziel >> 4) & 15);
        p[b + 2] = hamming84_kodieren(15);                       // subcode 3F7F: any subpage
        p[b + 3] = hamming84_kodieren(7 | ((m & 1) << 3));
        p[b + 4] = hamming84_kodieren(15);
        p[b + 5] = hamming84_kodieren(3 | ((m >> 1) << 2));
    }
    p[39] = hamming84_kodieren(zeile24 ? 15 : 7);   // link control: bit 3 shows row 24
    return p;
}

}  // namespace

struct tti_leser {
public:
    tti_leser(std::string name, std::function<void(seiten_kopie&&)> kopie, std::function<void(const std::string&)> meldung,
              std::string_view kopfzeile, bool platzhalter)
        : name_(std::move(name)), kopie_(std::move(kopie)), meldung_(std::move(meldung)), platzhalter_(platzhalter) {
        // The header text from the command line is read like a row of the file.
        const auto roh = std::span(reinterpret_cast<const std::uint8_t*>(kopfzeile.data()), kopfzeile.size());
        for (int c : tti_text_dekodieren(roh, ist_utf8(roh))) kopfzeile_.push_back(static_cast<std::uint8_t>(c));
    }

    void zeile(int nr, std::span<const std::uint8_t> roh);
    void abschliessen();
    // Reports a rejected line and counts it in the same step, so abgelehnt matches the number of
    // messages. tti_zerleger also calls it for overlong lines.
    void melden(int nr, const std::string& text) {
        ++bilanz.abgelehnt;
        meldung_(name_ + ":" + std::to_string(nr) + ": " + text);
    }
    tti_bilanz bilanz;

private:
    std::string name_;
    std::function<void(seiten_kopie&&)> kopie_;
    std::function<void(const std::string&)> meldung_;
    std::vector<std::uint8_t> kopfzeile_;
    bool platzhalter_;
    vorgaben vg_;
    block b_;
    bool block_offen_ = false;   // a PN was read (valid or not)
};

// Runs at each PN and at the end of the data. Without a valid block it only resets. The settings
// in vg_ are read here, not at the PN, so a PS or RE that follows the rows still applies to the
// whole subpage.
void tti_leser::abschliessen() {
    if (!block_offen_ || !b_.gueltig) {
        b_ = block{};
        return;
    }
    const int magazin = b_.seitennummer >> 8;
    // An SC line wins over the two subcode digits of the PN. The mask keeps the 13 bits a page
    // header can carry.
    const int subcode = b_.subcode.value_or(b_.subcode_pn) & 0x3F7F;
    // PS bit 14 becomes bit 0, and PS bits 0..9 become bits 1..10: 0xC000 gives 1, 0x8001 gives 2.
    const int steuerbits = ((vg_.ps >> 14) & 1) | ((vg_.ps & 0x3FF) << 1);
    int kodierung = vg_.pf_kodierung;
    if (b_.erstes_x28_0 && kodierung < 0) {
        const auto pk = sechs_bit_paket(magazin, 28, *b_.erstes_x28_0);
        // Bytes 3 to 5 of the packet hold triplet 1, whose bits 4..6 name the page coding. This
        // must be known before any row is built, because it decides how the rows are packed.
        kodierung = (hamming2418_pruefen(pk[3], pk[4], pk[5]).wert >> 4) & 7;
    }
    if (kodierung < 0) kodierung = (b_.seitennummer & 0xFF) == 0xFE ? 3 : 0;   // a MOT page is Hamming coded

    seiten_kopie k;
    k.seitennummer = b_.seitennummer;
    k.subcode = subcode;
    k.unterseite = unterseite_von(subcode & 15, (subcode >> 4) & 7);
    k.steuerbits = steuerbits;
    k.aus_strom = false;
    k.verweilzeit = vg_.ct_sekunden;
    char sc[8];
    // Shows the subcode as written, before masking. zeile admits at most FFFF, so four digits
    // always fit.
    std::snprintf(sc, sizeof sc, "%04X", static_cast<unsigned>(b_.subcode.value_or(b_.subcode_pn)));
    k.herkunft = name_ + ":" + std::to_string(b_.zeile_pn) + " (PN," + b_.pn_text + (b_.subcode ? " SC," + std::string(sc) : "") + ")";

    std::array<std::uint8_t, 32> kopf{};
    kopf.fill(' ');
    for (std::size_t i = 0; i < kopfzeile_.size() && i < kopf.size(); ++i) kopf[i] = static_cast<std::uint8_t>(kopfzeile_[i]);
    if (auto it = b_.zeilen.find(0); it != b_.zeilen.end()) {
        const auto v = auffuellen(it->second, 40, ' ');
        // A row 0 replaces the default header completely. Its first eight columns are skipped, as
        // the header packet uses that space for the page address and control bits.
        for (int i = 0; i < 32; ++i) kopf[i] = static_cast<std::uint8_t>(v[8 + i]);
    }
    if (platzhalter_) kopf_platzhalter_umsetzen(kopf);
    auto einfuegen = [&](const paket& p) {
        paket_einfuegen(k, paket_pruefen(p, adresse_lesen(p)));
    };
    einfuegen(kopf_bauen(k.seitennummer, subcode, steuerbits, kopf));

    for (const auto& [y, werte] : b_.zeilen) {
        if (y == 0) continue;
        paket p{};
        // In coding 2 the rows hold triplets like packet 26, and the first character is taken as
        // the designation.
        if (kodierung == 2) {
            std::vector<int> v;
            for (int c : werte) v.push_back(c & 63);
            p = sechs_bit_paket(magazin, y, v);
        } else {
            adresse_schreiben(p, magazin, y);
            // Coding 3 sends four bits per byte with Hamming protection, coding 1 the value
            // without parity, and the remaining codings text with odd parity. Short rows are
            // filled up and long ones cut to 40 columns.
            const auto v = auffuellen(werte, 40, kodierung == 3 ? 0 : ' ');
            for (int i = 0; i < 40; ++i)
                p[2 + i] = kodierung == 3   ? hamming84_kodieren(v[i] & 15)
                           : kodierung == 1 ? static_cast<std::uint8_t>(v[i])
                                            : mit_paritaet(v[i]);
        }
        einfuegen(p);
    }
    bool x27_0 = false, x28_0 = false;
    for (const auto& [y, v] : b_.pakete) {
        const int d = v.empty() ? 0 : v[0] & 15;
        x27_0 |= y == 27 && d == 0;
        x28_0 |= y == 28 && d == 0;
        einfuegen(sechs_bit_paket(magazin, y, v));
    }
    // FL links are only a fallback: an X/27/0 written out as an OL line takes precedence. The same
    // holds below for the region and X/28/0.
    if (b_.links && !x27_0) einfuegen(links_paket(k.seitennummer, *b_.links, b_.zeilen.count(24) > 0));
    if (vg_.region != 0 && !x28_0) {
        // Bits 8..10 of steuerbits are PS bits 7..9, the national option. Region 2 with PS 8080
        // gives (2 << 3) | 1 = 17. Since RE is limited to 15, the code fits seven bits.
        const int nos = (steuerbits >> 8) & 7;
        einfuegen(tripel_paket_bauen(magazin, 28, 0, x28_bezeichnung((vg_.region << 3) | nos)));
    }
    ++bilanz.unterseiten;
    kopie_(std::move(k));
    b_ = block{};
}

void tti_leser::zeile(int nr, std::span<const std::uint8_t> roh) {
    // Leading blanks occur in hand-edited files.
    while (!roh.empty() && (roh.front() == ' ' || roh.front() == '\t')) roh = roh.subspan(1);
    if (std::all_of(roh.begin(), roh.end(), [](std::uint8_t c) { return c <= ' '; })) return;
    const auto ist_gross = [](std::uint8_t c) { return c >= 'A' && c <= 'Z'; };
    if (roh.size() < 3 || !ist_gross(roh[0]) || !ist_gross(roh[1]) || roh[2] != ',') {
        melden(nr, "Zeile ist kein TTI-Befehl, übersprungen");
        return;
    }
    const std::string befehl(roh.begin(), roh.begin() + 2);
    const auto rest = roh.subspan(3);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());

    if (befehl == "PN") {
        // The previous subpage is complete at this point whether or not the new number is
        // readable. This also empties b_, so a rejected PN cannot inherit old rows.
        abschliessen();
        block_offen_ = true;
        b_.zeile_pn = nr;
        const auto f = felder(text);
        std::string_view pn = f[0];
        while (!pn.empty() && pn.back() == ' ') pn.remove_suffix(1);
        // Example: "10002" reads as 0x10002, which gives magazine 1, page 0x100 and subcode 2.
        const auto v = pn.size() == 5 ? hex_lesen(pn) : std::nullopt;
        const int m = v ? (*v >> 16) : -1;
        if (!v) {
            melden(nr, "Seitennummer nicht lesbar (PN," + std::string(pn) + "), Unterseite abgelehnt");
            return;
        }
        if (m > 8) {
            // The magazine is three bits on air (magazine 8 sent as 0): inserters and
            // editors take 1 to 8 only and leave other pages unsent; editors keep
            // drafts in magazine 9 for that reason.
            melden(nr, "Magazin " + std::string(1, pn[0]) + " wird nicht gesendet, es gibt nur die Magazine 1 bis 8 (PN," +
                           std::string(pn) + "), Unterseite abgelehnt");
            return;
        }
        b_.gueltig = true;
        b_.pn_text = pn;
        b_.seitennummer = ((m == 0 ? 8 : m) << 8) | ((*v >> 8) & 0xFF);
        b_.subcode_pn = *v & 0xFF;
        return;
    }
    // Handled before the checks for an open block, so these settings count ahead of the first PN
    // and inside rejected blocks too. CT is kept only when its second field starts with T;
    // otherwise the cycle time goes back to -1.
    if (befehl == "PS" || befehl == "RE" || befehl == "CT" || befehl == "PF") {
        const auto f = felder(text);
        const auto v = befehl == "PS" ? hex_lesen(f[0]) : dez_lesen(f[0]);
        if (!v || *v < 0 || (befehl == "RE" && *v > 15)) {
            melden(nr, befehl + "-Wert nicht lesbar, übergangen");
            return;
        }
        if (befehl == "PS") vg_.ps = *v & 0xFFFF;
        else if (befehl == "RE") vg_.region = *v;
        else if (befehl == "CT") vg_.ct_sekunden = (f.size() > 1 && !f[1].empty() && (f[1][0] == 'T' || f[1][0] == 't')) ? *v : -1;
        else if (befehl == "PF") {
            // Only the second field, the coding, is stored. The first must still be a number, or
            // the line is rejected above. A missing coding or one outside 0..7 resets to -1.
            const auto k = f.size() > 1 ? dez_lesen(f[1]) : std::nullopt;
            vg_.pf_kodierung = k && *k >= 0 && *k <= 7 ? *k : -1;
        }
        return;
    }
    if (befehl != "SC" && befehl != "OL" && befehl != "FL") return;   // editor data
    if (!block_offen_) {
        melden(nr, befehl + " vor dem ersten PN, übergangen");
        return;
    }
    if (!b_.gueltig) return;   // inside a rejected block: reported once at its PN

    if (befehl == "SC") {
        const auto v = hex_lesen(felder(text)[0]);
        if (!v || *v > 0xFFFF) {
            melden(nr, "Subcode nicht lesbar (SC," + std::string(text) + "), übergangen");
            return;
        }
        b_.subcode = *v;
    } else if (befehl == "FL") {
        const auto f = felder(text);
        // Filled locally and stored after all six numbers were read, so a bad FL leaves earlier
        // links of the block untouched.
        std::array<int, 6> links{};
        if (f.size() < 6) {
            melden(nr, "FL braucht sechs Seitennummern, übergangen");
            return;
        }
        for (int i = 0; i < 6; ++i) {
            const auto v = hex_lesen(f[i]);
            if (!v) {
                melden(nr, "Verweis " + std::to_string(i + 1) + " nicht lesbar, FL übergangen");
                return;
            }
            links[i] = *v;
        }
        b_.links = links;
    } else {   // OL
        // Only the first comma separates, so the row text may itself contain commas. With no comma
        // the line is rejected before komma + 1 is used.
        const std::size_t komma = text.find(',');
        const auto y = komma == std::string_view::npos ? std::nullopt : dez_lesen(text.substr(0, komma));
        if (!y || *y < 0 || *y > 29) {
            melden(nr, "Zeilennummer nicht lesbar oder außerhalb 0..29, OL übergangen");
            return;
        }
        const auto text_roh = rest.subspan(komma + 1);
        auto werte = tti_text_dekodieren(text_roh, ist_utf8(text_roh));
        if (*y <= 25) {
            // A repeated row number replaces the earlier text.
            b_.zeilen[*y] = std::move(werte);
        } else {
            for (int& v : werte) v &= 63;
            // The first character is the designation code 0..15, written as '@'..'O'.
            if (werte.empty() || werte[0] > 15) {
                melden(nr, "OL," + std::to_string(*y) + " ohne Bezeichnungscode, übergangen");
                return;
            }
            // Copies werte, so it must stay ahead of the move into pakete. The first X/28/0 is
            // kept here even if a later one replaces it in pakete.
            if (*y == 28 && werte[0] == 0 && !b_.erstes_x28_0) b_.erstes_x28_0 = werte;
            // A later packet of the same row and designation replaces the earlier one, as
            // it would on a receiver; a block of endless repeats stays small.
            const int d = werte[0];
            std::erase_if(b_.pakete, [&](const auto& x) { return x.first == *y && x.second[0] == d; });
            b_.pakete.emplace_back(*y, std::move(werte));
        }
    }
}

std::vector<int> tti_text_dekodieren(std::span<const std::uint8_t> roh, bool utf8) {
    std::vector<int> r;
    for (std::size_t i = 0; i < roh.size();) {
        const std::uint8_t b = roh[i];
        if (b == esc) {
            // An ESC as the last byte has nothing to modify and is dropped.
            if (i + 1 >= roh.size()) break;
            const std::uint8_t x = roh[i + 1];
            // ESC 'A' gives code 1. A byte outside 0x40..0x5F after ESC stands for itself, without
            // bit 7.
            r.push_back(x >= 0x40 && x <= 0x5F ? x - 0x40 : x & 0x7F);
            i += 2;
        } else if (b >= 0x80) {
            char32_t cp;
            const std::size_t n = utf8 ? utf8_laenge(roh.subspan(i), cp) : 0;
            // Yields one value per sequence or raw byte, so columns stay aligned: a raw 0x81
            // becomes 1, and so does C2 81 in a UTF-8 line.
            r.push_back(n ? zeichen_von(cp) : b & 0x7F);
            i += n ? n : 1;
        } else {
            r.push_back(b);
            ++i;
        }
    }
    return r;
}

std::uint8_t tti_zeilenende(std::span<const std::uint8_t> anfang) {
    return std::find(anfang.begin(), anfang.end(), '\n') == anfang.end() ? '\r' : '\n';
}

std::span<const std::uint8_t> ohne_bom(std::span<const std::uint8_t> d) {
    if (d.size() >= 3 && d[0] == 0xEF && d[1] == 0xBB && d[2] == 0xBF) return d.subspan(3);
    return d;
}

tti_zerleger::tti_zerleger(const std::string& name, std::uint8_t zeilenende, std::function<void(seiten_kopie&&)> kopie,
                           std::function<void(const std::string&)> meldung, std::string_view kopfzeile, bool platzhalter)
    : leser_(std::make_unique<tti_leser>(name, std::move(kopie), std::move(meldung), kopfzeile, platzhalter)),
      trenner_(zeilenende) {}

// Defined here because tti_leser is an incomplete type in the header, and unique_ptr needs the
// full type to delete it.
tti_zerleger::~tti_zerleger() = default;

// z is a view into zeile_, so the buffer may be cleared only after the reader is done. Rejected
// and blank lines are counted too, which keeps the numbers in messages equal to those in the file.
void tti_zerleger::zeile_fertig() {
    ++nr_;
    std::span<const std::uint8_t> z(zeile_);
    if (erste_) z = ohne_bom(z);
    erste_ = false;
    if (trenner_ == '\n' && !z.empty() && z.back() == '\r') z = z.first(z.size() - 1);
    if (zu_lang_) leser_->melden(nr_, "Zeile länger als " + std::to_string(tti_zeile_hoechstens) + " Bytes, übergangen");
    else leser_->zeile(nr_, z);
    zeile_.clear();
    zu_lang_ = false;
}

void tti_zerleger::fuettern(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto ende = std::find(bytes.begin(), bytes.end(), trenner_);
        const auto n = static_cast<std::size_t>(ende - bytes.begin());
        // Space left in the buffer. With 65530 bytes held and 10 arriving, 6 are stored and the
        // line is marked too long; the rest is skipped up to the line end.
        const std::size_t platz = tti_zeile_hoechstens - std::min(tti_zeile_hoechstens, zeile_.size());
        zeile_.insert(zeile_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(n, platz)));
        if (n > platz) zu_lang_ = true;
        // The unfinished line stays in zeile_ for the next call, so chunk borders may fall
        // anywhere.
        if (ende == bytes.end()) return;
        zeile_fertig();
        bytes = bytes.subspan(n + 1);
    }
}

tti_bilanz tti_zerleger::ende() {
    // A last line without a line end must be processed before the block is closed, or its row
    // would be missing from the last subpage.
    if (!zeile_.empty() || zu_lang_) zeile_fertig();
    leser_->abschliessen();
    return leser_->bilanz;
}

tti_bilanz tti_lesen(std::span<const std::uint8_t> inhalt, const std::string& name,
                     const std::function<void(seiten_kopie&&)>& kopie,
                     const std::function<void(const std::string&)>& meldung, std::string_view kopfzeile,
                     bool platzhalter) {
    // Only the first 64 KiB decide the line end; the whole content is then fed as a single chunk.
    tti_zerleger t(name, tti_zeilenende(inhalt.first(std::min<std::size_t>(inhalt.size(), 64 * 1024))), kopie, meldung,
                   kopfzeile, platzhalter);
    t.fuettern(inhalt);
    return t.ende();
}

}  // namespace orvendo::einlesen
