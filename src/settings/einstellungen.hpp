#pragma once
// The stored settings of Orvendo. Every key lives in the one table below, and this
// file and its .cpp are the only place that touches QSettings. In native format the
// key Software\Orvendo\<schluessel> with its value <wert> is a registry value on
// Windows and an entry of <organisation>/<schluessel>.conf elsewhere.
#include <QSettings>
#include <QString>
#include <optional>
#include <string>

namespace orvendo::settings {

struct einstellung {
    const char* schluessel;  // key below Software\<organisation>
    const char* wert;        // value name
};

// The table of every setting.
inline constexpr einstellung pfade_htt{"Pfade", "HTT"};                // the folder list
inline constexpr einstellung schriften_ordner{"Schriften", "Ordner"};  // fonts folder if not beside the program
inline constexpr einstellung update_version_ort{"Update", "Version"};    // where the newest version text is
inline constexpr einstellung update_programm_ort{"Update", "Programm"};  // the new program file; its signed manifest + ".manifest", + ".manifest.sig"
inline constexpr einstellung update_schluessel{"Update", "Schluessel"};  // public key of the signatures, hexadecimal
inline constexpr einstellung suche_groesse{"Ansicht", "Suchfenster"};      // size of the search window, "BxH"
inline constexpr einstellung verlauf_groesse{"Ansicht", "Verlaufsfenster"};  // size of the history window, "BxH"

// "Orvendo" in normal use; tests choose their own so that they never meet the user's settings.
void organisation_setzen(const QString& organisation);
QString organisation();

struct gelesen {
    std::optional<QString> wert;  // empty when the value is not stored
    bool fehler = false;          // the store could not be read, or the value is no text
};

gelesen lesen(const einstellung& e, QSettings::Scope bereich);
// The user's value, else the machine-wide one; nothing when neither can be read.
std::optional<QString> wert_lesen(const einstellung& e);
// Writing always goes to the user's own settings; false when the store refused it.
bool schreiben(const einstellung& e, const QString& wert);

// The folder list as read at start-up: the user's value, else the machine-wide one,
// else the default folder RivuvidData beside the working directory. Always ends with ";".
struct pfadliste_gelesen {
    std::string pfadliste;
    bool lesefehler = false;  // the caller shows the failed-read message
};
pfadliste_gelesen pfadliste_laden();
std::string pfadliste_vorgabe();  // "RivuvidData" + separator + ";"

}  // namespace orvendo::settings
