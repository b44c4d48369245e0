#include "archive/refresh.hpp"

namespace orvendo::archive {

// placeholders until the archive lands
void suchlauf(programm&) {}
void top_lesen(programm&) {}
void auffrischen(programm&) {}
void tmr2_Timer(programm&) {}
void liste_klick(programm&, std::string_view) {}

}  // namespace orvendo::archive
