/*
 * Both functions probe for a "fonts" folder on each call, keeping no state; /usr/bin leads to
 * /usr/share/orvendo.
 */
#include "common/daten_ordner.hpp"

namespace orvendo::common {

namespace fs = std::filesystem;

namespace {
fs::path geteilt(const fs::path& programm_ordner) { return programm_ordner.parent_path() / "share" / "orvendo"; }
}  // namespace

bool installiert(const fs::path& programm_ordner) {
    std::error_code f;
    // Fonts beside the program win, and a failed probe counts as no folder.
    return !fs::is_directory(programm_ordner / "fonts", f) && fs::is_directory(geteilt(programm_ordner) / "fonts", f);
}

fs::path daten_ordner(const fs::path& programm_ordner) {
    return installiert(programm_ordner) ? geteilt(programm_ordner) : programm_ordner;
}

}  // namespace orvendo::common
