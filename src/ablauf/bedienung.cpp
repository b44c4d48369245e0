#include "ablauf/bedienung.hpp"

#include <optional>

#include "ablauf/liste_mausklick.hpp"
#include "navigation/tasten.hpp"

namespace orvendo::ablauf {

namespace {

void zeigen(programm& p, std::optional<modus> m) {
    if (m) liste_mausklick(p, *m);
}

}  // namespace

void Liste_KeyDown(programm& p, int& taste, int) {
    zeigen(p, navigation::Liste_KeyDown(p.anzeige, p.eingabe, p.ui, p.archiv.tafel_eintrag,
                                        p.seite.kopf.tafel_nummer, taste));
}

void klevel_Click(programm& p) { zeigen(p, navigation::klevel_Click(p.anzeige, p.ui)); }

void level_menue(programm& p, int befehl) { zeigen(p, navigation::level_menue(p.anzeige, p.ui, befehl)); }

void verdecken_umschalten(programm& p) { zeigen(p, navigation::verdecken_umschalten(p.anzeige, p.ui)); }

void steuerzeichen_umschalten(programm& p) { zeigen(p, navigation::steuerzeichen_umschalten(p.anzeige, p.ui)); }

void tmr1_Timer(programm& p) {
    if (p.anzeige.blink_aktiv) liste_mausklick(p, modus::blinken);
}

}  // namespace orvendo::ablauf
