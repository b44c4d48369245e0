#include "store/liste_mausklick.hpp"

namespace orvendo::store {

void liste_mausklick(programm&, const int&) {}  // placeholder until the driver lands

}  // namespace orvendo::store
