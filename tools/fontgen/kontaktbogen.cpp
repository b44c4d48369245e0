// orvendo-kontaktbogen: one PNG per Kestrin font file, every code in a 16 x 16 grid,
// labelled with the font's own Latin glyphs, enlarged for looking at.
//   orvendo-kontaktbogen FONTS_DIR OUTPUT_DIR [ZOOM]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "befehl.hpp"
#include "png_schreiben.hpp"
#include "render/schrift.hpp"

namespace {

using orvendo::farbe;
using orvendo::render::schrift;

// A row-major pixel buffer. setzen drops coordinates outside the image, so glyphs and titles may
// run over an edge, but pixel must already hold breite * hoehe entries before the first call.
struct bild {
    int breite, hoehe;
    std::vector<farbe> pixel;
    void setzen(int x, int y, farbe f) {
        if (x >= 0 && x < breite && y >= 0 && y < hoehe) pixel[static_cast<std::size_t>(y * breite + x)] = f;
    }
};

// Bit 0 of a row is the leftmost column. Clear bits leave the picture alone, so the ground has to
// be painted first and two glyphs can be laid over each other. code indexes the font's tables
// directly and must be a code the font has a slot for.
void glyphe_zeichnen(bild& b, const schrift& s, int code, int x0, int y0, farbe vg) {
    for (int y = 0; y < s.hoehe; ++y)
        for (int x = 0; x < s.breite; ++x)
            if ((s.zeilen[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)] >> x) & 1) b.setzen(x0 + x, y0 + y, vg);
}

