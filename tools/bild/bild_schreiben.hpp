#pragma once
// Uncompressed picture files that need no library: binary PPM (P6) and 24-bit BMP.
// They carry the same pixels as the PNG writer, for builds without libpng.
#include <filesystem>
#include <span>

#include "common/typen.hpp"

namespace orvendo::werkzeug {

// pixel holds breite * hoehe colour values (0x00BBGGRR), row after row from the top.
// False when the sizes do not fit the buffer or the file cannot be written.
bool ppm_schreiben(const std::filesystem::path& datei, int breite, int hoehe, std::span<const farbe> pixel);
bool bmp_schreiben(const std::filesystem::path& datei, int breite, int hoehe, std::span<const farbe> pixel);

}  // namespace orvendo::werkzeug
