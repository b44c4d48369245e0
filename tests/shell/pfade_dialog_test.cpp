// The folder dialog, opened from the menu of the real window.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "fenster_hilfe.hpp"
#include "settings/pfade_dialog.hpp"

namespace orvendo::test {
namespace {

// Drives the folder dialog through its real widgets and checks what reaches the program state and
// the stored settings. A test stores a folder list, starts the window and opens the dialog. Clicks
// on the add button take their answers from `probe.ordner`, and messages are collected in
// `probe.meldungen`, so no test waits for a person. After OK or cancel a test must wait for the
// dialog to be gone before it checks the result or opens the dialog again, because the lookup goes
// by object name.
struct pfade_dialog_test : fenster_test {
    const QString s = QDir::separator();
    // Set by `oeffnen()` and owned by the dialog. They dangle once it has closed, so read the rows
    // before that and call `oeffnen()` again for a new dialog.
    QListWidget* lb_pfade = nullptr;
    QPushButton *input = nullptr, *pf_clear = nullptr, *ok = nullptr, *cancel = nullptr;

    // Returns while the dialog is still open, which lets the test go on clicking in it. A null
    // result means that no dialog was found; callers stop on it with ASSERT_TRUE, since the ASSERT
    // macros can't be used in a function that returns a value.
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
    // Polls while events are processed, so that the pending deletion can run.
    void schliessen_abwarten() {
        // The dialog deletes itself once closed.
        QTRY_VERIFY(haupt->findChild<QDialog*>(QStringLiteral("pfade")) == nullptr);
    }
};

TEST_F(pfade_dialog_test, hinzufuegen_doppelt_entfernen_und_ok) {
    gespeichert("eins" + s.toStdString() + ";zwei" + s.toStdString() + ";");
    starten();
    ASSERT_TRUE(oeffnen());
    EXPECT_EQ(zeilen(), (QStringList{"eins" + s, "zwei" + s}));
    EXPECT_FALSE(pf_clear->isEnabled());
    EXPECT_FALSE(finden<QTimer>("tmr2")->isActive());  // no refresh under the open dialog

    const QString neu = tmp.filePath(QStringLiteral("archiv"));
    // Queues one answer for the folder picker. Each click on the add button uses one up, and a
    // click with nothing queued counts as cancelled.
    probe.ordner.push_back(QDir::toNativeSeparators(neu));
    input->click();
    ASSERT_EQ(probe.anweisungen.size(), 1u);
    EXPECT_EQ(probe.anweisungen[0], QStringLiteral("Eingabepfad für Teletexttafeln (*.htt) wählen:"));
    // `value(2)` gives an empty string if the row is missing, so the check fails instead of
    // reading past the end. The row also shows that the dialog appends the separator.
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
    EXPECT_EQ(lb_pfade->count(), 4);

    // Remove "zwei", add it again: no message.
    lb_pfade->setCurrentRow(1);
    EXPECT_TRUE(pf_clear->isEnabled());
    pf_clear->click();
    EXPECT_FALSE(pf_clear->isEnabled());
    EXPECT_EQ(zeilen(), (QStringList{"eins" + s, QDir::toNativeSeparators(neu) + s, "EINS" + s}));
    // The folder comes back at the end, not in its old place, which is why "zwei" is last in the
    // expected list below.
    probe.ordner.push_back(QStringLiteral("zwei"));
    input->click();
    EXPECT_EQ(probe.meldungen.size(), 1u);

    // Any real entry number would do here: the old numbers mean nothing in a changed list, and OK
    // has to put both back to `kein_eintrag`.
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

TEST_F(pfade_dialog_test, ordner_mit_semikolon_wird_abgewiesen) {
    gespeichert("eins" + s.toStdString() + ";");
    starten();
    ASSERT_TRUE(oeffnen());
    // The semicolon separates the folders in the stored list, so "a;b" would be read back as two.
    // The names have it in the middle, at the start and at the end.
    for (const QString& name : {QStringLiteral("a;b"), QStringLiteral(";vorn"), QStringLiteral("hinten;")}) {
        SCOPED_TRACE(name.toStdString());
        // Emptied for each name, so that the count of one below belongs to this click.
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
    // Stored in the system scope but read back from the user scope below, so the value found there
    // was written by OK even though no row had changed.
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
    EXPECT_EQ(haupt->prog().archiv.pfadliste, "");
    // Qt treats a null and an empty string as equal, so this holds for an empty value as well as
    // for a missing one.
    EXPECT_EQ(gespeicherter_wert().toString(), QString());
    // At the next start the empty list is the working directory.
    EXPECT_EQ(settings::pfadliste_laden().pfadliste, ";");
}

TEST_F(pfade_dialog_test, abbrechen_laesst_alles_wie_es_war) {
    gespeichert("eins" + s.toStdString() + ";");
    starten();
    // Round 0 leaves by the button, round 1 by Escape. The count of 2 in the second round also
    // shows that "neu" from the first was dropped: one stored row plus the new one.
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg == 0 ? "cancel button" : "escape");
        QDialog* d = oeffnen();
        ASSERT_TRUE(d);
        probe.ordner.push_back(QStringLiteral("neu"));
        input->click();
        EXPECT_EQ(lb_pfade->count(), 2);
        if (weg == 0) cancel->click();
        else QTest::keyClick(d, Qt::Key_Escape);
        schliessen_abwarten();
        EXPECT_EQ(haupt->prog().archiv.pfadliste, "eins" + s.toStdString() + ";");
        EXPECT_EQ(gespeicherter_wert().toString(), QString::fromStdString("eins" + s.toStdString() + ";"));
        EXPECT_TRUE(finden<QTimer>("tmr2")->isActive());
    }
}

}  // namespace
}  // namespace orvendo::test
