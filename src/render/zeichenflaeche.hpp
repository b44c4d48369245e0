#pragma once
// Our own RGB framebuffer with the drawing operations the renderer needs: font by
// name and size, bold/italic/underline, opaque or transparent text, colours, filled
// rectangles with inclusive corners, text at a top-left position, read and set pixel.
// Every operation clips to the buffer in one place.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/typen.hpp"
#include "render/schrift.hpp"

namespace orvendo::render {

// Fonts loaded on first use from one folder.
struct schriftbibliothek {
    std::filesystem::path ordner;
    std::map<std::string, std::unique_ptr<schrift>, std::less<>> geladen;  // key: file name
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

    schriftbibliothek schriften;
};

void schrift_setzen(zeichenflaeche& z, std::string_view name, int groesse);
void fett_setzen(zeichenflaeche& z, bool an);
void kursiv_setzen(zeichenflaeche& z, bool an);
void unterstrich_setzen(zeichenflaeche& z, bool an);
void transparenz_setzen(zeichenflaeche& z, bool an);
void vordergrund_setzen(zeichenflaeche& z, farbe f);
void hintergrund_setzen(zeichenflaeche& z, farbe f);
// Filled in the foreground colour; corners inclusive; nothing when x2 < x1 or y2 < y1.
void rechteck_fuellen(zeichenflaeche& z, int x1, int y1, int x2, int y2);
// Each byte of text is one character code of the current font.
void text_zeichnen(zeichenflaeche& z, int x, int y, std::string_view text);
farbe pixel_lesen(const zeichenflaeche& z, int x, int y);
void pixel_setzen(zeichenflaeche& z, int x, int y);  // in the foreground colour

}  // namespace orvendo::render
