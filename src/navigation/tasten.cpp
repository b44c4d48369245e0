// The key handler: the page list keeps the focus and every keypad button sends
// its key here. Pages are found only through tafel_eintrag.
#include "navigation/tasten.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "store/dateiname.hpp"

namespace orvendo::navigation {

namespace {

constexpr int taste_plus = 0x6B, taste_minus = 0x6D;
constexpr int taste_f1 = 0x70, taste_f5 = 0x74;

int eintrag_von(const std::array<int, seiten_anzahl>& tafel_eintrag, int seite) {
    if (seite < 0 || seite >= seiten_anzahl) return kein_eintrag;
    return tafel_eintrag[static_cast<std::size_t>(seite)];
}

int seite_auf_schirm(std::string_view t) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, 16);
    (void)ende;
    if (fehler != std::errc() || wert < 0 || wert >= seiten_anzahl) return 0;
    return wert;
}

std::optional<modus> ziffer(anzeige_zustand& z, std::string& e, oberflaeche& ui,
                            const std::array<int, seiten_anzahl>& tafel_eintrag, int ziffer) {
    z.lbl1.breite = etikett_breite;
    z.lbl1.vordergrund = z.palette[7];
    if (e.size() < 2) {
        // the first digit is the magazine, 1..8
        if (e.empty() && ziffer == 0) ziffer = 1;
        if (e.empty() && ziffer == 9) ziffer = 8;
        e.push_back(static_cast<char>('0' + ziffer));
        z.lbl1.text = " " + e + std::string(3 - e.size(), '-');
        ui.lbl1_zeigen(z.lbl1);
        return std::nullopt;
    }
    e.push_back(static_cast<char>('0' + ziffer));
    z.lbl1.text = " " + e;
    ui.lbl1_zeigen(z.lbl1);
    // the digits typed are the page's hexadecimal digits
    const int seite = (e[0] - '0') * 256 + (e[1] - '0') * 16 + (e[2] - '0');
    e.clear();
    z.aktueller_eintrag = eintrag_von(tafel_eintrag, seite);
    if (z.aktueller_eintrag == kein_eintrag) {
        z.lbl1.breite = etikett_meldung_breite;
        z.lbl1.text = " Tafel existiert nicht!";
        // The message's three ticks count from now, also when a digit cut short an
        // earlier one before its time was up.
        z.meldung_takte = 0;
        ui.lbl1_zeigen(z.lbl1);
        return std::nullopt;
    }
    return modus::neu_zeichnen;
}

// lbl1 shows the digits typed so far, each missing one as a dash.
void eingabe_zeigen(anzeige_zustand& z, const std::string& e, oberflaeche& ui, std::string_view tafel_nummer) {
    z.lbl1.text = e.empty() ? " " + std::string(tafel_nummer) : " " + e + std::string(3 - e.size(), '-');
    ui.lbl1_zeigen(z.lbl1);
}

int hoechste_unterseite(const tasten_tafeln& t) {
    const int seite = seite_auf_schirm(t.tafel_nummer);
    if (seite <= 0) return 0;
    // The archive counts subpages in hexadecimal digits read as decimal: 0x12 is 12.
    const int sub = t.tafel_unterseiten[static_cast<std::size_t>(seite)];
    return (sub >> 4) * 10 + (sub & 0x0F);
}

}  // namespace

void eingabe_abbrechen(anzeige_zustand& a, eingabe_zustand& e, oberflaeche& ui, std::string_view tafel_nummer) {
    if (e.eingabe.empty()) return;
    e.eingabe.clear();
    // The page-not-found message is left to run out by itself.
    if (!meldung_zeigt(a.lbl1)) eingabe_zeigen(a, e.eingabe, ui, tafel_nummer);
}

void unterseite_halten_umschalten(anzeige_zustand& a) {
    a.unterseite_halten = !a.unterseite_halten;
    a.rotation_takte = 0;
}

