#pragma once
// The names in one folder, read with one directory read and read again only when the
// folder's modification time has changed (a file created, removed or renamed there
// changes it). The subpage searches look for a page's files among these names instead
// of asking the file system for every name they could build.
#include <filesystem>
#include <string>
#include <vector>

#include "store/dateiname.hpp"

namespace orvendo::store {

struct ordner_namen {
    std::string ordner;  // path text up to and including the last separator
    std::filesystem::file_time_type stand{};
    // The regular files of the folder (links followed), sorted by namen_ordnen.
    std::vector<std::string> namen;
    bool gelesen = false;
    // The time stamp was old enough when the folder was read that any later change
    // gives it another value. A stamp as recent as its own resolution (two seconds
    // on FAT, a timer tick elsewhere) may stay the same over a change made just after
    // the reading: such a reading is not trusted the next time.
    bool stand_sicher = false;
};

// Before a search among the files of the folder of pfad: one look at the folder's time
// stamp, and the folder read again when it is another folder, has changed, or was
// read too soon after a change. A folder that cannot be looked at or listed is left
// unread: the searches then ask the file system.
void ordner_aktualisieren(ordner_namen& namen, const std::string& pfad);

// The mode-2 search (unterseite_suchen) among the names of the folder as last read;
// the same result as asking for each name while exactly those files exist. For a path
// outside that folder, or a folder that could not be read, the file system is asked
// for each name.
such_ergebnis unterseite_im_ordner(const ordner_namen& namen, const std::string& pfad, int unterseite);

}  // namespace orvendo::store
