#pragma once
// The one interface between the core and the window. The Qt shell implements it;
// tests use the recording fake in tests/support. The core never asks the window
// for anything but the page list selection and whether the window is shown.
#include <atomic>
#include <cstdint>
#include <string>

#include "common/typen.hpp"

namespace orvendo {

// Controls named as in the window design.
enum class steuerelement {
    Liste, lbl1, frSettings,
    k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
    kred, kgreen, kyellow, kblue, kindex, kback, kfore,
    reveal, ksteuerz, klevel, aktualisieren,
};

// Menu items that carry check marks or are greyed.
enum class menue_punkt {
    verdecktes_anzeigen,     // "Verdecktes anzeigen"
    steuerzeichen_anzeigen,  // "Steuerzeichen anzeigen"
    level_10, level_15, level_25, level_35,
    transparenz_schwarz,     // "Transparenz schwarz zeigen"
};

enum class zeitgeber { tmr1, tmr2 };  // flash timer, watch timer

enum class symbol { stopp, warnung, frage, information };
enum class knoepfe { ok, ja_nein };
enum class antwort { ok, ja, nein };

enum class listen_bild { lop = 1, hex = 2 };  // small icons of the page list

// Widths of the page-number label: the page number, or the page-not-found message
// " Tafel existiert nicht!" stretched over the header row.
inline constexpr int etikett_breite = 32, etikett_meldung_breite = 320;

// State of the page-number label lbl1 over the header row.
struct etikett {
    std::string text;
    int breite = etikett_breite;
    int links = 0;          // x in framebuffer pixels
    farbe vordergrund = rgb(255, 255, 255);
    farbe hintergrund = 0;
    bool sichtbar = true;
};

// While the label shows the page-not-found message, the header row keeps it.
constexpr bool meldung_zeigt(const etikett& e) { return e.breite >= etikett_meldung_breite; }

// A step that runs on a worker thread while the window waits for it (the update's
// downloads): the worker counts what it received and says when it is done, the
// window may ask it to stop.
struct hintergrund_arbeit {
    std::atomic<bool> abbrechen{false};     // set by the window: the user cancelled
    std::atomic<std::int64_t> erhalten{0};  // bytes received so far
    std::atomic<std::int64_t> erwartet{0};  // bytes announced, 0 when not known
    std::atomic<bool> fertig{false};        // set (and notified) by the worker at its end
};

struct oberflaeche {
    virtual ~oberflaeche() = default;

    // Page list Liste.
    virtual int liste_auswahl_anzahl() = 0;  // selected entries: 0 or 1
    virtual void liste_leeren() = 0;
    virtual void liste_hinzufuegen(const std::string& text, listen_bild bild,
                                   const std::string& tafel, const std::string& datei) = 0;
    virtual void liste_fertig() = 0;         // apply display order, fit columns, header disabled
    virtual void liste_aktiv(bool aktiv) = 0;
    virtual void liste_fokus() = 0;

    // Caption of frSettings: the page information line.
    virtual void info_zeile(const std::string& text) = 0;

    // lbl1: the whole label state after every change.
    virtual void lbl1_zeigen(const etikett& e) = 0;

    // Buttons and menu items.
    virtual void knopf_aktiv(steuerelement knopf, bool aktiv) = 0;
    virtual void knopf_tooltip(steuerelement knopf, const std::string& text) = 0;
    virtual void menue_haken(menue_punkt punkt, bool haken) = 0;
    virtual void menue_grau(menue_punkt punkt, bool grau) = 0;

    // Timers.
    virtual void zeitgeber_aktiv(zeitgeber z, bool aktiv) = 0;

    // The framebuffer changed: show it.
    virtual void bild_zeigen() = 0;

    // Main window.
    virtual bool fenster_sichtbar() = 0;
    virtual void fenster_neu_zeichnen() = 0;

    // Message box; returns the button pressed.
    virtual antwort meldung(const std::string& text, const std::string& titel, symbol s,
                            knoepfe k) = 0;

    // Waits until `arbeit` is done while the window stays responsive, showing `text`,
    // the progress and a way to cancel that sets `arbeit.abbrechen`. Returns only once
    // the worker has set `fertig`. Without a window this just waits.
    virtual void warten(const std::string& text, hintergrund_arbeit& arbeit) {
        static_cast<void>(text);
        arbeit.fertig.wait(false);
    }
};

}  // namespace orvendo
