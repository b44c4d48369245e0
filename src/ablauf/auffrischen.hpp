#pragma once
#include <string_view>

#include "ablauf/programm.hpp"

namespace orvendo::ablauf {

void suchlauf(programm& p);                                // folder scan, page list, every entry drawn once
void auffrischen(programm& p);                             // refresh sequence
// von_wache: started by the watch, which may keep the page on screen (a view option).
void auffrischen(programm& p, bool von_wache);
// The refresh sequence with its folder reading (collect, index, TOP reader, the
// headers to list) on a worker; the rest follows, on this thread, when
// auffrischen_weiter finds the worker done. Until then the list and the tables are
// those of the last scan and both timers stand. A refresh asked for meanwhile
// runs once this one is done. nach_wache: the watch's closing steps follow.
void auffrischen_beginnen(programm& p, bool von_wache, bool nach_wache);
bool auffrischen_laeuft(const programm& p);
// True when it finished a refresh; warten: waits for the worker.
bool auffrischen_weiter(programm& p, bool warten = false);
void tmr2_Timer(programm& p);                              // watch-timer tick
// Waits for the folder check running on the worker and applies what it found.
void wacht_pruefung_abwarten(programm& p);
void liste_klick(programm& p, std::string_view eintrag);   // item click: text of column 0

}  // namespace orvendo::ablauf
