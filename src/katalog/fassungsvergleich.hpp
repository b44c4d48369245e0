#pragma once
// Two versions of a page compared cell by cell on what the page shows, not on its
// pixels or its bytes: every cell of the resolved character plane (character and
// its set, diacritical mark, colours, size, flash, conceal) and the cells of the
// side panels that enhancements write. The header row carries the broadcast clock
// and changes with every copy: it is left out unless asked for. The lower half of
// a double-height character is its upper cell's: a change there counts once, in the
// row above.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compose/zeichenplan.hpp"
#include "render/zeichenflaeche.hpp"

namespace orvendo {
struct programm;
struct stille_oberflaeche;
}  // namespace orvendo

namespace orvendo::katalog {

// What a version of a page shows, cell by cell: columns 0..39 are the page,
// 40..71 the side-panel cells; rows 0..24.
struct seitenbild {
    static constexpr int spalten = 72, zeilen = 25;
    std::array<compose::ebenen_zelle, spalten * zeilen> zellen{};
    std::array<std::string, spalten * zeilen> texte{};  // each cell's character as UTF-8, for people
    bool gelesen = false;  // the file held a page
    // Where each cell is drawn in the picture of the page (see bild_leser::flaeche):
    // the window x of its left edge, -1 for a side-panel cell no character was placed in.
    std::array<std::int16_t, spalten * zeilen> fenster_x{};

    const compose::ebenen_zelle& operator()(int spalte, int zeile) const {
        return zellen[static_cast<std::size_t>(zeile * spalten + spalte)];
    }
    const std::string& text(int spalte, int zeile) const { return texte[static_cast<std::size_t>(zeile * spalten + spalte)]; }
};

// Reads page files into pictures of cells; one reader per thread (it holds the
// page store and caches of its own). The page is displayed as the window shows a
// chosen entry, at level 3.5, with one fixed receiver clock, so that a header
// placeholder reads alike in both versions.
class bild_leser {
public:
    explicit bild_leser(const std::string& schriften = {});
    ~bild_leser();
    bild_leser(const bild_leser&) = delete;
    bild_leser& operator=(const bild_leser&) = delete;

    // Any bytes are taken as read; a file that cannot be read or holds no header
    // gives a picture with gelesen false.
    seitenbild lesen(const std::string& pfad);
    // The picture the last read drew.
    const render::zeichenflaeche& flaeche() const;

private:
    std::unique_ptr<stille_oberflaeche> ui_;
    std::unique_ptr<programm> p_;
};

struct zellunterschied {
    int zeile = 0, spalte = 0;
    compose::ebenen_zelle alt, neu;
    std::string alt_text, neu_text;  // the cells described (see zelle_beschreiben)
};

struct vergleich_optionen {
    bool kopfzeile = false;  // row 0 counts too
};

// The cells that differ, row by row, column by column.
std::vector<zellunterschied> vergleichen(const seitenbild& alt, const seitenbild& neu, const vergleich_optionen& o = {});

// True when two cells show the same.
bool gleich(const compose::ebenen_zelle& a, const compose::ebenen_zelle& b);

// A cell in words for a TAB line: the character, then foreground/background
// palette indices, then what else applies: "A 7/0", "▌ 1/4 getrennt,blinkt".
std::string zelle_beschreiben(const compose::ebenen_zelle& z, const std::string& zeichen);

}  // namespace orvendo::katalog
