#include "compose/komposition.hpp"

namespace orvendo::compose {

void objektseite_dekodieren(programm&) {}      // placeholder until object pages land
void seite_komponieren(programm&, int) {}      // placeholder until composition lands

}  // namespace orvendo::compose
