// One rule for whether two path texts name the same file.
#include "common/pfad_text.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orvendo {
namespace {

namespace fs = std::filesystem;

TEST(gleicher_pfad, SpellingsOfOneFileMatchAndOtherFilesDoNot) {
    // Read at run time because the second case expects a relative text to equal its absolute
    // spelling under the working directory.
    const std::string hier = text_aus_pfad(fs::current_path());
    // On Windows this turns the slash into a backslash, so the absolute spelling there mixes in
    // the native separator.
    const std::string tr = text_aus_pfad(fs::path("/").make_preferred());
    struct fall {
        std::string a, b;
        bool gleich;
    };
    const fall faelle[] = {
        {"RivuvidData/P10000000000.htt", "RivuvidData/P10000000000.htt", true},
        {"RivuvidData/P10000000000.htt", hier + tr + "RivuvidData" + tr + "P10000000000.htt", true},  // relative and absolute
        {"RivuvidData/./P10000000000.htt", "RivuvidData/P10000000000.htt", true},
        {"RivuvidData/x/../P10000000000.htt", "RivuvidData/P10000000000.htt", true},
        {"RivuvidData//P10000000000.htt", "RivuvidData/P10000000000.htt", true},
        {"gone/P10000000000.htt", "./gone/P10000000000.htt", true},  // no look at the file system
        {"RivuvidData/P10000000000.htt", "RivuvidData/P10100000000.htt", false},
        {"a/P10000000000.htt", "b/P10000000000.htt", false},
        {"RivuvidData/P10000000000.htt", "", false},
        {"", "", true},
        {"\xff/P100.htt", "\xff/P100.htt", true},  // no UTF-8: the same bytes only
        {"\xff/P100.htt", "\xfe/P100.htt", false},
#ifdef _WIN32
        {"RivuvidData\\P10000000000.htt", "RivuvidData/P10000000000.htt", true},
#endif
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.a + " | " + f.b);
        // Both orders are checked, so a rule that normalises only one of its arguments fails here.
        EXPECT_EQ(gleicher_pfad(f.a, f.b), f.gleich);
        EXPECT_EQ(gleicher_pfad(f.b, f.a), f.gleich);
    }
}

// Joins without normalising: "archiv" becomes the working directory, a separator and "archiv". The
// argument must be relative, since joining an absolute path would drop the working directory.
std::string absolut(const std::string& rest) { return text_aus_pfad(fs::current_path() / pfad_aus_text(rest)); }

TEST(gleicher_pfad, AFolderWithAndWithoutItsTrailingSeparatorIsOne) {
    // Lexical normalisation turns "archiv/." into "archiv/", which still differs from "archiv" by
    // its last separator, so normalising alone would not make the next pair equal.
    EXPECT_TRUE(gleicher_pfad("archiv/.", "archiv/"));
    EXPECT_TRUE(gleicher_pfad("archiv/.", "archiv"));
    EXPECT_TRUE(gleicher_pfad("archiv/", absolut("archiv")));
    EXPECT_FALSE(gleicher_pfad("archiv/.", "archiv2"));
    EXPECT_FALSE(gleicher_pfad("", text_aus_pfad(fs::current_path())));  // no text names no path
}

TEST(gleicher_pfad, LetterCaseCountsOnlyOutsideWindows) {
#ifdef _WIN32
    const bool windows = true;
#else
    const bool windows = false;
#endif
    EXPECT_EQ(gleicher_pfad(absolut("Archiv/p100.HTT"), absolut("archiv/P100.htt")), windows);
    // Outside Windows a backslash is an ordinary character in a name, so the first text is one
    // single file name and differs by more than letter case.
    EXPECT_EQ(gleicher_pfad("ARCHIV\\.\\P100.htt", absolut("archiv/P100.htt")), windows);
}

}  // namespace
}  // namespace orvendo
