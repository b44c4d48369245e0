#pragma once
// The folder list and the names of page files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/pfad_text.hpp"

namespace orvendo::archive {

// The folder entries of pfadliste, in list order, each with its trailing separator
// as written (an empty entry, a lone ";", stands for the working folder).
std::vector<std::string> ordner_eintraege(std::string_view pfadliste);

// The entry as the prefix of a file path: a Windows-style trailing backslash
// becomes the native separator, and an entry without any separator gets one.
std::string ordner_praefix(std::string_view eintrag);

// The folder itself, without the trailing separator; "." for the empty entry.
std::filesystem::path ordner_pfad(std::string_view eintrag);

// True for names the pattern "*.htt" matches (the extension in any case, as the
// file search on Windows does).
bool ist_seitendatei_name(std::string_view name);

}  // namespace orvendo::archive
