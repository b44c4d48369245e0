// The key handler: the page list keeps the focus and every keypad button sends
// its key here. Pages are found only through tafel_eintrag.
#include "navigation/tasten.hpp"

#include <charconv>
#include <string>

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

}  // namespace

std::optional<modus> Liste_KeyDown(anzeige_zustand& z, eingabe_zustand& eingabe, oberflaeche& ui,
                                   const std::array<int, seiten_anzahl>& tafel_eintrag,
                                   std::string_view tafel_nummer, int& taste) {
    const int aktuell = seite_auf_schirm(tafel_nummer);
    z.unterseite_zaehler = 0;
    z.rotation_takte = 0;
    if (taste >= 0x60 && taste <= 0x69) taste -= 0x30;
    if (taste >= 0x30 && taste <= 0x39) return ziffer(z, eingabe.eingabe, ui, tafel_eintrag, taste - 0x30);
    if (taste == taste_plus) {
        int seite = aktuell;
        do {
            if (++seite > 0x8FF) seite = 0x100;
            z.aktueller_eintrag = eintrag_von(tafel_eintrag, seite);
        } while (z.aktueller_eintrag == kein_eintrag && seite != 0x8FF);
    } else if (taste == taste_minus) {
        int seite = aktuell;
        do {
            if (--seite < 0x100) seite = 0x8FF;
            z.aktueller_eintrag = eintrag_von(tafel_eintrag, seite);
        } while (z.aktueller_eintrag == kein_eintrag && seite != 0x100);
    } else if (taste >= taste_f1 && taste <= taste_f5) {
        const int links[] = {z.link_rot, z.link_gruen, z.link_gelb, z.link_blau, z.link_index};
        z.aktueller_eintrag = eintrag_von(tafel_eintrag, links[taste - taste_f1]);
    } else {
        return std::nullopt;  // left to the list control
    }
    return modus::neu_zeichnen;
}

}  // namespace orvendo::navigation
