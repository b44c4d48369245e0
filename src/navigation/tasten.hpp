#pragma once
// The key handler and the view options. They change the display state and say
// what to show; the control layer calls the display driver with it.
#include <array>
#include <optional>
#include <string_view>

#include "common/oberflaeche.hpp"
#include "common/typen.hpp"
#include "common/zustand.hpp"
#include "navigation/eingabe.hpp"

namespace orvendo::navigation {

// A key of the page list (every keypad button sends its key code too): digits,
// + and -, F1-F5. Pages are found only through tafel_eintrag; tafel_nummer is the
// page on screen. Gives the mode to show aktueller_eintrag in, or nothing to show.
std::optional<modus> Liste_KeyDown(anzeige_zustand& a, eingabe_zustand& e, oberflaeche& ui,
                                   const std::array<int, seiten_anzahl>& tafel_eintrag,
                                   std::string_view tafel_nummer, int& taste);

// View options; each gives the mode of the redraw it needs.
modus klevel_Click(anzeige_zustand& a, oberflaeche& ui);                          // 3 -> 0 -> 1 -> 2 -> 3
std::optional<modus> level_menue(anzeige_zustand& a, oberflaeche& ui, int befehl);  // 3710, 3715, 3725, 3735
modus verdecken_umschalten(anzeige_zustand& a, oberflaeche& ui);                  // reveal button and menu item
modus steuerzeichen_umschalten(anzeige_zustand& a, oberflaeche& ui);              // ksteuerz and menu item

// Tooltip of klevel while ttx_level is the given level: it names the next one.
const char* level_tooltip(int ttx_level);

}  // namespace orvendo::navigation
