/*
 * Builds a complete PPM or BMP file in memory from a top-down colour array, then writes it out in
 * one go. Both writers first check the dimensions against the pixel count, so their loops can
 * index without further tests. Both end in the same store step and return its result; when a check
 * fails, the disk is not touched.
 */
#include "bild_schreiben.hpp"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace orvendo::werkzeug {

namespace {

// The sign test comes first because a negative int would convert to a huge size_t; multiplying as
// size_t keeps the product out of int arithmetic.
bool groesse_passt(int breite, int hoehe, std::span<const farbe> pixel) {
    return breite > 0 && hoehe > 0 && pixel.size() == static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
}

bool ablegen(const std::filesystem::path& datei, const std::vector<std::uint8_t>& bytes) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    if (!aus) return false;
    aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows up only then, such as a full disk, still
    // sets the fail state read below.
    aus.close();
    return !aus.fail();
}

// Appends the lowest byte first: 2835 (0x0B13) in four bytes becomes 13 0B 00 00.
void klein_endian(std::vector<std::uint8_t>& b, std::uint32_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(wert >> (8 * i)));
}

}  // namespace

bool ppm_schreiben(const std::filesystem::path& datei, int breite, int hoehe, std::span<const farbe> pixel) {
    if (!groesse_passt(breite, hoehe, pixel)) return false;
    const std::string kopf = "P6\n" + std::to_string(breite) + " " + std::to_string(hoehe) + "\n255\n";
    std::vector<std::uint8_t> bytes(kopf.begin(), kopf.end());
    bytes.reserve(kopf.size() + pixel.size() * 3);
    for (const farbe f : pixel) {
        bytes.push_back(static_cast<std::uint8_t>(rot_von(f)));
        bytes.push_back(static_cast<std::uint8_t>(gruen_von(f)));
        bytes.push_back(static_cast<std::uint8_t>(blau_von(f)));
    }
    return ablegen(datei, bytes);
}

bool bmp_schreiben(const std::filesystem::path& datei, int breite, int hoehe, std::span<const farbe> pixel) {
    if (!groesse_passt(breite, hoehe, pixel)) return false;
    // Rows are stored bottom row first, blue-green-red, each padded to four bytes.
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    const std::size_t daten = zeile * static_cast<std::size_t>(hoehe);
    // The size fields have 32 bits; this bound leaves room for the 54 header bytes, so the casts
    // below lose nothing.
    if (daten > 0x7FFF0000u) return false;
    constexpr std::uint32_t kopf_laenge = 14 + 40;
    std::vector<std::uint8_t> b;
    b.reserve(kopf_laenge + daten);
    b.push_back('B');
    b.push_back('M');
    klein_endian(b, static_cast<std::uint32_t>(kopf_laenge + daten), 4);
    klein_endian(b, 0, 4);            // reserved
    klein_endian(b, kopf_laenge, 4);  // where the pixels start
    klein_endian(b, 40, 4);           // BITMAPINFOHEADER
    klein_endian(b, static_cast<std::uint32_t>(breite), 4);
    // A positive height declares bottom-up rows, so y must count downwards below.
    klein_endian(b, static_cast<std::uint32_t>(hoehe), 4);
    klein_endian(b, 1, 2);   // planes
    klein_endian(b, 24, 2);  // bits per pixel
    klein_endian(b, 0, 4);   // no compression
    klein_endian(b, static_cast<std::uint32_t>(daten), 4);
    klein_endian(b, 2835, 4);  // 72 dots per inch, in dots per metre
    klein_endian(b, 2835, 4);
    klein_endian(b, 0, 4);  // no palette
    klein_endian(b, 0, 4);
    for (int y = hoehe - 1; y >= 0; --y) {
        const std::size_t anfang = b.size();
        for (int x = 0; x < breite; ++x) {
            const farbe f = pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)];
            b.push_back(static_cast<std::uint8_t>(blau_von(f)));
            b.push_back(static_cast<std::uint8_t>(gruen_von(f)));
            b.push_back(static_cast<std::uint8_t>(rot_von(f)));
        }
        // Fills the row with zeros up to its stride: at width 5, 15 colour bytes grow to 16; at
        // width 4, 12 need none.
        b.resize(anfang + zeile, 0);
    }
    return ablegen(datei, b);
}

}  // namespace orvendo::werkzeug
