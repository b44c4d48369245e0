// The subpage search asks one reading of the folder whether a built name exists; the
// reading follows the folder when files come and go.
#include <gtest/gtest.h>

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
    void TearDown() override { fs::remove_all(ordner); }
    std::string pfad(const std::string& name) const { return (ordner / name).string(); }
    void anlegen(const std::string& name) const { std::ofstream(ordner / name) << "x"; }
    bool da(const std::string& name) {
        // Has to come before the question: it brings the reading up to date with the folder, and
        // the next line answers from that reading.
        store::ordner_aktualisieren(namen, pfad(name));
        return store::datei_im_ordner(namen, pfad(name));
    }
};

TEST_F(OrdnerNamen, follows_files_that_come_and_go) {
    anlegen("P10001_ovd00.htt");
    anlegen("P10003_ovd00.htt");
    EXPECT_TRUE(da("P10001_ovd00.htt"));
    EXPECT_FALSE(da("P10002_ovd00.htt"));
    anlegen("P10002_ovd00.htt");
    EXPECT_TRUE(da("P10002_ovd00.htt")) << "a file created after the folder was read";
    fs::remove(ordner / "P10001_ovd00.htt");
    EXPECT_FALSE(da("P10001_ovd00.htt")) << "a file removed after the folder was read";
    // The name fits a page file, so only the kind of the entry can rule it out.
    fs::create_directory(ordner / "P10005_ovd00.htt");
    EXPECT_FALSE(da("P10005_ovd00.htt")) << "a folder under a page file's name is no page file";
}

TEST_F(OrdnerNamen, a_name_in_another_folder_asks_the_file_system) {
    anlegen("P10001_ovd00.htt");
    const fs::path anderer = ordner / "anderer";
    fs::create_directories(anderer);
    std::ofstream(anderer / "P20001_ovd00.htt") << "x";
    // The reading now covers `ordner` alone. Questions about `anderer` must still be answered
    // correctly, and must leave the reading usable for its own folder, as the last check shows.
    store::ordner_aktualisieren(namen, pfad("P10001_ovd00.htt"));
    EXPECT_TRUE(store::datei_im_ordner(namen, (anderer / "P20001_ovd00.htt").string()));
    EXPECT_FALSE(store::datei_im_ordner(namen, (anderer / "P20002_ovd00.htt").string()));
    EXPECT_TRUE(store::datei_im_ordner(namen, pfad("P10001_ovd00.htt")));
}

// The folder "fehlt" is never created. Updating must cope with that without throwing, and the
// answer is then simply no.
TEST_F(OrdnerNamen, a_missing_folder_has_no_files) {
    const std::string weg = (ordner / "fehlt" / "P10001_ovd00.htt").string();
    store::ordner_aktualisieren(namen, weg);
    EXPECT_FALSE(store::datei_im_ordner(namen, weg));
}

}  // namespace
}  // namespace orvendo::test
