// The scan with its closing driver calls, the refresh sequence, the watch-timer
// tick and the item click of the page list.
#include "ablauf/auffrischen.hpp"

#include <charconv>

#include "ablauf/liste_mausklick.hpp"
#include "archive/pfade.hpp"
#include "archive/refresh.hpp"
#include "archive/stempel.hpp"
#include "render/seite_zeichnen.hpp"
#include "store/dauerspeicher.hpp"

namespace orvendo::ablauf {

using namespace archive;

namespace {

// Leading decimal digits after blanks, as a number; 0 when there are none.
int zahl_vorn(std::string_view text, int basis = 10) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data() + i, text.data() + text.size(), wert, basis);
    (void)ende;
    return fehler == std::errc() ? wert : 0;
}

void ordner_pruefen(programm& p) {
    auto& w = p.wache;
    bool aufgefrischt = false;
    for (const std::string& eintrag : ordner_eintraege(p.archiv.pfadliste)) {
        const auto ordner = ordner_pfad(eintrag);
        const ordner_art art = art_von(ordner);
        // A folder that is gone (an unplugged drive, a network share that is down)
        // holds nothing to compare; the folders after it are still looked at.
        if (art == ordner_art::fehlt) continue;
        if (art == ordner_art::datei) {
            // One refresh per look round serves every entry that names a file: a
            // second one right after it would find the same, and a list full of
            // files would cost a whole rescan per entry.
            if (!aufgefrischt) auffrischen(p, true);
            aufgefrischt = true;
            continue;
        }
        if (const auto stempel = ordner_stempel(ordner); stempel && *stempel > w.neuester_stempel) {
            w.neuester_stempel = *stempel;
            w.wacht_takte = 1;
        }
    }
    if (w.stempel_geladen != w.neuester_stempel) {
        w.wacht_takte = 1;
        const bool sichtbar = p.ui.fenster_sichtbar();
        auffrischen(p, true);
        if (!sichtbar) {
            // back into the hidden state: no flashing while nobody looks
            p.ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
            p.anzeige.blink_aktiv = false;
        } else {
            p.ui.fenster_neu_zeichnen();
            p.ui.liste_fokus();
        }
        p.anzeige.lbl1.text.clear();
        p.ui.lbl1_zeigen(p.anzeige.lbl1);
        w.stempel_geladen = w.neuester_stempel;
    }
}

void unterseite_weiter(programm& p) {
    auto& z = p.anzeige;
    if (z.aktueller_eintrag < 0 || z.aktueller_eintrag >= eintraege_max) return;
    if (z.unterseite_halten) return;
    const int intervall = z.rotation_intervall == 0 ? 20 : z.rotation_intervall;
    if (z.rotation_takte <= intervall) return;
    z.rotation_takte = 1;
    ++z.unterseite_zaehler;
    // the highest subpage in hexadecimal, read back as a decimal number: 0x12 counts as 12
    const std::string& tafel = p.archiv.eintrag_tafel[static_cast<std::size_t>(z.aktueller_eintrag)];
    const int seite = zahl_vorn(std::string_view(tafel).substr(0, 3), 16);
    int hoechste = 0;
    if (seite >= 0 && seite < seiten_anzahl) {
        char text[8];
        const int sub = p.archiv.tafel_unterseiten[static_cast<std::size_t>(seite)];
        const auto [ende, fehler] = std::to_chars(text, text + sizeof text, sub, 16);
        if (fehler == std::errc()) hoechste = zahl_vorn(std::string_view(text, static_cast<std::size_t>(ende - text)));
    }
    if (z.unterseite_zaehler > hoechste) z.unterseite_zaehler = 0;
    liste_mausklick(p, modus::neu_zeichnen);
}

}  // namespace

