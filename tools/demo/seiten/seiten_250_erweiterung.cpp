// Pages 250-254, 2A5 and 2FD: the enhancements of levels 2.5 and 3.5.
#include "seiten/seiten_250_erweiterung.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "demo_archiv.hpp"

namespace orvendo::demo {

namespace {

using bauer::tripel;

// X/26 row addresses run from 40 to 63, and 40 itself stands for row 24. Rows 1 to 23 therefore
// become 41 to 63, for example zeile(8) is 48, and r must lie in 1 to 24.
constexpr int zeile(int r) { return r == 24 ? 40 : 40 + r; }
// Sets the active position. Later triplets with a column address (0 to 39) act in this row until
// another position is set, even across the end of a packet.
constexpr int ap(int c, int r) { return tripel(zeile(r), 0x04, c); }
constexpr int ende = tripel(63, 0x1F, 0);
// A local object invocation: the pointer's two high bits sit in the address, above
// the source bits that say "local".
constexpr int aufruf(int typ, int d) { return tripel(40 + (d * 16 >> 7), 0x10 + typ, d * 16 & 0x7F); }
// Its definition: required at levels 2.5 and 3.5 (address bits 0x08 and 0x10).
constexpr int definition(int typ) { return tripel(56, 0x14 + typ, 0); }
// Colour data: CLUT and entry.
constexpr int clut(int tabelle, int eintrag) { return tabelle * 8 + eintrag; }

// 13 triplets, the rest filler.
std::array<int, 13> paket(std::initializer_list<int> werte) {
    // The list may hold at most 13 values, the size of the array. They fill it from the front, so
    // ten values leave three fillers behind them and an empty list gives thirteen.
    std::array<int, 13> t{};
    t.fill(bauer::fuell_tripel);
    std::size_t i = 0;
    for (int v : werte) t[i++] = v;
    return t;
}

// The title row starts with the codes for double height and yellow. Double height covers row 2 as
// well, so the pages built on this begin their own text at row 4 or below.
bauer::seitendatei neue_seite(int nummer, const std::string& titel) {
    bauer::seitendatei d(demo_kopf(nummer));
    d.zeile(1, "\x0D\x03" + titel);
    return d;
}

// Panels left and right, CLUT 2 and 3 redefined, a blue default row colour.
bauer::seitendatei seitenpanels() {
    auto d = neue_seite(0x250, "Seitenpanels und Farben");
    d.zeile(4, "\x07Links und rechts: Seitenpanels");
    d.zeile(6, "\x07Zeile 8-12: volle Zeilenfarbe");
    // The literal is split after the escape because C is a hex digit: joined, it would be read as
    // part of \x06. The same holds below before A, D and F.
    d.zeile(8, "\x06" "CLUT 2 und 3 neu belegt:");
    d.zeile(9, "\x1D\x07  CLUT 2  ");
    d.zeile(14, "\x03Hintergrund aus CLUT 3:");
    d.zeile(20, "\x07Zeichen im Panel: <- und ->");
    bauer::darstellung x28;
    x28.panel_links = x28.panel_rechts = true;
    x28.panel_spalten = 8;
    // The first eight values are CLUT 2, the last eight CLUT 3. Entry 6 of CLUT 2, the default row
    // colour below, is thus 0x468, and entry 1 of CLUT 3, the screen colour, is 0x246.
    const std::array<int, 16> farben = {0xF80, 0x0F8, 0x80F, 0xFF8, 0x8FF, 0xF8F, 0x468, 0xCA2,
                                        0x123, 0x246, 0x369, 0x48C, 0x5AF, 0x963, 0x639, 0x396};
    x28.farben = farben;
    x28.zeilenfarbe = 16 + 6;  // CLUT 2 entry 6
    x28.bildfarbe = 24 + 1;
    d.x28(0, bauer::darstellung_tripel(x28));
    std::array<int, 13> t{};
    t.fill(bauer::fuell_tripel);
    int i = 0;
    // With a row address, mode 0x01 sets the full row colour; with a column address the same mode
    // places a mosaic. The low five bits hold the colour, the two above them how far it reaches:
    // 27 | 96 = 123.
    t[i++] = tripel(zeile(8), 0x01, clut(3, 3) | 3 << 5);   // rows 8..24 in CLUT 3 entry 3
    t[i++] = tripel(zeile(13), 0x01, clut(2, 7) | 0 << 5);  // row 13 alone
    t[i++] = ap(2, 9);
    t[i++] = tripel(2, 0x03, clut(2, 1));
    t[i++] = ap(0, 15);
    // Gives a new background every four columns: column 0 gets entry 2 of CLUT 3, column 20 gets
    // entry 7.
    for (int c = 0; c < 6; ++c) t[i++] = tripel(4 * c, 0x03, clut(3, c + 2));
    // Packet 1 opens without a position of its own and relies on row 20 being set here. This is
    // the twelfth triplet, so one filler follows it.
    t[i++] = ap(0, 20);
    d.x26(0, t);
    // Origin column offsets reach the panels: 66 the left one, 44 the right one.
    d.x26(1, {tripel(40, 0x10, 66), tripel(2, 0x0F, 0x2C), ap(0, 20), tripel(40, 0x10, 44), tripel(2, 0x0F, 0x2E),
              ende});
    return d;
}

// Accented letters, G2 symbols, G3 line drawing and G1 mosaics placed by X/26.
bauer::seitendatei akzente() {
    auto d = neue_seite(0x251, "Akzente und Symbole");
    d.zeile(4, "\x07G0 mit Akzent:");
    d.zeile(8, "\x07G2-Symbole:");
    d.zeile(12, "\x07G3-Grafik:");
    d.zeile(16, "\x07G1-Mosaik und G0 (2.5):");
    // Pairs of triplet mode and base letter. The low four bits of the mode choose the accent: 0x12
    // with 'e' gives é, 0x18 with 'u' gives ü.
    const int akzent[][2] = {{0x12, 'e'}, {0x11, 'a'}, {0x13, 'o'}, {0x14, 'n'}, {0x18, 'u'}, {0x1B, 'c'},
                             {0x1F, 's'}, {0x1A, 'a'}, {0x12, 'E'}, {0x18, 'A'}, {0x1D, 'o'}};
    std::array<int, 13> t{};
    t[0] = ap(20, 4);
    for (int k = 0; k < 11; ++k) t[static_cast<std::size_t>(k + 1)] = tripel(20 + k, akzent[k][0], akzent[k][1]);
    // The position for the G2 row has to go into this last slot, since the next packet uses all 13
    // of its triplets for symbols.
    t[12] = ap(14, 8);
    d.x26(0, t);
    std::array<int, 13> g2{};
    // Every second column from 14 to 38. The codes run from 0x23 to 0x29 for k = 0 to 6, then jump
    // by 0x0C and go on from 0x36 to 0x3B.
    for (int k = 0; k < 13; ++k) g2[static_cast<std::size_t>(k)] = tripel(14 + 2 * k, 0x0F, 0x23 + k + (k > 6 ? 0x0C : 0));
    d.x26(1, g2);
    std::array<int, 13> g3{};
    g3[0] = ap(14, 12);
    // The first six characters use the G3 mode of level 1.5, the other six that of level 2.5, so a
    // level 1.5 view can show only the left half. The codes climb from 0x20 to 0x6D and stay
    // within seven bits.
    for (int k = 0; k < 12; ++k) g3[static_cast<std::size_t>(k + 1)] = tripel(14 + k, k < 6 ? 0x02 : 0x0B, 0x20 + 7 * k);
    d.x26(2, g3);
    d.x26(3, {ap(26, 16), tripel(26, 0x00, clut(0, 2)), tripel(26, 0x01, 0x7F), tripel(27, 0x01, 0x35),
              tripel(28, 0x01, 0x6A), tripel(30, 0x09, 'G'), tripel(31, 0x09, '0'), ende});
    return d;
}

// Twelve DRCS characters: a smiley, a heart and patterns.
bauer::seitendatei drcs_seite() {
    bauer::kopf k = demo_kopf(0x2A5);
    k.s1 = 1;
    bauer::seitendatei d(k);
    bauer::darstellung x28;
    x28.seitenfunktion = 4;  // DRCS page
    d.x28(0, bauer::darstellung_tripel(x28));
    // Each picture is 12 pixels wide and 10 lines high; the strings must keep exactly that size,
    // because the loops below index them without looking for an end.
    const char* bilder[4][10] = {
        {"..XXXXXXXX..", ".X........X.", "X..XX..XX..X", "X..........X", "X..........X", "X.X......X.X",
         "X..X....X..X", "X...XXXX...X", ".X........X.", "..XXXXXXXX.."},
        {"............", ".XXX....XXX.", "XXXXX..XXXXX", "XXXXXXXXXXXX", "XXXXXXXXXXXX", ".XXXXXXXXXX.",
         "..XXXXXXXX..", "...XXXXXX...", "....XXXX....", ".....XX....."},
        {"X.X.X.X.X.X.", ".X.X.X.X.X.X", "X.X.X.X.X.X.", ".X.X.X.X.X.X", "X.X.X.X.X.X.", ".X.X.X.X.X.X",
         "X.X.X.X.X.X.", ".X.X.X.X.X.X", "X.X.X.X.X.X.", ".X.X.X.X.X.X"},
        {".....XX.....", "....XXXX....", "...XXXXXX...", "..XXXXXXXX..", ".XXXXXXXXXX.", ".....XX.....",
         ".....XX.....", ".....XX.....", ".....XX.....", ".....XX....."},
    };
    // Two characters fit in a row, so six rows give characters 0 to 11. The four pictures repeat:
    // character 5 (row 3, right half) takes picture 5 % 4 = 1, the heart.
    for (int r = 1; r <= 6; ++r) {
        std::array<std::uint8_t, 40> z{};
        for (int haelfte = 0; haelfte < 2; ++haelfte) {
            const auto& bild = bilder[(2 * (r - 1) + haelfte) % 4];
            for (int l = 0; l < 10; ++l)
                for (int b = 0; b < 2; ++b) {
                    // Bit 6 is set in every byte, which keeps it at 0x40 or above, clear of the
                    // control codes. The leftmost pixel goes to bit 5: the smiley's top line
                    // starts with "..XXXX", which becomes 0x4F.
                    int wert = 0x40;
                    for (int px = 0; px < 6; ++px)
                        if (bild[l][6 * b + px] == 'X') wert |= 1 << (5 - px);
                    z[static_cast<std::size_t>(20 * haelfte + 2 * l + b)] = static_cast<std::uint8_t>(wert);
                }
        }
        d.roh(r, std::span<const std::uint8_t>(z));
    }
    return d;
}

// Characters of DRCS page 2A5, linked by X/27/4.
bauer::seitendatei drcs_nutzer() {
    auto d = neue_seite(0x252, "DRCS-Zeichen von Tafel 2A5");
    d.zeile(5, "\x07Normal:");
    d.zeile(9, "\x07" "Doppelt hoch und breit:");
    d.zeile(14, "\x07In Farbe:");
    const int link = 0 << 11 | 0xA << 14 | 5 << 6;  // own magazine, tens A, units 5
    // Only the seventh link is filled, with 0x28140; the other six stay 0.
    d.x27(4, {0, 0, 0, 0, 0, 0, link});
    // DRCS data 0x40 + n picks character n of the linked page. The double-size smiley at column 26
    // also covers column 27, so the heart goes to 28. All 13 triplets are used, the last one
    // setting the colour at column 12.
    d.x26(0, {ap(12, 5), tripel(12, 0x0D, 0x40), tripel(13, 0x0D, 0x41), tripel(14, 0x0D, 0x42),
              tripel(15, 0x0D, 0x43), tripel(16, 0x0D, 0x44), tripel(17, 0x0D, 0x45), ap(26, 9),
              tripel(26, 0x0C, 0x41), tripel(26, 0x0D, 0x40), tripel(28, 0x0D, 0x41), ap(12, 14),
              tripel(12, 0x00, clut(0, 1))});
    // Continues in row 14, where packet 0 left the active position.
    d.x26(1, {tripel(12, 0x0D, 0x40), tripel(13, 0x00, clut(0, 3)), tripel(13, 0x03, clut(0, 4)),
              tripel(13, 0x0D, 0x41), tripel(14, 0x00, clut(0, 2)), tripel(14, 0x0D, 0x43), ende});
    return d;
}

// An active, an adaptive and a passive object on a page with level 1 attributes.
bauer::seitendatei objekte() {
    auto d = neue_seite(0x253, "Aktive, adaptive, passive Objekte");
    d.zeile(4, "\x07" "Aktiv:     \x01rote Zeile     ");
    d.zeile(8, "\x07" "Adaptiv:   \x04\x1D\x07 blauer Grund   ");
    d.zeile(12, "\x07Passiv:     normaler Text");
    d.zeile(16, "\x02Objekte setzen Zeichen ein.");
    d.zeile(18, "\x07Objekt einer Objekttafel:");
    // The second argument of aufruf is the number of the X/26 packet that holds the definition:
    // pointer d * 16 means packet d, triplet 0. Renumbering packets 1 to 3 below means changing
    // these calls too. The last call has address 48, whose source bits name an object page instead
    // of a local object.
    d.x26(0, {ap(20, 4), aufruf(1, 1), ap(22, 8), aufruf(2, 2), ap(20, 12), aufruf(3, 3), ap(28, 18),
              tripel(48, 0x11, 0), ende});
    // Columns in an object count from the place of its call: called at column 20, the 'A' at
    // column 1 lands in column 21.
    d.x26(1, {definition(1), tripel(0, 0x00, clut(0, 3)), tripel(0, 0x0F, 0x2A), tripel(1, 0x09, 'A'),
              tripel(2, 0x09, 'K'), tripel(3, 0x09, 'T'), tripel(4, 0x0C, 0x01), tripel(4, 0x09, '!'), ende});
    d.x26(2, {definition(2), tripel(0, 0x00, clut(0, 6)), tripel(0, 0x09, 'A'), tripel(1, 0x09, 'D'),
              tripel(2, 0x12, 'a'), tripel(3, 0x09, 'P'), tripel(8, 0x04, 0), ende});
    d.x26(3, {definition(3), tripel(0, 0x00, clut(0, 5)), tripel(0, 0x03, clut(0, 2)), tripel(0, 0x09, 'P'),
              tripel(1, 0x09, 'A'), tripel(2, 0x0C, 0x20), tripel(2, 0x09, 'S'), tripel(3, 0x07, 0x01),
              tripel(3, 0x09, 'S'), tripel(4, 0x02, 0x30), ende});
    return d;
}

// An object definition page: its rows carry the object bodies as triplets.
bauer::seitendatei objektseite() {
    bauer::seitendatei d(demo_kopf(0x2FD));
    bauer::darstellung x28;
    x28.seitenfunktion = 2;  // public object page
    d.x28(0, bauer::darstellung_tripel(x28));
    d.tripel_paket(1, 0, paket({}));
    // Each object starts with its definition and closes with the end marker, so that it stops
    // before the object in the next row.
    const auto aktiv = paket({definition(1), ap(2, 3), tripel(2, 0x00, clut(0, 3)), tripel(2, 0x09, 'O'),
                          tripel(3, 0x09, 'b'), tripel(4, 0x09, 'j'), tripel(5, 0x12, 'e'), tripel(6, 0x09, 'k'),
                          tripel(7, 0x09, 't'), ende});
    d.tripel_paket(3, 0, aktiv);
    const auto passiv = paket({definition(3), ap(2, 6), tripel(2, 0x00, clut(0, 6)), tripel(2, 0x0F, 0x23),
                                        tripel(3, 0x02, 0x30), tripel(4, 0x02, 0x31), tripel(5, 0x01, 0x7F), ende});
    d.tripel_paket(4, 0, passiv);
    return d;
}

// Level 3.5: bold, italic and proportional text.
bauer::seitendatei schriftstile() {
    auto d = neue_seite(0x254, "Schriftstile (Stufe 3.5)");
    d.zeile(4, "\x07Normal:       Illinois Mittwoch");
    d.zeile(6, "\x07" "Fett:         Illinois Mittwoch");
    d.zeile(8, "\x07Kursiv:       Illinois Mittwoch");
    d.zeile(10, "\x07Proportional: Illinois Mittwoch");
    d.zeile(12, "\x03" "Alles:        Illinois Mittwoch");
    // Each style starts at column 15, where the sample text begins after its label. Bit 0 is
    // proportional, bit 1 bold, bit 2 italic, so 0x07 combines all three. Row 4 gets no triplet
    // and serves as the comparison.
    d.x26(0, {ap(15, 6), tripel(15, 0x0E, 0x02), ap(15, 8), tripel(15, 0x0E, 0x04), ap(15, 10),
              tripel(15, 0x0E, 0x01), ap(15, 12), tripel(15, 0x0E, 0x07), ende});
    return d;
}

}  // namespace

// Both the demo archive and the picture tool take their pages from this list, so a page added here
// appears in both.
std::vector<bauer::seitendatei> erweiterung_seiten() {
    return {seitenpanels(), akzente(), drcs_seite(), drcs_nutzer(), objekte(), objektseite(), schriftstile()};
}

void seiten_250_erweiterung(archiv_schreiber& a) {
    for (const auto& d : erweiterung_seiten()) a.ablegen(d);
}

}  // namespace orvendo::demo
