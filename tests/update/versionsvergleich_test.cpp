#include "update/versionsvergleich.hpp"

#include <gtest/gtest.h>

namespace orvendo::update {
namespace {

TEST(versionsvergleich, vergleicht_teil_fuer_teil_als_zahlen) {
    struct fall {
        std::string_view angebot;
        bool neuer;
    };
    const fall faelle[] = {
        {"1.45", true},          // 45 > 44
        {"1.100.0", true},       // a text comparison would call this older
        {"1.44.1030", true},
        {"1.45.0101", true},     // leading zeros are only digits
        {"2", true},
        {"1.44.1029", false},    // the same version
        {"1.44.01029", false},   // the same number
        {"1.44", false},         // 1.44.0
        {"1.44.999", false},
        {"1.9.9999", false},
        {"0.99", false},
        {"1.100.0000", true},    // ten characters: still a version
        {"1.100.00000", false},  // eleven characters: refused
        {"11111111111", false},
        {"9999999999", false},   // does not fit a part: refused, not wrapped
        {"", false},
        {"1.", false},
        {".1", false},
        {"1..45", false},
        {"v1.45", false},
        {"1.45a", false},
        {"-1.45", false},
        {"1.45 ", false},        // the caller trims first
        {"<html>", false},
        {std::string_view("1.45\0", 5), false},  // binary junk after a version
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.angebot));
        EXPECT_EQ(ist_neuer(f.angebot, "1.44.1029"), f.neuer);
    }
    EXPECT_FALSE(ist_neuer("1.45", "kaputt"));  // an unreadable own version offers nothing
}

TEST(versionsvergleich, bereinigen_nimmt_leerraum_an_den_enden) {
    EXPECT_EQ(version_bereinigen("1.45.0101\r\n"), "1.45.0101");
    EXPECT_EQ(version_bereinigen(" \t1.45\n\n"), "1.45");
    EXPECT_EQ(version_bereinigen("1. 45"), "1. 45");
    EXPECT_EQ(version_bereinigen("\r\n"), "");
}

}  // namespace
}  // namespace orvendo::update
