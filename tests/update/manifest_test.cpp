// The signed manifest of a published program file: its text, its reading, and the
// SHA-256 that ties it to the file.
#include "update/manifest.hpp"

#include <gtest/gtest.h>

namespace orvendo::update {
namespace {

// The fields in the order manifest_text writes them, each line ended by LF. Size and hash both
// belong to the content "abc", which is 3 bytes long.
const std::string gut =
    "version 1.45.0101\nplattform linux-x86_64\ndatei orvendo\ngroesse 3\n"
    "sha256 ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n";

// Writing and reading are each held against the same literal, so a mistake made alike in both
// cannot cancel itself out.
TEST(manifest, TextAndReadingAgree) {
    const manifest m{"1.45.0101", "linux-x86_64", "orvendo", 3, sha256_hex("abc")};
    EXPECT_EQ(manifest_text(m), gut);
    const auto gelesen = manifest_lesen(gut);
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_EQ(gelesen->version, "1.45.0101");
    EXPECT_EQ(gelesen->plattform, "linux-x86_64");
    EXPECT_EQ(gelesen->datei, "orvendo");
    EXPECT_EQ(gelesen->groesse, 3u);
    EXPECT_EQ(gelesen->sha256, m.sha256);
}

// Literal digests, because the other tests use sha256_hex to build their own expectations and
// would not notice a wrong result.
TEST(manifest, Sha256OfKnownTexts) {
    EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Order of the lines and CR LF are free; everything else is strict. A repeated field is refused
// instead of letting the first or last win, and "3x" is refused although it begins with a number.
TEST(manifest, OnlyCompleteManifestsAreRead) {
    const struct {
        const char* name;
        // Mostly cut from gut, so a change of its layout changes these cases too. The binary text
        // gives its length of 3, as it starts with a NUL that would otherwise end it at once.
        std::string text;
        bool gelesen;
    } faelle[] = {
        {"as written", gut, true},
        {"CR LF line ends", "version 1.45.0101\r\nplattform linux-x86_64\r\ndatei orvendo\r\ngroesse 3\r\nsha256 " +
                                gut.substr(gut.find("sha256 ") + 7, 64) + "\r\n",
         true},
        {"lines in another order", "datei orvendo\n" + gut.substr(0, gut.find("datei")) + gut.substr(gut.find("groesse")),
         true},
        {"a field missing", gut.substr(0, gut.find("sha256")), false},
        {"a field twice", gut + "version 9.0\n", false},
        {"an unknown field", gut + "befehl rm\n", false},
        {"last line without LF", gut.substr(0, gut.size() - 1), false},
        {"size no number", "version 1\nplattform p\ndatei d\ngroesse 3x\nsha256 " + sha256_hex("") + "\n", false},
        {"size negative", "version 1\nplattform p\ndatei d\ngroesse -3\nsha256 " + sha256_hex("") + "\n", false},
        {"hash too short", "version 1\nplattform p\ndatei d\ngroesse 3\nsha256 abc\n", false},
        {"hash upper case", "version 1\nplattform p\ndatei d\ngroesse 3\nsha256 BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD\n", false},
        {"empty value", "version \nplattform p\ndatei d\ngroesse 3\nsha256 " + sha256_hex("") + "\n", false},
        {"empty text", "", false},
        {"binary", std::string("\x00\xff\n", 3), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Only acceptance is compared here; the values read are checked in TextAndReadingAgree.
        EXPECT_EQ(manifest_lesen(f.text).has_value(), f.gelesen);
    }
}

// The name is what follows the last slash or backslash, without query and fragment:
// "Orvendo.exe?x=1#y" gives "Orvendo.exe". A text without a separator is returned whole.
TEST(manifest, FileNameOfALocation) {
    EXPECT_EQ(datei_name_von("https://orvendo.example/a/orvendo"), "orvendo");
    EXPECT_EQ(datei_name_von("https://orvendo.example/Orvendo.exe?x=1#y"), "Orvendo.exe");
    EXPECT_EQ(datei_name_von("C:\\dienst\\Orvendo.exe"), "Orvendo.exe");
    EXPECT_EQ(datei_name_von("/srv/dienst/orvendo"), "orvendo");
    EXPECT_EQ(datei_name_von("orvendo"), "orvendo");
}

}  // namespace
}  // namespace orvendo::update
