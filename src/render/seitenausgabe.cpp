/*
 * Turns the page on screen into a file of the wanted kind and reports the outcome as an error
 * code. seite_ausgeben branches on the kind: text and HTML become one string that goes through
 * text_datei_schreiben, while pictures are first copied out of the framebuffer and then passed to
 * a caller-supplied writer inside ersetzend_schreiben. Picture writers return only a bool, so the
 * cause of a failure travels through errno. schreibfehler_text turns the resulting code into a
 * sentence for the user.
 */
#include "render/seitenausgabe.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/datei_ersetzen.hpp"
#include "render/glyphen.hpp"
#include "render/seitentext.hpp"
#include "render/zeichenflaeche.hpp"

namespace orvendo::render {

namespace fs = std::filesystem;

namespace {

// lbl1 is a window label over page columns 0-3 of the header row; it is drawn into
// the canvas where the label covers it anyway, so the picture looks like the window.
void etikett_zeichnen(zeichenflaeche& z, std::string_view g0_familie, const etikett& e) {
    if (!e.sichtbar || e.text.empty()) return;
    schrift_setzen(z, g0g1_schriftname(g0_familie, false), groesse_einfach);
    transparenz_setzen(z, false);
    unterstrich_setzen(z, false);
    // rechteck_fuellen paints in the foreground colour, so the label's background is set as
    // foreground for the box and the real text colour only afterwards.
    vordergrund_setzen(z, e.hintergrund);
    rechteck_fuellen(z, e.links, 0, e.links + e.breite - 1, 9);
    vordergrund_setzen(z, e.vordergrund);
    hintergrund_setzen(z, e.hintergrund);
    // One character takes 8 pixels, so a label 32 wide shows at most 4; a negative width counts as
    // 0 and shows none.
    text_zeichnen(z, e.links, 0, e.text.substr(0, static_cast<std::size_t>(std::max(e.breite, 0) / 8)));
}

// Appends to the whole name, so the file stays in the target's folder and the later rename need
// not cross file systems.
fs::path zwischenname(const fs::path& ziel) {
    fs::path z = ziel;
    z += "." + common::zufalls_name() + ".tmp";
    return z;
}

// Meaningful only if the caller cleared errno before the failing call; ersatz stands in when errno
// is still 0.
std::error_code letzter_fehler(std::errc ersatz) {
    return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(ersatz);
}

}  // namespace

ausgabe_art ausgabe_art_von(const fs::path& datei) {
    std::string endung = datei.extension().string();
    // Only ASCII letters are folded, so "A.PNG" counts as png; a bare ".png" has no extension and
    // ends as unbekannt.
    for (char& c : endung)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (endung == ".png") return ausgabe_art::png;
    if (endung == ".bmp") return ausgabe_art::bmp;
    if (endung == ".ppm") return ausgabe_art::ppm;
    if (endung == ".txt") return ausgabe_art::text;
    if (endung == ".html" || endung == ".htm") return ausgabe_art::html;
    return ausgabe_art::unbekannt;
}

// Draws the label into bild itself, so the framebuffer and its drawing state are changed
// afterwards.
seitenbild seitenbild_lesen(zeichenflaeche& bild, std::string_view g0_familie, const etikett& lbl1, int zoom) {
    zoom = std::clamp(zoom, 1, 16);
    etikett_zeichnen(bild, g0_familie, lbl1);
    seitenbild b;
    b.breite = (seite_x1 - seite_x0 + 1) * zoom;
    b.hoehe = (seite_y1 - seite_y0 + 1) * zoom;
    b.pixel.resize(static_cast<std::size_t>(b.breite) * static_cast<std::size_t>(b.hoehe));
    // Integer division repeats each source pixel: at zoom 3, target columns 3 to 5 all read page
    // column 1.
    for (int y = 0; y < b.hoehe; ++y)
        for (int x = 0; x < b.breite; ++x)
            b.pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.breite) + static_cast<std::size_t>(x)] =
                pixel_lesen(bild, seite_x0 + x / zoom, seite_y0 + y / zoom);
    return b;
}

