#pragma once
// The source of the text glyphs: the misc-fixed 6x10 font (a PCF file read with
// FreeType), each glyph placed one column in from the left of the 8 x 10 cell so
// that neighbouring letters keep a gap.
#include <filesystem>
#include <memory>
#include <optional>

#include "glyphe.hpp"

namespace orvendo::schriftbau {

struct quellschrift;  // the open FreeType face

struct quellschrift_loeschen {
    void operator()(quellschrift* q) const;
};
using quellschrift_zeiger = std::unique_ptr<quellschrift, quellschrift_loeschen>;

// Nothing when the file cannot be opened as a 6 x 10 bitmap font.
quellschrift_zeiger quelle_oeffnen(const std::filesystem::path& datei);

// The 8 x 10 glyph of a Unicode character; nothing when the font lacks it.
std::optional<glyphe> quellglyphe(quellschrift& q, char32_t zeichen);

}  // namespace orvendo::schriftbau
