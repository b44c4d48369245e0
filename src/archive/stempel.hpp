#pragma once
// Time stamps of the change watch: YYYYMMDDhhmmss of a moment in UTC, as one decimal
// number. The year leads, so a file written in January is newer than one of December.
// UTC, because local time runs through one hour twice when the clocks go back: a file
// written in the second run of that hour would carry a smaller stamp than one written
// in the first, and the watch would miss it until the clock caught up.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "common/typen.hpp"

namespace orvendo::archive {

constexpr std::int64_t stempel_von(const uhrzeit& u) {
    return ((((static_cast<std::int64_t>(u.jahr) * 100 + u.monat) * 100 + u.tag) * 100 + u.stunde) * 100 +
            u.minute) * 100 + u.sekunde;
}
static_assert(stempel_von(uhrzeit{2026, 12, 17, 13, 5, 9, 4}) == 20261217130509);

// The stamp of a moment: its date and time of day in UTC, whole seconds.
std::int64_t stempel_von(std::chrono::system_clock::time_point moment);

enum class ordner_art { fehlt, ordner, datei };
ordner_art art_von(const std::filesystem::path& pfad);

// The stamp of folder + "*.htt": that of the newest page file in the folder;
// nothing when the folder holds none or cannot be read.
std::optional<std::int64_t> ordner_stempel(const std::filesystem::path& ordner);

// What the folder check finds at one entry of the folder list: whether it is a
// folder, the stamp of its newest page file, and how many page files the scan
// would collect there (regular files whose name fits on an index line).
struct ordner_ansicht {
    ordner_art art = ordner_art::fehlt;
    std::optional<std::int64_t> stempel;
    std::size_t seitendateien = 0;
    bool vollstaendig = false;  // the folder could be listed to its end
};
ordner_ansicht ordner_ansehen(const std::filesystem::path& ordner);

}  // namespace orvendo::archive
