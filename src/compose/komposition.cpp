#include "compose/komposition.hpp"

#include "compose/erweiterung.hpp"
#include "compose/stufe1.hpp"

namespace orvendo::compose {

// Row colours and panels come first because Black Background reads the row colour;
// the enhancement passes come last because they overwrite level 1 attributes.
void seite_komponieren(zellmodell& zellen, store::seitenspeicher& seite, int ttx_level, bool blink_aktiv) {
    farben_und_panels(zellen, seite, ttx_level, blink_aktiv);
    stufe1_aufbauen(zellen, seite, ttx_level);
    erweiterungen_anwenden(zellen, seite, ttx_level);
}

}  // namespace orvendo::compose
