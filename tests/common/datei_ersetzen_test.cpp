// Files the program writes go to a new, exclusively created name beside the
// target and are renamed over it: whatever stands at a name is never written
// through, and a failed write leaves the old file whole.
#include "common/datei_ersetzen.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#ifndef _WIN32
#include "support/dateigroesse_grenze.hpp"
#endif

namespace orvendo::common {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // the cases that use them need POSIX links and rights
std::string lesen(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}
void schreiben(const fs::path& p, std::string_view inhalt) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << inhalt;
}
#endif

struct datei_ersetzen_test : ::testing::Test {
    fs::path ordner;
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("orvendo_ersetzen_" + zufalls_name());
        fs::create_directories(ordner / "ziel");
    }
    void TearDown() override {
        std::error_code egal;
        fs::remove_all(ordner, egal);
    }
    std::vector<fs::path> inhalt_von(const fs::path& o) const {
        std::vector<fs::path> namen;
        for (const auto& e : fs::directory_iterator(o)) namen.push_back(e.path().filename());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

#ifndef _WIN32
// Whoever could write the folder put a link or a second name of another file at
// the target's name: the target becomes a file of its own, the other file stays.
TEST_F(datei_ersetzen_test, WhatStandsAtTheNameIsReplacedNotWrittenThrough) {
    const fs::path opfer = ordner / "opfer";
    const fs::path ziel = ordner / "ziel" / "dir_rivuvid.$$$";
    const struct {
        const char* name;
        void (*legen)(const fs::path& opfer, const fs::path& ziel);
    } faelle[] = {
        {"symbolic link", [](const fs::path& o, const fs::path& z) { fs::create_symlink(o, z); }},
        {"hard link", [](const fs::path& o, const fs::path& z) { fs::create_hard_link(o, z); }},
        {"old file", [](const fs::path&, const fs::path& z) { schreiben(z, "alt"); }},
        {"nothing", [](const fs::path&, const fs::path&) {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(ziel);
        schreiben(opfer, "Opfer");
        f.legen(opfer, ziel);

        EXPECT_FALSE(datei_ersetzen(ziel, "neu\r\n"));

        EXPECT_EQ(lesen(opfer), "Opfer");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ziel)));
        EXPECT_EQ(lesen(ziel), "neu\r\n");
        EXPECT_EQ(inhalt_von(ordner / "ziel"), std::vector<fs::path>{"dir_rivuvid.$$$"});
    }
}

// The fresh name is taken (here by a link planted at the very name the writer
// picks first): the writer passes it over, the link and its target stay as they were.
TEST_F(datei_ersetzen_test, ATakenFreshNameIsPassedOver) {
    const fs::path opfer = ordner / "opfer";
    schreiben(opfer, "Opfer");
    const fs::path falle = ordner / "ziel" / "index.erster.tmp";
    fs::create_symlink(opfer, falle);
    std::vector<std::string> namen = {"erster", "zweiter"};
    const auto naechster = [&] {
        std::string n = namen.front();
        namen.erase(namen.begin());
        return n;
    };

    const neue_datei neu = neu_schreiben(ordner / "ziel", "index", "neu", std::nullopt, naechster);

    ASSERT_FALSE(neu.fehler) << neu.fehler.message();
    EXPECT_EQ(neu.pfad, ordner / "ziel" / "index.zweiter.tmp");
    EXPECT_EQ(lesen(neu.pfad), "neu");
    EXPECT_EQ(lesen(opfer), "Opfer");
    EXPECT_TRUE(fs::is_symlink(falle));
}

TEST_F(datei_ersetzen_test, PermissionsAreSetExactlyWhenGiven) {
    const auto rechte = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    const neue_datei neu = neu_schreiben(ordner / "ziel", "programm", "x", rechte);
    ASSERT_FALSE(neu.fehler);
    EXPECT_EQ(fs::status(neu.pfad).permissions(), rechte);
}

// A full disk, made by a file size limit that holds for root too: the old file
// keeps its whole content and no new file is left behind.
TEST_F(datei_ersetzen_test, AFailedWriteLeavesTheOldFileWhole) {
    const fs::path ziel = ordner / "ziel" / "dir_rivuvid.$$$";
    schreiben(ziel, "alt\r\n");
    std::error_code fehler;
    {
        test::dateigroesse_grenze grenze(1024);
        ASSERT_TRUE(grenze.gesetzt());
        fehler = datei_ersetzen(ziel, std::string(4096, 'n'));
    }
    EXPECT_EQ(fehler, std::make_error_code(std::errc::file_too_large));
    EXPECT_EQ(lesen(ziel), "alt\r\n");
    EXPECT_EQ(inhalt_von(ordner / "ziel"), std::vector<fs::path>{"dir_rivuvid.$$$"});
}
#endif

TEST_F(datei_ersetzen_test, AMissingFolderIsAFailureAndLeavesNothing) {
    EXPECT_TRUE(datei_ersetzen(ordner / "fehlt" / "x", "neu"));
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

}  // namespace
}  // namespace orvendo::common
