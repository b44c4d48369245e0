// The main window itself: its controls and menus after start-up, what the core's
// calls do to them, hiding and quitting, the Info box and the failed-read message.
#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <functional>

#include "fenster_hilfe.hpp"
#include "settings/pfade_dialog.hpp"
#include "settings/mnemoniken.hpp"
#ifdef ORVENDO_KATALOG
#include "shell/suche_fenster.hpp"
#include "shell/verlauf_fenster.hpp"
#endif
#include <QAbstractButton>
#include <QStatusBar>
#include <set>
#include "shell/seitenflaeche.hpp"
#include "shell/tray_wache.hpp"
#include "ablauf/liste_mausklick.hpp"

namespace orvendo::test {
namespace {

using haupt_fenster_test = fenster_test;

// Menu entries are found by object name, so the tests do not depend on their text or place. The
// result is null if there is no such entry.
QAction* aktion(QWidget* w, const QString& name) { return w->findChild<QAction*>(name); }

TEST_F(haupt_fenster_test, start_baut_das_fenster_wie_entworfen) {
    gespeichert(archiv_liste());
    shell::haupt_fenster& h = starten();
    EXPECT_EQ(h.objectName(), QStringLiteral("haupt"));
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Orvendo"));
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.prog().archiv.pfadliste, archiv_liste());
    EXPECT_TRUE(probe.meldungen.empty());

    for (const char* name : {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "kred", "kgreen", "kyellow",
                             "kblue", "kindex", "kback", "kfore", "reveal", "ksteuerz", "klevel", "aktualisieren"}) {
        SCOPED_TRACE(name);
        QPushButton* k = finden<QPushButton>(name);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->focusPolicy(), Qt::NoFocus);  // the keyboard stays with the list
    }
    EXPECT_NE(finden<QGroupBox>("frSettings"), nullptr);
    EXPECT_NE(finden<QLabel>("lbl1"), nullptr);
    EXPECT_EQ(finden<QPushButton>("klevel")->toolTip(), QStringLiteral("zu Teletext-Level 1.0 wechseln"));
    EXPECT_NE(finden<QPushButton>("kred")->styleSheet().indexOf(QStringLiteral("#e00000")), -1);

    QTimer* tmr1 = finden<QTimer>("tmr1");
    QTimer* tmr2 = finden<QTimer>("tmr2");
    EXPECT_EQ(tmr1->interval(), 166);
    EXPECT_EQ(tmr2->interval(), 1000);

    auto* liste = finden<QTreeWidget>("Liste");
    ASSERT_EQ(liste->columnCount(), 3);
    EXPECT_EQ(liste->headerItem()->text(0), QStringLiteral("  "));
    EXPECT_EQ(liste->headerItem()->text(1), QStringLiteral("Tafel"));
    EXPECT_EQ(liste->headerItem()->text(2), QStringLiteral("Dateiname"));
    EXPECT_EQ(liste->selectionBehavior(), QAbstractItemView::SelectRows);

