/*
 * Builds the 7-bit character set codes in a bezeichnung and turns them into subset indexes, names
 * and families. The magazine's code goes in first, the header then replaces its low three bits,
 * and a definition packet overwrites both codes whole. zeichensatz_ableiten() only reads the
 * result, through a table with the upper four bits as row and the lower three as column.
 */
#include "store/bezeichnung.hpp"

namespace orvendo::store {

void bezeichnung_aus_magazin(bezeichnung& b, const magazin_daten& mag, int level) {
    if (level < level_25) return;
    b.g0_code = mag.magazin_g0 > kein_eintrag ? mag.magazin_g0 : 0;
    b.zweit_code = mag.magazin_g0_zweit > kein_eintrag ? mag.magazin_g0_zweit : kein_eintrag;
}

// Keeps the group already in b, so the magazine's code must be in place before. At level 2.5, code
// 34 (group 4, option 2) with C12 to C14 = 0, 0, 1 becomes 32 + 1 = 33.
void bezeichnung_aus_kopf(bezeichnung& b, int c12, int c13, int c14, int level) {
    // At levels 1.0 and 1.5 only the national option bits count.
    const int gruppe = level >= level_25 && b.g0_code > kein_eintrag ? (b.g0_code & 0x78) : 0;
    b.g0_code = gruppe + 4 * c12 + 2 * c13 + c14;
}

// The second code straddles the triplets: its low four bits are bits 14 to 17 of the first, its
// upper three the lowest bits of the second. Parts 3 and 2 give 2 * 16 + 3 = 35.
void bezeichnung_aus_paket(bezeichnung& b, int tripel1, int tripel2) {
    b.g0_code = (tripel1 >> 7) & 0x7F;
    b.zweit_code = ((tripel2 & 7) << 4) | ((tripel1 >> 14) & 15);
}

namespace {

// nos is -1 where the G0 family is not Latin, so no national subset applies; zweit is the index
// used when the entry is looked up as second code.
struct satz {
    const char* name;
    int nos, zweit;
    const char* g0_familie = "Latin";
    const char* g2_familie = "Latin";
};

// An index of 135 fails the test for below 128 in zeichensatz_ableiten(), which marks the choice
// as not valid.
constexpr satz R{"reserved", 135, 7};

// Groups 0..15 by national option 0..7; groups not listed are reserved throughout.
constexpr satz tabelle[16][8] = {
    {{"English", 0, 0}, {"German", 1, 1}, {"Swed./Finn./Hung.", 2, 2}, {"Italian", 3, 3},
     {"French", 4, 4}, {"Port./Spanish", 5, 5}, {"Czech/Slovak", 6, 6}, {"reserved", 7, 7}},
    {{"Polish", 8, 8}, {"German", 1, 1}, {"Swed./Finn./Hung.", 2, 2}, {"Italian", 3, 3},
     {"French", 4, 4}, R, {"Czech/Slovak", 6, 6}, R},
    {{"English", 0, 0}, {"German", 1, 1}, {"Swed./Finn./Hung.", 2, 2}, {"Italian", 3, 3},
     {"French", 4, 4}, {"Port./Spanish", 5, 5}, {"Turkish", 14, 14}, R},
    {R, R, R, R, R, {"Serb./Croat./Slov.", 13, 13}, R, {"Rumanian", 15, 15}},
    {{"Serbian/Croatian", -1, 7, "Cyrillic1", "Cyrillic"}, {"German", 1, 1}, {"Estonian", 10, 10},
     {"Lettish/Lithuan.", 11, 11}, {"Russian/Bulgar.", -1, 7, "Cyrillic2", "Cyrillic"},
     {"Ukrainian", -1, 7, "Cyrillic3", "Cyrillic"}, {"Czech/Slovak", 6, 6}, R},
    {R, R, R, R, R, R, R, R},
    {R, R, R, R, R, R, {"Turkish", 14, 14}, {"Greek", -1, 7, "Greek", "Greek"}},
    {R, R, R, R, R, R, R, R},
    {{"English", 0, 0, "Latin", "Arabic"}, R, R, R, {"French", 4, 4, "Latin", "Arabic"}, R, R,
     {"Arabic", -1, 7, "Arabic", "Arabic"}},
    {R, R, R, R, R, R, R, R},
    {R, R, R, R, R, {"Hebrew", -1, 7, "Hebrew", "Arabic"}, R, {"Arabic", -1, 7, "Arabic", "Arabic"}},
    {R, R, R, R, R, R, R, R},
    {R, R, R, R, R, R, R, R},
    {R, R, R, R, R, R, R, R},
    {R, R, R, R, R, R, R, R},
    {R, R, R, R, R, R, R, R},
};

// A negative code, meaning no entry, reads as 0. Code 34 leads to row 4, column 2, Estonian.
const satz& nachschlagen(int code) {
    const int c = code < 0 ? 0 : code;
    return tabelle[(c & 0x78) >> 3][c & 7];
}

}  // namespace

zeichen_familien familien_der_bezeichnung(int code) {
    const satz& s = nachschlagen(code & 0x7F);
    return {s.g0_familie, s.g2_familie};
}

zeichensatz_wahl zeichensatz_ableiten(const bezeichnung& b, int level) {
    zeichensatz_wahl w;
    const satz& g0 = nachschlagen(b.g0_code);
    w.g0_name = g0.name;
    w.g0_nos = g0.nos;
    w.g0_familie = g0.g0_familie;
    w.g2_familie = g0.g2_familie;
    const int code = b.g0_code < 0 ? 0 : b.g0_code;
    // Only codes 6 and 7 of group 0 depend on the level; Czech/Slovak in group 1 is code 14 and
    // keeps its table entry.
    if ((code & 0x7F) == 6) {
        // Czech/Slovak is a level 2.5 set: below it the option reads as reserved (DCR).
        if (level <= level_15) {
            w.g0_name = "reserved DCR";
            w.g0_nos = 0;
        }
    } else if ((code & 0x7F) == 7) {
        w.g0_nos = level <= level_15 ? 0 : 7;
    }
    if (level >= level_15 && b.zweit_code > kein_eintrag && b.zweit_code != w.g0_nos) {
        const satz& z = nachschlagen(b.zweit_code);
        w.zweit_nos = z.zweit;
        w.zweit_name = z.name;
        w.zweit_nachgeschlagen = true;
    } else {
        // Without a lookup the code itself is passed on, kein_eintrag included, and zweit_name
        // stays empty.
        w.zweit_nos = b.zweit_code;
    }
    w.gueltig = w.g0_nos == -1 || w.g0_nos < 128;
    return w;
}

}  // namespace orvendo::store
