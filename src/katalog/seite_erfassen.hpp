#pragma once
// What the catalogue keeps of one page file: page and subpage, the header's own
// text, a title, a hash of the display rows and the rows as Unicode text. The
// file is read, composed and resolved by the page operation, as the window shows
// it, without drawing: the text is the character plane it resolves.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "render/seitentext.hpp"

#include "common/zustand.hpp"
#include "seitenwert/ordner_caches.hpp"
#include "seitenwert/seitenwert.hpp"

namespace orvendo::katalog {

struct seiten_daten {
    int seite = 0;         // 0x100..0x8FF; 0 when the file holds no header
    int unterseite = 0;    // S1 + 16 * S2, as the page list counts
    std::string kopf;      // header text, columns 8..39, trailing blanks dropped
    std::string titel;     // first row with text, blanks squeezed
    std::string inhalt;    // hash of display rows 1..24, 16 hexadecimal digits
    std::array<std::string, 24> zeilen;  // rows 1..24 as UTF-8, trailing blanks dropped
};

// Reads page files one after the other; one reader per thread (it holds the page
// value and the tables of the folders it read last of its own). A page is read with
// the tables of its own folder, built from all of that folder's page files, so its
// text is the same whatever the reader read before and on any number of threads.
class seiten_leser {
public:
    // schriften: the fonts of the window; reading the text draws nothing, so they
    // are not needed.
    explicit seiten_leser(const std::filesystem::path& schriften = {});
    ~seiten_leser();
    seiten_leser(const seiten_leser&) = delete;
    seiten_leser& operator=(const seiten_leser&) = delete;

    // Any bytes are taken as read; a file that cannot be opened or holds no
    // complete header record gives page 0 and no text.
    seiten_daten lesen(const std::string& pfad);

private:
    std::unique_ptr<seitenwert::seiten_wert> wert_;
    anzeige_zustand ansicht_;
    seitenwert::ordner_caches ordner_;
};

// Row zeile (0..24) of the page's text as the catalogue searches it: letters,
// digits and signs; mosaics, DRCS characters and the lower half of double-height
// text are blanks; the right half of a double-width character is left out;
// trailing blanks dropped. spalte_je_byte, when given, receives the column of
// every byte of the result (to mark a hit on the page).
std::string such_zeile(const render::seitentext& t, int zeile, std::vector<int>* spalte_je_byte = nullptr);

// The title of a page from its rows: the first with any text, runs of blanks
// squeezed to one.
std::string titel_aus_zeilen(const std::array<std::string, 24>& zeilen);

}  // namespace orvendo::katalog
