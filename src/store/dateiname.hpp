#pragma once
// Subpage files of one page: the name keeps characters 1-4 and 7-10 after the
// last separator, characters 5-6 are the subpage number and 11-12 a two-digit
// number (the dwell time of the subpage rotation); the extension is ".htt".
#include <functional>
#include <string>
#include <vector>

namespace orvendo::store {

// The path with the subpage and number put into the name ("00" format: at least
// two digits). Short names give shorter pieces, never an error.
std::string unterseiten_name(const std::string& pfad, int unterseite, int intervall);

// Characters 11-12 of the file name read as a number (leading digits only, 0 if none).
int intervall_aus_name(const std::string& pfad);

// The mode-2 search: from unterseite upwards, the numbers 0..99 for each; the
// first existing name wins. Past subpage 79 the search ends with subpage 0 and
// number 100 (a name that never exists).
struct such_ergebnis {
    int unterseite, intervall;
    std::string pfad;
};
such_ergebnis unterseite_suchen(const std::string& pfad, int unterseite,
                                const std::function<bool(const std::string&)>& existiert);

// The folder part of a path: everything up to and including the last separator.
std::string ordner_teil(const std::string& pfad);

// The file names of one folder as a listing found them, sorted, and on Windows,
// whose file names ignore case, in lower case (see namen_ordnen).
void namen_ordnen(std::vector<std::string>& namen);

// The same search over the sorted names of the path's folder instead of asking the
// file system for each name: the result unterseite_suchen gives when exactly the
// files of `namen` exist.
such_ergebnis unterseite_unter_namen(const std::string& pfad, int unterseite, const std::vector<std::string>& namen);

}  // namespace orvendo::store
