#pragma once
// Where the program's own read-only files are (the Kestrin fonts, the demo
// archive): beside the program in a build folder, or, for an installed program,
// under share/orvendo of the prefix it is installed in (bin/../share/orvendo).
// An installed program never writes below its prefix: its index, catalogue and
// settings go to the user's folders.
#include <filesystem>

namespace orvendo::common {

// True when the program folder is the bin folder of an installed prefix: no fonts
// beside it, but share/orvendo/fonts one level up.
bool installiert(const std::filesystem::path& programm_ordner);

// The folder that holds "fonts" (and, when installed, "RivuvidData").
std::filesystem::path daten_ordner(const std::filesystem::path& programm_ordner);

}  // namespace orvendo::common
