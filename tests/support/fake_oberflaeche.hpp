#pragma once
// Recording fake of the user-interface interface: keeps the last state of every
// control and a log of the calls, reads like the window, and answers message
// boxes from a queue of preset answers.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/oberflaeche.hpp"

namespace orvendo::test {

struct listen_eintrag {
    std::string text;
    listen_bild bild;
    std::string tafel, datei;
};

struct gezeigte_meldung {
    std::string text, titel;
    symbol s;
    knoepfe k;
};

struct fake_oberflaeche final : oberflaeche {
    // Preset by the test.
    int auswahl_anzahl = 1;
    bool sichtbar = true;
    std::deque<antwort> antworten;  // answers for message boxes, in order; default ok / nein

    // Recorded.
    std::vector<std::string> protokoll;
    std::vector<listen_eintrag> liste;
    bool liste_ist_aktiv = true;
    int liste_fertig_aufrufe = 0;
    int liste_fokus_aufrufe = 0;
    std::string info;
    etikett lbl1;
    std::map<steuerelement, bool> knopf;
    std::map<steuerelement, std::string> tooltip;
    std::map<menue_punkt, bool> haken;
    std::map<menue_punkt, bool> grau;
    std::map<zeitgeber, bool> zeitgeber_an;
    int bild_gezeigt = 0;
    int neu_gezeichnet = 0;
    std::vector<gezeigte_meldung> meldungen;
    std::vector<std::string> gewartet;  // texts of the waits for a worker, in order
    // Runs on the window's side while a worker runs, before the wait for its end
    // (a test may cancel it here, or watch it at work).
    std::function<void(hintergrund_arbeit&)> beim_warten;

    int liste_auswahl_anzahl() override { return auswahl_anzahl; }
    void liste_leeren() override {
        liste.clear();
        protokoll.push_back("liste_leeren");
    }
    void liste_hinzufuegen(const std::string& text, listen_bild bild, const std::string& tafel,
                           const std::string& datei) override {
        liste.push_back({text, bild, tafel, datei});
    }
    void liste_fertig() override {
        ++liste_fertig_aufrufe;
        protokoll.push_back("liste_fertig");
    }
    void liste_aktiv(bool aktiv) override {
        liste_ist_aktiv = aktiv;
        protokoll.push_back(aktiv ? "liste_aktiv" : "liste_inaktiv");
    }
    void liste_fokus() override { ++liste_fokus_aufrufe; }
    void info_zeile(const std::string& text) override { info = text; }
    void lbl1_zeigen(const etikett& e) override { lbl1 = e; }
    void knopf_aktiv(steuerelement k, bool aktiv) override { knopf[k] = aktiv; }
    void knopf_tooltip(steuerelement k, const std::string& text) override { tooltip[k] = text; }
    void menue_haken(menue_punkt m, bool an) override { haken[m] = an; }
    void menue_grau(menue_punkt m, bool an) override { grau[m] = an; }
    void zeitgeber_aktiv(zeitgeber z, bool an) override {
        zeitgeber_an[z] = an;
        protokoll.push_back(std::string(z == zeitgeber::tmr1 ? "tmr1" : "tmr2") + (an ? " an" : " aus"));
    }
    void bild_zeigen() override { ++bild_gezeigt; }
    bool fenster_sichtbar() override { return sichtbar; }
    void fenster_neu_zeichnen() override { ++neu_gezeichnet; }
    antwort meldung(const std::string& text, const std::string& titel, symbol s, knoepfe k) override {
        meldungen.push_back({text, titel, s, k});
        if (!antworten.empty()) {
            const antwort a = antworten.front();
            antworten.pop_front();
            return a;
        }
        return k == knoepfe::ja_nein ? antwort::nein : antwort::ok;
    }
    void warten(const std::string& text, hintergrund_arbeit& arbeit) override {
        gewartet.push_back(text);
        if (beim_warten) beim_warten(arbeit);
        arbeit.fertig.wait(false);
    }
};

}  // namespace orvendo::test