std::error_code ersetzend_schreiben(const fs::path& ziel,
                                    const std::function<std::error_code(const fs::path&)>& schreiben) {
    if (ziel.empty() || ziel.filename().empty()) return std::make_error_code(std::errc::invalid_argument);
    // An error from the directory query is not reported, since schreiben's result overwrites f; a
    // target that does not exist yet is fine.
    std::error_code f;
    if (fs::is_directory(ziel, f)) return std::make_error_code(std::errc::is_a_directory);
    const fs::path zwischen = zwischenname(ziel);
    f = schreiben(zwischen);
    if (!f) fs::rename(zwischen, ziel, f);
    if (f) {
        // Removal gets its own code so that the first failure is the one returned.
        std::error_code egal;
        fs::remove(zwischen, egal);
    }
    return f;
}

std::error_code text_datei_schreiben(const fs::path& ziel, std::string_view inhalt) {
    if (ziel.empty() || ziel.filename().empty()) return std::make_error_code(std::errc::invalid_argument);
    std::error_code f;
    if (fs::is_directory(ziel, f)) return std::make_error_code(std::errc::is_a_directory);
    return common::datei_ersetzen(ziel, inhalt);
}

std::error_code seite_ausgeben(zeichenflaeche& bild, const zeichenebene& ebene, const anzeige_zustand& anzeige,
                               const etikett& lbl1, const ausgabe_wunsch& w) {
    const text_optionen o{.verdecktes_zeigen = !anzeige.verdecken, .getrennte_sextanten = w.getrennte_sextanten};
    switch (w.art) {
        case ausgabe_art::text:
            return text_datei_schreiben(w.ziel, als_text(seitentext_lesen(ebene), o));
        case ausgabe_art::html:
            // The border takes the colour the picture has at its left edge beside the
            // header row: the screen colour, which side panels leave out there.
            return text_datei_schreiben(w.ziel, als_html(seitentext_lesen(ebene), anzeige.palette, o, w.titel,
                                                         pixel_lesen(bild, seite_x0, seite_y0)));
        case ausgabe_art::png:
        case ausgabe_art::bmp:
        case ausgabe_art::ppm: {
            // An absent writer is refused before the picture is read, so the label is not drawn
            // then.
            const bild_schreiber& schreiber = w.art == ausgabe_art::png ? w.png : w.art == ausgabe_art::bmp ? w.bmp : w.ppm;
            if (!schreiber) return std::make_error_code(std::errc::not_supported);
            const seitenbild b = seitenbild_lesen(bild, anzeige.g0_familie, lbl1, w.zoom);
            return ersetzend_schreiben(w.ziel, [&](const fs::path& zwischen) -> std::error_code {
                // Cleared so that a stale value from an earlier call is not reported as this
                // writer's failure.
                errno = 0;
                if (schreiber(zwischen, b)) return {};
                return letzter_fehler(std::errc::io_error);
            });
        }
        case ausgabe_art::unbekannt:
            break;
    }
    return std::make_error_code(std::errc::not_supported);
}

// Comparing with std::errc matches by meaning, so equivalent system codes are recognised too.
// Success has no branch of its own, so call this only after a failure.
std::string schreibfehler_text(std::error_code f) {
    if (f == std::errc::no_space_on_device) return "Auf dem Datenträger ist nicht genug Platz.";
    if (f == std::errc::permission_denied || f == std::errc::operation_not_permitted || f == std::errc::read_only_file_system)
        return "Dort darf nicht geschrieben werden.";
    if (f == std::errc::no_such_file_or_directory) return "Den Ordner gibt es nicht.";
    if (f == std::errc::is_a_directory) return "Unter diesem Namen steht ein Ordner.";
    if (f == std::errc::not_supported) return "Dieses Dateiformat wird nicht unterstützt.";
    if (f == std::errc::invalid_argument) return "Kein Dateiname angegeben.";
    return "Die Datei konnte nicht geschrieben werden (" + f.message() + ").";
}

}  // namespace orvendo::render
