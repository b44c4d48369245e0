// The key handler: the page list keeps the focus and every keypad button sends
// its key here. Pages are found only through tafel_eintrag.
#include "navigation/tasten.hpp"

#include <charconv>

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

}  // namespace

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
        return;  // left to the list control
    }
    store::liste_mausklick(p, static_cast<int>(modus::neu_zeichnen));
}

void tmr1_Timer(programm& p) {
    if (p.anzeige.blink_aktiv) store::liste_mausklick(p, static_cast<int>(modus::blinken));
}

}  // namespace orvendo::navigation
