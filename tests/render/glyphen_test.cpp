// Glyph selection and the flash table.
#include "render/glyphen.hpp"

#include <gtest/gtest.h>

#include "render/blinken.hpp"
#include "render/zeichensaetze.hpp"

namespace orvendo::render {
namespace {

// The flag picks the cut: true appends " breit" to the name, with a space before it. A family name
// goes between "Kestrin" and the set suffix, while the NOSS, G3 and diacritic names take no
// family.
TEST(glyphen, font_names_per_family_and_cut) {
    EXPECT_EQ(g0g1_schriftname("Latin", false), "KestrinLatinG0G1");
    EXPECT_EQ(g0g1_schriftname("Cyrillic2", true), "KestrinCyrillic2G0G1 breit");
    EXPECT_EQ(noss_schriftname(true), "KestrinNOSS breit");
    EXPECT_EQ(g2_schriftname("Greek", false), "KestrinGreekG2");
    EXPECT_EQ(g3_schriftname(true), "KestrinG3 breit");
    EXPECT_EQ(diakritik_schriftname(false), "KestrinLatinDiac");
}

// Two ranges move: 0x20-0x3F goes up by 0x60 (0x3F to 0x9F) and 0x60-0x7F by 0x40 (0x60 to 0xA0).
// The exception is 0x20, which stays a space instead of becoming 0x80. The codes 0x40-0x5F between
// them keep their value, as do control codes and values already above 0x7F.
TEST(glyphen, mosaic_codes) {
    struct fall {
        int rein, raus;
    } faelle[] = {{0x20, 0x20}, {0x21, 0x81}, {0x3F, 0x9F}, {0x40, 0x40}, {0x5F, 0x5F},
                  {0x60, 0xA0}, {0x7F, 0xBF}, {0x1E, 0x1E}, {0x80, 0x80}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.rein);
        EXPECT_EQ(mosaik_code(static_cast<std::uint8_t>(f.rein)), f.raus);
    }
}

// Every national option subset shows at the 13 national positions (2/3, 2/4, 4/0,
// 5/B-5/F, 6/0, 7/B-7/E) the letters of the teletext standard's table of Latin
// national option subsets, written out here from that table, not from the fonts.
TEST(glyphen, national_option_subsets_show_the_letters_of_the_standard) {
    struct fall {
        const char* name;
        int subset;
        std::u32string_view zeichen;  // at 2/3, 2/4, 4/0, 5/B, 5/C, 5/D, 5/E, 5/F, 6/0, 7/B, 7/C, 7/D, 7/E
    } faelle[] = {
        {"English", 0, U"\u00A3$@\u2190\u00BD\u2192\u2191#\u2015\u00BC\u2016\u00BE\u00F7"},
        {"German", 1, U"#$\u00A7\u00C4\u00D6\u00DC^_\u00B0\u00E4\u00F6\u00FC\u00DF"},
        {"Swedish/Finnish/Hungarian", 2, U"#\u00A4\u00C9\u00C4\u00D6\u00C5\u00DC_\u00E9\u00E4\u00F6\u00E5\u00FC"},
        {"Italian", 3, U"\u00A3$\u00E9\u00B0\u00E7\u2192\u2191#\u00F9\u00E0\u00F2\u00E8\u00EC"},
        {"French", 4, U"\u00E9\u00EF\u00E0\u00EB\u00EA\u00F9\u00EE#\u00E8\u00E2\u00F4\u00FB\u00E7"},
        {"Portuguese/Spanish", 5, U"\u00E7$\u00A1\u00E1\u00E9\u00ED\u00F3\u00FA\u00BF\u00FC\u00F1\u00E8\u00E0"},
        {"Czech/Slovak", 6, U"#\u016F\u010D\u0165\u017E\u00FD\u00ED\u0159\u00E9\u00E1\u011B\u00FA\u0161"},
        {"Polish", 8, U"#\u0144\u0105\u01B5\u015A\u0141\u0107\u00F3\u0119\u017C\u015B\u0142\u017A"},
        {"Estonian", 10, U"#\u00F5\u0160\u00C4\u00D6\u017D\u00DC\u00D5\u0161\u00E4\u00F6\u017E\u00FC"},
        {"Lettish/Lithuanian", 11, U"#$\u0160\u0117\u0119\u017D\u010D\u016B\u0161\u0105\u0173\u017E\u012F"},
        {"Serbian/Croatian/Slovenian", 13, U"#\u00CB\u010C\u0106\u017D\u0110\u0160\u00EB\u010D\u0107\u017E\u0111\u0161"},
        {"Turkish", 14, U"\u20BA\u011F\u0130\u015E\u00D6\u00C7\u00DC\u011E\u0131\u015F\u00F6\u00E7\u00FC"},
        {"Rumanian", 15, U"#\u00A4\u0162\u00C2\u015E\u0102\u00CE\u0131\u0163\u00E2\u015F\u0103\u00EE"},
    };
    // Same order as the letters in zeichen, so index k means the same position in both.
    constexpr int positionen[13] = {0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E};
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A literal of another length would shift the letters or let k run past its end.
        ASSERT_EQ(f.zeichen.size(), 13u);
        for (int k = 0; k < 13; ++k) {
            // A code is 16 * subset + k, so dividing by 16 gives the subset and the remainder
            // gives the letter. German at 0x7D has k = 11: 16 + 11 = 27, and letter 11 of set 1 is
            // the u umlaut.
            const int n = noss_code(positionen[k], f.subset);
            // Must stop here on -1: the remainder would be negative and turn into a huge index
            // once cast to size_t.
            ASSERT_GE(n, 0) << positionen[k];
            const std::u32string_view satz = nationale_zeichen[static_cast<std::size_t>(n / 16)];
            ASSERT_EQ(satz.size(), 13u);
            EXPECT_EQ(static_cast<std::uint32_t>(satz[static_cast<std::size_t>(n % 16)]),
                      static_cast<std::uint32_t>(f.zeichen[static_cast<std::size_t>(k)]))
                << "position " << std::hex << positionen[k];
        }
    }
}

