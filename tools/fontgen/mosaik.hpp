#pragma once
// Glyphs made by geometry: the G1 block mosaics, the separation mask and the G3
// smoothed mosaics and line drawing characters, all in the 8 x 10 cell.
//
// A block mosaic is 2 x 3 sixels. The cell's columns split 4 + 4, its rows 3 + 4 + 3,
// so the middle sixels are the taller ones and the cell stays symmetric top to
// bottom. A separated sixel loses its left column and its bottom row: the mask is
// columns 0 and 4 and rows 2, 6 and 9.
#include <optional>

#include "glyphe.hpp"

namespace orvendo::schriftbau {

inline constexpr int sixel_spalte[3] = {0, 4, 8};      // column edges
inline constexpr int sixel_zeile[4] = {0, 3, 7, 10};   // row edges

// Teletext mosaic code 0x20-0x3F or 0x60-0x7F: bits 0-4 and 6 are the sixels
// top left, top right, middle left, middle right, bottom left, bottom right.
glyphe block_mosaik(int code);
glyphe trennmaske();
// G3 code 0x20-0x7F; nothing for a code outside the set and for the arcs, discs
// and arrows of the line drawing columns, which are drawings ("g3-44").
std::optional<glyphe> g3_zeichen(int code);

}  // namespace orvendo::schriftbau