    // The menu bar of the table, with the level submenu in the third place of "Ansicht";
    // the window's own menu "Tafel" and the catalogue's menu, where it is built, before
    // the help menu; the window's view options after the table's. Menu texts are
    // compared without their mnemonic marks.
    auto ohne_marke = [](QString t) { return t.remove(QLatin1Char('&')); };
    auto titel = h.menuBar()->actions();
#ifdef ORVENDO_KATALOG
    ASSERT_EQ(titel.size(), 6);
    const auto katalog_titel =
        std::find_if(titel.begin(), titel.end(), [&](QAction* a) { return ohne_marke(a->text()) == QStringLiteral("Katalog"); });
    ASSERT_NE(katalog_titel, titel.end());
    QStringList katalog;
    for (QAction* a : (*katalog_titel)->menu()->actions())
        katalog << (a->isSeparator() ? QStringLiteral("-") : ohne_marke(a->text()).section(QLatin1Char(' '), 0, 1));
    EXPECT_EQ(katalog, (QStringList{"Suchen...", "Nächster Treffer", "Voriger Treffer", "Verlauf...", "Sender und", "Mit voriger", "Unterseiten als", "-",
                                    "Ältere Fassung", "Neuere Fassung"}));
    titel.erase(katalog_titel);
#endif
    ASSERT_EQ(titel.size(), 5);
    EXPECT_EQ(ohne_marke(titel[0]->text()), QStringLiteral("Orvendo V1.44.1029"));
    EXPECT_EQ(ohne_marke(titel[1]->text()), QStringLiteral("Einstellungen"));
    EXPECT_EQ(ohne_marke(titel[2]->text()), QStringLiteral("Ansicht"));
    EXPECT_EQ(ohne_marke(titel[3]->text()), QStringLiteral("Tafel"));
    EXPECT_EQ(titel[4]->text(), QStringLiteral("?"));
    QStringList ansicht;
    for (QAction* a : titel[2]->menu()->actions()) ansicht << (a->isSeparator() ? QStringLiteral("-") : ohne_marke(a->text()));
    EXPECT_EQ(ansicht, (QStringList{"Verdecktes anzeigen", "Steuerzeichen anzeigen", "Teletext-Level", "-",
                                    "Fenster verbergen", "-", "Vollbild", "Fenster füllen", "Fernsehformat 4:3",
                                    "Tafel beim Aktualisieren behalten", "Unterseiten selbst wechseln",
                                    "Transparenz schwarz zeigen"}));
    for (const char* aus :
         {"aktion_fuellen", "aktion_fernsehformat", "aktion_behalten", "aktion_vollbild", "aktion_transparenz_schwarz"})
        EXPECT_FALSE(aktion(&h, QString::fromLatin1(aus))->isChecked()) << aus << ": off unless the user sets it";
    // The transparency option: its mark follows the option, each click switches it.
    QAction* transparenz = aktion(&h, QStringLiteral("aktion_transparenz_schwarz"));
    for (const bool an : {true, false}) {
        transparenz->trigger();
        EXPECT_EQ(transparenz->isChecked(), an);
        EXPECT_EQ(h.prog().anzeige.transparenz_schwarz, an);
    }
    QStringList hilfe;
    for (QAction* a : titel[4]->menu()->actions()) hilfe << (a->isSeparator() ? QStringLiteral("-") : ohne_marke(a->text()));
    EXPECT_EQ(hilfe, (QStringList{"Info", "-", "nach Updates suchen"}));
    EXPECT_EQ(ohne_marke(titel[0]->menu()->actions().value(0)->text()), QStringLiteral("Programm beenden"));
    EXPECT_EQ(ohne_marke(titel[1]->menu()->actions().value(0)->text()), QStringLiteral("Pfad(e) festlegen ..."));

    // No page with concealed text yet: marked and greyed; level 3.5 marked.
    QAction* verdeckt = aktion(&h, QStringLiteral("menue_7"));
    ASSERT_NE(verdeckt, nullptr);
    EXPECT_TRUE(verdeckt->isChecked());
    EXPECT_FALSE(verdeckt->isEnabled());
    for (auto [befehl, haken] : {std::pair{3710, false}, {3715, false}, {3725, false}, {3735, true}}) {
        SCOPED_TRACE(befehl);
        QAction* a = aktion(&h, QStringLiteral("menue_%1").arg(befehl));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isChecked(), haken);
    }
}

TEST_F(haupt_fenster_test, info_box_nennt_die_version) {
    starten();
    aktion(haupt.get(), QStringLiteral("menue_14"))->trigger();
    ASSERT_EQ(probe.meldungen.size(), 1u);
    const auto& m = probe.meldungen[0];
    EXPECT_EQ(m.titel, "Info");
    EXPECT_EQ(m.s, symbol::information);
    // The first two lines are 8 and 18 characters long with their line ends, 26 together, so the
    // character at index 26 is the first one after them.
    EXPECT_EQ(m.text.substr(0, 26), "Orvendo\nVersion 1.44.1029\n");
    EXPECT_EQ(m.text.substr(26, 1), "\n");  // an empty line before the copyright notice
    // 27 characters are accounted for by now, so at least two more have to follow the empty line.
    EXPECT_GT(m.text.size(), 28u);
}

TEST_F(haupt_fenster_test, lesefehler_meldet_und_behaelt_den_gespeicherten_wert) {
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, test_organisation(), QStringLiteral("Pfade"));
        s.setValue(QStringLiteral("HTT"), QStringList{"x", "y"});
    }
    starten();
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, shell::lesefehler_meldung);
    EXPECT_EQ(probe.meldungen[0].titel, "Achtung!");
    EXPECT_EQ(probe.meldungen[0].s, symbol::warnung);
    EXPECT_EQ(haupt->prog().archiv.pfadliste, ";");
    // Quitting does not overwrite a list it could not read.
    probe.antworten.push_back(antwort::ja);
    haupt->beenden();
    EXPECT_EQ(gespeicherter_wert().toStringList(), (QStringList{"x", "y"}));
}

