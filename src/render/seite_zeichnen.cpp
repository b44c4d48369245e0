#include "render/seite_zeichnen.hpp"

namespace orvendo::render {

void seite_zeichnen(programm&, int) {}   // placeholder until the renderer lands
void kopfzeile_zeichnen(programm&) {}    // placeholder until the header row lands

}  // namespace orvendo::render
