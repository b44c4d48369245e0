// The scan with its closing driver calls, the refresh sequence, the watch-timer
// tick and the item click of the page list.
#include "ablauf/auffrischen.hpp"

#include <charconv>
#include <chrono>
#include <future>
#include <system_error>

#include "ablauf/liste_mausklick.hpp"
#include "archive/pfade.hpp"
#include "archive/refresh.hpp"
#include "archive/stempel.hpp"
#include "render/seite_zeichnen.hpp"
#include "store/dauerspeicher.hpp"

namespace orvendo::ablauf {

using namespace archive;

namespace {

void nach_wacht_auffrischen(programm& p, bool sichtbar);

// Leading decimal digits after blanks, as a number; 0 when there are none.
int zahl_vorn(std::string_view text, int basis = 10) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data() + i, text.data() + text.size(), wert, basis);
    (void)ende;
    return fehler == std::errc() ? wert : 0;
}

// The refresh after a check found a change, as the watch has always run it; in
// the window its folder reading runs on a worker (auffrischen_weiter finishes it).
void wacht_auffrischen(programm& p) {
    auto& w = p.wache;
    w.wacht_takte = 1;
    if (p.im_hintergrund) {
        w.stempel_geladen = w.neuester_stempel;
        auffrischen_beginnen(p, true, true);
        return;
    }
    const bool sichtbar = p.ui.fenster_sichtbar();
    auffrischen(p, true);
    nach_wacht_auffrischen(p, sichtbar);
    w.stempel_geladen = w.neuester_stempel;
}

// What a finished check found, judged against the archive as the last scan left
// it: a folder holding a newer page file than any seen, fewer page files than the
// scan listed there, or gone since the scan, starts one refresh; an entry of the
// list that names a file starts one each check.
void pruefung_anwenden(programm& p, archive::pruef_ergebnis e) {
    auto& w = p.wache;
    if (e.meldungen) w.meldungen = std::move(*e.meldungen);
    w.zuletzt_angesehen = e.ansichten.size();
    bool aufgefrischt = false, weniger = false;
    for (const auto& [i, a] : e.ansichten) {
        if (a.art == ordner_art::datei) {
            // One refresh per look round serves every entry that names a file: a
            // second one right after it would find the same, and a list full of
            // files would cost a whole rescan per entry.
            if (!aufgefrischt) {
                if (p.im_hintergrund) auffrischen_beginnen(p, true, false);
                else auffrischen(p, true);
            }
            aufgefrischt = true;
            continue;
        }
        const auto bekannt = i < w.praefixe.size() ? p.archiv.ordner_dateien.find(w.praefixe[i])
                                                   : p.archiv.ordner_dateien.end();
        const bool gelistet = bekannt != p.archiv.ordner_dateien.end();
        // A folder that is gone (an unplugged drive, a network share that is down)
        // holds nothing to compare; one the scan listed is a change.
        if (a.art == ordner_art::fehlt) {
            weniger = weniger || gelistet;
            continue;
        }
        if (a.stempel && *a.stempel > w.neuester_stempel) {
            w.neuester_stempel = *a.stempel;
            w.wacht_takte = 1;
        }
        if (gelistet && a.vollstaendig && a.seitendateien < bekannt->second.size()) weniger = true;
    }
    if (w.stempel_geladen != w.neuester_stempel || weniger) wacht_auffrischen(p);
}

// Every tenth tick: the folders to look at this time, handed to the worker. The
// first check of a folder list looks at all of them and begins the watches; the
// later ones look at the folders the watches reported and those without a watch.
void pruefung_anstossen(programm& p) {
    auto& w = p.wache;
    if (w.lauf.laeuft()) return;  // the last check still runs: this one is left out
    bool beginnen = !w.meldungen;
    if (w.liste != p.archiv.pfadliste) {
        w.liste = p.archiv.pfadliste;
        w.ordner.clear();
        w.praefixe.clear();
        for (const std::string& eintrag : ordner_eintraege(w.liste)) {
            w.ordner.push_back(ordner_pfad(eintrag));
            w.praefixe.push_back(ordner_praefix(eintrag));
        }
        w.meldungen.reset();
        beginnen = true;
    }
    std::vector<std::size_t> welche;
    if (beginnen) {
        for (std::size_t i = 0; i < w.ordner.size(); ++i) welche.push_back(i);
    } else {
        const archive::gemeldet g = archive::meldungen_abholen(*w.meldungen);
        std::vector<bool> ansehen(w.ordner.size(), g.alle);
        for (const std::size_t i : g.ordner)
            if (i < ansehen.size()) ansehen[i] = true;
        for (std::size_t i = 0; i < ansehen.size(); ++i)
            if (ansehen[i] || i >= w.meldungen->beobachtet.size() || !w.meldungen->beobachtet[i]) welche.push_back(i);
    }
    if (welche.empty()) {
        w.zuletzt_angesehen = 0;
        return;
    }
    w.lauf = archive::pruefung_starten(w.liste, w.ordner, std::move(welche), beginnen, w.meldungen_nutzen);
}

