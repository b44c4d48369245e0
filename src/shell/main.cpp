// Orvendo: a viewer for archives of stored teletext pages.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "common/version.hpp"
#include "settings/update_einstellungen.hpp"
#include "shell/einzelinstanz.hpp"
#include "shell/haupt_fenster.hpp"

int main(int argc, char** argv) {
    using namespace orvendo::shell;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Orvendo"));
    app.setApplicationVersion(QString::fromStdString(std::string(orvendo::programm_version)));
    // Hidden in the notification area is not closed: only quitting ends the program.
    app.setQuitOnLastWindowClosed(false);
    // The interface is German: so are the buttons of message boxes and the folder picker.
    QTranslator qt_texte;
    if (qt_texte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_texte);

    // orvendo [PATH]: a page file, a folder or a capture file to open in this run.
    QString oeffnen;
    const QStringList argumente = app.arguments();
    for (int i = 1; i < argumente.size(); ++i)
        if (!argumente[i].startsWith(QLatin1Char('-'))) {
            oeffnen = QFileInfo(argumente[i]).absoluteFilePath();
            break;
        }

    const QString ordner = QCoreApplication::applicationDirPath();
    if (app.arguments().contains(QStringLiteral("--ordner"))) {
        // Where this program takes its files from and keeps the user's: for the
        // install check and for anyone who wonders.
        std::printf("Schriften: %s\nDemo: %s\nIndex: %s\n", schriften_finden(ordner).string().c_str(),
                    demo_finden(ordner).string().c_str(), index_ordner_finden(ordner).string().c_str());
        return 0;
    }

    einzelinstanz instanz(instanz_name());
    if (zweiten_start_abweisen(instanz, oeffnen)) return 0;

    haupt_fenster haupt({index_ordner_finden(ordner), schriften_finden(ordner), {}, demo_finden(ordner), {}});
    haupt.update_pruefung = orvendo::settings::nach_updates_suchen;
    QObject::connect(&instanz, &einzelinstanz::geweckt, &haupt, &haupt_fenster::zeigen);
    QObject::connect(&instanz, &einzelinstanz::pfad_erhalten, &haupt, [&haupt](const QString& pfad) { haupt.oeffnen(pfad); });
    QObject::connect(&haupt, &haupt_fenster::beendet, &app, &QApplication::quit, Qt::QueuedConnection);
    haupt.starten();
    if (!oeffnen.isEmpty()) haupt.oeffnen(oeffnen);
    return app.exec();
}
