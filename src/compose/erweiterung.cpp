#include "compose/erweiterung.hpp"

namespace orvendo::compose {

void farben_und_panels(programm&, int) {}       // placeholder until enhancements land
void erweiterungen_anwenden(programm&, int) {}  // placeholder until enhancements land

}  // namespace orvendo::compose
