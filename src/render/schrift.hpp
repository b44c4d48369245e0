#pragma once
// A Kestrin bitmap font at one size: a fixed glyph box (8 or 16 wide, 10 or 20 high)
// and up to 256 glyphs. Bit x of zeilen[code][y] is the pixel in column x, row y.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvendo::render {

struct schrift {
    int breite = 8, hoehe = 10;
    std::array<bool, 256> vorhanden{};
    std::array<std::array<std::uint16_t, 20>, 256> zeilen{};
};

// File of a font in the fonts folder: "KestrinLatinG0G1 breit" at 18 is
// "KestrinLatinG0G1_breit-18.bdf".
std::string schrift_dateiname(std::string_view name, int groesse);

// Reads a BDF file as written by the font generator; nothing on any fault.
std::optional<schrift> bdf_lesen(const std::filesystem::path& datei);

}  // namespace orvendo::render
