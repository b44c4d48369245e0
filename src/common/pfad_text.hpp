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

// Whether two path texts name one file as the program compares them: both made
// absolute against the working folder and normalised ("." and ".." resolved, the
// separators as the system writes them, on Windows either slash), without asking the
// file system, so that an entry still matches a file that has gone or is behind a
// link. A folder with and without its trailing separator is one; on Windows, where
// names are case-blind, letter case does not count either. A text that is no UTF-8
// matches only the same bytes.
bool gleicher_pfad(std::string_view a, std::string_view b);

// A character that ends a folder's name in a path text as the system writes it: the
// slash, on Windows the backslash too.
constexpr bool ist_pfad_trenner(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

}  // namespace orvendo
