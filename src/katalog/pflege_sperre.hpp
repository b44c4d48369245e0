#pragma once
// One upkeep of a catalogue at a time, across programs: two runs at once would
// both add the same new files (and the second fail on them). The upkeep holds a
// lock on a small file beside the catalogue ("katalog.sqlite-pflege"); the
// operating system lets go of it when the program ends, however it ends. The
// holder writes its progress into the file, so that one who waits can show it.
// Searching takes no lock: it reads what the upkeep has committed.
#include <cstddef>
#include <filesystem>
#include <optional>

namespace orvendo::katalog {

struct fremder_stand {
    std::size_t erledigt = 0, zu_lesen = 0;
};

class pflege_sperre {
public:
    explicit pflege_sperre(const std::filesystem::path& katalog);
    ~pflege_sperre();
    pflege_sperre(const pflege_sperre&) = delete;
    pflege_sperre& operator=(const pflege_sperre&) = delete;

    // Takes the lock when nobody holds it; true when it is held now. False too
    // when the lock file cannot be made (a read-only folder): then the upkeep
    // goes ahead as it did without one, and SQLite's own locks keep the file sound.
    bool versuchen();
    bool gehalten() const { return gehalten_; }
    bool moeglich() const { return datei_ok_; }

    // The progress of the holder (written by it, read by one who waits).
    void stand_schreiben(std::size_t erledigt, std::size_t zu_lesen);
    std::optional<fremder_stand> stand_lesen() const;

private:
    std::filesystem::path pfad_;
    bool datei_ok_ = true;
    bool gehalten_ = false;
#ifdef _WIN32
    void* griff_ = nullptr;
#else
    int griff_ = -1;
#endif
};

}  // namespace orvendo::katalog
