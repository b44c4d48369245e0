// The subpage search looks for a page's files in one reading of the folder; the
// reading follows the folder when files come and go, and where the folder cannot be
// read the file system is asked for each name.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "store/ordner_namen.hpp"

namespace orvendo::test {
namespace {

namespace fs = std::filesystem;

struct OrdnerNamen : ::testing::Test {
    // The random number in the name keeps test runs that happen at the same time out of each
    // other's folders.
    fs::path ordner = fs::temp_directory_path() / ("orvendo-ordner-namen-" + std::to_string(std::random_device{}()));
    // One reading kept across the calls of a test, so a later question meets names that may be out
    // of date.
    store::ordner_namen namen;

    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override {
        std::error_code f;
        fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add, f);
        fs::remove_all(ordner);
    }
    std::string pfad(const std::string& name) const { return (ordner / name).string(); }
    void anlegen(const std::string& name) const { std::ofstream(ordner / name) << "x"; }
    // The folder's time stamp set to the given moment; false where the system does not
    // let a folder's time be set.
    bool stand_setzen(fs::file_time_type stand) const {
        std::error_code f;
        fs::last_write_time(ordner, stand, f);
        return !f && fs::last_write_time(ordner) == stand;
    }
    // The subpage the display's search started at `unterseite` finds for page 100, and
    // its dwell number (100: none).
    std::pair<int, int> suchen(int unterseite) {
        const std::string datei = pfad("P10001_ovd00.htt");
        store::ordner_aktualisieren(namen, datei);
        const auto r = store::unterseite_im_ordner(namen, datei, unterseite);
        return {r.unterseite, r.intervall};
    }
};

TEST_F(OrdnerNamen, follows_files_that_come_and_go) {
    anlegen("P10001_ovd08.htt");
    anlegen("P10003_ovd05.htt");
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // An old time stamp is trusted: what is seen below is seen through its change.
    if (!stand_setzen(alt)) GTEST_SKIP() << "a folder's time cannot be set here";
    EXPECT_EQ(suchen(1), std::pair(1, 8));
    EXPECT_EQ(suchen(2), std::pair(3, 5));
    anlegen("P10002_ovd20.htt");
    EXPECT_EQ(suchen(2), std::pair(2, 20)) << "a file created after the folder was read";
    ASSERT_TRUE(stand_setzen(alt));
    EXPECT_EQ(suchen(1), std::pair(1, 8));
    fs::remove(ordner / "P10001_ovd08.htt");
    EXPECT_EQ(suchen(1), std::pair(2, 20)) << "a file removed after the folder was read";
    fs::create_directory(ordner / "P10000_ovd00.htt");
    EXPECT_EQ(suchen(0), std::pair(2, 20)) << "a folder under a page file's name is no page file";
}

// One reading serves every search until the folder's time stamp moves: a name that
// turns up without moving it is not seen, unless the stamp was too recent at the
// reading to be relied on.
TEST_F(OrdnerNamen, the_reading_is_kept_while_an_old_time_stamp_stays) {
    anlegen("P10003_ovd00.htt");
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
    if (!stand_setzen(alt)) GTEST_SKIP() << "a folder's time cannot be set here";
    EXPECT_EQ(suchen(1), std::pair(3, 0));
    anlegen("P10001_ovd00.htt");
    ASSERT_TRUE(stand_setzen(alt));
    EXPECT_EQ(suchen(1), std::pair(3, 0)) << "read again though the folder's time stayed";

    // Read while the stamp is as new as the clock: a change right after the reading may
    // leave the stamp as it was, so the next search reads again.
    const auto jetzt = fs::file_time_type::clock::now();
    ASSERT_TRUE(stand_setzen(jetzt));
    EXPECT_EQ(suchen(1), std::pair(1, 0));
    anlegen("P10002_ovd00.htt");
    ASSERT_TRUE(stand_setzen(jetzt));
    EXPECT_EQ(suchen(2), std::pair(2, 0)) << "a recent stamp was trusted";
}

TEST_F(OrdnerNamen, a_name_in_another_folder_asks_the_file_system) {
    anlegen("P10001_ovd00.htt");
    const fs::path anderer = ordner / "anderer";
    fs::create_directories(anderer);
    std::ofstream(anderer / "P20003_ovd07.htt") << "x";
    store::ordner_aktualisieren(namen, pfad("P10001_ovd00.htt"));
    struct fall {
        const char* name;
        std::string pfad;
        int unterseite, erwartet_u, erwartet_i;
    } faelle[] = {
        {"the folder below", (anderer / "P20001_ovd00.htt").string(), 1, 3, 7},
        {"a folder whose name begins like it", ordner.string() + "x/P10001_ovd00.htt", 1, 0, 100},
        {"the folder read", pfad("P10001_ovd00.htt"), 0, 1, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = store::unterseite_im_ordner(namen, f.pfad, f.unterseite);
        EXPECT_EQ(r.unterseite, f.erwartet_u);
        EXPECT_EQ(r.intervall, f.erwartet_i);
    }
}

TEST_F(OrdnerNamen, a_missing_folder_has_no_files) {
    const std::string weg = (ordner / "fehlt" / "P10001_ovd00.htt").string();
    store::ordner_aktualisieren(namen, weg);
    const auto r = store::unterseite_im_ordner(namen, weg, 1);
    EXPECT_EQ(r.intervall, 100);
    EXPECT_EQ(r.pfad, (ordner / "fehlt" / "P10000_ovd100.htt").string());
}

#ifndef _WIN32
// A folder whose files can be opened by name but whose names cannot be listed.
TEST_F(OrdnerNamen, a_folder_that_cannot_be_listed_asks_the_file_system) {
    anlegen("P10004_ovd09.htt");
    fs::permissions(ordner, fs::perms::owner_write | fs::perms::owner_exec);
    std::error_code f;
    fs::directory_iterator probe(ordner, f);
    if (!f) GTEST_SKIP() << "the folder can still be listed (run as the superuser)";
    EXPECT_EQ(suchen(2), std::pair(4, 9));
}
#endif

}  // namespace
}  // namespace orvendo::test
