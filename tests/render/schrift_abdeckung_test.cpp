// Every Kestrin font file beside the program: the glyph box of each cut, a glyph at
// every code the renderer draws from it, and the geometry of mosaics and cuts.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "render/schrift.hpp"

namespace orvendo::render {
namespace {

struct bereich {
    int von, bis;  // inclusive
};

struct schrift_inhalt {
    std::string name;
    std::vector<bereich> codes;
};

std::vector<schrift_inhalt> alle_schriften() {
    std::vector<schrift_inhalt> s;
    for (const char* f : {"Latin", "Cyrillic1", "Cyrillic2", "Cyrillic3", "Greek", "Arabic", "Hebrew"})
        s.push_back({std::string("Kestrin") + f + "G0G1", {{0x00, 0xC0}}});
    schrift_inhalt noss{"KestrinNOSS", {}};
    for (int n = 0; n < 16; ++n) noss.codes.push_back({16 * n, 16 * n + 12});
    s.push_back(noss);
    for (const char* f : {"Latin", "Cyrillic", "Greek", "Arabic"})
        s.push_back({std::string("Kestrin") + f + "G2", {{0x20, 0x7F}}});
    s.push_back({"KestrinLatinG2", {{0x40, 0x4F}, {0x65, 0x65}}});
    s.push_back({"KestrinG3", {{0x20, 0x7F}}});
    s.push_back({"KestrinLatinDiac", {{0x20, 0x7F}}});
    return s;
}

std::optional<schrift> laden(const std::string& name, int groesse) {
    return bdf_lesen(std::filesystem::path(ORVENDO_FONTS_DIR) / schrift_dateiname(name, groesse));
}

TEST(schrift_abdeckung, jede_schrift_hat_jeden_code_im_genauen_kasten) {
    for (const auto& inhalt : alle_schriften())
        for (int groesse : {9, 18})
            for (bool breit : {false, true}) {
                const std::string name = inhalt.name + (breit ? " breit" : "");
                SCOPED_TRACE(name + " " + std::to_string(groesse));
                auto s = laden(name, groesse);
                ASSERT_TRUE(s.has_value());
                EXPECT_EQ(s->breite, breit ? 16 : 8);
                EXPECT_EQ(s->hoehe, groesse == 18 ? 20 : 10);
                for (const auto& b : inhalt.codes)
                    for (int code = b.von; code <= b.bis; ++code)
                        EXPECT_TRUE(s->vorhanden[static_cast<std::size_t>(code)]) << "code " << code;
            }
}

bool punkt(const schrift& s, int code, int x, int y) {
    return (s.zeilen[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)] >> x) & 1;
}

// Sixel rows 0-2, 3-6 and 7-9, columns 0-3 and 4-7; bits 0-4 and 6 of the
// teletext code, top left first.
bool sixel_erwartet(int teletext_code, int x, int y) {
    const int zeile = y < 3 ? 0 : y < 7 ? 1 : 2, spalte = x < 4 ? 0 : 1;
    const int bit = zeile * 2 + spalte;
    return (teletext_code >> (bit == 5 ? 6 : bit)) & 1;
}

TEST(schrift_abdeckung, mosaike_sind_genau_und_in_jeder_familie_gleich) {
    auto latin = laden("KestrinLatinG0G1", 9);
    ASSERT_TRUE(latin.has_value());
    for (int code = 0x80; code <= 0xBF; ++code) {
        const int teletext = code < 0xA0 ? code - 0x60 : code - 0x40;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(punkt(*latin, code, x, y), sixel_erwartet(teletext, x, y)) << code << " " << x << "," << y;
    }
    // The mask: the left column and the bottom row of every sixel.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(punkt(*latin, 0xC0, x, y), x == 0 || x == 4 || y == 2 || y == 6 || y == 9) << x << "," << y;
    for (const char* f : {"Cyrillic1", "Cyrillic2", "Cyrillic3", "Greek", "Arabic", "Hebrew"}) {
        SCOPED_TRACE(f);
        auto s = laden(std::string("Kestrin") + f + "G0G1", 9);
        ASSERT_TRUE(s.has_value());
        for (int code = 0x80; code <= 0xC0; ++code) EXPECT_EQ(s->zeilen[code], latin->zeilen[code]) << code;
    }
}

// Size 18 doubles every row; breit doubles every column. Text may add rounding
// pixels at double height but never loses one; mosaics are doubled exactly.
TEST(schrift_abdeckung, schnitte_sind_verdopplungen) {
    for (const auto& inhalt : alle_schriften()) {
        SCOPED_TRACE(inhalt.name);
        auto klein = laden(inhalt.name, 9), hoch = laden(inhalt.name, 18);
        auto breit = laden(inhalt.name + " breit", 9), gross = laden(inhalt.name + " breit", 18);
        ASSERT_TRUE(klein && hoch && breit && gross);
        for (int code = 0; code < 256; ++code) {
            if (!klein->vorhanden[static_cast<std::size_t>(code)]) continue;
            const bool mosaik = inhalt.name == "KestrinG3" || (code >= 0x80 && inhalt.name.ends_with("G0G1"));
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 8; ++x) {
                    const bool p = punkt(*klein, code, x, y);
                    ASSERT_EQ(punkt(*breit, code, 2 * x, y), p);
                    ASSERT_EQ(punkt(*breit, code, 2 * x + 1, y), p);
                    ASSERT_EQ(punkt(*gross, code, 2 * x + 1, 2 * y), punkt(*hoch, code, x, 2 * y));
                    ASSERT_EQ(punkt(*gross, code, 2 * x, 2 * y + 1), punkt(*hoch, code, x, 2 * y + 1));
                    if (p) {
                        ASSERT_TRUE(punkt(*hoch, code, x, 2 * y)) << code;
                        ASSERT_TRUE(punkt(*hoch, code, x, 2 * y + 1)) << code;
                    }
                    if (mosaik) {
                        ASSERT_EQ(punkt(*hoch, code, x, 2 * y + 1), p) << code;
                    }
                    if (!p) {  // only odd rows are rounded
                        ASSERT_FALSE(punkt(*hoch, code, x, 2 * y)) << code;
                    }
                }
        }
    }
}

