// The update check from the menu: its locations and key come from the settings, with
// built-in defaults, and the menu item runs the check with them.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <thread>

#include "fenster_hilfe.hpp"
#include "settings/update_einstellungen.hpp"
#include "update/installation.hpp"

namespace orvendo::test {
namespace {

using update_menue = fenster_test;

// An empty optional removes the key, while an optional holding an empty QString stores an empty
// value. The two give different results when read: a removed user value lets the machine-wide one
// or the default through, a stored empty one hides both.
void update_wert(const char* name, const std::optional<QString>& wert, QSettings::Scope bereich) {
    QSettings s(QSettings::NativeFormat, bereich, test_organisation(), QStringLiteral("Update"));
    if (wert)
        s.setValue(QString::fromLatin1(name), *wert);
    else
        s.remove(QString::fromLatin1(name));
    s.sync();
}

TEST_F(update_menue, orte_aus_benutzer_system_oder_vorgabe) {
    struct fall {
        const char* name;
        std::optional<QString> benutzer, system;
        std::string version_ort;
    };
    const std::string vorgabe(update::standard_version_ort);
    const fall faelle[] = {
        {"nothing stored: the built-in service", {}, {}, vorgabe},
        {"user value", QStringLiteral("/srv/version.txt"), {}, "/srv/version.txt"},
        {"machine-wide value only", {}, QStringLiteral("https://firma.example/v.txt"), "https://firma.example/v.txt"},
        {"user value wins", QStringLiteral("/a.txt"), QStringLiteral("/b.txt"), "/a.txt"},
        {"stored empty: not set", QString(), QStringLiteral("/b.txt"), ""},
        {"spaces and line ends trimmed", QStringLiteral("  http://x.example/v.txt\n"), {}, "http://x.example/v.txt"},
    };
    // Both scopes are written or removed in each round, so no row sees the values of the one
    // before: "machine-wide value only" would otherwise still find the user value
    // "/srv/version.txt".
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        update_wert("Version", f.benutzer, QSettings::UserScope);
        update_wert("Version", f.system, QSettings::SystemScope);
        EXPECT_EQ(settings::update_einstellungen_laden().version_ort, f.version_ort);
    }

    update_wert("Programm", QStringLiteral("/srv/orvendo"), QSettings::UserScope);
    const update::update_einstellungen e = settings::update_einstellungen_laden();
    EXPECT_EQ(e.programm_ort, "/srv/orvendo");
    EXPECT_EQ(e.schluessel, update::standard_schluessel);
    EXPECT_EQ(e.programm_datei, update::programm_datei_ermitteln());
    // Two empty paths would also pass the comparison above, so the path is checked for content as
    // well.
    EXPECT_FALSE(e.programm_datei.empty());
}

TEST_F(update_menue, menuepunkt_prueft_mit_den_gespeicherten_orten) {
    const QString version = tmp.filePath(QStringLiteral("version.txt"));
    QFile f(version);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1.44.1029\r\n");
    // Closing flushes QFile's buffer; the check opens the file by its path and must find the whole
    // line.
    f.close();
    update_wert("Version", version, QSettings::UserScope);
    shell::haupt_fenster& h = starten();
    h.update_pruefung = settings::nach_updates_suchen;
    QAction* suchen = h.findChild<QAction*>(QStringLiteral("menue_16"));
    ASSERT_NE(suchen, nullptr);
    EXPECT_EQ(suchen->text().remove(QLatin1Char('&')), QStringLiteral("nach Updates suchen"));
    // Messages shown during the start may already be in the list, so the test counts from here.
    const std::size_t vorher = probe.meldungen.size();

    suchen->trigger();
    ASSERT_EQ(probe.meldungen.size(), vorher + 1);
    EXPECT_EQ(probe.meldungen.back().text, "Ihr Orvendo ist auf dem neuesten Stand.");
    EXPECT_EQ(probe.meldungen.back().titel, "Glückwunsch...");

    // Stored empty, not removed: removal would bring back a machine-wide or built-in address. The
    // window stays open, so the new message also shows that the location is read at each trigger,
    // not once at the start.
    update_wert("Version", QString(), QSettings::UserScope);
    suchen->trigger();
    ASSERT_EQ(probe.meldungen.size(), vorher + 2);
    EXPECT_EQ(probe.meldungen.back().text,
              "Der Update-Dienst konnte nicht erreicht werden (keine Adresse eingestellt).\r"
              "Bitte versuchen Sie es später noch einmal.");
    EXPECT_EQ(probe.meldungen.back().titel, "Fehler...");
    EXPECT_EQ(probe.meldungen.back().s, symbol::warnung);
}

// The progress dialog while the update works in the background: it appears, the
// window keeps handling events, and "Abbrechen" reaches the worker, which the
// dialog then waits for.
TEST(update_fortschritt, AbbrechenImDialogErreichtDieArbeit) {
    hintergrund_arbeit arbeit;
    arbeit.erwartet = 1000;
    arbeit.erhalten = 250;
    // Plays the download: it waits for the cancel flag for 4000 steps of at least 5 ms, about 20
    // s, then reports the end. The flag is set before the notification so that a woken waiter
    // finds it true.
    std::thread arbeiter([&] {
        // bounded: should the dialog never come, the test ends and fails below
        for (int i = 0; i < 4000 && !arbeit.abbrechen; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        arbeit.fertig = true;
        arbeit.fertig.notify_all();
    });
    bool gesehen = false;
    int wert = -1;
    QTimer suchen;
    // warten_zeigen blocks this function, so the dialog is examined from a timer that fires in the
    // event loop running meanwhile. The lambda runs on this same thread, so gesehen and wert need
    // no lock.
    QObject::connect(&suchen, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(w);
            if (!dialog || !dialog->isVisible() || gesehen) continue;
            gesehen = true;
            // Read before the click, because cancelling normally resets a QProgressDialog and its
            // value.
            wert = dialog->value();
            EXPECT_EQ(dialog->labelText(), QStringLiteral("Das Update wird heruntergeladen ..."));
            EXPECT_TRUE(dialog->isModal());
            dialog->findChild<QPushButton*>()->click();
        }
    });
    suchen.start(20);

    settings::warten_zeigen(nullptr, "Das Update wird heruntergeladen ...", arbeit);

    suchen.stop();
    // The worker holds a reference to arbeit and must end before that goes out of scope;
    // destroying an unjoined std::thread would also terminate the program.
    arbeiter.join();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(wert, 250);  // of 1000
    // The worker also finishes when its time runs out; only this flag shows that the click reached
    // it.
    EXPECT_TRUE(arbeit.abbrechen);
}

}  // namespace
}  // namespace orvendo::test