// Each byte is taken as a font code, without decoding. The cast keeps bytes from 0x80 up from
// becoming negative indices. There is no wrapping: a text too long for the image is cut at the
// right edge by setzen.
void text_zeichnen(bild& b, const schrift& s, const std::string& t, int x, int y, farbe vg) {
    for (char c : t) {
        glyphe_zeichnen(b, s, static_cast<unsigned char>(c), x, y, vg);
        x += s.breite;
    }
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    CLI::App app{"Jede Schriftdatei eines Ordners als vergrößertes PNG."};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-kontaktbogen");
    std::string ordner_text, ziel_text;
    int zoom = 4;
    app.add_option("SCHRIFTEN", ordner_text, "der Ordner der Schriften")->type_name("");
    app.add_option("ZIEL", ziel_text, "wohin die Bilder kommen")->type_name("");
    app.add_option("ZOOM", zoom, "Vergrößerung 1-16 (Vorgabe 4)")->type_name("")->check(CLI::Range(1, 16).description(""));
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    // Positional arguments fill in order, so an empty ZIEL also catches a call without SCHRIFTEN.
    if (ziel_text.empty()) return orvendo::werkzeug::aufruf_fehler(app, "SCHRIFTEN und ZIEL gehören dazu");
    const fs::path ordner = ordner_text, ziel = ziel_text;
    // The label font serves every sheet and the mark table, so without it the run ends before
    // anything is drawn.
    auto beschriftung = orvendo::render::bdf_lesen(ordner / "KestrinLatinG0G1-9.bdf");
    if (!beschriftung) {
        std::fprintf(stderr, "KestrinLatinG0G1-9.bdf fehlt\n");
        return 1;
    }
    int fehler = 0;
    for (const auto& e : fs::directory_iterator(ordner)) {
        if (e.path().extension() != ".bdf") continue;
        auto s = orvendo::render::bdf_lesen(e.path());
        // An unreadable font costs only its own sheet; the count makes the exit code 1 at the end.
        if (!s) {
            std::fprintf(stderr, "%s: unlesbar\n", e.path().string().c_str());
            ++fehler;
            continue;
        }
        // Cells of the glyph box with a one-pixel grid; one label column and row.
        const int zw = s->breite + 1, zh = s->hoehe + 1, rand_x = 3 * 8 + 1, rand_y = 2 * 10 + 1;
        // A font with 8 x 10 cells gives zw = 9 and zh = 11, hence an image of 25 + 144 = 169 by
        // 21 + 176 = 197 pixels before enlarging.
        bild b{rand_x + 16 * zw, rand_y + 16 * zh, {}};
        b.pixel.assign(static_cast<std::size_t>(b.breite * b.hoehe), 0x404040);
        text_zeichnen(b, *beschriftung, e.path().stem().string(), 1, 0, 0x00FFFF);
        // The digit above a column is the low half of the code, the one beside a row the high
        // half. In an 8 x 10 font code 0x41 is in column 1 of row "4x", with its corner at x = 25
        // + 9 = 34, y = 21 + 44 = 65.
        for (int i = 0; i < 16; ++i) {
            const char* hex = "0123456789ABCDEF";
            text_zeichnen(b, *beschriftung, std::string(1, hex[i]), rand_x + i * zw, 10, 0xFFFFFF);
            text_zeichnen(b, *beschriftung, std::string(1, hex[i]) + "x", 4, rand_y + i * zh, 0xFFFFFF);
        }
        for (int code = 0; code < 256; ++code) {
            const int x0 = rand_x + (code % 16) * zw, y0 = rand_y + (code / 16) * zh;
            // The ground tells a glyph that is present but blank from a code the font lacks.
            const farbe grund = s->vorhanden[static_cast<std::size_t>(code)] ? 0x602000 : 0x000040;
            // Fills only the glyph box; the spare column and row of each cell keep the 0x404040
            // ground and form the grid.
            for (int y = 0; y < s->hoehe; ++y)
                for (int x = 0; x < s->breite; ++x) b.setzen(x0 + x, y0 + y, grund);
            glyphe_zeichnen(b, *s, code, x0, y0, 0xFFFFFF);
        }
        bild gross{b.breite * zoom, b.hoehe * zoom, {}};
        gross.pixel.resize(static_cast<std::size_t>(gross.breite * gross.hoehe));
        // Each target pixel reads the source at its coordinates divided by zoom, rounded down: at
        // zoom 4, target columns 4 to 7 all read source column 1.
        for (int y = 0; y < gross.hoehe; ++y)
            for (int x = 0; x < gross.breite; ++x)
                gross.pixel[static_cast<std::size_t>(y * gross.breite + x)] = b.pixel[static_cast<std::size_t>((y / zoom) * b.breite + x / zoom)];
        const fs::path aus = ziel / (e.path().stem().string() + ".png");
        if (!orvendo::werkzeug::png_schreiben(aus, gross.breite, gross.hoehe, gross.pixel)) {
            std::fprintf(stderr, "%s: nicht schreibbar\n", aus.string().c_str());
            ++fehler;
        }
    }
    // Every letter with every mark, composed as the renderer places them: marks
    // above on the diacritic font's letters, marks below on the G0G1 letters, the
    // one-row marks one pixel lower over lower case.
    auto diak = orvendo::render::bdf_lesen(ordner / "KestrinLatinDiac-9.bdf");
    auto marken = orvendo::render::bdf_lesen(ordner / "KestrinLatinG2-9.bdf");
    // The mark table needs both fonts; if one cannot be loaded the table is left out.
    if (diak && marken) {
        const std::string buchstaben = "ACEGIOUZacegiosuz";
        const int zw = 9, zh = 11;
        // 17 letters give 25 + 17 * 9 = 178 columns. Row 0 stays empty, as k starts at 1.
        bild b{3 * 8 + 1 + static_cast<int>(buchstaben.size()) * zw, 16 * zh, {}};
        b.pixel.assign(static_cast<std::size_t>(b.breite * b.hoehe), 0x404040);
        for (int k = 1; k < 16; ++k) {
            const char* hex = "0123456789ABCDEF";
            text_zeichnen(b, *beschriftung, std::string("4") + hex[k], 4, k * zh, 0xFFFFFF);
            for (std::size_t i = 0; i < buchstaben.size(); ++i) {
                const int code = static_cast<unsigned char>(buchstaben[i]);
                const int x0 = 25 + static_cast<int>(i) * zw, y0 = k * zh;
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 8; ++x) b.setzen(x0 + x, y0 + y, 0x602000);
                // These are the marks below, codes 0x49, 0x4B, 0x4C and 0x4E.
                const bool darunter = k == 9 || k == 11 || k == 12 || k == 14;
                glyphe_zeichnen(b, darunter ? *beschriftung : *diak, code, x0, y0, 0xFFFFFF);
                // Codes above 0x60 are the lower-case letters here: mark 0x48 starts one row down
                // over "a" but not over "A". The mark is drawn after the letter and so covers it
                // where they meet.
                const int tiefer = (code > 0x60 && (k == 5 || k == 7 || k == 8)) ? 1 : 0;
                glyphe_zeichnen(b, *marken, 0x40 + k, x0, y0 + tiefer, 0x00FFFF);
            }
        }
        bild gross{b.breite * zoom, b.hoehe * zoom, {}};
        gross.pixel.resize(static_cast<std::size_t>(gross.breite * gross.hoehe));
        for (int y = 0; y < gross.hoehe; ++y)
            for (int x = 0; x < gross.breite; ++x)
                gross.pixel[static_cast<std::size_t>(y * gross.breite + x)] = b.pixel[static_cast<std::size_t>((y / zoom) * b.breite + x / zoom)];
        if (!orvendo::werkzeug::png_schreiben(ziel / "marken.png", gross.breite, gross.hoehe, gross.pixel)) ++fehler;
    }
    return fehler ? 1 : 0;
}