// A dot of the full stop and the colon is solid, as teletext character generators
// draw it: two by two cell pixels with every pixel of its box set (a cross of
// five pixels is not a dot), doubled with the cut; the full stop and the colon's
// lower dot end on the baseline (cell row 7), the colon's dots stand one above the
// other. The semicolon's dot is the colon's upper one.
struct punkt_flaeche {
    int links, rechts, oben, unten;  // inclusive
    int anzahl;                      // pixels set
};

// The areas of set pixels touching at an edge or a corner, top to bottom.
std::vector<punkt_flaeche> flaechen(const schrift& s, int code) {
    std::vector<punkt_flaeche> ergebnis;
    std::vector<bool> gesehen(static_cast<std::size_t>(s.breite * s.hoehe));
    for (int y0 = 0; y0 < s.hoehe; ++y0)
        for (int x0 = 0; x0 < s.breite; ++x0) {
            if (!punkt(s, code, x0, y0) || gesehen[static_cast<std::size_t>(y0 * s.breite + x0)]) continue;
            punkt_flaeche f{x0, x0, y0, y0, 0};
            std::vector<std::pair<int, int>> offen{{x0, y0}};
            gesehen[static_cast<std::size_t>(y0 * s.breite + x0)] = true;
            while (!offen.empty()) {
                const auto [x, y] = offen.back();
                offen.pop_back();
                ++f.anzahl;
                f.links = std::min(f.links, x), f.rechts = std::max(f.rechts, x);
                f.oben = std::min(f.oben, y), f.unten = std::max(f.unten, y);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= s.breite || ny >= s.hoehe) continue;
                        const auto i = static_cast<std::size_t>(ny * s.breite + nx);
                        if (gesehen[i] || !punkt(s, code, nx, ny)) continue;
                        gesehen[i] = true;
                        offen.emplace_back(nx, ny);
                    }
            }
            ergebnis.push_back(f);
        }
    std::sort(ergebnis.begin(), ergebnis.end(), [](const punkt_flaeche& a, const punkt_flaeche& b) { return a.oben < b.oben; });
    return ergebnis;
}

TEST(schrift_abdeckung, punkt_und_doppelpunkt_sind_volle_punkte) {
    struct fall {
        const char* schrift;
        int punkt, doppelpunkt, semikolon;  // codes; -1 where the set has none
    };
    std::vector<fall> faelle;
    for (const char* f : {"KestrinLatinG0G1", "KestrinCyrillic1G0G1", "KestrinCyrillic2G0G1", "KestrinCyrillic3G0G1",
                          "KestrinGreekG0G1", "KestrinHebrewG0G1", "KestrinLatinDiac"})
        faelle.push_back({f, 0x2E, 0x3A, 0x3B});
    faelle.push_back({"KestrinArabicG0G1", 0x2E, 0x3A, -1});
    faelle.push_back({"KestrinGreekG2", -1, 0x28, -1});
    for (const fall& f : faelle)
        for (int groesse : {9, 18})
            for (bool breit : {false, true}) {
                const std::string name = std::string(f.schrift) + (breit ? " breit" : "");
                SCOPED_TRACE(name + " " + std::to_string(groesse));
                const auto s = laden(name, groesse);
                ASSERT_TRUE(s.has_value());
                const int sx = breit ? 2 : 1, sy = groesse == 18 ? 2 : 1;
                auto voller_punkt = [&](const punkt_flaeche& p) {
                    EXPECT_EQ(p.rechts - p.links + 1, 2 * sx);
                    EXPECT_EQ(p.unten - p.oben + 1, 2 * sy);
                    EXPECT_EQ(p.anzahl, 4 * sx * sy) << "every pixel of the dot's box is set";
                };
                const int grundlinie = 8 * sy - 1;
                if (f.punkt >= 0) {
                    SCOPED_TRACE("full stop");
                    const auto p = flaechen(*s, f.punkt);
                    ASSERT_EQ(p.size(), 1u);
                    voller_punkt(p[0]);
                    EXPECT_EQ(p[0].unten, grundlinie);
                }
                SCOPED_TRACE("colon");
                const auto d = flaechen(*s, f.doppelpunkt);
                ASSERT_EQ(d.size(), 2u);
                for (const auto& p : d) voller_punkt(p);
                EXPECT_EQ(d[1].unten, grundlinie);
                EXPECT_EQ(d[0].links, d[1].links);
                EXPECT_LT(d[0].unten + 1, d[1].oben) << "apart";
                if (f.semikolon >= 0) {
                    const auto sk = flaechen(*s, f.semikolon);
                    ASSERT_EQ(sk.size(), 2u);
                    EXPECT_EQ(std::tie(sk[0].links, sk[0].rechts, sk[0].oben, sk[0].unten, sk[0].anzahl),
                              std::tie(d[0].links, d[0].rechts, d[0].oben, d[0].unten, d[0].anzahl))
                        << "the semicolon's dot";
                }
            }
}

