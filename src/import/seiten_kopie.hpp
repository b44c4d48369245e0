#pragma once
// One received transmission of one subpage: the header and the packets that
// followed it, as they came. A capture holds many of them for each subpage.
#include <string>
#include <vector>

#include "import/paket.hpp"

namespace orvendo::einlesen {

struct seiten_kopie {
    int seitennummer = 0x100;   // magazine * 256 + tens * 16 + units, magazine 1..8
    int unterseite = 0;         // the subpage number of the file name (S2 and S1 as decimal digits)
    int subcode = 0;            // S4 S3 S2 S1 as received
    int steuerbits = 0;         // steuer::c4 ...
    std::vector<gepruefter_paket> pakete;  // [0] is the header
    double zeit = -1;           // seconds of the header in the capture; < 0 when unknown
    int verweilzeit = -1;       // dwell time in seconds given by the source; < 0 when unknown
    bool aus_strom = true;      // from a packet stream (a receiver would keep rows without erase)
    int quelle = 0;             // the stream it came from (one input, one PID): rows never pass between streams
    std::string herkunft;       // a TTI block: "file:line (PN,mppss SC,xxxx)"; empty for packet streams
};

// Adds a packet, replacing an earlier one with the same row and designation: a
// later packet overwrites the row, as it would on a receiver.
void paket_einfuegen(seiten_kopie& k, const gepruefter_paket& g);

}  // namespace orvendo::einlesen
