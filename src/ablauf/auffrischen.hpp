#pragma once
#include <string_view>

#include "ablauf/programm.hpp"

namespace orvendo::ablauf {

void suchlauf(programm& p);                                // folder scan, page list, every entry drawn once
void auffrischen(programm& p);                             // refresh sequence
// von_wache: started by the watch, which may keep the page on screen (a view option).
void auffrischen(programm& p, bool von_wache);
void tmr2_Timer(programm& p);                              // watch-timer tick
// Waits for the folder check running on the worker and applies what it found.
void wacht_pruefung_abwarten(programm& p);
void liste_klick(programm& p, std::string_view eintrag);   // item click: text of column 0

}  // namespace orvendo::ablauf
