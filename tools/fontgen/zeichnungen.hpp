#pragma once
// Glyphs drawn by hand as text art: a line "= KEY" followed by ten rows of eight
// characters, '#' for a set pixel and '.' for a clear one. Lines starting with
// "//" and empty lines between drawings are comments. KEY is "U+XXXX" for a
// Unicode character the source font lacks (or draws unfittingly), or another word
// for glyphs without a character ("steuer-1B").
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "glyphe.hpp"

namespace orvendo::schriftbau {

using zeichnungen = std::map<std::string, glyphe, std::less<>>;

// Reads every drawing of the text; adds a message to fehler for each malformed
// drawing or repeated key.
void zeichnungen_lesen(std::string_view text, std::string_view quelle, zeichnungen& ziel,
                       std::vector<std::string>& fehler);

// All *.txt files of a folder, in name order.
zeichnungen zeichnungen_laden(const std::filesystem::path& ordner, std::vector<std::string>& fehler);

std::string unicode_schluessel(char32_t zeichen);  // "U+00C4"

}  // namespace orvendo::schriftbau
