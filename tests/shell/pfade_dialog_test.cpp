// The folder dialog, opened from the menu of the real window.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "fenster_hilfe.hpp"
#include "settings/pfade_dialog.hpp"

namespace orvendo::test {
namespace {

// Drives the folder dialog through the real main window: each test stores a path list, starts the
// window, opens the dialog by its menu action and clicks its buttons. The pointers belong to the
// dialog opened last, so oeffnen() comes before zeilen() or a click, and again once that dialog
// has closed. Folders for the picker and answers to questions are queued in probe before the click
// that uses them; the messages shown are read back from probe.meldungen. Outcomes are checked in
// the list rows, in the running program's pfadliste and in the stored setting.
struct pfade_dialog_test : fenster_test {
    // Every listed folder ends in the platform's separator, so a picked "EINS" is expected as
    // "EINS/" where that is a slash.
    const QString s = QDir::separator();
    QListWidget* lb_pfade = nullptr;
    QPushButton *input = nullptr, *pf_clear = nullptr, *ok = nullptr, *cancel = nullptr;

    // Needs starten() first. The trigger returns while the dialog is still open, which lets a test
    // go on clicking in it. Checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value; callers assert on the returned pointer instead.
    QDialog* oeffnen() {
        haupt->findChild<QAction*>(QStringLiteral("menue_4"))->trigger();
        auto* d = haupt->findChild<QDialog*>(QStringLiteral("pfade"));
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        lb_pfade = d->findChild<QListWidget*>(QStringLiteral("lb_pfade"));
        input = d->findChild<QPushButton*>(QStringLiteral("input"));
        pf_clear = d->findChild<QPushButton*>(QStringLiteral("pf_clear"));
        ok = d->findChild<QPushButton*>(QStringLiteral("pfade_ok"));
        cancel = d->findChild<QPushButton*>(QStringLiteral("pfade_cancel"));
        EXPECT_TRUE(lb_pfade && input && pf_clear && ok && cancel);
        return d;
    }
    QStringList zeilen() const {
        QStringList z;
        for (int i = 0; i < lb_pfade->count(); ++i) z << lb_pfade->item(i)->text();
        return z;
    }
    // Waits with the event loop running, since a deferred deletion needs it. Afterwards the list
    // and button pointers are stale until the next oeffnen().
    void schliessen_abwarten() {
        // The dialog deletes itself once closed.
        QTRY_VERIFY(haupt->findChild<QDialog*>(QStringLiteral("pfade")) == nullptr);
    }
};

TEST_F(pfade_dialog_test, hinzufuegen_doppelt_entfernen_und_ok) {
    // Each entry is closed by a semicolon, so the last one starts no third, empty row.
    gespeichert("eins" + s.toStdString() + ";zwei" + s.toStdString() + ";");
    starten();
    ASSERT_TRUE(oeffnen());
    EXPECT_EQ(zeilen(), (QStringList{"eins" + s, "zwei" + s}));
    EXPECT_FALSE(pf_clear->isEnabled());
    EXPECT_FALSE(finden<QTimer>("tmr2")->isActive());  // no refresh under the open dialog

    const QString neu = tmp.filePath(QStringLiteral("archiv"));
    // The click runs the picker and adds the row before it returns, so the folder must be queued
    // first and the result can be checked at once.
    probe.ordner.push_back(QDir::toNativeSeparators(neu));
    input->click();
    ASSERT_EQ(probe.anweisungen.size(), 1u);
    EXPECT_EQ(probe.anweisungen[0], QStringLiteral("Eingabepfad für Teletexttafeln (*.htt) wählen:"));
    // value(2) gives an empty string when there is no third row, so a failed add shows up as a
    // mismatch and not as an index error.
    EXPECT_EQ(zeilen().value(2), QDir::toNativeSeparators(neu) + s);

    // The same folder again is refused; in other letter case it is another folder.
    probe.ordner.push_back(QDir::toNativeSeparators(neu));
    input->click();
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, settings::doppelt_meldung);
    EXPECT_EQ(probe.meldungen[0].titel, "Achtung!");
    EXPECT_EQ(probe.meldungen[0].s, symbol::warnung);
    EXPECT_EQ(lb_pfade->count(), 3);
    probe.ordner.push_back(QStringLiteral("EINS"));
    input->click();
    EXPECT_EQ(lb_pfade->count(), 4);
    EXPECT_EQ(probe.meldungen.size(), 1u);

