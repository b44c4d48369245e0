#pragma once
// What the display driver's last read and composition of a page file started from.
// While all of it still holds, the page store and the cell model are what reading
// and composing that file again would give, and a flash redraw draws from them as
// they are.
#include <cstdint>
#include <string>

#include "common/typen.hpp"
#include "store/dateiquelle.hpp"

namespace orvendo::ablauf {

struct letzte_lesung {
    bool gueltig = false;  // the page store and the cell model still hold that page
    int eintrag = kein_eintrag;
    std::string pfad;            // the subpage file read
    store::datei_kennung datei;  // the file as the open saw it
    int ttx_level = 0;
    bool steuerzeichen = false, verdecken = false;
    // The header row's background as composed: every draw writes the one it
    // resolved into the model, for the clock's redraws of the header row.
    int kopf_hintergrund = 0;
    std::uint64_t gelesene_dateien = 0;  // page files the driver has read, in every mode
};

}  // namespace orvendo::ablauf
