#include "render/erweiterungszeichen.hpp"

namespace orvendo::render {

void erweiterungszeichen_zeichnen(programm&, int) {}  // placeholder until enhancements land

}  // namespace orvendo::render
