#pragma once
// Paths as the program keeps them: UTF-8 text, so that the index file, the page
// list and the display driver all see the same bytes on every platform.
#include <filesystem>
#include <string>
#include <string_view>

namespace orvendo {

// Where paths are UTF-16 the text is converted; a text that is no UTF-8 (a folder
// list or index line edited by hand) names no file: the empty path.
std::filesystem::path pfad_aus_text(std::string_view text);

// A file name that has no UTF-8 form (an unpaired UTF-16 surrogate) comes back
// empty, and an empty name is no page file.
std::string text_aus_pfad(const std::filesystem::path& pfad);

}  // namespace orvendo
