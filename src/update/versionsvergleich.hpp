#pragma once
// Comparing the fetched version text with the program's own version.
#include <string>
#include <string_view>

namespace orvendo::update {

// The fetched text without the spaces and line ends a server puts around it.
std::string version_bereinigen(std::string_view antwort);

// True when `angebot` is a version text ("1.45.0101": numbers joined by dots, shorter
// than 11 characters) that is newer than `eigene`. The numbers are compared part by part
// from the left, a missing part counting as 0, so 1.100.0 is newer than 1.44.1029 and
// 1.45 equals 1.45.0. Anything else (an error page, binary data, an empty text) is
// never newer.
bool ist_neuer(std::string_view angebot, std::string_view eigene);

}  // namespace orvendo::update
