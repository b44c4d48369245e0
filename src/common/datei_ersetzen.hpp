#pragma once
// Writing files the program owns (the page index, a downloaded program) so that
// nothing already standing at a name is ever written through, and no reader ever
// sees a file half written: the bytes go to a new file, created exclusively under
// a fresh name in the target's own folder, and that file is then renamed over
// the target in one step.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orvendo::common {

// A fresh name part for a new file: random hexadecimal digits.
std::string zufalls_name();

struct neue_datei {
    std::filesystem::path pfad;  // empty on failure
    std::error_code fehler;
};

// Creates a new file in `ordner` named `praefix` + "." + a fresh name + ".tmp",
// never opening an existing file or following a link (a name that is taken is
// passed over for the next one), writes `inhalt`, flushes it to the disk and
// closes it. With `rechte` the file gets exactly those permissions. On failure
// nothing is left behind. `namen` gives the fresh names; a test may choose them.
// A caller that writes many files and flushes them all at once afterwards (one
// flush instead of one per file) passes `sofort_sichern` false.
neue_datei neu_schreiben(const std::filesystem::path& ordner, std::string_view praefix,
                         std::string_view inhalt,
                         std::optional<std::filesystem::perms> rechte = std::nullopt,
                         const std::function<std::string()>& namen = zufalls_name, bool sofort_sichern = true);

// `inhalt` in the place of `ziel`: written by neu_schreiben beside it, then renamed
// over it. A reader of `ziel` sees the old file or the new one, whole. On failure
// `ziel` is as it was and no new file is left behind.
std::error_code datei_ersetzen(const std::filesystem::path& ziel, std::string_view inhalt);

}  // namespace orvendo::common
