/*
 * Checks that feld_maskiert turns control bytes, backslashes and bytes that are not valid UTF-8
 * into escapes while other text stays as it is. A table fixes the exact output, and a small
 * decoder then shows that nothing is lost. The decoder holds the reverse rule, so a new kind of
 * escape has to be added there too.
 */
#include "katalog/ausgabe.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvendo::katalog {
namespace {

TEST(ausgabe_feld, ControlBytesBackslashAndBytesThatAreNoUtf8AreEscaped) {
    struct fall {
        const char* name;
        std::string roh, maskiert;
    };
    const fall faelle[] = {
        {"plain text", "Wetter am Montag", "Wetter am Montag"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"backslash", "C:\\Text\\n", "C:\\\\Text\\\\n"},
        {"other control bytes", std::string("\x00\x01\x1b\x1f\x7f", 5), "\\x00\\x01\\x1B\\x1F\\x7F"},
        {"C1 control as UTF-8 (next line)",
         "a\xc2\x85"
         "b",
         "a\\xC2\\x85b"},
        {"first letter after the C1 controls", "\xc2\xa0\xc3\xa4", "\xc2\xa0\xc3\xa4"},
        {"German, Cyrillic, signs and emoji stay", "Straße Москва € \xf0\x9f\x93\xba",
         "Straße Москва € \xf0\x9f\x93\xba"},
        {"lone bytes of no UTF-8", "P\xff\xfe.htt", "P\\xFF\\xFE.htt"},
        {"cut sequence at the end", "ab\xe2\x82", "ab\\xE2\\x82"},
        {"overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
        {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string m = feld_maskiert(f.roh);
        EXPECT_EQ(m, f.maskiert);
        // No raw tab or line break may remain, so a field cannot split a line or a tab-separated
        // column.
        EXPECT_EQ(m.find_first_of("\t\n\r"), std::string::npos);
    }
}

// Every byte value, alone and after a backslash, comes back through the reverse rule.
TEST(ausgabe_feld, TheEscapingIsReversible) {
    auto zurueck = [](const std::string& m) {
        std::string aus;
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (m[i] != '\\') {
                aus += m[i];
                continue;
            }
            const char c = m[++i];
            if (c == 'x') {
                // Exactly two hex digits belong to the escape: for \x1B this reads 1B, the next
                // line moves to the B, and the loop steps past it.
                aus += static_cast<char>(std::stoi(m.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                aus += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
            }
        }
        return aus;
    };
    for (int b = 0; b < 256; ++b) {
        // The second form puts a raw backslash before the byte: with t it would decode as a tab if
        // the backslash were not doubled.
        for (const std::string& roh :
             {std::string(1, static_cast<char>(b)), "\\" + std::string(1, static_cast<char>(b)) + "x4"}) {
            SCOPED_TRACE(b);
            EXPECT_EQ(zurueck(feld_maskiert(roh)), roh);
        }
    }
}

}  // namespace
}  // namespace orvendo::katalog
