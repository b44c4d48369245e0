#pragma once
#include "common/programm.hpp"

namespace orvendo::navigation {

// Key handler of the page list; every keypad button calls it with its key code.
void Liste_KeyDown(programm& p, int& taste, int shift);

// View options.
void klevel_Click(programm& p);                     // level button: 3 -> 0 -> 1 -> 2 -> 3
void level_menue(programm& p, int befehl);          // 3710, 3715, 3725, 3735
void verdecken_umschalten(programm& p);             // reveal button and menu item
void steuerzeichen_umschalten(programm& p);         // ksteuerz and menu item
void tmr1_Timer(programm& p);                       // flash timer tick

// Tooltip of klevel while ttx_level is the given level: it names the next one.
const char* level_tooltip(int ttx_level);

}  // namespace orvendo::navigation
