#include "update/update_pruefen.hpp"

#include "update/installation.hpp"
#include "update/manifest.hpp"
#include "update/versionsvergleich.hpp"

namespace orvendo::update {
namespace {

constexpr const char* nicht_eingestellt = "keine Adresse eingestellt";

abruf_ergebnis holen(const std::string& ort, const abruf_grenzen& grenzen) {
    if (ort.empty()) return {{}, nicht_eingestellt};
    return abrufen(ort, grenzen);
}

void erfolg_melden(oberflaeche& ui) {
    ui.meldung("Ein Update wurde erfolgreich heruntergeladen und installiert. Um die Änderungen "
               "anzuwenden, müssen Sie das Programm neu starten.",
               "Update erfolgreich...", symbol::information, knoepfe::ok);
}

void fehler_melden(oberflaeche& ui, const std::string& grund) {
    ui.meldung("Beim Herunterladen des Updates ist ein Fehler (" + grund +
                   ") aufgetreten.\rBitte versuchen Sie es später noch einmal.",
               "Fehler...", symbol::warnung, knoepfe::ok);
}

// Manifest, download, check, installation; the reason of the first failure, or nothing.
// The small signed manifest comes first: a file that is not the one offered is never
// downloaded, and the download may be no larger than the manifest says.
std::string herunterladen_und_installieren(const update_einstellungen& e, const std::string& angeboten) {
    if (e.programm_ort.empty()) return nicht_eingestellt;
    const abruf_ergebnis text = holen(e.programm_ort + ".manifest", e.version_grenzen);
    if (text.daten.empty()) return "Manifest: " + text.fehler;
    const abruf_ergebnis signatur = holen(e.programm_ort + ".manifest.sig", e.version_grenzen);
    if (signatur.daten.empty()) return "Signatur: " + signatur.fehler;
    const std::string datei = datei_name_von(e.programm_ort);
    const manifest_ergebnis m = manifest_pruefen(text.daten, signatur.daten, e.schluessel,
                                                 {angeboten, e.eigene_version, e.plattform, datei});
    if (!m.m) return m.grund;

    abruf_grenzen grenzen = e.programm_grenzen;
    if (m.m->groesse > grenzen.hoechstens) return "Programmdatei größer als " + std::to_string(grenzen.hoechstens) + " Bytes";
    grenzen.hoechstens = static_cast<std::size_t>(m.m->groesse);
    const abruf_ergebnis programm = holen(e.programm_ort, grenzen);
    if (programm.daten.empty()) return programm.fehler;
    if (std::string grund = datei_pruefen(*m.m, programm.daten); !grund.empty()) return grund;
    return installieren(e.programm_datei, programm.daten, e.eigene_version);
}

}  // namespace

void update_pruefen(update_zustand& zustand, oberflaeche& ui, const update_einstellungen& e) {
    if (zustand.update_laeuft) return;

    const abruf_ergebnis version = holen(e.version_ort, e.version_grenzen);
    zustand.neue_version = version_bereinigen(version.daten);

    if (zustand.update_installiert) {
        erfolg_melden(ui);
        return;
    }

    // Without an answer nothing is known about newer versions: say so rather than
    // report the program as up to date.
    if (version.daten.empty()) {
        ui.meldung("Der Update-Dienst konnte nicht erreicht werden (" + version.fehler +
                       ").\rBitte versuchen Sie es später noch einmal.",
                   "Fehler...", symbol::warnung, knoepfe::ok);
        return;
    }

    if (!ist_neuer(zustand.neue_version, e.eigene_version)) {
        ui.meldung("Ihr Orvendo ist auf dem neuesten Stand.", "Glückwunsch...", symbol::information,
                   knoepfe::ok);
        return;
    }

    zustand.update_laeuft = true;
    const antwort a = ui.meldung("Der neue Orvendo Version " + zustand.neue_version +
                                     " ist verfügbar.\rIhre momentane Version ist " + e.eigene_version +
                                     ".\r\rWollen Sie das Update jetzt durchführen?",
                                 "Update verfügbar...", symbol::information, knoepfe::ja_nein);
    zustand.update_laeuft = false;
    if (a != antwort::ja) {
        zustand.update_installiert = false;
        return;
    }

    zustand.update_installiert = true;
    if (const std::string grund = herunterladen_und_installieren(e, zustand.neue_version); !grund.empty()) {
        zustand.update_installiert = false;
        fehler_melden(ui, grund);
        return;
    }
    // The second pass fetches the version text again and, the new file being in place,
    // reports the success.
    update_pruefen(zustand, ui, e);
}

}  // namespace orvendo::update
