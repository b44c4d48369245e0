/*
 * Turns the text of a BDF font file into a table of glyph bitmaps in memory. bdf_lesen pulls the
 * file line by line through one local reader, which hands out the words of each line to both the
 * header and the glyph loop. The font box has to come before the first glyph, since each bitmap is
 * shifted into that box and checked against it. The font is handed out only once the end keyword
 * has been reached; until then any fault discards everything read.
 */
#include "render/schrift.hpp"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace orvendo::render {

std::string schrift_dateiname(std::string_view name, int groesse) {
    std::string s(name);
    for (auto& c : s)
        if (c == ' ') c = '_';
    return s + "-" + std::to_string(groesse) + ".bdf";
}

namespace {

// The words of one line, split at blanks and tabs.
std::vector<std::string_view> woerter(std::string_view zeile) {
    // The words are views into the caller's line and hold only until that line is changed.
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
        std::size_t anfang = i;
        while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t') ++i;
        if (i > anfang) w.push_back(zeile.substr(anfang, i - anfang));
    }
    return w;
}

// The whole word must be a number: "-2" passes, while "+2", "8x" and values too large for an int
// fail. wert may be changed even on failure, as "8x" stores 8 first.
bool zahl(std::string_view text, int& wert) {
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc{} && ende == text.data() + text.size();
}

int hexziffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// The box comes from FONTBOUNDINGBOX, the baseline from FONT_ASCENT (or the box).
// Each glyph's BBX places its bitmap relative to the baseline; a glyph whose
// pixels leave the box, a malformed number or hex row, or a missing end makes the
// whole file unusable. Codes above 255 are skipped.
std::optional<schrift> bdf_lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    schrift s;  // about 10 KB
    bool box_gelesen = false, ende = false;
    int box_x = 0, box_y = 0, oberlaenge = -1;
    std::string zeile;

    // Each call overwrites zeile and so ends the life of the words from the call before. Blank
    // lines are skipped, so w[0] exists whenever this returns true.
    auto naechste = [&](std::vector<std::string_view>& w) {
        while (std::getline(ein, zeile)) {
            // The file is opened in binary mode, so a CRLF ending leaves a '\r' that would stick
            // to the last word and make zahl refuse it.
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            w = woerter(zeile);
            if (!w.empty()) return true;
        }
        return false;
    };

    std::vector<std::string_view> w;
    if (!naechste(w) || w[0] != "STARTFONT") return std::nullopt;
    while (naechste(w)) {
        if (w[0] == "FONTBOUNDINGBOX") {
            if (w.size() != 5 || !zahl(w[1], s.breite) || !zahl(w[2], s.hoehe) || !zahl(w[3], box_x) ||
                !zahl(w[4], box_y))
                return std::nullopt;
            // These limits match the storage in schrift: 16 bits per row and 20 rows per glyph.
            if (s.breite < 1 || s.breite > 16 || s.hoehe < 1 || s.hoehe > 20) return std::nullopt;
            box_gelesen = true;
        } else if (w[0] == "FONT_ASCENT") {
            if (w.size() != 2 || !zahl(w[1], oberlaenge)) return std::nullopt;
        } else if (w[0] == "STARTCHAR") {
            if (!box_gelesen) return std::nullopt;
            // A negative value means no ascent was given. A box 10 high that starts 2 below the
            // baseline gives 10 + -2 = 8 rows above it.
            if (oberlaenge < 0) oberlaenge = s.hoehe + box_y;
            // A glyph without ENCODING keeps code -1; it is read and checked like the others, then
            // dropped.
            int code = -1, bb = 0, bh = 0, bx = 0, by = 0;
            bool bbx = false;
            while (naechste(w) && w[0] != "BITMAP") {
                if (w[0] == "ENCODING") {
                    if (w.size() < 2 || !zahl(w[1], code)) return std::nullopt;
                } else if (w[0] == "BBX") {
                    if (w.size() != 5 || !zahl(w[1], bb) || !zahl(w[2], bh) || !zahl(w[3], bx) ||
                        !zahl(w[4], by))
                        return std::nullopt;
                    bbx = true;
                } else if (w[0] == "ENDCHAR") {
                    return std::nullopt;
                }
            }
            if (w.empty() || w[0] != "BITMAP" || !bbx || bb < 0 || bh < 0) return std::nullopt;
            // BDF counts upwards from the baseline, rows here count downwards from the top. With
            // an ascent of 8, a glyph 7 high standing on the baseline starts in row 8 - (0 + 7) =
            // 1.
            const int x0 = bx - box_x, y0 = oberlaenge - (by + bh);
            // Hex rows are padded to whole bytes: a width of 5 needs 2 digits, a width of 9 needs
            // 4.
            const std::size_t hexlaenge = static_cast<std::size_t>((bb + 7) / 8 * 2);
            const bool behalten = code >= 0 && code <= 255;
            std::array<std::uint16_t, 20> bild{};
            for (int j = 0; j < bh; ++j) {
                if (!naechste(w) || w.size() != 1 || w[0].size() != hexlaenge) return std::nullopt;
                for (int i = 0; i < bb; ++i) {
                    int ziffer = hexziffer(w[0][static_cast<std::size_t>(i / 4)]);
                    if (ziffer < 0) return std::nullopt;
                    // The leftmost pixel is the highest bit of its digit, while the stored row has
                    // column x in bit x. "A0" at width 3 and x0 = 1 sets columns 1 and 3, stored
                    // as 0x000A. Unset pixels skip the box test, so a blank margin may overhang.
                    if (!((ziffer >> (3 - i % 4)) & 1)) continue;
                    const int x = x0 + i, y = y0 + j;
                    if (x < 0 || x >= s.breite || y < 0 || y >= s.hoehe) return std::nullopt;
                    bild[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>(1u << x);
                }
                // Digits that hold only padding must still be hexadecimal; their value is ignored.
                for (std::size_t k = static_cast<std::size_t>(bb + 3) / 4; k < hexlaenge; ++k)
                    if (hexziffer(w[0][k]) < 0) return std::nullopt;
            }
            if (!naechste(w) || w[0] != "ENDCHAR") return std::nullopt;
            if (behalten) {
                // Stored only after ENDCHAR was found. A repeated code replaces the earlier glyph.
                s.zeilen[static_cast<std::size_t>(code)] = bild;
                s.vorhanden[static_cast<std::size_t>(code)] = true;
            }
        } else if (w[0] == "ENDFONT") {
            ende = true;
            break;
        }
    }
    if (!ende || !box_gelesen) return std::nullopt;
    return s;
}

}  // namespace orvendo::render
