/*
 * Turns the argument list into one fenster_aufruf value and builds the texts for help, version and
 * errors. The parsing neither prints nor ends the program: its whole result is the kind in was,
 * with pfad or meldung filled where that kind needs it. The other functions return finished
 * strings, and no state is shared between them.
 */
#include "fenster_aufruf.hpp"

#include <QCommandLineParser>
#include <QFileInfo>

#include "common/uebersetzbar.hpp"
#include "common/version.hpp"
#include "settings/sprache.hpp"

namespace orvendo::shell {

fenster_aufruf fenster_aufruf_lesen(const QStringList& argumente) {
    QCommandLineParser leser;
    // -abc is one option "abc", not three, as for the tools.
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption ordner(QStringLiteral("ordner"));
    leser.addOptions({hilfe, version, ordner});
    // Declaring PFAD only describes it to the parser; parse() accepts any number of positional
    // arguments, so the count is checked further down.
    leser.addPositionalArgument(QStringLiteral("PFAD"), QString());
    fenster_aufruf a;
    // parse() reports a failure by its return value, where process() would print the error and end
    // the program itself.
    if (!leser.parse(argumente)) {
        // The only options are flags: what fails is an unknown one (or a value given to a flag).
        a.was = fenster_aufruf::art::fehler;
        a.meldung = QStringLiteral("Aufruf fehlerhaft: ") + leser.errorText();
        // The unknown option as it was typed, with its dashes.
        const QStringList unbekannt = leser.unknownOptionNames();
        // Starts at 1 to skip the program name and stops at "--", after which everything is a
        // path. "--foo=3" is reduced to "foo", found among the unknown names and reported as
        // "--foo". When nothing matches, as for "--version=1", the parser's own error text stays.
        for (qsizetype i = 1; i < argumente.size() && argumente[i] != QLatin1String("--"); ++i) {
            QString name = argumente[i];
            while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
            name = name.section(QLatin1Char('='), 0, 0);
            if (argumente[i].startsWith(QLatin1Char('-')) && unbekannt.contains(name)) {
                a.meldung = QStringLiteral("unbekannte Option ") + argumente[i].section(QLatin1Char('='), 0, 0);
                break;
            }
        }
        return a;
    }
    // The order decides when several things are given: help wins over version, and both win over a
    // surplus argument. With --ordner a single path is accepted but not kept in pfad.
    if (leser.isSet(hilfe)) {
        a.was = fenster_aufruf::art::hilfe;
    } else if (leser.isSet(version)) {
        a.was = fenster_aufruf::art::version;
    } else if (leser.positionalArguments().size() > 1) {
        a.was = fenster_aufruf::art::fehler;
        a.meldung = QStringLiteral("überzähliges Argument ") + leser.positionalArguments()[1];
    } else if (leser.isSet(ordner)) {
        a.was = fenster_aufruf::art::ordner;
    } else if (!leser.positionalArguments().isEmpty()) {
        // Made absolute against this process's working folder; whether the path exists is not
        // checked here.
        a.pfad = QFileInfo(leser.positionalArguments().front()).absoluteFilePath();
    }
    return a;
}

QString fenster_hilfe() {
    return QStringLiteral(
        "Aufruf: orvendo [OPTIONEN] [PFAD]\n"
        "Zeigt die Videotext-Tafeln der gewählten Ordner, wie ein Fernseher sie zeigt.\n"
        "\n"
        "Argumente:\n"
        "  PFAD        eine Seitendatei (.htt; ihr Ordner wird für diesen Lauf gelistet),\n"
        "              ein Ordner oder eine Aufnahme (t42, TS, TTI: über den Import in den\n"
        "              Datenordner des Benutzers eingelesen). Läuft das Programm schon,\n"
        "              geht der Pfad an sein Fenster.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help  diese Hilfe zeigen und enden\n"
        "  --version   die Version zeigen und enden\n"
        "  --ordner    zeigen, wo das Programm Schriften, Demo-Archiv und Index findet,\n"
        "              und enden\n"
        "\n"
        "Rückgabewerte: 0 beendet; 1 den PFAD gibt es nicht (ein laufendes Fenster\n"
        "sagt es); 2 Aufruf fehlerhaft.\n");
}

QString fenster_version() {
    return QStringLiteral("orvendo ") + QString::fromUtf8(programm_version) + QLatin1Char('\n');
}

QString fenster_aufruf_fehler(const QString& meldung) {
    return QStringLiteral("orvendo: ") + meldung + QStringLiteral(" (orvendo --help zeigt den Aufruf)\n");
}

QString pfad_fehlt_meldung(const QString& pfad) {
    // The path is appended after the translation, so the text looked up stays constant.
    return settings::uebersetzt(ORVENDO_TEXT("Das gibt es nicht:\n")) + pfad;
}

}  // namespace orvendo::shell