// Quits three times, twice with no and once with yes. The stored list and the list in memory
// differ, so the store shows after each answer whether anything was written.
TEST_F(haupt_fenster_test, beenden_mit_nein_und_ja) {
    gespeichert("alt/;");
    shell::haupt_fenster& h = starten();
    QSignalSpy beendet(&h, &shell::haupt_fenster::beendet);
    // Changed in memory only. The store keeps "alt/;" until a quit goes through.
    h.prog().archiv.pfadliste = archiv_liste();
    QTimer* tmr1 = finden<QTimer>("tmr1");

    probe.antworten.push_back(antwort::nein);
    aktion(&h, QStringLiteral("menue_1"))->trigger();
    // The number of messages grows over the whole test, since it is never cleared: one after the
    // menu entry, two after the first close().
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, "Wollen Sie Orvendo wirklich beenden?");
    EXPECT_EQ(probe.meldungen[0].titel, "Frage");
    EXPECT_EQ(probe.meldungen[0].s, symbol::frage);
    EXPECT_EQ(probe.meldungen[0].k, knoepfe::ja_nein);
    EXPECT_TRUE(h.isVisible());
    EXPECT_TRUE(tmr1->isActive());  // flashing runs again
    EXPECT_EQ(beendet.count(), 0);
    EXPECT_EQ(gespeicherter_wert().toString(), QStringLiteral("alt/;"));

    // The window manager's close button asks the same question.
    probe.antworten.push_back(antwort::nein);
    // With "nein" the close event has to be refused, or Qt would hide the window although the user
    // wants to stay.
    h.close();
    EXPECT_EQ(probe.meldungen.size(), 2u);
    EXPECT_TRUE(h.isVisible());

    probe.antworten.push_back(antwort::ja);
    h.close();
    // After yes, everything happens within close(): the window is gone, the flashing has stopped,
    // the signal was sent once and the new list is stored.
    EXPECT_FALSE(h.isVisible());
    EXPECT_FALSE(tmr1->isActive());
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_EQ(gespeicherter_wert().toString(), QString::fromStdString(archiv_liste()));
}

TEST_F(haupt_fenster_test, blinken_ruht_solange_die_frage_offen_ist) {
    seite(0x100, 0, "\x08blinkt");
    gespeichert(archiv_liste());
    shell::haupt_fenster& h = starten();
    QTimer* tmr1 = finden<QTimer>("tmr1");
    // The test says something only if the flashing ran before the question.
    ASSERT_TRUE(tmr1->isActive());
    // Starts as true, so a callback that never ran would fail the check below.
    bool waehrend = true;
    // Called while the message counts as open. It plays what a real box allows, since timers go on
    // in the box's event loop.
    probe.waehrend_meldung = [&] {
        // Under the question the watch timer goes on: a subpage step redraws the page,
        // a folder check rebuilds the archive.
        h.prog().anzeige.rotation_takte = 100;
        ablauf::tmr2_Timer(h.prog());
        ablauf::auffrischen(h.prog());
        waehrend = tmr1->isActive();
    };
    probe.antworten.push_back(antwort::nein);
    h.beenden();
    // Neither redrawing the page nor rebuilding the archive may start the flashing again under the
    // question; only the answer does.
    EXPECT_FALSE(waehrend);
    EXPECT_TRUE(tmr1->isActive());
}

TEST_F(haupt_fenster_test, beenden_speichert_beim_benutzer_auch_wenn_systemweit_gelesen) {
    // Only the machine-wide store holds the list. The window reads it from there, but quitting has
    // to leave a copy with the user.
    gespeichert(archiv_liste(), QSettings::SystemScope);
    shell::haupt_fenster& h = starten();
    EXPECT_EQ(h.prog().archiv.pfadliste, archiv_liste());
    probe.antworten.push_back(antwort::ja);
    h.beenden();
    EXPECT_EQ(gespeicherter_wert(QSettings::UserScope).toString(), QString::fromStdString(archiv_liste()));
}

