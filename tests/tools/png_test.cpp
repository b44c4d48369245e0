/*
 * Writes small pictures with png_schreiben and reads them back with libpng itself, so the writer
 * is measured against an independent decoder, and checks that bad sizes and paths are reported as
 * failure.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <vector>

#include "png_schreiben.hpp"

namespace orvendo::werkzeug {
namespace {

// Reads an 8-bit RGB PNG back into colour values with libpng's simplified API.
std::vector<farbe> zuruecklesen(const std::filesystem::path& datei, int& breite, int& hoehe) {
    // The simplified API wants the structure zeroed and its version set before the first call.
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&bild, datei.string().c_str())) return {};
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 3 x 2 pixels in RGB give 18 bytes.
    bild.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(bild));
    if (!png_image_finish_read(&bild, nullptr, bytes.data(), 0, nullptr)) return {};
    breite = static_cast<int>(bild.width);
    hoehe = static_cast<int>(bild.height);
    std::vector<farbe> pixel;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) pixel.push_back(rgb(bytes[i], bytes[i + 1], bytes[i + 2]));
    return pixel;
}

TEST(png_schreiben, farben_kommen_unveraendert_zurueck) {
    // Swapped channels would show: 0x123456 would come back as 0x563412.
    const std::vector<farbe> pixel{0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0xFFFFFF, 0x000000};
    const auto datei = std::filesystem::temp_directory_path() / "orvendo_png_test.png";
    ASSERT_TRUE(png_schreiben(datei, 3, 2, pixel));
    int breite = 0, hoehe = 0;
    EXPECT_EQ(zuruecklesen(datei, breite, hoehe), pixel);
    EXPECT_EQ(breite, 3);
    EXPECT_EQ(hoehe, 2);
}

TEST(png_schreiben, falsche_groessen_und_pfade_schlagen_fehl) {
    // Six pixels are too few for 4 x 2; for the missing folder the size is right, so only the path
    // can fail.
    const std::vector<farbe> pixel(6, 0);
    const auto datei = std::filesystem::temp_directory_path() / "orvendo_png_fehler.png";
    EXPECT_FALSE(png_schreiben(datei, 4, 2, pixel));
    EXPECT_FALSE(png_schreiben(datei, 0, 0, {}));
    EXPECT_FALSE(png_schreiben(std::filesystem::temp_directory_path() / "gibt_es_nicht" / "x.png", 3, 2, pixel));
}

}  // namespace
}  // namespace orvendo::werkzeug
