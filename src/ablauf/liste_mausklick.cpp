// The one operation that shows a page: the page file of the entry through the page
// decoder (store), composition (compose) and rendering (render), in that order.
#include "ablauf/liste_mausklick.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "compose/komposition.hpp"
#include "compose/zellmodell.hpp"
#include "render/seite_zeichnen.hpp"
#include "render/seitengrund.hpp"
#include "render/zeichenflaeche.hpp"
#include "store/bezeichnung.hpp"
#include "store/dateiname.hpp"
#include "store/datei_lesen.hpp"
#include "store/dateiquelle.hpp"
#include "store/dienstpakete.hpp"
#include "store/info_zeile.hpp"
#include "store/kopf.hpp"
#include "store/ordner_namen.hpp"
#include "store/top_zeile.hpp"

namespace orvendo::ablauf {

using namespace store;

namespace {

// The closing steps run on every way out of a call except the normal end of a
// mode-4 call: the reveal controls follow the page, the flash timer runs again.
class abschluss {
public:
    explicit abschluss(programm& p) : p_(p) {}
    abschluss(const abschluss&) = delete;
    abschluss& operator=(const abschluss&) = delete;
    void auslassen() { aktiv_ = false; }
    ~abschluss() {
        if (!aktiv_) return;
        const bool verdeckt = p_.anzeige.verdeckt_anzeiger != 0;
        p_.ui.knopf_aktiv(steuerelement::reveal, verdeckt);
        p_.ui.menue_grau(menue_punkt::verdecktes_anzeigen, !verdeckt);
        p_.ui.menue_haken(menue_punkt::verdecktes_anzeigen, !p_.anzeige.verdecken);
        p_.ui.zeitgeber_aktiv(zeitgeber::tmr1, true);
    }

private:
    programm& p_;
    bool aktiv_ = true;
};

bool eintrag_gueltig(const programm& p, int e) {
    return e >= 0 && e < static_cast<int>(p.archiv.eintrag_datei.size()) &&
           e < static_cast<int>(p.archiv.eintrag_tafel.size());
}

seitenwert::seiten_quellen quellen(programm& p) { return {p.caches, p.top}; }

// The page file read into the page value (emptied first, the TOP row built); the
// header, once read, decides whether the page-number label shows.
lese_stand lesen(programm& p, dateiquelle& datei, bool top_zeile = true) {
    if (datei.offen()) ++p.letzte_lesung.gelesene_dateien;
    const lese_stand stand = seitenwert::seite_einlesen(p.wert, datei, p.anzeige, quellen(p), top_zeile);
    if (stand.kopf) {
        p.anzeige.lbl1.sichtbar = !p.seite.kopf.kopf_unterdrueckt;
        p.ui.lbl1_zeigen(p.anzeige.lbl1);
    }
    return stand;
}

lese_stand lesen(programm& p, const std::string& pfad) {
    dateiquelle datei(pfad.empty() ? std::filesystem::path() : pfad_aus_text(pfad), saetze_hoechstens * satz_laenge);
    return lesen(p, datei, false);
}

// The page drawn from the page value, and shown.
void zeichnen(programm& p, bool voll) {
    seitenwert::seite_malen(p.bild, p.lauf, p.wert, p.anzeige, quellen(p), voll);
    p.ui.bild_zeigen();
}

// A file written this shortly before it was read may have been written again in
// the same tick of the file system's clock, after the read, and still look the
// same; the coarsest clocks (FAT) tick in two seconds.
constexpr auto noch_frisch = std::chrono::seconds(2);

void letzte_lesung_merken(programm& p, int eintrag, const std::string& pfad, const datei_kennung& datei,
                          std::chrono::system_clock::time_point lese_beginn) {
    auto& l = p.letzte_lesung;
    const auto& a = p.anzeige;
    l.gueltig = std::max(datei.geaendert, datei.status_geaendert) + noch_frisch < lese_beginn;
    l.eintrag = eintrag;
    l.pfad = pfad;
    l.datei = datei;
    l.ttx_level = a.ttx_level;
    l.steuerzeichen = a.steuerzeichen;
    l.verdecken = a.verdecken;
    l.kopf_hintergrund = p.zellen.kopf_hintergrund;
}

// Whether a flash redraw now would read and compose what the page store and the cell
// model already hold: the same entry at the same level and view, the subpage file
// the rotation counters name is the one read last and unchanged on disk, and the
// entry's own file is still there (without it a display ends early).
bool wie_zuletzt_gelesen(const programm& p) {
    const auto& a = p.anzeige;
    const auto& l = p.letzte_lesung;
    const int eintrag = a.aktueller_eintrag != kein_eintrag ? a.aktueller_eintrag : a.gewaehlter_eintrag;
    if (!l.gueltig || eintrag != l.eintrag || eintrag != a.dekodierter_eintrag || !eintrag_gueltig(p, eintrag) ||
        a.ttx_level != l.ttx_level || a.steuerzeichen != l.steuerzeichen || a.verdecken != l.verdecken)
        return false;
    const std::string& eigene = p.archiv.eintrag_datei[static_cast<std::size_t>(eintrag)];
    const std::string pfad = unterseiten_name(eigene, a.unterseite_zaehler, a.rotation_intervall);
    if (pfad.empty() || pfad != l.pfad || pfad != a.angezeigte_datei) return false;
    const auto datei = regulaere_datei_kennung(pfad_aus_text(pfad));
    if (!datei || *datei != l.datei) return false;
    return pfad == eigene || regulaere_datei_zeit(pfad_aus_text(eigene)).has_value();
}

// The flash redraw over what wie_zuletzt_gelesen vouches for: the steps of one that
// change state besides the page store and the cell model, in their order, without
// reading, decoding and composing.
void blinken_wie_zuletzt(programm& p) {
    auto& a = p.anzeige;
    a.verdeckt_anzeiger = 0;  // the draw finds the concealed text again
    if (p.ui.liste_auswahl_anzahl() == 0) a.angezeigter_eintrag = kein_eintrag;
    a.aktueller_eintrag = p.letzte_lesung.eintrag;
    if (!a.blink_aktiv) a.blink_phase = 2;
    a.blink_phase = a.blink_phase >= 5 ? 0 : a.blink_phase + 1;
    // What reading the header does for the page-number label.
    a.lbl1.sichtbar = !p.seite.kopf.kopf_unterdrueckt;
    p.ui.lbl1_zeigen(a.lbl1);
    p.zellen.kopf_hintergrund = p.letzte_lesung.kopf_hintergrund;
    zeichnen(p, false);
}

}  // namespace

bool seite_dekodieren(programm& p, const std::string& pfad) {
    p.letzte_lesung.gueltig = false;
    seitenwert::seite_vorbereiten(p.wert, p.anzeige);
    p.seite.art = seiten_art{};
    const bool gelesen = static_cast<bool>(lesen(p, pfad));
    seitenwert::zeichensatz_festlegen(p.wert, p.anzeige, quellen(p));
    seitenwert::seite_komponieren(p.wert, p.anzeige, quellen(p), false);
    return gelesen;
}

void liste_mausklick(programm& p, const modus m) {
    auto& a = p.anzeige;
    auto& ui = p.ui;
    // The flash timer must not start a second call while this one runs.
    ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    abschluss schluss(p);

    if (a.erster_aufruf) {
        a.erster_aufruf = false;
        a.g2_familie = "Latin";
    }
    // A flash redraw of the page the last display read and composed needs neither again.
    if (m == modus::blinken && wie_zuletzt_gelesen(p)) {
        blinken_wie_zuletzt(p);
        return;
    }
    p.letzte_lesung.gueltig = false;
    seitenwert::seite_vorbereiten(p.wert, a);
    const int auswahl = ui.liste_auswahl_anzahl();
    if (auswahl == 0 && m != modus::vorladen) a.angezeigter_eintrag = kein_eintrag;

    // No entry asked for: the one last chosen in the list, else nothing to show.
    if (a.aktueller_eintrag == kein_eintrag) a.aktueller_eintrag = a.gewaehlter_eintrag;
    if (a.aktueller_eintrag == kein_eintrag) return;
    const int eintrag = a.aktueller_eintrag;
    if (!a.blink_aktiv) a.blink_phase = 2;

    // Modes 0-2 show a page anew; 0 and 1 need the one selected list entry.
    const bool voll = m == modus::stufe || m == modus::klick || m == modus::neu_zeichnen;
    if (voll) {
        a.angezeigter_eintrag = eintrag;
        a.blink_aktiv = false;
        if (auswahl != 1 && m != modus::neu_zeichnen) return;
        const std::string tafel =
            eintrag_gueltig(p, eintrag) ? p.archiv.eintrag_tafel[static_cast<std::size_t>(eintrag)] : "";
        a.info_zeile = store::info_tafel + tafel.substr(0, 3);
        ui.info_zeile(a.info_zeile);
        a.dekodierter_eintrag = kein_eintrag;
    }
    p.seite.art = seiten_art{};

    const std::string eigene = eintrag_gueltig(p, eintrag) ? p.archiv.eintrag_datei[static_cast<std::size_t>(eintrag)] : "";

    // The subpage file: mode 2 searches, mode 1 takes the entry's own file, the
    // others build the name from the rotation counters. The search looks through
    // the names the last scan found in the entry's folder; only where the scan
    // knows no such folder, or its file has gone since, it reads the folder.
    const bool suchen = m == modus::neu_zeichnen;
    such_ergebnis gefunden{a.unterseite_zaehler, a.rotation_intervall, ""};
    const auto bekannt = suchen ? p.archiv.ordner_dateien.find(ordner_teil(eigene)) : p.archiv.ordner_dateien.end();
    bool namen_fragen = suchen && bekannt == p.archiv.ordner_dateien.end();
    if (suchen && !namen_fragen)
        gefunden = unterseite_unter_namen(eigene, a.unterseite_zaehler, bekannt->second);
    else if (m == modus::klick)
        gefunden.pfad = eigene;
    else if (!suchen)
        gefunden.pfad = unterseiten_name(eigene, a.unterseite_zaehler, a.rotation_intervall);

    // One look at the file system per display where the file read is the entry's
    // own: the open tells that it exists and when it was written.
    auto oeffnen = [](const std::string& pfad) {
        return std::make_unique<dateiquelle>(pfad.empty() ? std::filesystem::path() : pfad_aus_text(pfad),
                                             saetze_hoechstens * satz_laenge);
    };
    const auto lese_beginn = p.weltzeit();
    std::unique_ptr<dateiquelle> datei;
    if (!namen_fragen) datei = oeffnen(gefunden.pfad);
    std::optional<std::chrono::system_clock::time_point> eigene_zeit;
    if (datei && datei->offen() && gefunden.pfad == eigene)
        eigene_zeit = datei->geaendert();
    else if (!eigene.empty())
        eigene_zeit = regulaere_datei_zeit(pfad_aus_text(eigene));
    if (!eigene_zeit) {
        if (m == modus::vorladen) a.aktueller_eintrag = kein_eintrag;
        return;
    }
    if (suchen && !namen_fragen && !datei->offen() && gefunden.intervall <= 99) namen_fragen = true;
    if (namen_fragen) {
        // The page's files are found in one reading of the folder, not name by name.
        ordner_aktualisieren(p.unterseiten_ordner, eigene);
        gefunden = unterseite_im_ordner(p.unterseiten_ordner, eigene, a.unterseite_zaehler);
        datei = oeffnen(gefunden.pfad);
    }

    a.blink_phase = a.blink_phase >= 5 ? 0 : a.blink_phase + 1;
    if (suchen) {
        a.unterseite_zaehler = gefunden.unterseite;
        a.rotation_intervall = gefunden.intervall;
    } else if (m == modus::klick) {
        a.rotation_intervall = intervall_aus_name(eigene);
    }

    const int level = std::clamp(a.ttx_level, level_10, level_35);
    const lese_stand gelesen = lesen(p, *datei);
    const datei_kennung kennung = datei->kennung();
    datei.reset();  // closed before composition and drawing
    if (gelesen.kopf && m == modus::klick) {
        a.unterseite_zaehler = unterseite_nummer(p.seite.kopf);
        a.rotation_takte = 0;
    }
    if (!gelesen) {
        // The failure rule: the next rotation step tries the next subpage.
        if (m == modus::neu_zeichnen) ++a.unterseite_zaehler;
        if (m == modus::vorladen) a.aktueller_eintrag = kein_eintrag;
        return;
    }
    if (m != modus::vorladen) {
        a.angezeigte_datei = gefunden.pfad;
        a.gezeigte_unterseite = unterseite_nummer(p.seite.kopf);
    }

    // A new entry on screen: erase the page canvas when the page asks for it.
    if (m != modus::vorladen && eintrag != a.dekodierter_eintrag) {
        a.dekodierter_eintrag = eintrag;
        const int zeilenfarbe = p.caches.magazine[static_cast<std::size_t>(p.seite.kopf.magazin)].magazin_zeilenfarbe;
        render::seite_loeschen(p.bild, a.palette, level, zeilenfarbe, p.seite.kopf.loeschen);
    }

    seitenwert::zeichensatz_festlegen(p.wert, a, quellen(p));
    if (voll) {
        a.unterseite_zaehler = unterseite_nummer(p.seite.kopf);
        a.info_zeile += info_zeile_rest(p.seite, p.wert.zeichensatz, level, p.wert.magazin_g0, ortszeit(*eigene_zeit));
        ui.info_zeile(a.info_zeile);
    }

    // Composition and drawing; the refresh pre-pass stops before them.
    seitenwert::seite_komponieren(p.wert, a, quellen(p), m != modus::vorladen);
    if (m == modus::vorladen) {
        schluss.auslassen();
        return;
    }
    letzte_lesung_merken(p, eintrag, gefunden.pfad, kennung, lese_beginn);
    if (voll) render::panels_zeichnen(p.bild, p.zellen, p.seite, a.palette);
    if (m == modus::klick || (m == modus::neu_zeichnen && !meldung_zeigt(a.lbl1))) {
        if (render::kopfzeile_zeichnen(p.bild, p.zeichen_ebene, p.seite, p.zellen.kopf_hintergrund, render::darstellung_von(a),
                                       p.archiv.tafel_unterseiten, p.uhr, a.lbl1))
            ui.lbl1_zeigen(a.lbl1);
        a.lbl1.text = " " + p.seite.kopf.tafel_nummer;
        ui.lbl1_zeigen(a.lbl1);
    }
    zeichnen(p, voll);
}

}  // namespace orvendo::ablauf
