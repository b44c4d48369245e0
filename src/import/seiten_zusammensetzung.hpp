#pragma once
// Page assembly for a packet stream. Each magazine has at most one open page: its
// header opens it and ends the magazine's previous page; packets 1..28 of the
// magazine belong to it. A header with the serial bit C11 ends the open pages of
// every magazine, since a serial service sends one page at a time. M/29 is kept
// per magazine and goes with every page of the magazine whose header follows it.
// A time-filling header (units and tens 0xF) ends a page and opens none.
#include <array>
#include <functional>

#include "import/dienst_paket.hpp"
#include "import/seiten_kopie.hpp"

namespace orvendo::einlesen {

struct strom_zaehler {
    long pakete = 0;             // packets handed in
    long adresse_defekt = 0;     // address beyond correction: dropped
    long kopf_defekt = 0;        // header whose page number or subcode is beyond correction
    long ohne_seite = 0;         // page packets of a magazine without an open page
    long dienstdaten = 0;        // rows 30 and 31 (service and independent data)
    long kopien = 0;             // page transmissions completed
    dienst_zaehler dienst;       // what the packets 8/30 format 1 said
};

class seiten_zusammensetzung {
public:
    using senke = std::function<void(seiten_kopie&&)>;
    explicit seiten_zusammensetzung(senke fertig) : fertig_(std::move(fertig)) {}

    void paket_empfangen(const paket& p, double zeit = -1);
    void ende();  // completes the pages still open

    const strom_zaehler& zaehler() const { return zaehler_; }

private:
    struct magazin_zustand {
        bool offen = false;
        seiten_kopie kopie;
        std::vector<gepruefter_paket> m29;  // latest M/29 per designation, in arrival order
    };
    void schliessen(magazin_zustand& m);

    std::array<magazin_zustand, 8> magazine_{};
    senke fertig_;
    strom_zaehler zaehler_;
};

}  // namespace orvendo::einlesen