    // The picker cancelled: nothing changes.
    input->click();
    // The three queued folders are used up by now, so this click got none from the picker.
    EXPECT_EQ(lb_pfade->count(), 4);

    // Remove "zwei", add it again: no message.
    lb_pfade->setCurrentRow(1);
    EXPECT_TRUE(pf_clear->isEnabled());
    pf_clear->click();
    // Removing the row leaves nothing selected, so the button goes off although three rows remain.
    EXPECT_FALSE(pf_clear->isEnabled());
    EXPECT_EQ(zeilen(), (QStringList{"eins" + s, QDir::toNativeSeparators(neu) + s, "EINS" + s}));
    probe.ordner.push_back(QStringLiteral("zwei"));
    input->click();
    // Still only the message from the refused duplicate: once removed, "zwei" counts as new and
    // goes to the end of the list.
    EXPECT_EQ(probe.meldungen.size(), 1u);

    // Both start from a real entry, so that the reset to kein_eintrag after OK can be seen.
    haupt->prog().anzeige.dekodierter_eintrag = 3;
    haupt->prog().anzeige.aktueller_eintrag = 3;
    ok->click();
    schliessen_abwarten();
    const std::string erwartet = "eins" + s.toStdString() + ";" + QDir::toNativeSeparators(neu).toStdString() +
                                 s.toStdString() + ";EINS" + s.toStdString() + ";zwei" + s.toStdString() + ";";
    EXPECT_EQ(haupt->prog().archiv.pfadliste, erwartet);
    EXPECT_EQ(gespeicherter_wert().toString(), QString::fromStdString(erwartet));
    EXPECT_EQ(haupt->prog().anzeige.dekodierter_eintrag, kein_eintrag);
    EXPECT_EQ(haupt->prog().anzeige.aktueller_eintrag, kein_eintrag);
    EXPECT_TRUE(finden<QTimer>("tmr2")->isActive());
}

// An archive root holds no page files itself, its service and day folders do: the
// dialog offers those, all at once, and says how many page files they hold.
TEST_F(pfade_dialog_test, ein_archivordner_bietet_seine_unterordner_an) {
    const QDir wurzel(tmp.filePath(QStringLiteral("wurzel")));
    const QString ard = wurzel.filePath(QStringLiteral("ard/1997-03-17")), zdf = wurzel.filePath(QStringLiteral("zdf/1997-03-18"));
    // mkpath() also creates the missing parents, so wurzel, ard and zdf come into being here too.
    for (const QString& o : {ard, zdf, wurzel.filePath(QStringLiteral("leer"))}) QDir().mkpath(o);
    auto tafel = [](const QString& ordner, int nummer) {
        bauer::kopf k;
        k.seitennummer = nummer;
        bauer::datei_schreiben(als_pfad(ordner) / bauer::dateiname(nummer, 0, 0), bauer::seitendatei(k));
    };
    tafel(ard, 0x100);
    tafel(ard, 0x101);
    tafel(zdf, 0x100);
    // A file that is no page: it must neither raise the count nor put the ard folder itself on the
    // list.
    QFile notiz(wurzel.filePath(QStringLiteral("ard/notiz.txt")));
    ASSERT_TRUE(notiz.open(QIODevice::WriteOnly));
    notiz.close();

    const auto fund = settings::unterordner_mit_tafeln(wurzel.path());
    // Only folders that hold page files themselves are found: two files in the ard day folder and
    // one in the zdf one make 3, while "leer" and the folders in between stay out.
    EXPECT_EQ(fund.ordner, (QStringList{QDir::toNativeSeparators(ard), QDir::toNativeSeparators(zdf)}));
    EXPECT_EQ(fund.dateien, 3);
    EXPECT_TRUE(settings::unterordner_mit_tafeln(ard).ordner.isEmpty()) << "its own files are no subfolder's";

    gespeichert("");
    starten();
    const struct {
        const char* name;
        QString gewaehlt;
        antwort antwort_;
        QStringList zeilen;
        bool gefragt;
    } faelle[] = {
        {"yes: the subfolders", wurzel.path(), antwort::ja, {QDir::toNativeSeparators(ard) + s, QDir::toNativeSeparators(zdf) + s}, true},
        {"no: the folder itself", wurzel.path(), antwort::nein, {QDir::toNativeSeparators(wurzel.path()) + s}, true},
        {"a folder with page files: no question", ard, antwort::ja, {QDir::toNativeSeparators(ard) + s}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(oeffnen());
        while (lb_pfade->count() > 0) delete lb_pfade->takeItem(0);
        probe.meldungen.clear();
        // Queued in every case, even where no question is expected; that case drops it again
        // below, or it would answer a later question.
        probe.antworten.push_back(f.antwort_);
        probe.ordner.push_back(QDir::toNativeSeparators(f.gewaehlt));
        input->click();
        EXPECT_EQ(zeilen(), f.zeilen);
        if (f.gefragt) {
            ASSERT_EQ(probe.meldungen.size(), 1u);
            EXPECT_EQ(probe.meldungen[0].titel, "Frage");
            const QString text = QString::fromStdString(probe.meldungen[0].text);
            EXPECT_TRUE(text.contains(QStringLiteral("2 Unterordner")) && text.contains(QStringLiteral("3 Tafeldateien")))
                << text.toStdString();
        } else {
            EXPECT_TRUE(probe.meldungen.empty());
            probe.antworten.clear();
        }
        // Cancelling keeps the added rows out of the program's list, so one case does not feed the
        // next.
        cancel->click();
        schliessen_abwarten();
    }
}

// The order of the list is the order of the scan: lines move up and down; several
// folders dropped at once are added, those already listed left out.
TEST_F(pfade_dialog_test, ordner_verschieben_und_mehrere_auf_einmal) {
    gespeichert("a" + s.toStdString() + ";b" + s.toStdString() + ";c" + s.toStdString() + ";");
    starten();
    auto* d = oeffnen();
    ASSERT_TRUE(d);
    auto* hoch = d->findChild<QPushButton*>(QStringLiteral("pf_hoch"));
    auto* runter = d->findChild<QPushButton*>(QStringLiteral("pf_runter"));
    ASSERT_TRUE(hoch && runter);
    EXPECT_FALSE(hoch->isEnabled());
    lb_pfade->setCurrentRow(2);
    EXPECT_TRUE(hoch->isEnabled());
    EXPECT_FALSE(runter->isEnabled()) << "the last line goes no lower";
    // The selection moves with the line, so two clicks take "c" from row 2 to row 0: a b c, a c b,
    // c a b.
    hoch->click();
    hoch->click();
    EXPECT_EQ(zeilen(), (QStringList{"c" + s, "a" + s, "b" + s}));
    EXPECT_FALSE(hoch->isEnabled()) << "the first line goes no higher";
    runter->click();
    EXPECT_EQ(zeilen(), (QStringList{"a" + s, "c" + s, "b" + s}));

    const QString x = tmp.filePath(QStringLiteral("x")), y = tmp.filePath(QStringLiteral("y"));
    QDir().mkpath(x);
    QDir().mkpath(y);
    // The drag and drop events only point to this data, so it has to outlive both.
    QMimeData daten;
    // x is in the drop twice: three URLs, but two new rows, in the order of their first
    // appearance.
    daten.setUrls({QUrl::fromLocalFile(x), QUrl::fromLocalFile(y), QUrl::fromLocalFile(x)});
    QDragEnterEvent hinein(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &hinein);
    // In a real drag Qt delivers the drop only where the drag was accepted, so this is checked on
    // its own.
    EXPECT_TRUE(hinein.isAccepted());
    QDropEvent fallen(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &fallen);
    EXPECT_EQ(zeilen(), (QStringList{"a" + s, "c" + s, "b" + s, QDir::toNativeSeparators(x) + s, QDir::toNativeSeparators(y) + s}));
    EXPECT_TRUE(probe.meldungen.empty()) << "no message for each folder dropped twice";

    ok->click();
    schliessen_abwarten();
    EXPECT_EQ(haupt->prog().archiv.pfadliste,
              "a" + s.toStdString() + ";c" + s.toStdString() + ";b" + s.toStdString() + ";" +
                  QDir::toNativeSeparators(x).toStdString() + s.toStdString() + ";" + QDir::toNativeSeparators(y).toStdString() +
                  s.toStdString() + ";");
}

TEST_F(pfade_dialog_test, ordner_mit_semikolon_wird_abgewiesen) {
    gespeichert("eins" + s.toStdString() + ";");
    starten();
    ASSERT_TRUE(oeffnen());
    // The semicolon separates the entries of the stored list, so "a;b" would come back as two
    // folders. It is tried in the middle, at the front and at the end of a name.
    for (const QString& name : {QStringLiteral("a;b"), QStringLiteral(";vorn"), QStringLiteral("hinten;")}) {
        SCOPED_TRACE(name.toStdString());
        probe.meldungen.clear();
        probe.ordner.push_back(tmp.filePath(name));
        input->click();
        ASSERT_EQ(probe.meldungen.size(), 1u);
        EXPECT_EQ(probe.meldungen[0].text,
                  "Der gewählte Pfad enthält ein Semikolon (;)!\rOrdner mit diesem Zeichen im Namen können nicht "
                  "hinzugefügt werden.");
        EXPECT_EQ(probe.meldungen[0].titel, "Achtung!");
        EXPECT_EQ(probe.meldungen[0].s, symbol::warnung);
        EXPECT_EQ(zeilen(), (QStringList{"eins" + s}));
    }
    ok->click();
    schliessen_abwarten();
    EXPECT_EQ(haupt->prog().archiv.pfadliste, "eins" + s.toStdString() + ";");
}

TEST_F(pfade_dialog_test, ok_ohne_aenderung_speichert_und_baut_nicht_neu) {
    seite(0x100);
    // Stored for the system scope but read back from the user scope below: OK writes the list for
    // the user even when nothing was changed.
    gespeichert(archiv_liste(), QSettings::SystemScope);
    starten();
    // Pretend the archive was rebuilt: a refresh would reset the rotation counter.
    haupt->prog().anzeige.unterseite_zaehler = 5;
    ASSERT_TRUE(oeffnen());
    ok->click();
    schliessen_abwarten();
    EXPECT_EQ(gespeicherter_wert(QSettings::UserScope).toString(), QString::fromStdString(archiv_liste()));
    EXPECT_EQ(haupt->prog().anzeige.unterseite_zaehler, 5);
}

TEST_F(pfade_dialog_test, alle_entfernt_ergibt_eine_leere_liste) {
    gespeichert("eins" + s.toStdString() + ";");
    starten();
    ASSERT_TRUE(oeffnen());
    lb_pfade->setCurrentRow(0);
    pf_clear->click();
    ok->click();
    schliessen_abwarten();
    // The running program holds an empty string here, not the ";" that loading makes of it.
    EXPECT_EQ(haupt->prog().archiv.pfadliste, "");
    EXPECT_EQ(gespeicherter_wert().toString(), QString());
    // At the next start the empty list is the working directory.
    EXPECT_EQ(settings::pfadliste_laden().pfadliste, ";");
}

TEST_F(pfade_dialog_test, abbrechen_laesst_alles_wie_es_war) {
    gespeichert("eins" + s.toStdString() + ";");
    starten();
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg == 0 ? "cancel button" : "escape");
        QDialog* d = oeffnen();
        ASSERT_TRUE(d);
        // One added row gives both ways out something to discard.
        probe.ordner.push_back(QStringLiteral("neu"));
        input->click();
        EXPECT_EQ(lb_pfade->count(), 2);
        if (weg == 0) cancel->click();
        else QTest::keyClick(d, Qt::Key_Escape);
        // The old dialog must be gone before the next round, because oeffnen() looks it up by name
        // and could find it again.
        schliessen_abwarten();
        EXPECT_EQ(haupt->prog().archiv.pfadliste, "eins" + s.toStdString() + ";");
        EXPECT_EQ(gespeicherter_wert().toString(), QString::fromStdString("eins" + s.toStdString() + ";"));
        // The refresh stops while the dialog is open and has to run again after cancelling as well
        // as after OK.
        EXPECT_TRUE(finden<QTimer>("tmr2")->isActive());
    }
}

}  // namespace
}  // namespace orvendo::test
