#include "navigation/tasten.hpp"

namespace orvendo::navigation {

// placeholders until navigation lands
void Liste_KeyDown(programm&, int&, int) {}
void klevel_Click(programm&) {}
void level_menue(programm&, int) {}
void verdecken_umschalten(programm&) {}
void steuerzeichen_umschalten(programm&) {}
void tmr1_Timer(programm&) {}

}  // namespace orvendo::navigation
