#pragma once
#include "common/programm.hpp"

namespace orvendo::render {

// Rows, background pass, DRCS pattern view and enhancement characters (modes 0..3).
void seite_zeichnen(programm& p, int modus);

// Row 0 from the header template with its live placeholders; moves lbl1.
void kopfzeile_zeichnen(programm& p);

}  // namespace orvendo::render
