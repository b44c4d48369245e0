#pragma once
// The window's command line: orvendo [--ordner] [PFAD], with --help and --version as
// every program of Orvendo has them. Read before any window exists, so that help and
// version need no display.
#include <QString>
#include <QStringList>

namespace orvendo::shell {

struct fenster_aufruf {
    enum class art { starten, hilfe, version, ordner, fehler };
    art was = art::starten;
    QString pfad;      // PFAD made absolute, for starten; empty without one
    QString meldung;   // for fehler: what is wrong, one line
};

// arguments as QCoreApplication::arguments() gives them, the program first.
fenster_aufruf fenster_aufruf_lesen(const QStringList& argumente);

// Exit code of a start whose path names nothing, and the message that says so.
inline constexpr int pfad_fehlt_kode = 1;
QString pfad_fehlt_meldung(const QString& pfad);

// The text of --help, German like the window.
QString fenster_hilfe();
// The text of --version: "orvendo <version>", the version of the window's title.
QString fenster_version();
// The one line of a usage error, with the hint to --help.
QString fenster_aufruf_fehler(const QString& meldung);

}  // namespace orvendo::shell
