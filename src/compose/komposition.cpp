#include "compose/komposition.hpp"

namespace orvendo::compose {

void seite_komponieren(programm&, int) {}      // placeholder until composition lands

}  // namespace orvendo::compose
