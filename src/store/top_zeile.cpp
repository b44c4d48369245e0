#include "store/top_zeile.hpp"

namespace orvendo::store {

void top_zeile_bauen(programm&) {}  // placeholder until the TOP row lands

}  // namespace orvendo::store