TEST_F(haupt_fenster_test, beenden_bei_unbeschreibbarem_speicher_endet_trotzdem) {
    shell::haupt_fenster& h = starten();
    QSignalSpy beendet(&h, &shell::haupt_fenster::beendet);
    QFile f(tmp.filePath(QStringLiteral("keinordner")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Switched after the start, so reading went well and only the write at the end meets a path
    // that is a file.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, f.fileName());
    probe.antworten.push_back(antwort::ja);
    h.beenden();
    // The failed write must not hold up the end: the signal comes all the same.
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_EQ(probe.meldungen.size(), 1u);  // only the question: a refused write is not reported
}

TEST_F(haupt_fenster_test, verbergen_und_zeigen) {
    shell::haupt_fenster& h = starten();
    QTimer* tmr1 = finden<QTimer>("tmr1");
    auto* tray = finden<QMenu>("traymenue");
    tmr1->start();
    h.prog().anzeige.blink_aktiv = true;

    aktion(&h, QStringLiteral("menue_11"))->trigger();  // "Fenster verbergen"
    EXPECT_FALSE(h.fenster_sichtbar());
    EXPECT_FALSE(tmr1->isActive());
    EXPECT_FALSE(h.prog().anzeige.blink_aktiv);
    ablauf::liste_mausklick(h.prog(), modus::neu_zeichnen);  // a page drawn while hidden, as by a subpage step
    EXPECT_FALSE(tmr1->isActive());
    emit tray->aboutToShow();
    ASSERT_GE(tray->actions().size(), 3);
    EXPECT_EQ(tray->actions()[0]->text().remove(QLatin1Char('&')), QStringLiteral("Anzeigen"));
    EXPECT_TRUE(tray->actions()[1]->isSeparator());
    EXPECT_EQ(tray->actions()[2]->text().remove(QLatin1Char('&')), QStringLiteral("Beenden"));

    const QRect arbeit = h.screen()->availableGeometry();
    h.move(arbeit.topLeft() + QPoint(5, 5));  // moved while hidden: showing puts it back into the corner
    tray->actions()[0]->trigger();
    EXPECT_TRUE(h.fenster_sichtbar());
    EXPECT_TRUE(tmr1->isActive());
    EXPECT_TRUE(h.prog().anzeige.blink_aktiv);
    EXPECT_EQ(h.frameGeometry().bottomRight(), arbeit.bottomRight());
    emit tray->aboutToShow();
    EXPECT_EQ(tray->actions()[0]->text().remove(QLatin1Char('&')), QStringLiteral("Verbergen"));

    // A double-click on the window hides it too.
    QTest::mouseDClick(h.centralWidget(), Qt::LeftButton);
    EXPECT_FALSE(h.fenster_sichtbar());
    h.zeigen();

    // Without a notification area hiding minimises; restoring from the taskbar shows it.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        h.move(arbeit.topLeft() + QPoint(5, 5));
        h.verbergen();
        EXPECT_TRUE(h.isMinimized());
        h.showNormal();
        EXPECT_TRUE(h.fenster_sichtbar());
        EXPECT_EQ(h.frameGeometry().bottomRight(), arbeit.bottomRight());
        EXPECT_TRUE(tmr1->isActive());
        EXPECT_TRUE(h.prog().anzeige.blink_aktiv);
    }

    // "Beenden" in the tray menu quits, with the question.
    probe.antworten.push_back(antwort::nein);
    tray->actions()[2]->trigger();
    EXPECT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, "Wollen Sie Orvendo wirklich beenden?");
}

TEST_F(haupt_fenster_test, ein_spaeter_infobereich_bekommt_das_symbol) {
    shell::haupt_fenster& h = starten();
    auto* wache = h.findChild<shell::tray_wache*>(QStringLiteral("tray_wache"));
    // The watch exists only where no notification area was found at the start. Elsewhere there is
    // nothing to test, which counts as skipped and not as failed.
    if (!wache) GTEST_SKIP() << "this platform has a notification area from the start";
    ASSERT_EQ(h.findChild<QSystemTrayIcon*>(QStringLiteral("Tray")), nullptr);
    bool da = false;
    // Replaces the question to the system by a flag of the test. It is captured by reference, so
    // changing it later changes the answer, and pruefen() is called by hand for each look.
    wache->verfuegbar = [&] { return da; };
    wache->pruefen();
    // A look without an area must not create an icon.
    EXPECT_EQ(h.findChild<QSystemTrayIcon*>(QStringLiteral("Tray")), nullptr);

    da = true;  // the panel has started
    wache->pruefen();
    auto* tray = h.findChild<QSystemTrayIcon*>(QStringLiteral("Tray"));
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->isVisible());
    // The late icon gets the same menu that the window already has, so its entries work as they
    // would have from the start.
    EXPECT_EQ(tray->contextMenu(), finden<QMenu>("traymenue"));
    wache->pruefen();  // the area stays: no second icon
    EXPECT_EQ(h.findChildren<QSystemTrayIcon*>().size(), 1);

    // Hiding now goes to the notification area instead of the taskbar.
    h.verbergen();
    // Truly hidden and not minimised: as soon as there is an icon, the way back leads over it,
    // here with a double-click.
    EXPECT_FALSE(h.isVisible());
    EXPECT_FALSE(h.isMinimized());
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(h.fenster_sichtbar());
}

