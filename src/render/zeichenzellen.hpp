#pragma once
// The cell model as a draw sees it: the planes composition writes, with those the
// character pass resolves further taken from its plane (compose/zeichenplan.hpp).
#include "compose/zelle_aufloesen.hpp"

namespace orvendo::render {

using compose::aufgeloeste_ebenen;
using compose::zeichenzellen;

}  // namespace orvendo::render
