/*
 * Checks the buffer size, copies the colours into RGB byte rows and has libpng write them to a
 * file in one call.
 */
#include "png_schreiben.hpp"

#include <png.h>

#include <cstdio>
#include <vector>

namespace orvendo::werkzeug {

namespace {

// Closes the file on each way out of png_schreiben, including the early returns.
struct datei_zu {
    std::FILE* f;
    ~datei_zu() {
        if (f) std::fclose(f);
    }
};

}  // namespace

bool png_schreiben(const std::filesystem::path& datei, int breite, int hoehe, std::span<const farbe> pixel) {
    // Both factors are widened before multiplying, so large sizes don't overflow int.
    if (breite <= 0 || hoehe <= 0 || pixel.size() != static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe))
        return false;
    datei_zu aus{std::fopen(datei.string().c_str(), "wb")};
    if (!aus.f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // The rows are built before setjmp, so no object with a destructor lives across
    // the jump that libpng takes on an error.
    std::vector<png_byte> bytes(pixel.size() * 3);
    for (std::size_t i = 0; i < pixel.size(); ++i) {
        bytes[3 * i] = static_cast<png_byte>(rot_von(pixel[i]));
        bytes[3 * i + 1] = static_cast<png_byte>(gruen_von(pixel[i]));
        bytes[3 * i + 2] = static_cast<png_byte>(blau_von(pixel[i]));
    }
    std::vector<png_bytep> zeilen(static_cast<std::size_t>(hoehe));
    // Pointers into bytes, which must not be resized from here on. With a width of 4, row 2 starts
    // at 2 * 4 * 3 = 24.
    for (int y = 0; y < hoehe; ++y) zeilen[static_cast<std::size_t>(y)] = bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) * 3;
    // An error in the libpng calls below jumps back to this point with a nonzero value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, aus.f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(breite), static_cast<png_uint_32>(hoehe), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, zeilen.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Brings out write errors still hidden in the stdio buffer, such as a full disk; the
    // destructor ignores what fclose returns.
    return std::fflush(aus.f) == 0;
}

}  // namespace orvendo::werkzeug
