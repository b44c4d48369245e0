#pragma once
// Our own RGB framebuffer with the drawing operations the renderer needs: font by
// name and size, bold/italic/underline, opaque or transparent text, colours, filled
// rectangles with inclusive corners, text at a top-left position, read and set pixel.
// Every operation clips to the buffer in one place (rechteck_beschneiden).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/typen.hpp"
#include "render/pixelzeilen.hpp"
#include "render/schrift.hpp"

namespace orvendo::render {

// A pixel rectangle; both corners are inclusive, so x1 == x2 is one column wide.
struct rechteck {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    constexpr bool leer() const { return x2 < x1 || y2 < y1; }
};

// Fonts loaded on first use from one folder. A font whose file is missing or broken
// is kept as an empty font of the size its name implies, so that drawing with it
// still paints the glyph box and costs no second look at the disk.
struct schriftbibliothek {
    std::filesystem::path ordner;
    std::map<std::string, std::unique_ptr<schrift>, std::less<>> geladen;  // key: file name; never removed
    // The fonts asked for so far by name and size, each with its entry in `geladen`
    // (whose font may be replaced in place), so that a repeated look-up builds no
    // file name.
    struct gefragt {
        std::string name;
        int groesse;
        const std::unique_ptr<schrift>* eintrag;
    };
    std::vector<gefragt> gefragte;
};

// A fill owed rather than written (rechteck_vormerken). The erase fill of a new page
// is owed until the side panels are drawn, which write each pixel of it once, in
// the erase or in the panel colour; any other drawing writes it in full first.
struct offene_fuellung {
    bool offen = false;
    rechteck flaeche;  // on the buffer
    farbe f = 0;
};

struct zeichenflaeche {
    int breite = bild_breite, hoehe = bild_hoehe;
    std::vector<farbe> pixel = std::vector<farbe>(bild_breite * bild_hoehe, 0);

    // Text drawing state, kept between drawing calls.
    std::string schrift_name = "KestrinLatinG0G1";
    int schrift_groesse = 9;
    const schrift* aktuelle_schrift = nullptr;
    bool fett = false, kursiv = false, unterstrichen = false;
    bool transparent = false;
    farbe vordergrund = 0xFFFFFF, hintergrund = 0;
    // How fills and opaque glyphs are written; pixel by pixel also draws every glyph
    // through the general path.
    vektorweg weg = vektorweg_bester();
    // The opaque glyph writer for the glyph box and way of the last glyph drawn.
    int schreiber_fuer = -1;  // glyph width | height << 8 | way << 16
    glyphen_schreiber schreiber = nullptr;
    offene_fuellung offen;

    schriftbibliothek schriften;
};

// The font of that name and size, loaded from schriften.ordner on first use; never null.
const schrift* schrift_suchen(zeichenflaeche& z, std::string_view name, int groesse);

void schrift_setzen(zeichenflaeche& z, std::string_view name, int groesse);
// Selects a font already found with schrift_suchen; the renderer's per-cell path.
// Its name is not known here, so the next selection by name looks the font up again.
inline void schrift_setzen(zeichenflaeche& z, const schrift* s) {
    z.aktuelle_schrift = s;
    z.schrift_groesse = 0;
}
inline void fett_setzen(zeichenflaeche& z, bool an) { z.fett = an; }
inline void kursiv_setzen(zeichenflaeche& z, bool an) { z.kursiv = an; }
inline void unterstrich_setzen(zeichenflaeche& z, bool an) { z.unterstrichen = an; }
inline void transparenz_setzen(zeichenflaeche& z, bool an) { z.transparent = an; }
inline void vordergrund_setzen(zeichenflaeche& z, farbe f) { z.vordergrund = f; }
inline void hintergrund_setzen(zeichenflaeche& z, farbe f) { z.hintergrund = f; }

// The part of r that lies on the buffer; empty when nothing does.
rechteck rechteck_beschneiden(const zeichenflaeche& z, rechteck r);

// Filled in the foreground colour; corners inclusive; nothing when x2 < x1 or y2 < y1.
void rechteck_fuellen(zeichenflaeche& z, int x1, int y1, int x2, int y2);
// The same fill, owed (offene_fuellung); what an earlier one owes is written first.
void rechteck_vormerken(zeichenflaeche& z, int x1, int y1, int x2, int y2);
// Writes what is owed. Every drawing operation here does so before it draws; whoever
// writes or reads z.pixel directly calls it first, and the display driver calls it
// before the picture is shown.
void offenes_fuellen(zeichenflaeche& z);
inline void offenes_schreiben(zeichenflaeche& z) {
    if (z.offen.offen) offenes_fuellen(z);
}
// Each byte of text is one character code of the current font, drawn left to right
// from (x, y), each in the font's glyph box.
void text_zeichnen(zeichenflaeche& z, int x, int y, std::string_view text);
void zeichen_zeichnen(zeichenflaeche& z, int x, int y, std::uint8_t code);  // one character
// Outside the buffer: 0 (black).
farbe pixel_lesen(const zeichenflaeche& z, int x, int y);
void pixel_setzen(zeichenflaeche& z, int x, int y);  // in the foreground colour

}  // namespace orvendo::render
