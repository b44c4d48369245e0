#pragma once
// Saving the page on screen: as a picture of the page area, as UTF-8 text or as
// HTML, the kind chosen by the file name's extension. The window's export menu and
// orvendo-render share it. A file is written under a temporary name beside the
// target and renamed over it only when whole, so that a full disk or a failing
// writer never leaves a half-written file under the chosen name.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/oberflaeche.hpp"
#include "common/zustand.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenflaeche.hpp"

namespace orvendo::render {

enum class ausgabe_art { png, bmp, ppm, text, html, unbekannt };

// By extension, in any case: .png .bmp .ppm .txt .html .htm.
ausgabe_art ausgabe_art_von(const std::filesystem::path& datei);

// The page area (the page and its side panels, 448 x 250 pixels) scaled by zoom
// with nearest neighbour, row after row from the top, lbl1 drawn where the window
// shows it over the header row.
struct seitenbild {
    int breite = 0, hoehe = 0;
    std::vector<farbe> pixel;
};
seitenbild seitenbild_lesen(zeichenflaeche& bild, std::string_view g0_familie, const etikett& lbl1, int zoom);

// Writes a picture to the given (temporary) file; returns false when it could not.
using bild_schreiber = std::function<bool(const std::filesystem::path&, const seitenbild&)>;

// schreiben gets a temporary name in the target's folder; on success the file
// replaces the target, else it is removed and the target stays as it was.
std::error_code ersetzend_schreiben(const std::filesystem::path& ziel,
                                    const std::function<std::error_code(const std::filesystem::path&)>& schreiben);
std::error_code text_datei_schreiben(const std::filesystem::path& ziel, std::string_view inhalt);

// Everything the export needs to know besides the page.
struct ausgabe_wunsch {
    std::filesystem::path ziel;
    ausgabe_art art = ausgabe_art::unbekannt;
    int zoom = 1;
    std::string titel;            // HTML title
    bool getrennte_sextanten = true;  // text: separated mosaics as separated sextants, else as contiguous ones
    bild_schreiber png, bmp, ppm;  // the picture writers at hand; an empty one refuses its kind
};
// The picture comes from the framebuffer, text and HTML from the character plane.
std::error_code seite_ausgeben(zeichenflaeche& bild, const zeichenebene& ebene, const anzeige_zustand& anzeige,
                               const etikett& lbl1, const ausgabe_wunsch& w);

// A German sentence for the user: what went wrong while writing.
std::string schreibfehler_text(std::error_code f);

}  // namespace orvendo::render
