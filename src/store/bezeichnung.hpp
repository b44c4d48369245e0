#pragma once
// Character set designation: the 7-bit G0/G2 code from the magazine store, the
// header's C12-C14 and X/28 or M/29; the national option subset index and the
// character families derived from it.
#include <string>

#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

// At the header, after C7: the magazine's code at levels 2.5 and 3.5.
void bezeichnung_aus_magazin(bezeichnung& b, const magazin_daten& mag, int level);
// At the C11-C14 byte: C12-C14 give the national option bits.
void bezeichnung_aus_kopf(bezeichnung& b, int c12, int c13, int c14, int level);
// From triplets 1 and 2 of a definition packet X/28/0, M/29/0 (or /4 at level 3.5).
void bezeichnung_aus_paket(bezeichnung& b, int tripel1, int tripel2);

struct zeichensatz_wahl {
    int g0_nos = 0;
    int zweit_nos = kein_eintrag;
    std::string g0_familie = "Latin", g2_familie = "Latin";
    std::string g0_name;              // subset name of the information line
    std::string zweit_name;           // only when the second code was looked up
    bool zweit_nachgeschlagen = false;
    bool gueltig = true;              // g0_nos is -1 or below 128
};

// The G0 and G2 families a 7-bit designation code names (a Modified G0 and G2
// Character Set Designation triplet carries one).
struct zeichen_familien {
    std::string g0 = "Latin", g2 = "Latin";
};
zeichen_familien familien_der_bezeichnung(int code);

// Subset indexes and families of the codes in b, at the given level.
zeichensatz_wahl zeichensatz_ableiten(const bezeichnung& b, int level);

}  // namespace orvendo::store