// A check the worker has finished is applied here, on the user-interface thread;
// one made for a folder list that has changed since is dropped.
void pruefung_ernten(programm& p, bool warten) {
    auto& w = p.wache;
    if (!w.lauf.laeuft() || (!warten && !w.lauf.fertig())) return;
    archive::pruef_lauf lauf = std::move(w.lauf);
    archive::pruef_ergebnis e = lauf.ergebnis.get();
    if (lauf.liste != p.archiv.pfadliste || lauf.liste != w.liste) {
        w.meldungen.reset();
        return;
    }
    pruefung_anwenden(p, std::move(e));
}

void unterseite_weiter(programm& p) {
    auto& z = p.anzeige;
    if (z.aktueller_eintrag < 0 || z.aktueller_eintrag >= eintraege_max) return;
    if (z.unterseite_halten) return;
    const int intervall = z.eigene_rotation > 0 ? z.eigene_rotation : z.rotation_intervall == 0 ? 20 : z.rotation_intervall;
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

namespace {

// The scan's finish up to its pass over the entries: list and tables taken over.
void suchlauf_uebernahme(programm& p, archive::suchlauf_fund&& fund) {
    auto& ui = p.ui;
    ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    suchlauf_uebernehmen(p.archiv, p.top, ui, std::move(fund));
    ++p.archiv.suchlaeufe;
    // A million names of the last scan are freed on a worker, not between two events.
    try {
        p.abraeumen = std::async(std::launch::async, [namen = std::move(fund.ordner_dateien),
                                                      kopie = std::move(fund.index.index_kopie)]() mutable {
            namen.clear();
            kopie.clear();
        });
    } catch (const std::system_error&) {
    }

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
}

// The scan's pass: entry n once through the display driver.
void suchlauf_eintrag(programm& p, int n) {
    auto& z = p.anzeige;
    z.aktueller_eintrag = n;
    liste_mausklick(p, modus::klick);
    if (p.archiv.eintrag_mot[static_cast<std::size_t>(n)]) {
        z.aktueller_eintrag = n;
        liste_mausklick(p, modus::neu_zeichnen);
    }
}

// The scan's finish, from the list and tables on: every entry once through the
// display driver.
void suchlauf_abschliessen(programm& p, archive::suchlauf_fund&& fund) {
    suchlauf_uebernahme(p, std::move(fund));
    for (int n = 0; n < p.archiv.eintrag_anzahl; ++n) suchlauf_eintrag(p, n);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr1, true);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, true);
}

// The refresh sequence from the scan's finish on, with what the scan read, in
// steps: the list and tables at once, then the driver's passes over the entries
// one entry a step, then the page shown. Both timers stand until the end.
void uebernahme_beginnen(programm& p, ablauf::uebernahme& u, bool von_wache, bool nach_wache,
                         archive::suchlauf_fund&& fund) {
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    auto& z = p.anzeige;
    u = ablauf::uebernahme{};
    u.aktiv = true;
    u.von_wache = von_wache;
    u.nach_wache = nach_wache;
    u.sichtbar = p.ui.fenster_sichtbar();
    // With the view option set, the watch's refresh comes back to the page and
    // subpage on screen when the archive still holds it; else to page 100.
    const bool behalten = von_wache && z.seite_behalten && z.angezeigter_eintrag != kein_eintrag;
    u.seite_vorher = behalten ? zahl_vorn(p.seite.kopf.tafel_nummer, 16) : -1;
    u.unterseite_vorher = z.unterseite_zaehler;
    z.unterseite_zaehler = 0;
    z.rotation_takte = 0;
    suchlauf_uebernahme(p, std::move(fund));
    u.durchgang = 1;
}

// One entry of the current pass; false when both passes are done.
bool uebernahme_schritt(programm& p, ablauf::uebernahme& u) {
    for (;;) {
        if (u.durchgang > 2) return false;
        if (u.naechster < p.archiv.eintrag_anzahl) break;
        ++u.durchgang;
        u.naechster = 0;
    }
    const int n = u.naechster++;
    if (u.durchgang == 1) {
        suchlauf_eintrag(p, n);
    } else {
        p.anzeige.aktueller_eintrag = n;
        liste_mausklick(p, modus::vorladen);
    }
    return true;
}

void uebernahme_abschliessen(programm& p, ablauf::uebernahme& u) {
    auto& z = p.anzeige;
    u.aktiv = false;
    p.ui.zeitgeber_aktiv(zeitgeber::tmr1, true);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, true);
    z.aktueller_eintrag = p.archiv.tafel_eintrag[0x100];
    if (u.seite_vorher >= 0 && u.seite_vorher < seiten_anzahl &&
        p.archiv.tafel_eintrag[static_cast<std::size_t>(u.seite_vorher)] != kein_eintrag) {
        z.aktueller_eintrag = p.archiv.tafel_eintrag[static_cast<std::size_t>(u.seite_vorher)];
        z.unterseite_zaehler = u.unterseite_vorher;
    }
    liste_mausklick(p, modus::neu_zeichnen);
    p.ui.fenster_neu_zeichnen();
    p.ui.liste_fokus();
    if (u.nach_wache) nach_wacht_auffrischen(p, u.sichtbar);
}

