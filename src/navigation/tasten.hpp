#pragma once
#include "common/programm.hpp"

namespace orvendo::navigation {

// Key handler of the page list; every keypad button calls it with its key code.
void Liste_KeyDown(programm& p, int& taste, int shift);

// Page-number entry: Escape cancels the digits typed so far, Backspace takes the
// last one back; a key or click that shows another page cancels them too.
inline constexpr int taste_escape = 0x1B, taste_zurueck = 0x08;
void eingabe_abbrechen(programm& p);

// Subpages of the page on screen: hold stops the rotation on the one shown; a step
// shows the next or previous existing subpage (and wraps round).
void unterseite_halten_umschalten(programm& p);
void unterseite_schritt(programm& p, int richtung);  // +1 next, -1 previous
// "n/m" for the subpage on screen (n) of the page's highest (m); empty for a page
// without subpages.
std::string unterseiten_anzeige(const programm& p);

// View options.
void klevel_Click(programm& p);                     // level button: 3 -> 0 -> 1 -> 2 -> 3
void level_menue(programm& p, int befehl);          // 3710, 3715, 3725, 3735
void verdecken_umschalten(programm& p);             // reveal button and menu item
void steuerzeichen_umschalten(programm& p);         // ksteuerz and menu item
void tmr1_Timer(programm& p);                       // flash timer tick

// Tooltip of klevel while ttx_level is the given level: it names the next one.
const char* level_tooltip(int ttx_level);

}  // namespace orvendo::navigation