TEST(glyphen, national_option_codes_and_escape) {
    EXPECT_EQ(noss_code(0x23, 0), 0);
    EXPECT_EQ(noss_code(0x7D, 1), 27);  // German u umlaut
    // The highest code there is: 16 * 15 + 12.
    EXPECT_EQ(noss_code(0x7E, 15), 252);
    EXPECT_EQ(noss_code(0x41, 1), -1);
    // Without its top bit 0xA3 would be 0x23, a national position, so the lookup has to compare
    // the whole code.
    EXPECT_EQ(noss_code(0xA3, 1), -1);   // a mosaic never qualifies
    EXPECT_EQ(noss_code(0x23, 135), -1); // the reserved subset is none of the 16
    EXPECT_EQ(noss_code(0x23, -1), -1);

    // The escape toggles: from the default set g0 it goes to zweit, from zweit back to g0. With
    // zweit at -1 the current set stays, so -1 never becomes the active set.
    struct fall {
        const char* name;
        int aktuell, g0, zweit, erwartet;
    } faelle[] = {
        {"to the second set", 1, 1, 4, 4},
        {"back to the default set", 4, 1, 4, 1},
        {"no second set", 1, 1, -1, 1},
        {"second equals default", 1, 1, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(esc_umschalten(f.aktuell, f.g0, f.zweit), f.erwartet);
    }
}

TEST(glyphen, pages_with_non_decimal_numbers) {
    const sonderseite top{.top = true};
    const sonderseite ait{.top = true, .ait = true};
    const sonderseite btt{.top = true, .btt = true};
    const sonderseite mot{.mot = true};
    const sonderseite drcs{.drcs_kennung = 9876};
    const sonderseite andere{};
    // Most cases use 0xC1 because it tells the two readings apart: without the parity bit it is
    // 0x41, 'A', while its Hamming 8/4 data bits give 8. It is two bits away from 0xD0, the valid
    // code word for 8, so the digit is expected even where the error cannot be corrected. DRCS
    // bytes keep their low six bits and gain 0x40: 0x3F becomes 0x7F, and 0xC1 becomes 0x41.
    struct fall {
        const char* name;
        int b, zeile, spalte;
        sonderseite art;
        int erwartet;
    } faelle[] = {
        {"TOP space stays", 0x20, 5, 3, top, 0x20},
        {"TOP byte as hexadecimal digit", 0x15, 5, 3, top, '0'},
        {"TOP byte 0xD0 is 8", 0xD0, 5, 3, top, '8'},
        {"Hamming 15 is F", 0xEA, 5, 3, top, 'F'},
        {"TOP page table row 24 is text", 0xC1, 24, 3, btt, 'A'},
        {"TOP page table row 23 is digits", 0xC1, 23, 3, btt, '8' + 0},
        {"other TOP page row 23 is text", 0xC1, 23, 3, top, 'A'},
        {"AIT title column", 0xC1, 5, 8, ait, 'A'},
        {"AIT page number column", 0xC1, 5, 7, ait, '8'},
        {"AIT column 28", 0xC1, 5, 28, ait, 'A'},
        {"AIT column 20", 0xC1, 5, 20, ait, '8'},
        {"MOT byte as digit", 0x73, 5, 8, mot, '5'},
        {"DRCS pattern 0x3F", 0x3F, 5, 3, drcs, 0x7F},
        {"DRCS pattern 0x01", 0x01, 5, 3, drcs, 'A'},
        {"DRCS pattern with parity bit", 0xC1, 5, 3, drcs, 'A'},
        {"other page loses parity", 0xC1, 5, 3, andere, 'A'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(sonderseite_code(static_cast<std::uint8_t>(f.b), f.zeile, f.spalte, f.art), f.erwartet);
    }
    // Same byte, row and column as a TOP case that would give a digit; with einer at 0xB the page
    // is read as text.
    sonderseite spaet{.top = true, .einer = 0xB};
    EXPECT_EQ(sonderseite_code(0xC1, 5, 3, spaet), 'A');
}

TEST(glyphen, win_2_txt_maps_german_characters) {
    struct fall {
        int rein, raus;
    } faelle[] = {{0x5B, 0x28}, {0x5C, 0x2F}, {0x5D, 0x29}, {0x7B, 0x28}, {0x7C, 0x2F}, {0x7D, 0x29},
                  {0xB0, 0x60}, {0xC4, 0x5B}, {0xD6, 0x5C}, {0xDC, 0x5D}, {0xE4, 0x7B}, {0xF6, 0x7C},
                  {0xFC, 0x7D}, {0xDF, 0x7E}, {'A', 'A'}, {0x25, 0x25}, {0x00, 0x00}, {0xFF, 0xFF}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.rein);
        EXPECT_EQ(win_2_txt(f.rein), f.raus);
    }
}

// Flash: the phases in which each mode and rate shows, as the six-phase string
// "012345" with '.' for hidden and 'a' for the adjacent colour.
std::string blinkbild(int wert, int zaehler = 2) {
    std::string s;
    for (int phase = 0; phase < 6; ++phase) {
        const auto b = blink_anwenden(wert, phase, zaehler, 4);
        // The order matters: a hidden phase gives '.' whatever its colour. A visible phase prints
        // its digit only if the foreground is still the 4 passed in; any other colour counts as
        // adjacent.
        s += b.versteckt ? '.' : b.vordergrund == 4 ? static_cast<char>('0' + phase) : 'a';
    }
    return s;
}

// The values read as mode + 4 * rate: 15 is mode 3 at rate 3, so phases 2 and 5 keep their colour
// and the rest show the adjacent one, "aa2aa5". Rates 4 and 5 take their phase from the counter,
// in opposite directions: going from 3 to 4 moves 17 from fast phase 1 to 2, and going from 2 to 3
// moves 21 from fast phase 1 to 3.
TEST(blinken, every_mode_and_rate) {
    struct fall {
        const char* name;
        int wert, zaehler;
        const char* bild;
    } faelle[] = {
        {"steady", 0, 2, "012345"},
        {"slow normal", 1, 2, "012..."},
        {"slow inverted", 2, 2, "...345"},
        {"slow adjacent CLUT", 3, 2, "012aaa"},
        {"fast phase 1", 5, 2, "0..3.."},
        {"fast phase 1 inverted", 6, 2, ".12.45"},
        {"fast phase 2", 9, 2, ".1..4."},
        {"fast phase 3", 13, 2, "..2..5"},
        {"fast phase 3 adjacent", 15, 2, "aa2aa5"},
        {"incremental, counter 3", 17, 3, "0..3.."},
        {"incremental, counter 4", 17, 4, ".1..4."},
        {"decremental, counter 2", 21, 2, "0..3.."},
        {"decremental, counter 3", 21, 3, "..2..5"},
        {"mode 0 with a rate is steady", 8, 2, "012345"},
        {"rates beyond 5 never hide", 25, 2, "012345"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(blinkbild(f.wert, f.zaehler), f.bild);
    }
    // Neighbours come in pairs, so applying the function twice gives the start value again. The
    // distance is not constant (20 for 3 and 23, 10 for 35 and 45), and 16 is its own neighbour.
    EXPECT_EQ(nachbar_clut(3), 23);
    EXPECT_EQ(nachbar_clut(23), 3);
    EXPECT_EQ(nachbar_clut(35), 45);
    EXPECT_EQ(nachbar_clut(45), 35);
    EXPECT_EQ(nachbar_clut(16), 16);
    // The second argument decides whether the counter runs: 17 moves 5 on to 6, 16 sets it back to
    // 2, the value blinkbild also uses by default.
    EXPECT_EQ(blink_zaehler_weiter(5, 17), 6);
    EXPECT_EQ(blink_zaehler_weiter(5, 16), 2);
}

}  // namespace
}  // namespace orvendo::render
