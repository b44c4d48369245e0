#pragma once
// The program's own version: shown in the menu title and the Info box, compared by the
// update check.
#include <string_view>

namespace orvendo {

inline constexpr std::string_view programm_version = "1.44.1029";

}  // namespace orvendo
