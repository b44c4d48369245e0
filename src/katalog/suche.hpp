#pragma once
// Search and history over the catalogue.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "katalog/datenbank.hpp"
#include "katalog/suchanfrage.hpp"

namespace orvendo::katalog {

// One row of a page that holds a hit, with where the hits stand in it.
struct treffer_zeile {
    int zeile = 0;  // 0 the header row, 1..24 the display rows
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> markiert;  // byte ranges [von, bis) in text
};

struct katalog_seite {
    std::int64_t id = 0;
    std::string pfad, quelle, unterordner;  // bytes as the file system spells them
    int seite = 0, unterseite = 0;
    std::string kopf, titel, inhalt;
    std::int64_t sendezeit = 0;  // YYYYMMDDhhmmss
    std::string dienst;          // the service's name (see dienste.hpp)
    int tag = 0;                 // YYYYMMDD
};

struct treffer {
    katalog_seite seite;
    std::vector<treffer_zeile> zeilen;
};

enum class reihenfolge { neueste_zuerst, nach_seite };

inline constexpr std::size_t alle_treffer = 0;

// Which pages a search looks at besides its words: one service (by its name), a
// range of days, a range of page numbers; each bound left open by default.
struct such_filter {
    std::optional<std::string> dienst;
    int von_tag = 0, bis_tag = 0;        // YYYYMMDD, both included; 0 open
    int von_seite = 0, bis_seite = 0;    // 0x100..0x8FF, both included; 0 open
};

// The pages that match the user's query, each with its rows that hold a hit;
// hoechstens pages at most (alle_treffer: no limit). A query that cannot be
// searched gives the reason; a database failure shows in db.fehler().
std::variant<std::vector<treffer>, anfrage_fehler> suchen(datenbank& db, std::string_view anfrage, reihenfolge r,
                                                          std::size_t hoechstens);
std::variant<std::vector<treffer>, anfrage_fehler> suchen(datenbank& db, std::string_view anfrage, reihenfolge r,
                                                          std::size_t hoechstens, const such_filter& filter);

// A day as the filters take it: "1994-02-18" or "19940218"; nothing for any other text.
std::optional<int> tag_lesen(std::string_view text);
// A page or a range of pages: "302", "300-399" (hexadecimal digits); nothing for any other text.
std::optional<std::pair<int, int>> seiten_lesen(std::string_view text);

// Every catalogued file of a page number, oldest broadcast first; with dienst,
// only those of that service (by its name).
std::vector<katalog_seite> geschichte(datenbank& db, int seite);
std::vector<katalog_seite> geschichte(datenbank& db, int seite, const std::optional<std::string>& dienst);

// The catalogue entry of one file, when it is catalogued.
std::optional<katalog_seite> seite_von_pfad(datenbank& db, std::string_view pfad);

// The rows of one catalogued page with the hits of a query marked (for the page
// on screen after a result was opened).
std::vector<treffer_zeile> treffer_in_seite(datenbank& db, std::int64_t id, std::string_view anfrage);

// Identical copies of a page (the same display rows) in a history, as groups in
// the order of their first broadcast; each group lists indexes into fassungen.
std::vector<std::vector<std::size_t>> gleiche_gruppieren(const std::vector<katalog_seite>& fassungen);

// Identical copies of a page within one service (the same subpage and display
// rows), in the order of their first broadcast; each with the broadcast times of
// its first and last copy.
struct fassungs_gruppe {
    std::vector<std::size_t> kopien;  // indexes into the history, oldest first
    std::int64_t erste = 0, letzte = 0;
};
std::vector<fassungs_gruppe> gleiche_je_dienst(const std::vector<katalog_seite>& fassungen);

// The number of files in the catalogue.
std::int64_t seiten_anzahl(datenbank& db);

}  // namespace orvendo::katalog
