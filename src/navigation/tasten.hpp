#pragma once
// The key handler and the view options. They change the display state and say
// what to show; the control layer calls the display driver with it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/oberflaeche.hpp"
#include "common/typen.hpp"
#include "common/zustand.hpp"
#include "navigation/eingabe.hpp"
#include "store/ordner_namen.hpp"

namespace orvendo::navigation {

// What the keys read of the archive and of the page on screen.
struct tasten_tafeln {
    const std::array<int, seiten_anzahl>& tafel_eintrag;      // entry of each page number
    const std::array<int, seiten_anzahl>& tafel_unterseiten;  // highest subpage of each page number
    std::string_view tafel_nummer;                            // the page on screen, "100"
};

// A key of the page list (every keypad button sends its key code too): digits,
// Backspace and Escape for the number being typed, + and -, F1-F5. Pages are found
// only through tafel_eintrag. Gives the mode to show aktueller_eintrag in, or
// nothing to show.
std::optional<modus> Liste_KeyDown(anzeige_zustand& a, eingabe_zustand& e, oberflaeche& ui, const tasten_tafeln& t,
                                   int& taste);

// Page-number entry: Escape cancels the digits typed so far, Backspace takes the
// last one back; a key or click that shows another page cancels them too.
inline constexpr int taste_escape = 0x1B, taste_zurueck = 0x08;
void eingabe_abbrechen(anzeige_zustand& a, eingabe_zustand& e, oberflaeche& ui, std::string_view tafel_nummer);

// Subpages of the page on screen: hold stops the rotation on the one shown; a step
// shows the next or previous existing subpage of the entry's file (and wraps round).
// The subpage files are looked for among the names of the file's folder in `ordner`,
// which the step brings up to date first.
void unterseite_halten_umschalten(anzeige_zustand& a);
std::optional<modus> unterseite_schritt(anzeige_zustand& a, eingabe_zustand& e, oberflaeche& ui,
                                        const tasten_tafeln& t, store::ordner_namen& ordner,
                                        const std::string& datei, int richtung);  // +1 next, -1 previous
// "n/m" for the subpage on screen (n) of the page's highest (m); empty for a page
// without subpages.
std::string unterseiten_anzeige(const anzeige_zustand& a, const tasten_tafeln& t);

// View options; each gives the mode of the redraw it needs.
modus klevel_Click(anzeige_zustand& a, oberflaeche& ui);                          // 3 -> 0 -> 1 -> 2 -> 3
std::optional<modus> level_menue(anzeige_zustand& a, oberflaeche& ui, int befehl);  // 3710, 3715, 3725, 3735
modus verdecken_umschalten(anzeige_zustand& a, oberflaeche& ui);                  // reveal button and menu item
modus steuerzeichen_umschalten(anzeige_zustand& a, oberflaeche& ui);              // ksteuerz and menu item
modus transparenz_schwarz_umschalten(anzeige_zustand& a, oberflaeche& ui);        // menu item

// Tooltip of klevel while ttx_level is the given level: it names the next one.
const char* level_tooltip(int ttx_level);

}  // namespace orvendo::navigation
