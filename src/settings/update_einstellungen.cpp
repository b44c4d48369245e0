/*
 * Gathers the locations, key and program file for the update check and starts it, reading the
 * settings anew on each call so that a changed value counts at the next check.
 */
#include "settings/update_einstellungen.hpp"

#include "settings/einstellungen.hpp"
#include "update/installation.hpp"

namespace orvendo::settings {
namespace {

std::string text_oder(const einstellung& e, std::string_view vorgabe) {
    gelesen g = lesen(e, QSettings::UserScope);
    // Only an absent user value leads to the machine-wide one; a read error skips it and ends at
    // the default.
    if (!g.fehler && !g.wert) g = lesen(e, QSettings::SystemScope);
    // An unreadable value is as good as none: the built-in one still works.
    if (g.fehler || !g.wert) return std::string(vorgabe);
    // A value of nothing but spaces comes back empty, not as the default.
    return g.wert->trimmed().toStdString();
}

}  // namespace

update::update_einstellungen update_einstellungen_laden() {
    update::update_einstellungen e;
    e.version_ort = text_oder(update_version_ort, update::standard_version_ort);
    e.programm_ort = text_oder(update_programm_ort, update::standard_programm_ort);
    e.schluessel = text_oder(update_schluessel, update::standard_schluessel);
    e.programm_datei = update::programm_datei_ermitteln();
    return e;
}

void nach_updates_suchen(programm& p) { update::update_pruefen(p.update, p.ui, update_einstellungen_laden()); }

}  // namespace orvendo::settings
