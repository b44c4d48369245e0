#pragma once
#include <functional>

#include "common/oberflaeche.hpp"
#include "render/darstellung.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"

namespace orvendo::render {

// Rows, background pass, DRCS pattern view and enhancement characters; a flash
// redraw (not voll) draws only the flashing cells. The draw's outcome (flashing
// cells met, concealed text) is left in lauf; a full draw writes rows 1-24 of the
// character plane.
void seite_zeichnen(zeichenflaeche& bild, zeichenlauf& lauf, zeichenebene& ebene, const zeichen_eingabe& e,
                    bool voll);

// Row 0 from the header template with its live placeholders, the clock read once;
// lbl1 takes its place and colours, row 0 of the character plane what it shows.
// False when the header is suppressed: nothing drawn, lbl1 as it was.
bool kopfzeile_zeichnen(zeichenflaeche& bild, zeichenebene& ebene, const store::seitenspeicher& seite,
                        int kopf_hintergrund, const darstellung& ansicht,
                        const std::array<int, seiten_anzahl>& tafel_unterseiten,
                        const std::function<uhrzeit()>& uhr, etikett& lbl1);

}  // namespace orvendo::render
