#include "render/schriftstil.hpp"

namespace orvendo::render {

// placeholders until the level 3.5 font styles land
void schriftstil_vorher(programm&, zeichenlauf&, const stil_zelle&) {}
void schriftstil_nachher(programm&, zeichenlauf&, const stil_zelle&) {}

}  // namespace orvendo::render
