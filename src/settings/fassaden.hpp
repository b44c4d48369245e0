#pragma once
// Message boxes and the folder picker go through these two functions, so that a test
// can preset the answers and read back what would have been shown.
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/oberflaeche.hpp"

class QWidget;

namespace orvendo::settings {

antwort meldung_zeigen(QWidget* eltern, const std::string& text, const std::string& titel, symbol s,
                       knoepfe k);

// A worker runs (the update's downloads): a progress dialog with "Abbrechen" that
// sets arbeit.abbrechen, shown when the work takes more than a moment; the window
// keeps drawing meanwhile. Returns once the worker has set fertig.
void warten_zeigen(QWidget* eltern, const std::string& text, hintergrund_arbeit& arbeit);

// The system's folder picker; nothing when the user cancels.
std::optional<QString> ordner_waehlen(QWidget* eltern, const QString& anweisung);

// Test seam: while a probe is set, no dialog opens. Message boxes take the next preset
// answer (ok, or nein for Yes/No boxes, when none is left); the picker takes the next
// preset folder (cancelled when none is left).
struct fassaden_probe {
    struct meldung {
        std::string text, titel;
        symbol s;
        knoepfe k;
    };
    std::deque<antwort> antworten;
    std::deque<std::optional<QString>> ordner;
    std::vector<meldung> meldungen;
    std::vector<QString> anweisungen;  // instruction texts the picker was opened with
    // Runs while a message box would be on screen, for what other events do meanwhile.
    std::function<void()> waehrend_meldung;
    std::vector<std::string> gewartet;  // texts of the progress dialogs
    // Runs while the progress dialog would be on screen, before the wait for the worker.
    std::function<void(hintergrund_arbeit&)> beim_warten;
};
void probe_setzen(fassaden_probe* probe);  // nullptr: real dialogs again

}  // namespace orvendo::settings