TEST_F(haupt_fenster_test, kernaufrufe_erreichen_die_steuerelemente) {
    shell::haupt_fenster& h = starten();
    auto* liste = finden<QTreeWidget>("Liste");
    h.liste_leeren();
    h.liste_hinzufuegen("    0000", listen_bild::lop, "100", "/a/P10000000000.htt");
    h.liste_hinzufuegen("    0001", listen_bild::hex, "1F0 / 01", "/a/P1F001000000.htt");
    h.liste_fertig();
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    const QTreeWidgetItem* zweite = liste->topLevelItem(1);
    EXPECT_EQ(zweite->text(0), QStringLiteral("    0001"));
    EXPECT_EQ(zweite->text(1), QStringLiteral("1F0 / 01"));
    EXPECT_EQ(zweite->text(2), QStringLiteral("/a/P1F001000000.htt"));
    const QColor text[] = {Qt::white, Qt::black, QColor(0xC0, 0xC0, 0xC0)};
    const QColor grund[] = {Qt::white, QColor(0xE4, 0xE4, 0xE4), Qt::white};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(zweite->foreground(s).color(), text[s]);
        EXPECT_EQ(zweite->background(s).color(), grund[s]);
        EXPECT_EQ(zweite->toolTip(s), QStringLiteral("/a/P1F001000000.htt"));
    }
    // The two icons differ and are 16 x 16.
    const QImage lop = liste->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    const QImage hex = zweite->icon(0).pixmap(16, 16).toImage();
    EXPECT_EQ(lop.size(), QSize(16, 16));
    EXPECT_NE(lop, hex);
    EXPECT_FALSE(liste->header()->sectionsClickable());
    EXPECT_EQ(liste->header()->sectionResizeMode(2), QHeaderView::Fixed);
#ifndef _WIN32  // under Wine, whose stand-in fonts are wider, the list has no room for a whole path
    EXPECT_GE(liste->columnWidth(2), liste->fontMetrics().horizontalAdvance(QStringLiteral("/a/P1F001000000.htt")));
#endif

    h.liste_aktiv(false);
    EXPECT_FALSE(liste->isEnabled());
    h.liste_aktiv(true);

    h.info_zeile("Tafel 100/01  18.12.26 12:00:00");
    EXPECT_EQ(finden<QGroupBox>("frSettings")->title(), QStringLiteral("Tafel 100/01  18.12.26 12:00:00"));

    h.knopf_aktiv(steuerelement::reveal, false);
    EXPECT_FALSE(finden<QPushButton>("reveal")->isEnabled());
    h.knopf_aktiv(steuerelement::reveal, true);
    EXPECT_TRUE(finden<QPushButton>("reveal")->isEnabled());
    h.knopf_tooltip(steuerelement::klevel, "zu Teletext-Level 2.5 wechseln");
    EXPECT_EQ(finden<QPushButton>("klevel")->toolTip(), QStringLiteral("zu Teletext-Level 2.5 wechseln"));

    QAction* steuer = aktion(&h, QStringLiteral("menue_8"));
    h.menue_haken(menue_punkt::steuerzeichen_anzeigen, true);
    EXPECT_TRUE(steuer->isChecked());
    h.menue_grau(menue_punkt::verdecktes_anzeigen, false);
    EXPECT_TRUE(aktion(&h, QStringLiteral("menue_7"))->isEnabled());
    h.menue_haken(menue_punkt::level_15, true);
    EXPECT_TRUE(aktion(&h, QStringLiteral("menue_3715"))->isChecked());

    h.zeitgeber_aktiv(zeitgeber::tmr2, true);
    EXPECT_TRUE(finden<QTimer>("tmr2")->isActive());
    h.zeitgeber_aktiv(zeitgeber::tmr2, false);
    EXPECT_FALSE(finden<QTimer>("tmr2")->isActive());
}

