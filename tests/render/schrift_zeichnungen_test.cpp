// The hand-drawn glyphs themselves: the attribute symbols must tell the codes
// apart, and joining Arabic forms must meet their neighbours on the join row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "glyphe.hpp"
#include "zeichnungen.hpp"

namespace orvendo::schriftbau {
namespace {

const zeichnungen& alle_zeichnungen() {
    static const zeichnungen z = [] {
        std::vector<std::string> fehler;
        zeichnungen geladen = zeichnungen_laden(ORVENDO_SOURCE_DIR "/fonts/zeichnungen", fehler);
        EXPECT_TRUE(fehler.empty()) << fehler.front();
        return geladen;
    }();
    return z;
}

std::string steuer_schluessel(int code) {
    static const char ziffern[] = "0123456789ABCDEF";
    return std::string("steuer-") + ziffern[code >> 4] + ziffern[code & 15];
}

// With control codes shown, each of the 32 spacing attributes gets its own picture:
// two codes with the same glyph could not be told apart on the page.
TEST(schrift_zeichnungen, steuerzeichen_sind_alle_verschieden) {
    std::set<std::string> gesehen;
    for (int code = 0; code < 0x20; ++code) {
        SCOPED_TRACE(code);
        const auto it = alle_zeichnungen().find(steuer_schluessel(code));
        ASSERT_NE(it, alle_zeichnungen().end());
        std::string bild;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 8; ++x) bild += it->second.punkt(x, y) ? '#' : '.';
        EXPECT_NE(bild.find('#'), std::string::npos);
        EXPECT_TRUE(gesehen.insert(bild).second) << "same picture as an earlier code";
    }
}

// A joining form meets the neighbour along row 7 at the cell edge it joins on
// (right for final and medial forms, left for initial and medial forms), and only
// there, so that a word's letters line up without a step.
TEST(schrift_zeichnungen, arabische_verbindung_auf_zeile_7) {
    struct fall {
        const char* name;
        const char* schluessel;
        bool rechts, links;
    };
    const fall faelle[] = {
        {"beh medial", "U+FE92", true, true},     {"beh initial", "U+FE91", false, true},
        {"jeem final", "U+FE9E", true, false},    {"jeem initial", "U+FE9F", false, true},
        {"jeem medial", "U+FEA0", true, true},    {"hah final", "U+FEA2", true, false},
        {"khah final", "U+FEA6", true, false},    {"tcheh final", "U+FB7B", true, false},
        {"tcheh medial", "U+FB7D", true, true},   {"alef final", "U+FE8E", true, false},
        {"lam with alef final", "U+FEFC", true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto it = alle_zeichnungen().find(f.schluessel);
        ASSERT_NE(it, alle_zeichnungen().end());
        const glyphe& g = it->second;
        for (const auto& [spalte, verbindet] : {std::pair{7, f.rechts}, std::pair{0, f.links}}) {
            EXPECT_EQ(g.punkt(spalte, 7), verbindet) << "column " << spalte;
            EXPECT_FALSE(g.punkt(spalte, 6) || g.punkt(spalte, 8)) << "column " << spalte;
        }
    }
}

}  // namespace
}  // namespace orvendo::schriftbau
