#include "common/uebersetzbar.hpp"
#include "update/update_pruefen.hpp"

#include <thread>

#include "update/installation.hpp"
#include "update/manifest.hpp"
#include "update/versionsvergleich.hpp"

namespace orvendo::update {
namespace {

constexpr const char* nicht_eingestellt = "keine Adresse eingestellt";

abruf_ergebnis holen(const std::string& ort, const abruf_grenzen& grenzen, hintergrund_arbeit& arbeit) {
    if (ort.empty()) return {{}, nicht_eingestellt};
    return abrufen(ort, grenzen, &arbeit);
}

// Runs `schritt(arbeit)` on a worker thread while the window waits, so that a slow
// server never freezes it; the window's cancel reaches the transfer through
// `arbeit`. The worker touches nothing but what `schritt` was given.
template <class F>
auto im_hintergrund(oberflaeche& ui, const std::string& text, F&& schritt) {
    hintergrund_arbeit arbeit;
    decltype(schritt(arbeit)) ergebnis{};
    std::thread faden([&] {
        ergebnis = schritt(arbeit);
        arbeit.fertig = true;
        arbeit.fertig.notify_all();
    });
    ui.warten(text, arbeit);
    faden.join();
    return ergebnis;
}

void erfolg_melden(oberflaeche& ui) {
    ui.meldung(ORVENDO_TEXT("Ein Update wurde erfolgreich heruntergeladen und installiert. Um die Änderungen "
                            "anzuwenden, müssen Sie das Programm neu starten."),
               ORVENDO_TEXT("Update erfolgreich..."), symbol::information, knoepfe::ok);
}

void fehler_melden(oberflaeche& ui, const std::string& grund) {
    ui.meldung(text_einsetzen(fehler_beim_herunterladen, {grund}),
               ORVENDO_TEXT("Fehler..."), symbol::warnung, knoepfe::ok);
}

struct installations_ergebnis {
    std::string grund;  // of the first failure; empty on success
    bool abgebrochen = false;
};

// Manifest, download, check, installation. The small signed manifest comes first: a
// file that is not the one offered is never downloaded, and the download may be no
// larger than the manifest says.
installations_ergebnis herunterladen_und_installieren(const update_einstellungen& e, const std::string& angeboten,
                                                      hintergrund_arbeit& arbeit) {
    if (e.programm_ort.empty()) return {nicht_eingestellt};
    const abruf_ergebnis text = holen(e.programm_ort + ".manifest", e.version_grenzen, arbeit);
    if (text.abgebrochen) return {{}, true};
    if (text.daten.empty()) return {"Manifest: " + text.fehler};
    const abruf_ergebnis signatur = holen(e.programm_ort + ".manifest.sig", e.version_grenzen, arbeit);
    if (signatur.abgebrochen) return {{}, true};
    if (signatur.daten.empty()) return {"Signatur: " + signatur.fehler};
    const std::string datei = datei_name_von(e.programm_ort);
    const manifest_ergebnis m = manifest_pruefen(text.daten, signatur.daten, e.schluessel,
                                                 {angeboten, e.eigene_version, e.plattform, datei});
    if (!m.m) return {m.grund};

    abruf_grenzen grenzen = e.programm_grenzen;
    if (m.m->groesse > grenzen.hoechstens)
        return {"Programmdatei größer als " + std::to_string(grenzen.hoechstens) + " Bytes"};
    grenzen.hoechstens = static_cast<std::size_t>(m.m->groesse);
    const abruf_ergebnis programm = holen(e.programm_ort, grenzen, arbeit);
    if (programm.abgebrochen || arbeit.abbrechen) return {{}, true};
    if (programm.daten.empty()) return {programm.fehler};
    if (std::string grund = datei_pruefen(*m.m, programm.daten); !grund.empty()) return {grund};
    return {installieren(e.programm_datei, programm.daten, e.eigene_version)};
}

enum class ausgang { fertig, nochmal };

ausgang einmal_pruefen(update_zustand& zustand, oberflaeche& ui, const update_einstellungen& e) {
    const abruf_ergebnis version =
        im_hintergrund(ui, ORVENDO_TEXT("Suche nach einer neuen Version ..."),
                       [&e](hintergrund_arbeit& arbeit) { return holen(e.version_ort, e.version_grenzen, arbeit); });
    // Cancelled by the user: nothing to report.
    if (version.abgebrochen) return ausgang::fertig;
    zustand.neue_version = version_bereinigen(version.daten);

    if (zustand.update_installiert) {
        erfolg_melden(ui);
        return ausgang::fertig;
    }

    // Without an answer nothing is known about newer versions: say so rather than
    // report the program as up to date.
    if (version.daten.empty()) {
        ui.meldung(text_einsetzen(dienst_nicht_erreicht, {version.fehler}),
                   ORVENDO_TEXT("Fehler..."), symbol::warnung, knoepfe::ok);
        return ausgang::fertig;
    }

    if (!ist_neuer(zustand.neue_version, e.eigene_version)) {
        ui.meldung(ORVENDO_TEXT("Ihr Orvendo ist auf dem neuesten Stand."), ORVENDO_TEXT("Glückwunsch..."), symbol::information,
                   knoepfe::ok);
        return ausgang::fertig;
    }

    const antwort a = ui.meldung(text_einsetzen(neue_version_frage, {zustand.neue_version, e.eigene_version}),
                                 ORVENDO_TEXT("Update verfügbar..."), symbol::information, knoepfe::ja_nein);
    if (a != antwort::ja) {
        zustand.update_installiert = false;
        return ausgang::fertig;
    }

    zustand.update_installiert = true;
    const std::string angeboten = zustand.neue_version;
    const installations_ergebnis r =
        im_hintergrund(ui, "Das Update wird heruntergeladen ...", [&e, &angeboten](hintergrund_arbeit& arbeit) {
            return herunterladen_und_installieren(e, angeboten, arbeit);
        });
    if (r.abgebrochen || !r.grund.empty()) {
        zustand.update_installiert = false;
        if (!r.abgebrochen) fehler_melden(ui, r.grund);
        return ausgang::fertig;
    }
    return ausgang::nochmal;
}

}  // namespace

void update_pruefen(update_zustand& zustand, oberflaeche& ui, const update_einstellungen& e) {
    // A check started while one runs (its question, or a download in the background)
    // returns at once.
    if (zustand.update_laeuft) return;
    zustand.update_laeuft = true;
    const ausgang a = einmal_pruefen(zustand, ui, e);
    zustand.update_laeuft = false;
    // The second pass fetches the version text again and, the new file being in place,
    // reports the success.
    if (a == ausgang::nochmal) update_pruefen(zustand, ui, e);
}

}  // namespace orvendo::update