TEST_F(haupt_fenster_test, seitenbild_ganzzahlig_skaliert_mit_lbl1_darueber) {
    shell::haupt_fenster& h = starten();
    auto* flaeche = finden<shell::seitenflaeche>("seitenflaeche");
    // Mark the page's corners in the framebuffer: the page region starts at x 184.
    auto& bild = h.prog().bild;
    // A pixel lies at row times breite plus column. In row 0 only the column is left; the others
    // use the last row, seite_y1. The bounds are inclusive, so seite_x1 is page column 447.
    bild.pixel[seite_x0] = rgb(255, 0, 0);
    bild.pixel[static_cast<std::size_t>(seite_y1) * bild.breite + seite_x1] = rgb(0, 0, 255);
    bild.pixel[static_cast<std::size_t>(seite_y1) * bild.breite + seite_x0] = rgb(255, 255, 0);
    bild.pixel[seite_x0 - 1] = rgb(0, 255, 0);  // left of the page: not shown
    h.bild_zeigen();
    // The cut-out page, one pixel for each framebuffer pixel, whatever the widget's size:
    // framebuffer column seite_x0 has become column 0.
    const QImage& s = flaeche->bild();
    ASSERT_EQ(s.size(), QSize(448, 250));
    EXPECT_EQ(s.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(s.pixel(447, 249), qRgb(0, 0, 255));

    // Three sizes with room for different whole factors: 896 x 500 fits into the first for a
    // factor of 2, 1344 x 750 into the second for 3, and 448 x 250 into the last for 1.
    for (QSize groesse : {QSize(900, 520), QSize(1400, 760), QSize(500, 300)}) {
        SCOPED_TRACE(groesse.width());
        flaeche->resize(groesse);
        const int f = shell::seiten_faktor(groesse.width(), groesse.height());
        EXPECT_EQ(flaeche->faktor(), f);
        // The widget shows every framebuffer pixel as an f x f block: no smoothing.
        const QImage gezeigt = flaeche->grab().toImage();
        // Where the page's top left corner lies in the widget. All positions below are counted
        // from it, since the page seldom fills the widget exactly.
        const QPoint o = flaeche->ursprung();
        const QPoint unten_links = o + QPoint(0, 249 * f);  // row 0 lies under lbl1
        EXPECT_EQ(gezeigt.pixel(unten_links), qRgb(255, 255, 0));
        // The opposite corner of the same block has the same colour, and one step further, at f,
        // the next page pixel begins in black. A smoothed picture would show mixed colours here.
        EXPECT_EQ(gezeigt.pixel(unten_links + QPoint(f - 1, f - 1)), qRgb(255, 255, 0));
        EXPECT_EQ(gezeigt.pixel(unten_links + QPoint(f, 0)), qRgb(0, 0, 0));
        // The last pixel of the last block: with a factor of 2 this is 447 * 2 + 1 = 895 across
        // and 249 * 2 + 1 = 499 down.
        EXPECT_EQ(gezeigt.pixel(o + QPoint(447 * f + f - 1, 249 * f + f - 1)), qRgb(0, 0, 255));

        // lbl1 stands over the page-number cells and scales with the page.
        etikett e;
        e.text = " 123";
        // Given in framebuffer columns, so the page's left edge has to be taken off: 8 page pixels
        // remain. With a factor of 2 the label stands 16 to the right of the origin and is 64 wide
        // and 20 high.
        e.links = seite_x0 + 8;
        e.breite = 32;
        h.lbl1_zeigen(e);
        auto* lbl1 = finden<QLabel>("lbl1");
        EXPECT_EQ(lbl1->text(), QStringLiteral(" 123"));
        EXPECT_EQ(lbl1->geometry(), QRect(o + QPoint(8 * f, 0), QSize(32 * f, 10 * f)));
        e.breite = 320;
        h.lbl1_zeigen(e);
        EXPECT_EQ(lbl1->width(), 320 * f);
        // The text and place stay set; only the visibility is switched off.
        e.sichtbar = false;
        h.lbl1_zeigen(e);
        EXPECT_FALSE(lbl1->isVisible());
    }
}


// A list full of rubbish has to be read, checked and stored again without a message, a row in the
// list or a changed character.
TEST_F(haupt_fenster_test, muell_in_der_ordnerliste_haelt_das_programm_nicht_auf) {
    // Control characters, separators without folders and a very long tail.
    std::string muell = std::string("\x01\x02;;;\t\x7f;") + std::string(200000, 'x') + ";..;";
    // 300 more entries with control characters around the separator. The last one ends without
    // ";", so the loader adds exactly one, which is the only difference expected below.
    for (int i = 0; i < 300; ++i) muell += ";" + std::to_string(i) + "\x05/\x06";
    gespeichert(muell);
    shell::haupt_fenster& h = starten();
    EXPECT_TRUE(probe.meldungen.empty());
    EXPECT_EQ(h.prog().archiv.pfadliste, muell + ";");
    EXPECT_EQ(finden<QTreeWidget>("Liste")->topLevelItemCount(), 0);
    for (int i = 0; i < 12; ++i) ablauf::tmr2_Timer(h.prog());  // a folder check over the list
    // Quitting stores the list as it was read.
    probe.antworten.push_back(antwort::ja);
    h.beenden();
    EXPECT_EQ(gespeicherter_wert().toString().toStdString(), muell + ";");
}


TEST_F(haupt_fenster_test, ohne_einstellung_liest_es_rivuviddata_im_arbeitsordner) {
    // SetUp() made an empty working directory. Pointing archiv at the default folder in it makes
    // seite() write there, and as nothing is stored the window has to find it by the default list.
    archiv = als_pfad(QDir::current().filePath(QStringLiteral("RivuvidData")));
    std::filesystem::create_directories(archiv);
    seite(0x100);
    seite(0x123);
    shell::haupt_fenster& h = starten();
    EXPECT_EQ(h.prog().archiv.pfadliste, settings::pfadliste_vorgabe());
    EXPECT_EQ(finden<QTreeWidget>("Liste")->topLevelItemCount(), 2);
    EXPECT_EQ(h.prog().seite.kopf.tafel_nummer, "100");
    // The index file goes into the program folder, never into the page folder.
    EXPECT_TRUE(std::filesystem::exists(programm_ordner / "dir_rivuvid.$$$"));
    // Only the two page files are there. An index file written beside them would make it three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(archiv), {}), 2);
}

// With no pages the list is greyed and carries a hint. The hint is drawn and not a row, so the
// test can find it only by counting pixels.
TEST_F(haupt_fenster_test, leeres_archiv_zeigt_in_der_liste_wo_die_tafeln_herkommen) {
    gespeichert(archiv_liste());  // a folder without page files
    starten();
    auto* liste = finden<QTreeWidget>("Liste");
    ASSERT_EQ(liste->topLevelItemCount(), 0);
    EXPECT_FALSE(liste->isEnabled());
    // The hint is drawn on the empty list: text in the list's background colour does not count.
    auto text_pixel = [&] {
        const QImage b = liste->viewport()->grab().toImage();
        // The background is sampled at the bottom right, away from the text, and only the upper
        // third is counted. This works with any colour scheme.
        const QRgb grund = b.pixel(b.width() - 2, b.height() - 2);
        int n = 0;
        for (int y = 0; y < b.height() / 3; ++y)
            for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) != grund;
        return n;
    };
    EXPECT_GT(text_pixel(), 30);
    haupt->liste_hinzufuegen("    0000", listen_bild::lop, "100", "/a/P10000000000.htt");
    haupt->liste_aktiv(true);
    // A marked row would fill its whole width with the selection colour, and each of these pixels
    // would count as text.
    liste->clearSelection();
    const int mit_eintrag = text_pixel();
    haupt->liste_leeren();
    // One short row leaves fewer text pixels than the hint, so a higher count after emptying shows
    // that the hint is back, and that it was not drawn while there was a row.
    EXPECT_GT(text_pixel(), mit_eintrag);
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// The window's watch and its refresh button read the folders on a worker: the
// event loop goes on, and the list grows once the worker is done and the window
// has taken its result over; then both timers run again.
TEST_F(haupt_fenster_test, der_ordnerblick_laeuft_neben_dem_fenster_her) {
    seite(0x100);
    gespeichert(archiv_liste());
    shell::haupt_fenster& h = starten();
    auto* liste = finden<QTreeWidget>("Liste");
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    QTimer* tmr2 = finden<QTimer>("tmr2");
    QPushButton* aktualisieren = finden<QPushButton>("aktualisieren");
    const struct {
        const char* name;
        int seite;
        std::function<void()> ausloesen;
        bool jeden_takt;  // the watch needs its ticks; the button one click
    } faelle[] = {
        {"the watch", 0x200, [&] { QMetaObject::invokeMethod(tmr2, "timeout", Qt::DirectConnection); }, true},
        {"the refresh button", 0x300, [&] { aktualisieren->click(); }, false},
    };
    int erwartet = 1;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seite(f.seite);
        ++erwartet;
        // a page written after the watch's first look, later than any seen
        const auto neu = archiv / bauer::dateiname(f.seite, 0, 0);
        std::filesystem::last_write_time(neu, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
        QElapsedTimer uhr;
        uhr.start();
        f.ausloesen();
        while (liste->topLevelItemCount() != erwartet && uhr.elapsed() < 20000) {
            QTest::qWait(20);
            if (f.jeden_takt) f.ausloesen();
        }
        EXPECT_EQ(liste->topLevelItemCount(), erwartet);
        // the refresh's last steps follow the list by a few event-loop turns (many
        // more under the sanitizers and a loaded machine)
        uhr.restart();
        while (ablauf::auffrischen_laeuft(h.prog()) && uhr.elapsed() < 20000) QTest::qWait(20);
        EXPECT_FALSE(ablauf::auffrischen_laeuft(h.prog()));
        EXPECT_TRUE(tmr2->isActive());
    }
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// The letter after a single "&", lower case; none without one.
QChar mnemonik(const QString& t) {
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (t[i] == QLatin1Char('&')) {
            if (t[i + 1] != QLatin1Char('&')) return t[i + 1].toLower();
            ++i;
        }
    return {};
}

TEST(mit_mnemoniken, nimmt_den_ersten_freien_buchstaben) {
    const struct {
        const char* name;
        QStringList texte, erwartet;
    } faelle[] = {
        {"first letters", {"Suchen", "Verlauf"}, {"&Suchen", "&Verlauf"}},
        {"a taken letter goes to the next", {"Verdecktes", "Vollbild"}, {"&Verdecktes", "V&ollbild"}},
        {"given ones stay and are taken", {"Fenster", "&Fernsehformat"}, {"F&enster", "&Fernsehformat"}},
        {"none in the shortcut part", {"Nächste\tRechts", "Nein"}, {"&Nächste\tRechts", "N&ein"}},
        {"no letter left: none", {"ab", "ba", "a"}, {"&ab", "&ba", "a"}},
        {"a doubled && is no mnemonic", {"A&&B"}, {"&A&&B"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(settings::mit_mnemoniken(f.texte), f.erwartet);
    }
}

// Every entry of every menu can be reached with Alt and a letter, no letter twice
// in one menu; so can the buttons of the dialogs.
TEST_F(haupt_fenster_test, jeder_menuepunkt_und_dialogknopf_hat_eine_mnemonik) {
    gespeichert(archiv_liste());
    shell::haupt_fenster& h = starten();
    std::function<void(const QString&, const QList<QAction*>&)> pruefen = [&](const QString& wo, const QList<QAction*>& aktionen) {
        std::set<QChar> gesehen;
        for (QAction* a : aktionen) {
            if (a->isSeparator() || a->text() == QStringLiteral("?")) continue;
            SCOPED_TRACE((wo + QStringLiteral(" / ") + a->text()).toStdString());
            const QChar m = mnemonik(a->text());
            EXPECT_FALSE(m.isNull());
            EXPECT_TRUE(gesehen.insert(m).second) << "the letter twice in one menu";
            if (a->menu()) pruefen(a->text(), a->menu()->actions());
        }
    };
    pruefen(QStringLiteral("Menüleiste"), h.menuBar()->actions());
    auto* tray = h.findChild<QMenu*>(QStringLiteral("traymenue"));
    ASSERT_NE(tray, nullptr);
    emit tray->aboutToShow();
    pruefen(QStringLiteral("Tray"), tray->actions());
    pruefen(QStringLiteral("Tafel"), h.seitenbild()->actions());

    std::vector<QWidget*> dialoge;
    auto* pfade = new settings::pfade_dialog(h.prog(), &h);
    dialoge.push_back(pfade);
#ifdef ORVENDO_KATALOG
    dialoge.push_back(h.suche());
    dialoge.push_back(h.verlauf());
#endif
    for (QWidget* d : dialoge) {
        std::set<QChar> gesehen;
        for (QAbstractButton* k : d->findChildren<QAbstractButton*>()) {
            if (k->text().isEmpty()) continue;
            SCOPED_TRACE((d->objectName() + QStringLiteral(" / ") + k->text()).toStdString());
            const QChar m = mnemonik(k->text());
            EXPECT_FALSE(m.isNull());
            EXPECT_TRUE(gesehen.insert(m).second);
        }
    }
    pfade->findChild<QPushButton*>(QStringLiteral("pfade_cancel"))->click();
}

// F11 shows the page alone, over the whole screen; F11 or Escape bring the window back.
TEST_F(haupt_fenster_test, vollbild_zeigt_nur_die_tafel) {
    // A folder path as archives have them: service, sender, day.
    archiv /= "Videotext-Archiv/Satellit-Astra-19.2-Ost/Das-Erste-HD/1997-03-17";
    std::filesystem::create_directories(archiv);
    seite(0x100);
    gespeichert(archiv_liste());
    shell::haupt_fenster& h = starten();
    QAction* vollbild = aktion(&h, QStringLiteral("aktion_vollbild"));
    ASSERT_NE(vollbild, nullptr);
    EXPECT_EQ(vollbild->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(h.actions().contains(vollbild)) << "F11 works without the menu bar";
    auto* liste = finden<QTreeWidget>("Liste");
    const int breite = liste->width();
    auto nur_die_seite = [&] {
        return h.isFullScreen() && !h.menuBar()->isVisible() && !finden<QGroupBox>("frSettings")->isVisible() &&
               !h.statusBar()->isVisible() && liste->width() == 0 && h.seitenbild()->isVisible();
    };
    for (const char* zurueck : {"F11", "Escape"}) {
        SCOPED_TRACE(zurueck);
        vollbild->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(nur_die_seite());
        EXPECT_TRUE(liste->isVisible()) << "the list keeps the keyboard, at no width";
        if (std::string(zurueck) == "F11") vollbild->trigger();
        else QTest::keyClick(liste, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(h.isFullScreen());
        EXPECT_TRUE(h.menuBar()->isVisible());
        EXPECT_TRUE(h.statusBar()->isVisible());
        EXPECT_EQ(liste->width(), breite);
        EXPECT_FALSE(vollbild->isChecked());
    }
    // The file-name column shortens long paths in the middle, within the list's width.
    EXPECT_EQ(liste->textElideMode(), Qt::ElideMiddle);
    ASSERT_GT(liste->topLevelItemCount(), 0);
    EXPECT_GT(liste->fontMetrics().horizontalAdvance(liste->topLevelItem(0)->text(2)), liste->viewport()->width())
        << "the test needs a path longer than the list is wide";
    EXPECT_LE(liste->header()->sectionPosition(2) + liste->columnWidth(2), liste->viewport()->width());
}

}  // namespace
}  // namespace orvendo::test
