#pragma once
// The broadcast service data packet 8/30 format 1: the network identification
// code, the date and time of the service and the status display text (usually
// the service's name). The importer uses it to file the pages of a capture under
// the service and the day they were broadcast on.
#include <map>
#include <optional>
#include <string>

#include "import/paket.hpp"

namespace orvendo::einlesen {

struct dienst_daten {
    int ni = 0;            // network identification code, 16 bits
    std::string anzeige;   // status display, 20 characters, parity bits off, trailing blanks dropped
    int tag = 0;           // the local date YYYYMMDD; 0 when the date or time fields are not BCD
};

// Decodes a packet of magazine 8, row 30; nothing for format 2 or an unreadable
// designation code.
std::optional<dienst_daten> dienst_paket_lesen(const paket& p);

// What the 8/30 packets of a run said: how often each status text came, and the
// first date.
struct dienst_zaehler {
    std::map<std::string, long> anzeigen;
    std::map<int, long> kennungen;  // NI codes
    int tag = 0;
    void aufnehmen(const dienst_daten& d);
    void addieren(const dienst_zaehler& z);
};

// The folder name of the service: its most frequent status text, made safe as a
// file name on every system (no separators, control or reserved characters, no
// trailing dots or blanks), else "NI xxxx"; empty when no 8/30 packet came.
std::string dienst_ordner(const dienst_zaehler& z);

}  // namespace orvendo::einlesen
