#pragma once
// Shared values of the whole program: page numbers, entries, colours, geometry.
#include <cstdint>

namespace orvendo {

// Page number: magazine * 256 + tens * 16 + units; tables indexed by it have 0x900 slots.
inline constexpr int seiten_anzahl = 0x900;
inline constexpr int kein_eintrag = -1;      // "no entry", "no page", "no code"
inline constexpr int eintraege_max = 4097;   // entries 0..4096 of the archive
inline constexpr int fuell_tripel = 0x100;   // column triplet: address 0, mode 4, data 0

// The five modes of the page display driver (numbered 0..4 as the modes are known).
enum class modus : int {
    stufe = 0,        // level chosen in the menu, or the scan found no files
    klick = 1,        // click in the page list; every entry at the end of a scan
    neu_zeichnen = 2, // navigation, option change, subpage step, end of refresh
    blinken = 3,      // flash timer
    vorladen = 4,     // refresh pre-pass: fill the caches, draw nothing
};

// Presentation levels as held in ttx_level.
inline constexpr int level_10 = 0, level_15 = 1, level_25 = 2, level_35 = 3;

// Colour value with red in the low byte: 0x00BBGGRR.
using farbe = std::uint32_t;
constexpr farbe rgb(int r, int g, int b) {
    return static_cast<farbe>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// Teletext colours are 4 bits per channel; widening by 17 maps 0x0 to 0 and 0xF
// to 255, so a full-intensity colour is the same whether it comes from a colour
// table default or from transmitted data.
constexpr int kanal_breit(int vier_bit) { return (vier_bit & 15) * 17; }
// A 12-bit colour written 0xRGB.
constexpr farbe farbe_12bit(int rgb12) {
    return rgb(kanal_breit(rgb12 >> 8), kanal_breit(rgb12 >> 4), kanal_breit(rgb12));
}
constexpr int rot_von(farbe f) { return static_cast<int>(f & 0xFF); }
constexpr int gruen_von(farbe f) { return static_cast<int>((f >> 8) & 0xFF); }
constexpr int blau_von(farbe f) { return static_cast<int>((f >> 16) & 0xFF); }

// Palette indexes with a fixed role.
inline constexpr int palette_groesse = 48;
inline constexpr int farbe_transparent = 20;  // CLUT 1 entry 0
inline constexpr int farbe_aussen = 16;       // shows transparency, newsflash and subtitle surroundings

// Screen geometry: a cell is 8 x 10 pixels; page and side panels span x 184..631, y 0..249.
inline constexpr int zelle_breite = 8, zelle_hoehe = 10;
inline constexpr int seite_x0 = 184, seite_x1 = 631, seite_y0 = 0, seite_y1 = 249;
inline constexpr int bild_breite = 640, bild_hoehe = 250;  // the framebuffer

// Wall-clock reading, local time. Injected so that tests can fix the clock.
struct uhrzeit {
    int jahr = 2000, monat = 1, tag = 1;   // monat 1..12
    int stunde = 0, minute = 0, sekunde = 0;
    int wochentag = 6;                     // 0 = Sunday .. 6 = Saturday
};

}  // namespace orvendo
