#pragma once
// A window that is never shown, for the command-line tools: it answers every
// message box with OK and keeps only what the page-number label shows.
#include "common/oberflaeche.hpp"

namespace orvendo {

struct stille_oberflaeche final : oberflaeche {
    etikett lbl1;
    int liste_auswahl_anzahl() override { return 1; }
    void liste_leeren() override {}
    void liste_hinzufuegen(const std::string&, listen_bild, const std::string&, const std::string&) override {}
    void liste_fertig() override {}
    void liste_aktiv(bool) override {}
    void liste_fokus() override {}
    void info_zeile(const std::string&) override {}
    void lbl1_zeigen(const etikett& e) override { lbl1 = e; }
    void knopf_aktiv(steuerelement, bool) override {}
    void knopf_tooltip(steuerelement, const std::string&) override {}
    void menue_haken(menue_punkt, bool) override {}
    void menue_grau(menue_punkt, bool) override {}
    void zeitgeber_aktiv(zeitgeber, bool) override {}
    void bild_zeigen() override {}
    bool fenster_sichtbar() override { return false; }
    void fenster_neu_zeichnen() override {}
    antwort meldung(const std::string&, const std::string&, symbol, knoepfe) override { return antwort::ok; }
};

}  // namespace orvendo
