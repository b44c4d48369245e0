#pragma once
#include <string_view>

#include "ablauf/programm.hpp"

namespace orvendo::ablauf {

void suchlauf(programm& p);                                // folder scan, page list, every entry drawn once
void auffrischen(programm& p);                             // refresh sequence
void tmr2_Timer(programm& p);                              // watch-timer tick
void liste_klick(programm& p, std::string_view eintrag);   // item click: text of column 0

}  // namespace orvendo::ablauf
