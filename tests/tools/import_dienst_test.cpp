// The service packet 8/30 format 1 as the importer reads it, and the folder it
// files a capture's pages in.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "import/dienst_paket.hpp"
#include "import/einlesen.hpp"
#include "import_hilfe.hpp"

namespace orvendo::einlesen {
namespace {

namespace fs = std::filesystem;

// Digits as the packet sends them: each one plus 1.
std::uint8_t bcd(int zwei_ziffern) { return static_cast<std::uint8_t>((zwei_ziffern / 10 + 1) << 4 | (zwei_ziffern % 10 + 1)); }

// Builds the packet that dienst_paket_lesen takes apart, so each field here mirrors one it reads.
// Numbers that fit no valid date or hour are written as given, which lets the cases below send
// hour 25. For mjd 49401 the bytes 12 to 14 become 0x05, 0xA5 and 0x12, as each digit is sent plus
// 1.
paket dienst_paket(int bezeichnung, int ni, int mjd, int h, int m, int s, const std::string& anzeige, int versatz_halbe = 0) {
    paket p{};
    adresse_schreiben(p, 8, 30);
    p[2] = hamming84_kodieren(bezeichnung);
    for (int i = 3; i < 9; ++i) p[static_cast<std::size_t>(i)] = hamming84_kodieren(0);
    // The network code goes out high byte first with the bits of each byte turned round; the
    // reader has to undo both to give 0x3F41 back.
    p[9] = bits_spiegeln(static_cast<std::uint8_t>(ni >> 8));
    p[10] = bits_spiegeln(static_cast<std::uint8_t>(ni));
    // The offset counts half hours: its amount sits in bits 1 to 5, its sign in bit 6, and bits 0
    // and 7 are set regardless. An offset of 2 gives 0x85, one of -1 gives 0xC3.
    p[11] = static_cast<std::uint8_t>((versatz_halbe < 0 ? 0x40 : 0) | (std::abs(versatz_halbe) & 31) << 1 | 0x81);
    p[12] = static_cast<std::uint8_t>(mjd / 10000 + 1);
    p[13] = bcd(mjd / 100 % 100);
    p[14] = bcd(mjd % 100);
    p[15] = bcd(h);
    p[16] = bcd(m);
    p[17] = bcd(s);
    // The text field is 20 bytes with odd parity. Shorter texts are filled with blanks, which the
    // reader must drop again, and longer ones are cut.
    for (int i = 0; i < 20; ++i)
        p[static_cast<std::size_t>(22 + i)] =
            static_cast<std::uint8_t>(bauer::paritaet(i < static_cast<int>(anzeige.size()) ? anzeige[static_cast<std::size_t>(i)] : ' '));
    return p;
}

TEST(dienst_paket, Format1GivesTheNetworkTheLocalDateAndTheStatusText) {
    struct fall {
        const char* name;
        paket p;
        bool gelesen;
        int ni, tag;
        const char* anzeige;
    };
    // The date is local: 23:30 plus two half hours is 00:30 on the 19th, and 00:15 less one half
    // hour is 23:45 on the 17th. In the last case the leading control code stays as a blank, while
    // the trailing one vanishes with the padding.
    const fall faelle[] = {
        {"name and date", dienst_paket(0, 0x3F41, 49401, 12, 0, 0, "BBC1 CEEFAX"), true, 0x3F41, 19940218, "BBC1 CEEFAX"},
        {"designation 1 is format 1 too", dienst_paket(1, 0x1234, 49401, 12, 0, 0, "ZDF"), true, 0x1234, 19940218, "ZDF"},
        {"format 2 carries no name", dienst_paket(2, 0x1234, 49401, 12, 0, 0, "ZDF"), false, 0, 0, ""},
        {"local offset over midnight", dienst_paket(0, 1, 49401, 23, 30, 0, "X", 2), true, 1, 19940219, "X"},
        {"negative offset before midnight", dienst_paket(0, 1, 49401, 0, 15, 0, "X", -1), true, 1, 19940217, "X"},
        {"a digit that is no BCD gives no date", [] {
             paket p = dienst_paket(0, 1, 49401, 12, 0, 0, "X");
             // Both halves are 15, which less 1 is 14 and no digit. Only the date is lost,
             // reported as 0; network and text are still expected.
             p[13] = 0xFF;
             return p;
         }(), true, 1, 0, "X"},
        {"an hour past 23 gives no date", dienst_paket(0, 1, 49401, 25, 0, 0, "X"), true, 1, 0, "X"},
        {"control codes are blanks", dienst_paket(0, 1, 49401, 12, 0, 0, "\x03" "ARTE\x07"), true, 1, 19940218, " ARTE"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto d = dienst_paket_lesen(f.p);
        ASSERT_EQ(d.has_value(), f.gelesen);
        // An unread packet has no fields, so the values in its table row are mere fillers.
        if (!d) continue;
        EXPECT_EQ(d->ni, f.ni);
        EXPECT_EQ(d->tag, f.tag);
        EXPECT_EQ(d->anzeige, f.anzeige);
    }
    // an unreadable designation code: nothing
    paket kaputt = dienst_paket(0, 1, 49401, 12, 0, 0, "X");
    kaputt[2] = hamming84_kodieren(0) ^ 0x03;  // two bits off: beyond correction
    EXPECT_FALSE(dienst_paket_lesen(kaputt).has_value());
}

TEST(dienst_paket, TheFolderNameIsTheMostFrequentTextMadeSafe) {
    struct fall {
        const char* name;
        std::vector<std::pair<std::string, int>> anzeigen;  // text, NI
        const char* ordner;
    };
    // The text comes from the broadcast and ends up as a directory name, so separators must not
    // survive in it. Trailing dots go as well, which leaves nothing of ".." and brings in the NI
    // as four hex digits.
    const fall faelle[] = {
        {"the most frequent text", {{"BBC1 CEEFAX", 1}, {"BBC1 CEEFAX", 1}, {"BBC1 CEEFXX", 1}}, "BBC1 CEEFAX"},
        {"separators and reserved characters", {{"../A/B\\C:D*E?F", 1}}, ".._A_B_C_D_E_F"},
        {"blanks squeezed, trailing dots and blanks off", {{"  ZDF   text ..", 1}}, "ZDF text"},
        {"only dots: the NI code", {{"..", 0x1D91}}, "NI 1D91"},
        {"no text: the NI code", {{"", 0xFA2C}}, "NI FA2C"},
        {"no text, NI 0: no name", {{"", 0}}, ""},
        {"no packet: no name", {}, ""},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dienst_zaehler z;
        // The result is dereferenced unchecked, which relies on designation 0 with intact coding
        // being readable. An empty text arrives here as 20 blanks.
        for (const auto& [text, ni] : f.anzeigen) z.aufnehmen(*dienst_paket_lesen(dienst_paket(0, ni, 49401, 12, 0, 0, text)));
        EXPECT_EQ(dienst_ordner(z), f.ordner);
    }
}

TEST(dienst_paket, ACaptureOfTheCorpusNamesItsServiceAndDay) {
    const fs::path aufnahme = fs::path(ORVENDO_KORPUS) / "tsduck-test" / "derived-t42" / "test-012.pid042C.t42";
    if (!fs::exists(aufnahme)) GTEST_SKIP() << "no corpus at " << aufnahme;
    importeur imp({}, [](const std::string&) {});
    ASSERT_TRUE(imp.datei_lesen(aufnahme));
    const dienst_zaehler& d = imp.bilanz().strom.dienst;
    EXPECT_EQ(dienst_ordner(d), "ARTE");
    // the pages' headers read "Lun 23/09"
    EXPECT_EQ(d.tag, 20130923);
}

TEST(dienst_paket, TheImporterFilesACaptureUnderItsServiceAndDayOnRequest) {
    const fs::path aufnahme = fs::path(ORVENDO_KORPUS) / "tsduck-test" / "derived-t42" / "test-012.pid042C.t42";
    if (!fs::exists(aufnahme)) GTEST_SKIP() << "no corpus at " << aufnahme;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path ziel = fs::temp_directory_path() / ("orvendo_import_dienst_" + std::to_string(::getpid()));
    fs::remove_all(ziel);
    fs::create_directories(ziel / "ohne");
    fs::create_directories(ziel / "mit");
    // Runs the real program through the shell and returns its exit code, or -1 if it did not end
    // by itself. The quotes hold paths with blanks together.
    auto laufen = [&](const std::string& optionen, const fs::path& ordner) {
        const std::string befehl = std::string(ORVENDO_IMPORT_PROGRAMM) + " --quiet " + optionen + " '" +
                                   aufnahme.string() + "' '" + ordner.string() + "' 2>/dev/null";
        const int status = std::system(befehl.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(laufen("", ziel / "ohne"), 0);
    ASSERT_EQ(laufen("--per-service", ziel / "mit"), 0);
    // by default the pages go into the folder named, as they always did
    EXPECT_TRUE(fs::exists(ziel / "ohne" / "P10000_ovd00.htt"));
    // Without the option not even the service's folder may appear.
    EXPECT_FALSE(fs::exists(ziel / "ohne" / "ARTE"));
    EXPECT_TRUE(fs::exists(ziel / "mit" / "ARTE" / "2013-09-23" / "P10000_ovd00.htt"));
    fs::remove_all(ziel);
}

}  // namespace
}  // namespace orvendo::einlesen
