// The key handler: the page list keeps the focus and every keypad button sends
// its key here. Pages are found only through tafel_eintrag.
#include "navigation/tasten.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "store/dateiname.hpp"
#include "store/datei_lesen.hpp"
#include "store/liste_mausklick.hpp"

namespace orvendo::navigation {

namespace {

constexpr int taste_plus = 0x6B, taste_minus = 0x6D;
constexpr int taste_f1 = 0x70, taste_f5 = 0x74;

int eintrag_von(const programm& p, int seite) {
    if (seite < 0 || seite >= seiten_anzahl) return kein_eintrag;
    return p.archiv.tafel_eintrag[static_cast<std::size_t>(seite)];
}

int seite_auf_schirm(const programm& p) {
    const std::string& t = p.seite.kopf.tafel_nummer;
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, 16);
    (void)ende;
    if (fehler != std::errc() || wert < 0 || wert >= seiten_anzahl) return 0;
    return wert;
}

void ziffer(programm& p, int ziffer) {
    auto& e = p.eingabe.eingabe;
    auto& z = p.anzeige;
    z.lbl1.breite = 32;
    z.lbl1.vordergrund = z.palette[7];
    if (e.size() < 2) {
        // the first digit is the magazine, 1..8
        if (e.empty() && ziffer == 0) ziffer = 1;
        if (e.empty() && ziffer == 9) ziffer = 8;
        e.push_back(static_cast<char>('0' + ziffer));
        z.lbl1.text = " " + e + std::string(3 - e.size(), '-');
        p.ui.lbl1_zeigen(z.lbl1);
        return;
    }
    e.push_back(static_cast<char>('0' + ziffer));
    z.lbl1.text = " " + e;
    p.ui.lbl1_zeigen(z.lbl1);
    // the digits typed are the page's hexadecimal digits
    const int seite = (e[0] - '0') * 256 + (e[1] - '0') * 16 + (e[2] - '0');
    e.clear();
    z.aktueller_eintrag = eintrag_von(p, seite);
    if (z.aktueller_eintrag == kein_eintrag) {
        z.lbl1.breite = 320;
        z.lbl1.text = " Tafel existiert nicht!";
        // The message's three ticks count from now, also when a digit cut short an
        // earlier one before its time was up.
        p.wache.meldung_takte = 0;
        p.ui.lbl1_zeigen(z.lbl1);
        return;
    }
    store::liste_mausklick(p, static_cast<int>(modus::neu_zeichnen));
}

// lbl1 shows the digits typed so far, each missing one as a dash.
void eingabe_zeigen(programm& p) {
    auto& e = p.eingabe.eingabe;
    auto& z = p.anzeige;
    z.lbl1.text = e.empty() ? " " + p.seite.kopf.tafel_nummer : " " + e + std::string(3 - e.size(), '-');
    p.ui.lbl1_zeigen(z.lbl1);
}

int hoechste_unterseite(const programm& p) {
    const int seite = seite_auf_schirm(p);
    if (seite <= 0) return 0;
    // The archive counts subpages in hexadecimal digits read as decimal: 0x12 is 12.
    const int sub = p.archiv.tafel_unterseiten[static_cast<std::size_t>(seite)];
    return (sub >> 4) * 10 + (sub & 0x0F);
}

}  // namespace

void eingabe_abbrechen(programm& p) {
    if (p.eingabe.eingabe.empty()) return;
    p.eingabe.eingabe.clear();
    // The page-not-found message is left to run out by itself.
    if (p.anzeige.lbl1.breite != 320) eingabe_zeigen(p);
}

void unterseite_halten_umschalten(programm& p) {
    p.anzeige.unterseite_halten = !p.anzeige.unterseite_halten;
    p.anzeige.rotation_takte = 0;
}

void unterseite_schritt(programm& p, int richtung) {
    auto& z = p.anzeige;
    eingabe_abbrechen(p);
    const int eintrag = z.angezeigter_eintrag;
    if (eintrag < 0 || eintrag >= eintraege_max) return;
    const std::string& datei = p.archiv.eintrag_datei[static_cast<std::size_t>(eintrag)];
    const int hoechste = std::max(hoechste_unterseite(p), 1);
    const int jetzt = z.unterseite_zaehler;
    auto vorhanden = [&](int u) {
        const auto r = store::unterseite_suchen(datei, u, p.archiv.ordner_dateien);
        return r.intervall <= 99 && r.unterseite == u;
    };
    // The next existing subpage in that direction, round the ends, at most once round.
    int ziel = -1;
    for (int schritt = 1; schritt <= hoechste + 1 && ziel < 0; ++schritt) {
        int u = jetzt + richtung * schritt;
        u = ((u % (hoechste + 1)) + hoechste + 1) % (hoechste + 1);
        if (u != jetzt && vorhanden(u)) ziel = u;
    }
    if (ziel < 0) return;
    z.aktueller_eintrag = eintrag;
    z.unterseite_zaehler = ziel;
    z.rotation_takte = 0;
    store::liste_mausklick(p, static_cast<int>(modus::neu_zeichnen));
}

std::string unterseiten_anzeige(const programm& p) {
    const int hoechste = hoechste_unterseite(p);
    if (hoechste <= 1 || p.anzeige.angezeigter_eintrag == kein_eintrag) return "";
    return std::to_string(p.anzeige.unterseite_zaehler) + "/" + std::to_string(hoechste);
}

void Liste_KeyDown(programm& p, int& taste, int) {
    auto& z = p.anzeige;
    const int aktuell = seite_auf_schirm(p);
    z.unterseite_zaehler = 0;
    z.rotation_takte = 0;
    if (taste >= 0x60 && taste <= 0x69) taste -= 0x30;
    if (taste >= 0x30 && taste <= 0x39) {
        ziffer(p, taste - 0x30);
        return;
    }
    if (taste == taste_zurueck && !p.eingabe.eingabe.empty()) {
        p.eingabe.eingabe.pop_back();
        if (z.lbl1.breite != 320) eingabe_zeigen(p);
        return;
    }
    if (taste == taste_escape) {
        eingabe_abbrechen(p);
        return;
    }
    if (taste == taste_plus) {
        int seite = aktuell;
        do {
            if (++seite > 0x8FF) seite = 0x100;
            z.aktueller_eintrag = eintrag_von(p, seite);
        } while (z.aktueller_eintrag == kein_eintrag && seite != 0x8FF);
    } else if (taste == taste_minus) {
        int seite = aktuell;
        do {
            if (--seite < 0x100) seite = 0x8FF;
            z.aktueller_eintrag = eintrag_von(p, seite);
        } while (z.aktueller_eintrag == kein_eintrag && seite != 0x100);
    } else if (taste >= taste_f1 && taste <= taste_f5) {
        const int links[] = {z.link_rot, z.link_gruen, z.link_gelb, z.link_blau, z.link_index};
        z.aktueller_eintrag = eintrag_von(p, links[taste - taste_f1]);
    } else {
        return;  // left to the list control; a started entry waits for its digits
    }
    // Another page comes on screen: digits typed before belong to no number now.
    eingabe_abbrechen(p);
    store::liste_mausklick(p, static_cast<int>(modus::neu_zeichnen));
}

void tmr1_Timer(programm& p) {
    if (p.anzeige.blink_aktiv) store::liste_mausklick(p, static_cast<int>(modus::blinken));
}

}  // namespace orvendo::navigation