// The Latin G0G1 font carries the German characters at the national option
// positions (the header row draws German text from it); KestrinNOSS subset 1 must
// draw the very same glyphs, and subsets 9 and 12 repeat English (subset 0).
TEST(schrift_abdeckung, nationale_zeichen_passen_zur_latin_schrift) {
    auto latin = laden("KestrinLatinG0G1", 9), noss = laden("KestrinNOSS", 9);
    ASSERT_TRUE(latin && noss);
    const int positionen[13] = {0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E};
    for (int k = 0; k < 13; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(noss->zeilen[static_cast<std::size_t>(16 + k)], latin->zeilen[static_cast<std::size_t>(positionen[k])]);
        EXPECT_EQ(noss->zeilen[static_cast<std::size_t>(16 * 9 + k)], noss->zeilen[static_cast<std::size_t>(k)]);
        EXPECT_EQ(noss->zeilen[static_cast<std::size_t>(16 * 12 + k)], noss->zeilen[static_cast<std::size_t>(k)]);
    }
    // Subsets differ where their characters differ: English "£" against German "#".
    EXPECT_NE(noss->zeilen[0], noss->zeilen[16]);
}


// A mark above (LatinG2 0x41-0x4F) drawn over a letter of KestrinLatinDiac, as the
// renderer places it (one pixel lower over lower case for macron, dot and
// diaeresis), never covers a pixel of the letter and stays above it; marks below
// sit under the baseline of the G0G1 letters. The ring may close on a capital.
TEST(schrift_abdeckung, marken_sitzen_ueber_und_unter_den_buchstaben) {
    auto diak = laden("KestrinLatinDiac", 9), latin = laden("KestrinLatinG0G1", 9), marken = laden("KestrinLatinG2", 9);
    ASSERT_TRUE(diak && latin && marken);
    // Letters without ascenders for the marks above, without descenders for those below.
    const std::string fuer_oben = "ACEGIJMNOSUZacegijmnorsuvwxyz", fuer_unten = "ACEGIMNOSUZacemnorsuvwxz";
    for (int k = 1; k < 16; ++k) {
        SCOPED_TRACE(k);
        const bool darunter = k == 9 || k == 11 || k == 12 || k == 14;
        const auto& marke = marken->zeilen[static_cast<std::size_t>(0x40 + k)];
        int oben = 10, unten = -1;
        for (int y = 0; y < 10; ++y)
            if (marke[static_cast<std::size_t>(y)]) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        ASSERT_GE(unten, 0) << "empty mark";
        if (darunter) {
            EXPECT_GE(oben, 8);
        } else {
            EXPECT_EQ(oben, 0);
            EXPECT_LE(unten, k == 10 ? 2 : 1);
        }
        for (char c : darunter ? fuer_unten : fuer_oben) {
            SCOPED_TRACE(c);
            const auto& buchstabe = (darunter ? *latin : *diak).zeilen[static_cast<std::size_t>(c)];
            const int tiefer = (c > 0x60 && (k == 5 || k == 7 || k == 8)) ? 1 : 0;
            for (int y = 0; y + tiefer < 10; ++y) {
                const auto ueberdeckt = marke[static_cast<std::size_t>(y)] & buchstabe[static_cast<std::size_t>(y + tiefer)];
                if (k == 10 && c < 0x60) continue;
                EXPECT_EQ(ueberdeckt, 0) << "row " << y + tiefer;
            }
        }
    }
}

}  // namespace
}  // namespace orvendo::render
