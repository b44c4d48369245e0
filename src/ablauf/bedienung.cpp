/*
 * Passes window events to their handlers in the navigation layer; where a handler answers with a
 * mode, liste_mausklick then shows the page in that mode. The handler runs first, so the driver
 * works from the state it leaves in p.anzeige.
 */
#include "ablauf/bedienung.hpp"

#include <optional>

#include "ablauf/liste_mausklick.hpp"
#include "navigation/tasten.hpp"

namespace orvendo::ablauf {

namespace {

// An empty mode means nothing to show: the driver is not called, and tmr1 is not stopped and
// restarted either.
void zeigen(programm& p, std::optional<modus> m) {
    if (m) liste_mausklick(p, *m);
}

navigation::tasten_tafeln tafeln(const programm& p) {
    return {p.archiv.tafel_eintrag, p.archiv.tafel_unterseiten, p.seite.kopf.tafel_nummer};
}

}  // namespace

void Liste_KeyDown(programm& p, int& taste, int) {
    zeigen(p, navigation::Liste_KeyDown(p.anzeige, p.eingabe, p.ui, tafeln(p), taste));
}

void eingabe_abbrechen(programm& p) {
    navigation::eingabe_abbrechen(p.anzeige, p.eingabe, p.ui, p.seite.kopf.tafel_nummer);
}

void unterseite_halten_umschalten(programm& p) { navigation::unterseite_halten_umschalten(p.anzeige); }

void unterseite_schritt(programm& p, int richtung) {
    // Can be kein_eintrag, which the driver sets when the list has no selection; an index outside
    // eintrag_datei gives an empty name.
    const int e = p.anzeige.angezeigter_eintrag;
    const std::string datei =
        e >= 0 && e < static_cast<int>(p.archiv.eintrag_datei.size()) ? p.archiv.eintrag_datei[static_cast<std::size_t>(e)] : "";
    zeigen(p, navigation::unterseite_schritt(p.anzeige, p.eingabe, p.ui, tafeln(p), p.unterseiten_ordner, datei,
                                             richtung));
}

std::string unterseiten_anzeige(const programm& p) { return navigation::unterseiten_anzeige(p.anzeige, tafeln(p)); }

void klevel_Click(programm& p) { zeigen(p, navigation::klevel_Click(p.anzeige, p.ui)); }

// The counter is restored before the handler's redraw, and only while the current entry is the one
// displayed: with subpage 3 shown and the counter at 0, the driver would start from 0.
void level_menue(programm& p, int befehl) {
    // The level menu redraws from the rotation counter, which a key (even the Alt
    // that opened the menu) has set to 0: the subpage on screen is the one to draw.
    if (p.anzeige.aktueller_eintrag == p.anzeige.angezeigter_eintrag)
        p.anzeige.unterseite_zaehler = p.anzeige.gezeigte_unterseite;
    zeigen(p, navigation::level_menue(p.anzeige, p.ui, befehl));
}

void verdecken_umschalten(programm& p) { zeigen(p, navigation::verdecken_umschalten(p.anzeige, p.ui)); }

void steuerzeichen_umschalten(programm& p) { zeigen(p, navigation::steuerzeichen_umschalten(p.anzeige, p.ui)); }

void transparenz_schwarz_umschalten(programm& p) {
    zeigen(p, navigation::transparenz_schwarz_umschalten(p.anzeige, p.ui));
}

// Without blink_aktiv the tick draws nothing and tmr1 keeps running.
void tmr1_Timer(programm& p) {
    if (p.anzeige.blink_aktiv) liste_mausklick(p, modus::blinken);
}

}  // namespace orvendo::ablauf