void auffrischen_mit(programm& p, bool von_wache, archive::suchlauf_fund&& fund) {
    ablauf::uebernahme u;
    uebernahme_beginnen(p, u, von_wache, false, std::move(fund));
    while (uebernahme_schritt(p, u)) {
    }
    uebernahme_abschliessen(p, u);
}

// After a refresh the watch started: back into the hidden state, or the window
// repainted; the page-not-found message cleared.
void nach_wacht_auffrischen(programm& p, bool sichtbar) {
    if (!sichtbar) {
        // no flashing while nobody looks
        p.ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
        p.anzeige.blink_aktiv = false;
    } else {
        p.ui.fenster_neu_zeichnen();
        p.ui.liste_fokus();
    }
    p.anzeige.lbl1.text.clear();
    p.ui.lbl1_zeigen(p.anzeige.lbl1);
}

}  // namespace

void suchlauf(programm& p) {
    p.ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    suchlauf_abschliessen(p, archive::suchlauf_sammeln(p.archiv, p.top));
}

void auffrischen(programm& p) { auffrischen(p, false); }

void auffrischen(programm& p, bool von_wache) {
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    auffrischen_mit(p, von_wache, archive::suchlauf_sammeln(p.archiv, p.top));
}

void auffrischen_beginnen(programm& p, bool von_wache, bool nach_wache) {
    auto& l = p.auffrisch;
    if (l.laeuft()) {
        // the folders are read again once this run is done
        l.nochmal = true;
        l.nochmal_von_wache = von_wache;
        l.nochmal_nach_wache = l.nochmal_nach_wache || nach_wache;
        return;
    }
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    p.ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    l.von_wache = von_wache;
    l.nach_wache = nach_wache;
    l.abbruch = std::make_shared<std::atomic<bool>>(false);
    try {
        l.fund = std::async(std::launch::async, [vorher = archive::nur_index(p.archiv), top = p.top, abbruch = l.abbruch] {
            return archive::suchlauf_sammeln(vorher, top, abbruch.get());
        });
    } catch (const std::system_error&) {
        // no thread to be had: the refresh as it always ran
        l.abbruch.reset();
        const bool sichtbar = p.ui.fenster_sichtbar();
        auffrischen(p, von_wache);
        if (nach_wache) nach_wacht_auffrischen(p, sichtbar);
    }
}

bool auffrischen_laeuft(const programm& p) { return p.auffrisch.laeuft(); }

bool auffrischen_weiter(programm& p, bool warten) {
    auto& l = p.auffrisch;
    if (!l.laeuft()) return false;
    if (l.fund.valid()) {
        if (!warten && !l.fertig()) return false;
        archive::suchlauf_fund fund = l.fund.get();
        l.abbruch.reset();
        if (fund.pfadliste != p.archiv.pfadliste) {
            // the folder list changed meanwhile: read the folders it names now
            const bool nochmal = l.nochmal, nochmal_von_wache = l.nochmal_von_wache, nochmal_nach_wache = l.nochmal_nach_wache;
            const bool von_wache = l.von_wache, nach_wache = l.nach_wache;
            l = ablauf::auffrisch_lauf{};
            auffrischen_beginnen(p, von_wache, nach_wache);
            p.auffrisch.nochmal = nochmal;
            p.auffrisch.nochmal_von_wache = nochmal_von_wache;
            p.auffrisch.nochmal_nach_wache = nochmal_nach_wache;
            return false;
        }
        uebernahme_beginnen(p, l.schritte, l.von_wache, l.nach_wache, std::move(fund));
        if (!warten) return false;  // the passes follow in the next steps
    }
    // A slice of the passes, short enough that the window's events are not kept waiting.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(8);
    while (uebernahme_schritt(p, l.schritte))
        if (!warten && std::chrono::steady_clock::now() >= ende) return false;
    uebernahme_abschliessen(p, l.schritte);
    const bool nochmal = l.nochmal, nochmal_von_wache = l.nochmal_von_wache, nochmal_nach_wache = l.nochmal_nach_wache;
    l = ablauf::auffrisch_lauf{};
    if (nochmal) auffrischen_beginnen(p, nochmal_von_wache, nochmal_nach_wache);
    return true;
}

void wacht_pruefung_abwarten(programm& p) { pruefung_ernten(p, true); }

void tmr2_Timer(programm& p) {
    auto& w = p.wache;
    auto& z = p.anzeige;
    if (!w.begonnen) {
        w.begonnen = true;
        w.neuester_stempel = w.stempel_geladen = stempel_von(p.weltzeit());
    }
    ++w.wacht_takte;
    ++z.rotation_takte;
    pruefung_ernten(p, false);
    if (w.wacht_takte % 10 == 0) {
        pruefung_anstossen(p);
        if (w.im_takt_abwarten) pruefung_ernten(p, true);
    }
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
