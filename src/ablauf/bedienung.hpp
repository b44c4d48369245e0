#pragma once
// Window events that show pages: keys, subpage steps, view options and the flash
// timer. Each runs its handler of the layer below and then the display driver with
// what it asks for.
#include <string>

#include "ablauf/programm.hpp"

namespace orvendo::ablauf {

void Liste_KeyDown(programm& p, int& taste, int shift);  // key handler of the page list
void eingabe_abbrechen(programm& p);                     // the digits typed so far are dropped
void unterseite_halten_umschalten(programm& p);          // subpage rotation held or running
void unterseite_schritt(programm& p, int richtung);      // +1 next, -1 previous existing subpage
std::string unterseiten_anzeige(const programm& p);      // "n/m", or empty without subpages
void klevel_Click(programm& p);                          // level button: 3 -> 0 -> 1 -> 2 -> 3
void level_menue(programm& p, int befehl);               // 3710, 3715, 3725, 3735
void verdecken_umschalten(programm& p);                  // reveal button and menu item
void steuerzeichen_umschalten(programm& p);              // ksteuerz and menu item
void transparenz_schwarz_umschalten(programm& p);        // menu item
void tmr1_Timer(programm& p);                            // flash timer tick

}  // namespace orvendo::ablauf
