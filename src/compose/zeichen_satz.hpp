#pragma once
// The character sets a cell's glyph can come from, as the character plane of the
// page on screen names them (render/zeichenebene.hpp), and the sextant pattern of a
// block mosaic. Composition names them for the characters it places, rendering for
// the cells it draws.
#include <cstdint>

namespace orvendo::compose {

enum class zeichen_satz : std::uint8_t {
    leer,           // nothing but the background (a space)
    g0,             // the page's G0 set (family g0_familie), code 0x20-0x7F
    latein,         // the Latin G0 set whatever the family (base letters under marks)
    national,       // national option character: code 16 * subset + position 0..12
    mosaik,         // G1 block mosaic: code is the sextant pattern, bit 0 top left .. bit 5 bottom right
    g2,             // the page's G2 set (family g2_familie), code 0x20-0x7F
    g3,             // smoothed mosaics and line drawing, code 0x20-0x7F
    drcs,           // dynamically redefined character, code is the triplet's data
    steuerzeichen,  // a spacing attribute made visible, code 0x00-0x1F
};

// The six cells of a block mosaic of teletext code 0x20-0x3F or 0x60-0x7F (bit 5 of
// the code is always set, bit 6 stands for the bottom right cell).
constexpr std::uint8_t mosaik_muster(int teletext_code) {
    return static_cast<std::uint8_t>((teletext_code & 0x1F) | ((teletext_code & 0x40) >> 1));
}

}  // namespace orvendo::compose
