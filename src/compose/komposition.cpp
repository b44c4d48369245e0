#include "compose/komposition.hpp"

#include "compose/erweiterung.hpp"
#include "compose/stufe1.hpp"

namespace orvendo::compose {

// Row colours and panels come first because Black Background reads the row colour;
// the enhancement passes come last because they overwrite level 1 attributes.
void seite_komponieren(programm& p, int modus) {
    farben_und_panels(p, modus);
    stufe1_aufbauen(p.zellen, p.seite, p.anzeige.ttx_level);
    erweiterungen_anwenden(p, modus);
}

}  // namespace orvendo::compose
