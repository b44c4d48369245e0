#pragma once
// The services of the catalogue: each with its days and page counts, under the
// name the user gave it. Names are kept in the catalogue, never in the page
// folders; giving two services one name merges them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "katalog/datenbank.hpp"

namespace orvendo::katalog {

// The name of a page's service as the user sees it, as SQL over the page row s.
inline constexpr const char* dienst_name_sql =
    "coalesce((SELECT n.name FROM dienst_namen n WHERE n.dienst = s.dienst), s.dienst)";

struct tag_seiten {
    int tag = 0;  // YYYYMMDD
    std::int64_t seiten = 0;
};

struct dienst_eintrag {
    std::string name;                 // the user's name, else the folder name
    std::vector<std::string> ordner;  // the service folders it stands for (bytes)
    std::vector<tag_seiten> tage;     // oldest first
    std::int64_t seiten = 0;
};

// Every service, by name (byte order); a database failure shows in db.fehler().
std::vector<dienst_eintrag> dienste(datenbank& db);

// One day of a service as the archive tree opens it: its pages with the number
// of their subpage files that day and the number of versions the service has of
// each, and the folders that hold the day's files.
struct tages_seite {
    int seite = 0;
    std::int64_t dateien = 0;    // files of the day (subpages and copies)
    std::int64_t fassungen = 0;  // files of this page on every day of the service
    std::string pfad;            // one file of it that day (the first by path)
};
struct tages_inhalt {
    std::vector<tages_seite> seiten;  // by page number
    std::vector<std::string> ordner;  // the folders of the day's files (bytes), sorted
};
tages_inhalt tag_oeffnen(datenbank& db, const dienst_eintrag& dienst, int tag);

// Gives the service `bisher` (a folder name or the name a service has now) the
// name `neu`: every folder of it is renamed, and a name another service has
// already merges the two. An empty `neu` takes the names back to the folders'.
// False when no page has that service or the database fails.
bool dienst_umbenennen(datenbank& db, std::string_view bisher, std::string_view neu);

}  // namespace orvendo::katalog
