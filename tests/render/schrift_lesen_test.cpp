/*
 * Writes small BDF texts to temporary files, reads them back with bdf_lesen and checks the glyph
 * box, the presence flags and the row bits. One helper builds a valid two-glyph font whose second
 * bitmap and ending can be swapped, so most rejection cases differ from the good font in a single
 * spot. Malformed input must give an empty optional, while a code beyond the table is merely
 * skipped.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "render/schrift.hpp"

namespace orvendo::render {
namespace {

std::filesystem::path datei_schreiben(const std::string& name, const std::string& inhalt) {
    auto pfad = std::filesystem::temp_directory_path() / ("orvendo_schrift_" + name + ".bdf");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the caller reads the path.
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
}

// A two-glyph font: a full-box glyph at 65 and a 3 x 2 glyph placed by its BBX
// offsets at 66 (columns 2-4, rows 5-6 of the 8 x 10 box, 8 rows above the baseline).
std::string kleine_schrift(const std::string& glyph66_zeilen = "E0\nA0\n", const std::string& ende = "ENDFONT\n") {
    return "STARTFONT 2.1\n"
           "FONTBOUNDINGBOX 8 10 0 -2\n"
           "STARTPROPERTIES 1\nFONT_ASCENT 8\nENDPROPERTIES\n"
           "CHARS 2\n"
           "STARTCHAR A\nENCODING 65\nDWIDTH 8 0\nBBX 8 10 0 -2\nBITMAP\n"
           "80\n01\n00\n00\n00\n00\n00\n00\n00\nFF\nENDCHAR\n"
           "STARTCHAR B\nENCODING 66\nDWIDTH 8 0\nBBX 3 2 2 1\nBITMAP\n" +
           glyph66_zeilen + "ENDCHAR\n" + ende;
}

TEST(schrift_dateiname, leerzeichen_werden_unterstriche) {
    EXPECT_EQ(schrift_dateiname("KestrinLatinG0G1", 9), "KestrinLatinG0G1-9.bdf");
    EXPECT_EQ(schrift_dateiname("KestrinLatinG0G1 breit", 18), "KestrinLatinG0G1_breit-18.bdf");
}

TEST(bdf_lesen, setzt_glyphen_nach_bbx_in_den_kasten) {
    auto s = bdf_lesen(datei_schreiben("gut", kleine_schrift()));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->breite, 8);
    EXPECT_EQ(s->hoehe, 10);
    EXPECT_TRUE(s->vorhanden[65]);
    EXPECT_TRUE(s->vorhanden[66]);
    EXPECT_FALSE(s->vorhanden[67]);
    // The leftmost BDF pixel (MSB) is column 0, i.e. bit 0.
    EXPECT_EQ(s->zeilen[65][0], 0x01);
    // Hex 01 sets only the rightmost of eight pixels, which is column 7 and so bit 7.
    EXPECT_EQ(s->zeilen[65][1], 0x80);
    EXPECT_EQ(s->zeilen[65][9], 0xFF);
    // BBX 3 2 2 1: the bottom row one above row 7, the lowest row on the baseline.
    for (int y = 0; y < 10; ++y) {
        SCOPED_TRACE(y);
        // Offset 2 moves E0 (pixels 111) to bits 2-4 and A0 (101) to bits 2 and 4; y offset 1 puts
        // the last row at 7 - 1 = 6.
        const std::uint16_t erwartet = y == 5 ? 0b11100 : y == 6 ? 0b10100 : 0;
        EXPECT_EQ(s->zeilen[66][static_cast<std::size_t>(y)], erwartet);
    }
}

TEST(bdf_lesen, verwirft_fehlerhafte_dateien) {
    struct fall {
        const char* name;
        std::string inhalt;
    };
    // In the case of the glyph outside the box, y offset 8 would put its single row at 7 - 8 = -1,
    // above row 0.
    const fall faelle[] = {
        {"leer", ""},
        {"ohne_ende", kleine_schrift("E0\nA0\n", "")},
        {"falsche_hexziffer", kleine_schrift("E0\nAG\n")},
        {"zu_wenig_zeilen", kleine_schrift("E0\n")},
        {"zu_lange_zeile", kleine_schrift("E00\nA0\n")},
        {"ohne_kasten", "STARTFONT 2.1\nSTARTCHAR A\nENCODING 65\nBBX 8 10 0 -2\nBITMAP\nENDCHAR\nENDFONT\n"},
        {"kasten_zu_gross", "STARTFONT 2.1\nFONTBOUNDINGBOX 17 10 0 -2\nENDFONT\n"},
        {"glyphe_ausserhalb",
         "STARTFONT 2.1\nFONTBOUNDINGBOX 8 10 0 -2\nSTARTCHAR A\nENCODING 65\nBBX 8 1 0 8\nBITMAP\n80\nENDCHAR\nENDFONT\n"},
        {"kein_bdf", "hello\n"},
    };
    // The case name is also part of the file name, so no case overwrites another's file.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(bdf_lesen(datei_schreiben(f.name, f.inhalt)).has_value());
    }
    EXPECT_FALSE(bdf_lesen(std::filesystem::temp_directory_path() / "orvendo_gibt_es_nicht.bdf").has_value());
}

TEST(bdf_lesen, ueberspringt_codes_ueber_255) {
    auto s = bdf_lesen(datei_schreiben(
        "gross", "STARTFONT 2.1\nFONTBOUNDINGBOX 8 10 0 -2\nSTARTCHAR X\nENCODING 300\nBBX 8 1 0 0\nBITMAP\nFF\n"
                 "ENDCHAR\nENDFONT\n"));
    ASSERT_TRUE(s.has_value());
    // Checking every flag also catches a wrapped index, as 300 - 256 would mark code 44.
    for (bool v : s->vorhanden) EXPECT_FALSE(v);
}

}  // namespace
}  // namespace orvendo::render
