#pragma once
// The names in one folder, read with one directory read and read again only when the
// folder's modification time has changed (a file created, removed or renamed there
// changes it). The subpage search asks it whether a built name exists instead of
// asking the file system once per name it tries.
#include <filesystem>
#include <string>
#include <unordered_set>

namespace orvendo::store {

struct ordner_namen {
    std::string ordner;  // path text up to and including the last separator
    std::filesystem::file_time_type stand{};
    std::unordered_set<std::string> namen;
    bool gelesen = false;
};

// Before a search among the files of the folder of pfad: one look at the folder's time
// stamp, and the folder read again when it is another folder or has changed.
void ordner_aktualisieren(ordner_namen& namen, const std::string& pfad);

// True when the page file of this path exists: its name is in the folder as last read
// and it is a regular file. A name not in the folder costs no system call. For a
// folder that could not be looked at, the file system is asked for each name.
bool datei_im_ordner(const ordner_namen& namen, const std::string& pfad);

}  // namespace orvendo::store
