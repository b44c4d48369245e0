#pragma once
// The teletext character sets as Unicode, codes 0x20-0x7F in teletext code order:
// the font generator draws the glyphs from them, the page text reads them back.
// kein_zeichen marks a position the set leaves empty (drawn blank).
#include <array>
#include <string_view>

namespace orvendo::render {

inline constexpr char32_t kein_zeichen = U'\uFFFF';

struct zeichensatz {
    std::string_view name;       // font family word: "Latin", "Cyrillic1", ...
    std::u32string_view zeichen;  // 96 characters, code 0x20 first
};

// G0 sets of the seven families; the Latin set carries the German national option
// characters, because the header row draws German text from it without national
// option mapping.
extern const std::array<zeichensatz, 7> g0_saetze;
// G2 sets of the four families.
extern const std::array<zeichensatz, 4> g2_saetze;

// The 13 national option positions, in the order that numbers the characters k.
inline constexpr std::array<int, 13> nationale_positionen{0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D, 0x5E,
                                                          0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E};
// National option character k of subset n (13 characters each); the reserved and
// unused subset numbers carry the English characters.
extern const std::array<std::u32string_view, 16> nationale_zeichen;

}  // namespace orvendo::render
