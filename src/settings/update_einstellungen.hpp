#pragma once
// The update check as the menu runs it: with the locations and the key from the
// settings and the running executable as the program file.
#include "ablauf/programm.hpp"
#include "update/update_pruefen.hpp"

namespace orvendo::settings {

// Each value is the user's own, else the machine-wide one, else the built-in default.
// A value stored empty stays empty: that location is not set.
update::update_einstellungen update_einstellungen_laden();

// The handler of "nach Updates suchen".
void nach_updates_suchen(programm& p);

}  // namespace orvendo::settings
