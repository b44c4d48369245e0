#pragma once
// The program version: shown in the menu title and the Info box, compared by the update check.
namespace orvendo {
inline constexpr const char* programm_version = "1.44.1029";
}