std::optional<modus> unterseite_schritt(anzeige_zustand& z, eingabe_zustand& e, oberflaeche& ui,
                                        const tasten_tafeln& t, store::ordner_namen& ordner, const std::string& datei,
                                        int richtung) {
    eingabe_abbrechen(z, e, ui, t.tafel_nummer);
    const int eintrag = z.angezeigter_eintrag;
    if (eintrag < 0 || eintrag >= eintraege_max || datei.empty()) return std::nullopt;
    const int hoechste = std::max(hoechste_unterseite(t), 1);
    const int jetzt = z.unterseite_zaehler;
    // A subpage exists when the display's search started at it finds it: some dwell
    // number 0..99 makes the name of a file in the folder.
    store::ordner_aktualisieren(ordner, datei);
    auto vorhanden = [&](int u) {
        const auto r = store::unterseite_im_ordner(ordner, datei, u);
        return r.intervall <= 99 && r.unterseite == u;
    };
    // The next existing subpage in that direction, round the ends, at most once round.
    int ziel = -1;
    for (int schritt = 1; schritt <= hoechste + 1 && ziel < 0; ++schritt) {
        int u = jetzt + richtung * schritt;
        u = ((u % (hoechste + 1)) + hoechste + 1) % (hoechste + 1);
        if (u != jetzt && vorhanden(u)) ziel = u;
    }
    if (ziel < 0) return std::nullopt;
    z.aktueller_eintrag = eintrag;
    z.unterseite_zaehler = ziel;
    z.rotation_takte = 0;
    return modus::neu_zeichnen;
}

std::string unterseiten_anzeige(const anzeige_zustand& a, const tasten_tafeln& t) {
    const int hoechste = hoechste_unterseite(t);
    if (hoechste <= 1 || a.angezeigter_eintrag == kein_eintrag) return "";
    return std::to_string(a.gezeigte_unterseite) + "/" + std::to_string(hoechste);
}

std::optional<modus> Liste_KeyDown(anzeige_zustand& z, eingabe_zustand& eingabe, oberflaeche& ui, const tasten_tafeln& t,
                                   int& taste) {
    const int aktuell = seite_auf_schirm(t.tafel_nummer);
    z.unterseite_zaehler = 0;
    z.rotation_takte = 0;
    if (taste >= 0x60 && taste <= 0x69) taste -= 0x30;
    if (taste >= 0x30 && taste <= 0x39) return ziffer(z, eingabe.eingabe, ui, t.tafel_eintrag, taste - 0x30);
    if (taste == taste_zurueck && !eingabe.eingabe.empty()) {
        eingabe.eingabe.pop_back();
        if (!meldung_zeigt(z.lbl1)) eingabe_zeigen(z, eingabe.eingabe, ui, t.tafel_nummer);
        return std::nullopt;
    }
    if (taste == taste_escape) {
        eingabe_abbrechen(z, eingabe, ui, t.tafel_nummer);
        return std::nullopt;
    }
    if (taste == taste_plus) {
        int seite = aktuell;
        do {
            if (++seite > 0x8FF) seite = 0x100;
            z.aktueller_eintrag = eintrag_von(t.tafel_eintrag, seite);
        } while (z.aktueller_eintrag == kein_eintrag && seite != 0x8FF);
    } else if (taste == taste_minus) {
        int seite = aktuell;
        do {
            if (--seite < 0x100) seite = 0x8FF;
            z.aktueller_eintrag = eintrag_von(t.tafel_eintrag, seite);
        } while (z.aktueller_eintrag == kein_eintrag && seite != 0x100);
    } else if (taste >= taste_f1 && taste <= taste_f5) {
        const int links[] = {z.link_rot, z.link_gruen, z.link_gelb, z.link_blau, z.link_index};
        z.aktueller_eintrag = eintrag_von(t.tafel_eintrag, links[taste - taste_f1]);
    } else {
        return std::nullopt;  // left to the list control; a started entry waits for its digits
    }
    // Another page comes on screen: digits typed before belong to no number now.
    eingabe_abbrechen(z, eingabe, ui, t.tafel_nummer);
    return modus::neu_zeichnen;
}

}  // namespace orvendo::navigation
