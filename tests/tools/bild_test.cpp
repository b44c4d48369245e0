// The uncompressed picture writers: read back by decoders of their own, the pixels
// come out as they went in, in every row order and padding the formats have.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>
#ifdef _WIN32
#include <process.h>
#define orvendo_pid _getpid
#else
#include <unistd.h>
#define orvendo_pid getpid
#endif

#include "bild_schreiben.hpp"

namespace orvendo::werkzeug {
namespace {

namespace fs = std::filesystem;

// What either decoder found in a file. A reader that rejects the header returns it with size 0 by
// 0 and no pixels, so a bad file shows up as failed comparisons in the test.
struct gelesen {
    int breite = 0, hoehe = 0;
    std::vector<farbe> pixel;
};

std::vector<std::uint8_t> bytes_von(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Puts together n bytes from offset an, lowest byte first, by walking from the last one down: 36
// 00 00 00 gives 0x36 = 54. n may be at most 4, or the high bytes are shifted out. An offset past
// the end throws through at().
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t an, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b.at(an + static_cast<std::size_t>(i));
    return v;
}

// Reads the fields a viewer reads: the pixel offset, the size, the row order.
gelesen bmp_lesen(const fs::path& datei) {
    const auto b = bytes_von(datei);
    gelesen r;
    // The two headers take 14 + 40 = 54 bytes, so this size check must come first: the field reads
    // after it rely on it. The stored file size must match the real one, with 24 bits per pixel
    // and no compression.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || le(b, 2, 4) != b.size() || le(b, 28, 2) != 24 ||
        le(b, 30, 4) != 0)
        return r;
    const std::size_t anfang = le(b, 10, 4);
    r.breite = static_cast<int>(le(b, 18, 4));
    // The height is a signed field: a negative value means that the top row is stored first.
    const auto hoehe = static_cast<std::int32_t>(le(b, 22, 4));
    r.hoehe = hoehe < 0 ? -hoehe : hoehe;
    // Rows are padded to a multiple of 4 bytes: width 1 has 3 bytes and takes (3 + 3) / 4 * 4 = 4,
    // width 4 has 12 and stays at 12, width 5 has 15 and takes 16.
    const std::size_t zeile = (static_cast<std::size_t>(r.breite) * 3 + 3) / 4 * 4;
    r.pixel.resize(static_cast<std::size_t>(r.breite) * static_cast<std::size_t>(r.hoehe));
    for (int y = 0; y < r.hoehe; ++y) {
        const int gespeichert = hoehe < 0 ? y : r.hoehe - 1 - y;  // positive height: bottom row first
        for (int x = 0; x < r.breite; ++x) {
            const std::size_t i = anfang + static_cast<std::size_t>(gespeichert) * zeile + static_cast<std::size_t>(x) * 3;
            // BMP stores blue, green, red, so the third byte goes to rgb() first.
            r.pixel[static_cast<std::size_t>(y * r.breite + x)] = rgb(b.at(i + 2), b.at(i + 1), b.at(i));
        }
    }
    return r;
}

gelesen ppm_lesen(const fs::path& datei) {
    const auto b = bytes_von(datei);
    std::istringstream kopf(std::string(b.begin(), b.end()));
    std::string magie;
    int hoechster = 0;
    gelesen r;
    kopf >> magie >> r.breite >> r.hoehe >> hoechster;
    if (magie != "P6" || hoechster != 255) return {};
    // Only one byte is skipped, by hand: a further >> would also swallow pixel bytes that happen
    // to look like white space. For "P6\n1 3\n255\n" tellg() is 10 and the pixels start at 11.
    const auto anfang = static_cast<std::size_t>(kopf.tellg()) + 1;  // one white-space byte
    // The size must match exactly, so missing pixels and trailing bytes are both refused.
    if (b.size() != anfang + static_cast<std::size_t>(r.breite * r.hoehe * 3)) return {};
    for (std::size_t i = anfang; i + 2 < b.size(); i += 3) r.pixel.push_back(rgb(b[i], b[i + 1], b[i + 2]));
    return r;
}

struct Bild : ::testing::Test {
    // Each test and each process its own folder: ctest runs them side by side.
    fs::path ordner = fs::path(::testing::TempDir()) /
                      ("orvendo_bild_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                       "_" + std::to_string(static_cast<long>(orvendo_pid())));
    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override { fs::remove_all(ordner); }
};

TEST_F(Bild, PixelsComeBackAsWritten) {
    // Widths 1 to 5 need BMP row padding of 1, 2, 3, 0 and 1 bytes; the colours tell
    // red from blue and top from bottom.
    for (int breite = 1; breite <= 5; ++breite) {
        const int hoehe = 3;
        std::vector<farbe> pixel;
        // With up to 15 pixels red runs from 1 to 141, green from 255 down to 157 and blue from
        // 100 to 142: no channel leaves 0..255 and no two pixels are equal.
        for (int i = 0; i < breite * hoehe; ++i) pixel.push_back(rgb(10 * i + 1, 255 - 7 * i, 3 * i + 100));
        SCOPED_TRACE("width " + std::to_string(breite));
        // Each width writes to the same two names, so a failed write has to stop the test:
        // otherwise the decoders would read the file of the width before.
        ASSERT_TRUE(bmp_schreiben(ordner / "a.bmp", breite, hoehe, pixel));
        ASSERT_TRUE(ppm_schreiben(ordner / "a.ppm", breite, hoehe, pixel));
        for (const auto& [art, r] : {std::pair{"BMP", bmp_lesen(ordner / "a.bmp")}, {"PPM", ppm_lesen(ordner / "a.ppm")}}) {
            SCOPED_TRACE(art);
            EXPECT_EQ(r.breite, breite);
            EXPECT_EQ(r.hoehe, hoehe);
            EXPECT_EQ(r.pixel, pixel);
        }
    }
}

TEST_F(Bild, WrongSizesAndPathsFail) {
    // Six pixels fit 3 by 2, so each case breaks one thing. 4 by 2 would need 8; -3 times -2 is 6
    // again, so the count alone cannot catch the signs.
    const std::vector<farbe> pixel(6, 0);
    struct fall {
        const char* name;
        fs::path datei;
        int breite, hoehe;
        std::vector<farbe> pixel;
    } faelle[] = {
        {"too few pixels for the size", ordner / "x", 4, 2, pixel},
        {"no pixels", ordner / "x", 0, 0, {}},
        {"a negative size", ordner / "x", -3, -2, pixel},
        {"a folder that does not exist", ordner / "fehlt" / "x", 3, 2, pixel},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(bmp_schreiben(f.datei, f.breite, f.hoehe, f.pixel));
        EXPECT_FALSE(ppm_schreiben(f.datei, f.breite, f.hoehe, f.pixel));
    }
    // A refused size must leave no file behind; the first three cases share this path.
    EXPECT_FALSE(fs::exists(ordner / "x"));
}

}  // namespace
}  // namespace orvendo::werkzeug
