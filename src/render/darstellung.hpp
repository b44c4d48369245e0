#pragma once
// What a draw of the page reads besides the composed page: the view options, the
// flash phase, the palette and the character families, and the tables of other
// pages it draws from (DRCS characters, the TOP lists that decide how TOP pages
// show).
#include <array>
#include <string_view>

#include "common/top_tafeln.hpp"
#include "common/typen.hpp"
#include "common/zustand.hpp"
#include "compose/zellmodell.hpp"
#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::render {

struct darstellung {
    const std::array<farbe, palette_groesse>* palette = &start_palette;
    std::string_view g0_familie = "Latin", g2_familie = "Latin";
    int ttx_level = level_35;
    bool steuerzeichen = false;  // control codes shown
    bool verdecken = false;      // concealed text hidden
    int blink_phase = 2;
    bool blink_aktiv = false;    // flashing cells were met before this draw
    // The stand-in colour for transparency is drawn black (transparenz_schwarz on an
    // ordinary page: there it stands for nothing else).
    bool aussen_schwarz = false;

    farbe farbe_von(int index) const {
        if (index == farbe_aussen && aussen_schwarz) return 0;
        return static_cast<unsigned>(index) < static_cast<unsigned>(palette_groesse)
                   ? (*palette)[static_cast<std::size_t>(index)] : 0;
    }
};

inline darstellung darstellung_von(const anzeige_zustand& a) {
    return {&a.palette, a.g0_familie, a.g2_familie, a.ttx_level, a.steuerzeichen, a.verdecken, a.blink_phase,
            a.blink_aktiv};
}

// The view of one page: newsflash and subtitle pages show their surroundings in the
// stand-in colour whatever the view option says.
inline darstellung darstellung_von(const anzeige_zustand& a, const store::kopf_daten& kopf) {
    darstellung d = darstellung_von(a);
    d.aussen_schwarz = a.transparenz_schwarz && !kopf.eilmeldung && !kopf.untertitel;
    return d;
}

// One draw's inputs: the page store, the cell model and the tables of other pages.
struct zeichen_eingabe {
    const store::seitenspeicher& seite;
    const compose::zellmodell& zellen;
    const store::dauerspeicher& caches;
    const top_tafeln& top;
    darstellung ansicht;
};

}  // namespace orvendo::render
