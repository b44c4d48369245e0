// orvendo-dump on built files and on files that are not page files.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include "seitenbauer/seitenbauer.hpp"
#include "support/befehl.hpp"

namespace {

using namespace orvendo::bauer;
using orvendo::test::argument;

// Quotes the program's path, which may contain blanks; argumente goes in as it is, so callers
// quote their paths with argument(). Only standard output is captured, so the messages the tests
// look for must appear there.
orvendo::test::befehl_ergebnis ausfuehren(const std::string& argumente) {
    return orvendo::test::befehl_ausfuehren(std::string("\"") + ORVENDO_DUMP + "\" " + argumente);
}

struct Dump : ::testing::Test {
    // The process id keeps concurrent runs from several checkouts apart.
    std::filesystem::path ordner = std::filesystem::path(::testing::TempDir()) /
                                   ("orvendo_dump_test_" + std::to_string(static_cast<long>(getpid())));
    void SetUp() override { std::filesystem::create_directories(ordner); }
    void TearDown() override { std::filesystem::remove_all(ordner); }
};

TEST_F(Dump, PrintsWhatThePageSays) {
    kopf k;
    k.seitennummer = 0x125;
    k.s1 = 2;
    k.c13 = true;
    k.text = "Kopf";
    seitendatei d(k);
    // The control bytes and 0xFF are expected back as names or hex in brackets, 0xFF as 7F, its
    // low seven bits.
    d.zeile(3, "\x01" "Rot\x0D" "Hoch\xFF")
        .links({0x200, 0x300, 0x400, 0x500, 0x600, 0x8FF})
        .x26(1, {tripel(41, 0x04, 0x12)});
    const auto datei = ordner / dateiname(0x125, 2, 0);
    datei_schreiben(datei, d);
    const auto r = ausfuehren(argument(datei));
    EXPECT_EQ(r.status, 0);
    // The triplet's hex value follows from its three fields: 0x12 << 11 is 0x9000, mode 0x04 << 6
    // is 0x100 and address 41 is 0x29, together 0x9129. In the line of links, index is the sixth
    // link, 8FF; the fifth, 600, is not part of the expected text.
    for (const char* erwartet :
         {"Seite 125  Unterseite 0002  Magazin 1", "Kopfzeile: |Kopf ", "hex=nein", "fasttext=ja",
          "Links: rot 200 gr\xC3\xBCn 300 gelb 400 blau 500 index 8FF", "Info: Tafel 125.0002 | Swed./Finn./Hung. via C-bits | letzte",
          " 03 |[AlR]Rot[DblH]Hoch[7F]", " X/26/1", "    0: 09129  adresse 41 modus 04 daten 12", " X/27/0"}) {
        EXPECT_NE(r.ausgabe.find(erwartet), std::string::npos) << erwartet << "\n" << r.ausgabe;
    }
}

TEST_F(Dump, LevelOptionChangesWhatIsDecoded) {
    kopf k;
    k.seitennummer = 0x100;
    darstellung x;
    x.g0_code = 0x24;  // Russian
    const auto datei = ordner / dateiname(0x100, 0, 0);
    datei_schreiben(datei, seitendatei(k).x28(0, darstellung_tripel(x)));
    // Each --level stands before its own copy of the same file, so one run must show both
    // readings.
    const auto r = ausfuehren("--level 1.0 " + argument(datei) + " --level 3.5 " + argument(datei));
    EXPECT_EQ(r.status, 0);
    // This position divides the output into the part for 1.0 and the part for 3.5. The comparisons
    // below are made against it, so the test stops if it is not found.
    const auto zweite = r.ausgabe.find("Level 3.5");
    ASSERT_NE(zweite, std::string::npos) << r.ausgabe;
    EXPECT_NE(r.ausgabe.find("Level 1.0"), std::string::npos);
    EXPECT_LT(r.ausgabe.find("Pakete: 0"), zweite);  // X/28 is not read at level 1.0
    EXPECT_GT(r.ausgabe.find("Pakete: 1"), zweite);
    EXPECT_GT(r.ausgabe.find("| Russian/Bulgar. "), zweite);
    // A call without a file is a usage error with a code of its own, apart from the 1 for files
    // that cannot be read.
    EXPECT_EQ(ausfuehren("--level 2.5").status, 2);
}

TEST_F(Dump, BrokenAndMissingFilesAreReportedNotFatal) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 zufall(7);
    std::vector<std::uint8_t> muell(100'000);
    for (auto& b : muell) b = static_cast<std::uint8_t>(zufall());
    datei_schreiben(ordner / "muell.htt", muell);
    datei_schreiben(ordner / "leer.htt", std::vector<std::uint8_t>{});
    const auto r = ausfuehren(argument(ordner / "muell.htt") + " " + argument(ordner / "leer.htt") + " " +
                              argument(ordner / "fehlt.htt"));
    // The exit code must be exactly 1: befehl_ausfuehren gives -1 for a command that did not end
    // normally.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.ausgabe.find("nicht gefunden"), std::string::npos);
    EXPECT_NE(r.ausgabe.find("Lesefehler"), std::string::npos);
    // The empty file comes after the noise, so its heading shows that the tool went on to the next
    // file.
    EXPECT_NE(r.ausgabe.find("== " + (ordner / "leer.htt").string()), std::string::npos);
}

}  // namespace
