// A page file is read to the size its open found, in as many reads as that takes;
// what a writer appends later waits for the next open.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "store/dateiquelle.hpp"

namespace orvendo::test {
namespace {

namespace fs = std::filesystem;

TEST(dateiquelle, reads_what_the_open_found_and_no_more) {
    const fs::path datei = fs::temp_directory_path() / ("orvendo-dateiquelle-" + std::to_string(std::random_device{}()));
    std::ofstream(datei, std::ios::binary) << std::string(90, 'a');
    {
        store::dateiquelle q(datei, 1000);
        ASSERT_TRUE(q.offen());
        std::ofstream(datei, std::ios::binary | std::ios::app) << std::string(45, 'b');
        std::array<std::uint8_t, 64> puffer{};
        EXPECT_EQ(q.lesen(puffer), 64u);
        EXPECT_EQ(q.lesen(puffer), 26u);
        EXPECT_EQ(puffer[25], 'a');
        EXPECT_EQ(q.lesen(puffer), 0u);
        EXPECT_FALSE(q.fehler());
    }
    {
        store::dateiquelle wieder(datei, 100);  // the limit cuts the longer file
        std::array<std::uint8_t, 200> alles{};
        EXPECT_EQ(wieder.lesen(alles), 100u);
        EXPECT_EQ(alles[99], 'b');
    }
    fs::remove(datei);  // closed first: Windows deletes no file that is open
}

}  // namespace
}  // namespace orvendo::test
