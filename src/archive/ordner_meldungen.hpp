#pragma once
// Change notifications of the file system for the folders of the list: inotify on
// Linux, change notification handles on Windows, none elsewhere. They only tell
// which folders to look at again; what counts as a change the folder check
// decides from what it then finds. A folder that cannot be watched (missing, a
// file, no watch left) is looked at in every check instead.
#include <cstddef>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace orvendo::archive {

struct ordner_meldungen {
    std::vector<bool> beobachtet;  // per folder of the list: a watch holds for it
#if defined(__linux__)
    int fd = -1;
    std::unordered_map<int, std::size_t> ordner_von;  // watch descriptor -> folder
#elif defined(_WIN32)
    std::vector<void*> griffe;  // per folder; null where none
#endif

    ordner_meldungen() = default;
    ordner_meldungen(const ordner_meldungen&) = delete;
    ordner_meldungen& operator=(const ordner_meldungen&) = delete;
    ordner_meldungen(ordner_meldungen&& o) noexcept;
    ordner_meldungen& operator=(ordner_meldungen&& o) noexcept;
    ~ordner_meldungen();
};

// Watches each folder for page files written, renamed in or out, removed, and for
// the folder itself going; nothing is watched where the system has no such
// notifications.
ordner_meldungen meldungen_beginnen(const std::vector<std::filesystem::path>& ordner);

struct gemeldet {
    std::vector<std::size_t> ordner;  // folders with a change, in any order, maybe twice
    bool alle = false;                // notifications were lost: every folder may have changed
};

// What happened since the last call; never waits. A folder whose watch ended
// (removed, renamed) is reported once and no longer counts as watched.
gemeldet meldungen_abholen(ordner_meldungen& m);

}  // namespace orvendo::archive
