#pragma once
// Writes an RGB picture of colour values (0x00BBGGRR, red in the low byte) as an
// 8-bit RGB PNG file. For tools and tests: contact sheets, rendered pages.
#include <filesystem>
#include <span>

#include "common/typen.hpp"

namespace orvendo::werkzeug {

// pixel holds breite * hoehe values, row after row from the top. False when the
// sizes do not fit the buffer or the file cannot be written.
bool png_schreiben(const std::filesystem::path& datei, int breite, int hoehe, std::span<const farbe> pixel);

}  // namespace orvendo::werkzeug