void suchlauf(programm& p) {
    auto& ui = p.ui;
    ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    ui.zeitgeber_aktiv(zeitgeber::tmr2, false);

    suchen_und_auflisten(p.archiv, p.top, ui);
    ++p.archiv.suchlaeufe;

    // Finish: every entry once through the display driver.
    auto& a = p.archiv;
    auto& z = p.anzeige;
    ui.liste_fertig();
    if (a.eintrag_anzahl == 0) {
        ui.liste_aktiv(false);
        liste_mausklick(p, modus::stufe);
    } else {
        ui.liste_aktiv(true);
    }
    if (z.gewaehlter_eintrag == kein_eintrag) {
        z.info_zeile.clear();
        ui.info_zeile(z.info_zeile);
        z.gewaehlter_eintrag = a.start_eintrag;
    } else {
        liste_mausklick(p, modus::klick);
    }
    z.dekodierter_eintrag = kein_eintrag;
    store::magazine_zuruecksetzen(p.caches.magazine);
    // The page on screen was read with the magazine data before: a flash redraw reads it anew.
    p.letzte_lesung.gueltig = false;
    for (int n = 0; n < a.eintrag_anzahl; ++n) {
        z.aktueller_eintrag = n;
        liste_mausklick(p, modus::klick);
        if (a.eintrag_mot[n]) {
            z.aktueller_eintrag = n;
            liste_mausklick(p, modus::neu_zeichnen);
        }
    }
    ui.zeitgeber_aktiv(zeitgeber::tmr1, true);
    ui.zeitgeber_aktiv(zeitgeber::tmr2, true);
}

void auffrischen(programm& p) { auffrischen(p, false); }

void auffrischen(programm& p, bool von_wache) {
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    auto& z = p.anzeige;
    // With the view option set, the watch's refresh comes back to the page and
    // subpage on screen when the archive still holds it; else to page 100.
    const bool behalten = von_wache && z.seite_behalten && z.angezeigter_eintrag != kein_eintrag;
    const int seite_vorher = behalten ? zahl_vorn(p.seite.kopf.tafel_nummer, 16) : -1;
    const int unterseite_vorher = z.unterseite_zaehler;
    z.unterseite_zaehler = 0;
    z.rotation_takte = 0;
    suchlauf(p);
    for (int n = 0; n < p.archiv.eintrag_anzahl; ++n) {
        z.aktueller_eintrag = n;
        liste_mausklick(p, modus::vorladen);
    }
    z.aktueller_eintrag = p.archiv.tafel_eintrag[0x100];
    if (seite_vorher >= 0 && seite_vorher < seiten_anzahl &&
        p.archiv.tafel_eintrag[static_cast<std::size_t>(seite_vorher)] != kein_eintrag) {
        z.aktueller_eintrag = p.archiv.tafel_eintrag[static_cast<std::size_t>(seite_vorher)];
        z.unterseite_zaehler = unterseite_vorher;
    }
    liste_mausklick(p, modus::neu_zeichnen);
    p.ui.fenster_neu_zeichnen();
    p.ui.liste_fokus();
}

void tmr2_Timer(programm& p) {
    auto& w = p.wache;
    auto& z = p.anzeige;
    if (!w.begonnen) {
        w.begonnen = true;
        w.neuester_stempel = w.stempel_geladen = stempel_von(p.weltzeit());
    }
    ++w.wacht_takte;
    ++z.rotation_takte;
    if (w.wacht_takte % 10 == 0) ordner_pruefen(p);
    unterseite_weiter(p);
    if (meldung_zeigt(z.lbl1)) {
        if (++z.meldung_takte == 3) {
            z.lbl1.breite = etikett_breite;
            z.lbl1.text = " " + p.seite.kopf.tafel_nummer;
            z.meldung_takte = 0;
            p.ui.lbl1_zeigen(z.lbl1);
        }
    }
    if (render::kopfzeile_zeichnen(p.bild, p.zeichen_ebene, p.seite, p.zellen.kopf_hintergrund, render::darstellung_von(z),
                                   p.archiv.tafel_unterseiten, p.uhr, z.lbl1))
        p.ui.lbl1_zeigen(z.lbl1);
    p.ui.liste_fokus();
}

void liste_klick(programm& p, std::string_view eintrag) {
    const int n = zahl_vorn(eintrag);
    if (n < 0 || n >= eintraege_max) return;
    auto& z = p.anzeige;
    z.aktueller_eintrag = n;
    if (n != z.angezeigter_eintrag) liste_mausklick(p, modus::klick);
    z.gewaehlter_eintrag = n;
}

}  // namespace orvendo::ablauf
