// Orvendo: a viewer for archives of stored teletext pages.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#ifdef _WIN32
#include <QMessageBox>
#endif

#include "common/uebersetzbar.hpp"
#include "common/version.hpp"
#include "settings/fassaden.hpp"
#include "settings/sprache.hpp"
#include "settings/update_einstellungen.hpp"
#include "shell/einzelinstanz.hpp"
#include "shell/fenster_aufruf.hpp"
#include "shell/haupt_fenster.hpp"

namespace {

using namespace orvendo::shell;

// Help, version, a usage error: said and done, without the window. A window program
// on Windows has no console to write to, so there it is a message box.
int auskunft_geben(int argc, char** argv, const QString& text, bool fehler) {
#ifdef _WIN32
    QApplication app(argc, argv);
    if (fehler)
        QMessageBox::warning(nullptr, QStringLiteral("Orvendo"), text.trimmed());
    else
        QMessageBox::information(nullptr, QStringLiteral("Orvendo"), text.trimmed());
#else
    (void)argc;
    (void)argv;
    std::fputs(text.toUtf8().constData(), fehler ? stderr : stdout);
#endif
    return fehler ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // orvendo [--ordner] [PATH]: a page file, a folder or a capture file to open in this
    // run. Read first with a plain application object, which needs no display.
    fenster_aufruf aufruf;
    QString ordner;
    {
        QCoreApplication kern(argc, argv);
        aufruf = fenster_aufruf_lesen(kern.arguments());
        ordner = QCoreApplication::applicationDirPath();
    }
    switch (aufruf.was) {
    case fenster_aufruf::art::hilfe: return auskunft_geben(argc, argv, fenster_hilfe(), false);
    case fenster_aufruf::art::version: return auskunft_geben(argc, argv, fenster_version(), false);
    case fenster_aufruf::art::fehler: return auskunft_geben(argc, argv, fenster_aufruf_fehler(aufruf.meldung), true);
    case fenster_aufruf::art::ordner:
        // Where this program takes its files from and keeps the user's: for the
        // install check and for anyone who wonders.
        std::printf("Schriften: %s\nDemo: %s\nIndex: %s\n", schriften_finden(ordner).string().c_str(),
                    demo_finden(ordner).string().c_str(), index_ordner_finden(ordner).string().c_str());
        return 0;
    case fenster_aufruf::art::starten: break;
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Orvendo"));
    app.setApplicationVersion(QString::fromStdString(std::string(orvendo::programm_version)));
    // Hidden in the notification area is not closed: only quitting ends the program.
    app.setQuitOnLastWindowClosed(false);
    // The interface is German unless English is chosen; Qt's own dialogs (the buttons of
    // message boxes, the folder picker) follow.
    orvendo::settings::sprache_einrichten(app, orvendo::settings::gewaehlte_sprache());

    const QString& oeffnen = aufruf.pfad;
    // A path that names nothing fails the start: a running window is given it all
    // the same and says so, a first start says so itself and opens no window.
    const bool fehlt = !oeffnen.isEmpty() && !QFileInfo::exists(oeffnen);
    einzelinstanz instanz(instanz_name());
    if (zweiten_start_abweisen(instanz, oeffnen)) return fehlt ? pfad_fehlt_kode : 0;
    if (fehlt) {
        orvendo::settings::meldung_zeigen(nullptr, pfad_fehlt_meldung(oeffnen).toStdString(), ORVENDO_TEXT("Achtung!"),
                                          orvendo::symbol::warnung, orvendo::knoepfe::ok);
        return pfad_fehlt_kode;
    }

    haupt_fenster haupt({index_ordner_finden(ordner), schriften_finden(ordner), {}, demo_finden(ordner), {}});
    haupt.update_pruefung = orvendo::settings::nach_updates_suchen;
    QObject::connect(&instanz, &einzelinstanz::geweckt, &haupt, &haupt_fenster::zeigen);
    QObject::connect(&instanz, &einzelinstanz::pfad_erhalten, &haupt, [&haupt](const QString& pfad) { haupt.oeffnen(pfad); });
    QObject::connect(&haupt, &haupt_fenster::beendet, &app, &QApplication::quit, Qt::QueuedConnection);
    haupt.starten();
    if (!oeffnen.isEmpty()) haupt.oeffnen(oeffnen);
    return app.exec();
}
