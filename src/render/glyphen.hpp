#pragma once
// Which glyph of which font a teletext character is drawn from: font names per size
// and family, the mosaic codes, national option characters and the escape switch,
// the display of pages with non-decimal numbers, and the header row's character map.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "compose/zeichencodes.hpp"

namespace orvendo::render {

inline constexpr int groesse_einfach = 9;   // one row high
inline constexpr int groesse_doppelt = 18;  // two rows high

// "Kestrin" + family + set tag, " breit" for the double-width cut.
std::string g0g1_schriftname(std::string_view familie, bool breit);  // "KestrinLatinG0G1"
std::string noss_schriftname(bool breit);                            // "KestrinNOSS"
std::string g2_schriftname(std::string_view familie, bool breit);    // "KestrinLatinG2"
std::string g3_schriftname(bool breit);                              // "KestrinG3"
std::string diakritik_schriftname(bool breit);                       // "KestrinLatinDiac"

// The character codes of the level 1 page (mosaic codes, national option positions,
// the escape switch, the codes of non-decimal pages) are resolved in composition.
using compose::esc_umschalten;
using compose::mosaik_code;
using compose::noss_code;
using compose::noss_positionen;
using compose::noss_stelle;
using compose::sonderseite;
using compose::sonderseite_code;
using compose::trennmaske;

// Windows character code to the code of the same character in the German national
// option of the G0 set; the header template is written in Windows characters.
constexpr int win_2_txt(int c) {
    switch (c) {
        case 0x5B: return 0x28;  // [
        case 0x5C: return 0x2F;  // backslash
        case 0x5D: return 0x29;  // ]
        case 0x7B: return 0x28;  // {
        case 0x7C: return 0x2F;  // |
        case 0x7D: return 0x29;  // }
        case 0xB0: return 0x60;  // degree sign
        case 0xC4: return 0x5B;  // A umlaut
        case 0xD6: return 0x5C;  // O umlaut
        case 0xDC: return 0x5D;  // U umlaut
        case 0xE4: return 0x7B;  // a umlaut
        case 0xF6: return 0x7C;  // o umlaut
        case 0xFC: return 0x7D;  // u umlaut
        case 0xDF: return 0x7E;  // sharp s
        default: return c;
    }
}

}  // namespace orvendo::render
