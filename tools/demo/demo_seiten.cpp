// The pages of the demo archive, one description each in seiten/.
#include "demo_archiv.hpp"

namespace orvendo::demo {

// Each function stores its own pages through the writer, so a new one needs a declaration here and
// a call below to reach the archive.
void seite_100_index(archiv_schreiber&);
void seite_101_sonderzeichen(archiv_schreiber&);
void seite_110_mosaik(archiv_schreiber&);
void seite_120_groessen(archiv_schreiber&);
void seite_130_blinken_verdeckt(archiv_schreiber&);
void seite_150_unterseiten(archiv_schreiber&);
void seite_160_eilmeldung(archiv_schreiber&);
void seiten_1f0_top(archiv_schreiber&);
void seite_1fe_mot(archiv_schreiber&);
void seiten_250_erweiterung(archiv_schreiber&);
void seiten_300_magazin(archiv_schreiber&);

// The call order is the order in which names land in a.geschrieben: page 100 comes before the
// three files of page 150.
void demo_erzeugen(archiv_schreiber& a) {
    seite_100_index(a);
    seite_101_sonderzeichen(a);
    seite_110_mosaik(a);
    seite_120_groessen(a);
    seite_130_blinken_verdeckt(a);
    seite_150_unterseiten(a);
    seite_160_eilmeldung(a);
    seiten_1f0_top(a);
    seite_1fe_mot(a);
    seiten_250_erweiterung(a);
    seiten_300_magazin(a);
}

}  // namespace orvendo::demo
