// The window's additions on a small archive: opening a file or a folder for one run,
// the remembered state, saving and copying the page, the subpage controls.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "fenster_hilfe.hpp"
#include "render/seitentext.hpp"
#include <QGroupBox>
#include "settings/ansicht_zustand.hpp"
#include "shell/seitenflaeche.hpp"

namespace orvendo::test {
namespace {

// The stored list names only the archive with pages 100, 101 and 150, the last with three
// subpages; page 444 lies in a folder outside it. No window is open after SetUp: each test calls
// starten() itself, so that it can first put settings or further pages in place, and can start a
// second time to see what was kept.
struct desktop : fenster_test {
    std::filesystem::path anderes;  // a second archive, not in the stored list

    void SetUp() override {
        fenster_test::SetUp();
        seite(0x100, 0, "Start");
        seite(0x101, 0, "Zweite Tafel");
        for (int u = 1; u <= 3; ++u) seite(0x150, u, "Unterseite " + std::to_string(u));
        gespeichert(archiv_liste());
        anderes = als_pfad(tmp.filePath(QStringLiteral("anderes")));
        std::filesystem::create_directories(anderes);
        bauer::kopf k;
        k.seitennummer = 0x444;
        // Page 444 exists in this folder alone, so seeing it on screen proves that the folder was
        // really read.
        bauer::datei_schreiben(anderes / bauer::dateiname(0x444, 0, 0), bauer::seitendatei(k).zeile(1, "Anderswo"));
    }
    std::string auf_schirm() const { return haupt->prog().seite.kopf.tafel_nummer; }
    // Text of one row of the page on screen, with row 0 as the header. Each pass drops one line
    // from the front. Past the last line break find() gives npos, npos + 1 is 0 and nothing more
    // is erased, so a row number that is too large yields the last piece of text.
    std::string zeile(int r) const {
        std::string text = render::als_text(render::seitentext_lesen(haupt->prog().zeichen_ebene));
        for (int i = 0; i < r; ++i) text.erase(0, text.find('\n') + 1);
        return text.substr(0, text.find('\n'));
    }
    // Goes through UTF-16, so that umlauts in a path do not depend on the system's 8-bit encoding.
    QString q(const std::filesystem::path& p) const { return QString::fromStdU16String(p.u16string()); }
    // A file that cannot be opened fails the test but does not end it; the text returned is then
    // empty.
    std::string lies(const QString& datei) {
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        return f.readAll().toStdString();
    }
    // The answer has to be queued first, because the question comes up inside beenden(). The
    // window object lives on until haupt is reset.
    void beenden_mit_ja() {
        probe.antworten.push_back(antwort::ja);
        haupt->beenden();
    }
};

// The cases run in one window, each starting from what the one before left: after pages 444 and
// 150 the folder has to bring page 100 back.
TEST_F(desktop, a_file_or_folder_is_browsed_for_this_run_and_the_stored_list_stays) {
    starten();
    const struct {
        const char* name;
        std::filesystem::path pfad;
        std::string seite;
    } faelle[] = {
        {"a page file is shown", anderes / bauer::dateiname(0x444, 0, 0), "444"},
        {"a subpage file shows that subpage", archiv / bauer::dateiname(0x150, 2, 0), "150"},
        {"a folder shows its page 100, or its first", archiv, "100"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // An ASSERT, since after a failed open the page check would only look at the page of the
        // case before.
        ASSERT_TRUE(haupt->oeffnen(q(f.pfad)));
        EXPECT_EQ(auf_schirm(), f.seite);
    }
    // Opened again because the last case left page 100 on screen, and the checks below need
    // subpage 2.
    ASSERT_TRUE(haupt->oeffnen(q(archiv / bauer::dateiname(0x150, 2, 0))));
    EXPECT_EQ(haupt->prog().anzeige.unterseite_zaehler, 2);
    auto* liste = finden<QTreeWidget>("Liste");
    EXPECT_EQ(liste->currentItem()->text(1).toStdString(), "150 / 02") << "the list shows the subpage on screen";
    EXPECT_TRUE(probe.meldungen.empty());
    beenden_mit_ja();
    // Read only after quitting, since that is when the window stores its state and could have
    // written the opened path as well.
    EXPECT_EQ(gespeicherter_wert().toString().toStdString(), archiv_liste()) << "the stored folder list is kept";
}

// Three kinds of bad path: a file that does not exist, a file that exists but is no page, and an
// empty path.
TEST_F(desktop, paths_that_cannot_be_opened_give_a_message_and_change_nothing) {
    starten();
    const std::string vorher = haupt->prog().archiv.pfadliste;
    QFile fremd(tmp.filePath(QStringLiteral("notiz.txt")));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write("kein teletext");
    fremd.close();
    for (const QString& pfad : {tmp.filePath(QStringLiteral("fehlt.htt")), fremd.fileName(), QString()}) {
        SCOPED_TRACE(pfad.toStdString());
        // Emptied for each path, so that the count of 1 below means one message per attempt.
        probe.meldungen.clear();
        EXPECT_FALSE(haupt->oeffnen(pfad));
        // Must stop the test on a mismatch, because the next line reads element 0.
        ASSERT_EQ(probe.meldungen.size(), 1u);
        EXPECT_EQ(probe.meldungen[0].titel, "Achtung!");
        // The list in force must survive a failed attempt; replacing it before the path has been
        // checked would show here.
        EXPECT_EQ(haupt->prog().archiv.pfadliste, vorher);
        EXPECT_EQ(auf_schirm(), "100");
    }
}

TEST_F(desktop, a_dropped_page_file_is_opened_and_other_drops_are_refused) {
    starten();
    // Plays a drag as the window system does: the drop is sent only if the enter event was
    // accepted. The action goes out through the reference, with IgnoreAction for a refusal.
    auto ziehen = [this](const QList<QUrl>& urls, Qt::DropAction& angenommen) {
        // The events hold only a pointer to this object, so it has to outlive both of them.
        QMimeData daten;
        daten.setUrls(urls);
        QDragEnterEvent hinein(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(haupt.get(), &hinein);
        angenommen = hinein.isAccepted() ? hinein.dropAction() : Qt::IgnoreAction;
        if (!hinein.isAccepted()) return;
        QDropEvent fallen(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(haupt.get(), &fallen);
        QCoreApplication::processEvents();  // opened after the drop has ended
    };
    Qt::DropAction a = Qt::IgnoreAction;
    // The file name has the form of a page file, so only the missing local path can be the reason
    // for the refusal.
    ziehen({QUrl(QStringLiteral("https://example.invalid/P44400000000.htt"))}, a);
    EXPECT_EQ(a, Qt::IgnoreAction) << "nothing but local files";
    EXPECT_EQ(auf_schirm(), "100");
    ziehen({QUrl::fromLocalFile(q(anderes / bauer::dateiname(0x444, 0, 0)))}, a);
    // Which action is accepted is left open; it only has to be a real one.
    EXPECT_NE(a, Qt::IgnoreAction);
    EXPECT_EQ(auf_schirm(), "444");
    EXPECT_TRUE(probe.meldungen.empty());
}

// Three things are changed, the subpage, the picture format and the level, and each must be back
// in a new window. The fill option is not touched and must still be off, so a start that simply
// switched everything on would fail.
TEST_F(desktop, the_view_state_comes_back_after_a_restart) {
    starten();
    haupt->oeffnen(q(archiv / bauer::dateiname(0x150, 3, 0)));
    haupt->findChild<QAction*>(QStringLiteral("aktion_fernsehformat"))->trigger();
    haupt->findChild<QAction*>(QStringLiteral("menue_3725"))->trigger();  // level 2.5
    beenden_mit_ja();
    // The first window is destroyed before the second starts, so the second can know the state
    // only from the store.
    haupt.reset();

    starten();
    EXPECT_EQ(auf_schirm(), "150");
    EXPECT_EQ(haupt->prog().anzeige.unterseite_zaehler, 3);
    EXPECT_EQ(haupt->prog().anzeige.ttx_level, level_25);
    EXPECT_TRUE(haupt->findChild<QAction*>(QStringLiteral("aktion_fernsehformat"))->isChecked());
    EXPECT_TRUE(haupt->findChild<QAction*>(QStringLiteral("menue_3725"))->isChecked());
    EXPECT_FALSE(haupt->findChild<QAction*>(QStringLiteral("aktion_fuellen"))->isChecked());
}

// Any key sets the rotation counter to 0, also the Ctrl of Ctrl+Q and the Alt that
// opens a menu: what is stored, shown and drawn again is the subpage on screen.
TEST_F(desktop, ctrl_q_stores_the_subpage_on_screen) {
    starten();
    haupt->oeffnen(q(archiv / bauer::dateiname(0x150, 1, 0)));
    auto* liste = haupt->findChild<QTreeWidget*>(QStringLiteral("Liste"));
    // Each Right key moves on by one subpage: from 1 to 2, then to 3.
    QTest::keyClick(liste, Qt::Key_Right);
    QTest::keyClick(liste, Qt::Key_Right);
    ASSERT_EQ(zeile(1), "Unterseite 3");
    // Without a queued yes the question on quitting would not get the answer this test needs.
    probe.antworten.push_back(antwort::ja);
    // Ctrl goes down on the list, then its shortcut quits.
    QTest::keyPress(liste, Qt::Key_Control);
    QAction* ende = haupt->findChild<QAction*>(QStringLiteral("menue_1"));
    // The action is triggered directly below, so its key combination has to be checked on its own.
    ASSERT_EQ(ende->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    ende->trigger();
    ASSERT_EQ(probe.meldungen.size(), 1u) << "Ctrl+Q asks before it quits";
    haupt.reset();

    starten();
    EXPECT_EQ(auf_schirm(), "150");
    EXPECT_EQ(zeile(1), "Unterseite 3");
    // Third of three: the indicator has to agree with the page text after the restart as well.
    EXPECT_EQ(haupt->findChild<QLabel*>(QStringLiteral("unterseiten_anzeige"))->text(), QStringLiteral("3/3"));
}

TEST_F(desktop, a_level_change_keeps_the_subpage_and_its_indicators) {
    starten();
    haupt->oeffnen(q(archiv / bauer::dateiname(0x150, 2, 0)));
    auto* liste = haupt->findChild<QTreeWidget*>(QStringLiteral("Liste"));
    // Each key is paired with a level of its own, 1.0 after Alt and 2.5 after Ctrl, so that the
    // second pass changes the level again instead of choosing the one already set.
    for (const Qt::Key taste : {Qt::Key_Alt, Qt::Key_Control}) {
        SCOPED_TRACE(taste == Qt::Key_Alt ? "after Alt" : "after Ctrl");
        // The key press sets the rotation counter to 0; the redraw that follows must still find
        // subpage 2.
        QTest::keyClick(liste, taste);
        haupt->findChild<QAction*>(QString::fromLatin1(taste == Qt::Key_Alt ? "menue_3710" : "menue_3725"))->trigger();
        EXPECT_EQ(zeile(1), "Unterseite 2");
        EXPECT_EQ(haupt->prog().anzeige.dekodierter_eintrag, haupt->prog().anzeige.angezeigter_eintrag)
            << "drawn anew at the level chosen";
        EXPECT_EQ(haupt->findChild<QLabel*>(QStringLiteral("unterseiten_anzeige"))->text(), QStringLiteral("2/3"));
        // The information line in full, not only the page number it starts with.
        const QString info = haupt->findChild<QGroupBox*>(QStringLiteral("frSettings"))->title();
        EXPECT_TRUE(info.startsWith(QStringLiteral(" Tafel 150"))) << info.toStdString();
        EXPECT_GT(info.size(), QStringLiteral(" Tafel 150").size()) << info.toStdString();
    }
}

// Two stored values are useless here: a page the archive does not have and window bytes that are
// no saved geometry. The start has to get past both without a message.
TEST_F(desktop, a_page_that_is_gone_falls_back_to_page_100) {
    settings::ansicht_zustand z;
    z.seite = 0x777;
    z.fenster = QByteArray("kaputt");
    // Stored before starten(), as the window reads the state when it starts.
    ASSERT_TRUE(settings::ansicht_speichern(z));
    starten();
    EXPECT_EQ(auf_schirm(), "100");
    EXPECT_TRUE(probe.meldungen.empty());
}

// Works on the texts alone, without a window. Good and bad values are mixed on purpose: level 2
// and the fill option must come through although the page, the concealed option and the columns
// beside them are unreadable.
TEST(ansicht_texte, broken_values_fall_back_one_by_one) {
    // The texts of a default state, so that every field not set below is valid.
    settings::ansicht_texte t = settings::als_texte({});
    t.seite = QStringLiteral("9FF");  // no page number
    t.level = QStringLiteral("2");
    // Not a value the switch accepts, so it stays off; "1" in the next line does switch its option
    // on.
    t.verdecken = QStringLiteral("ja");
    t.fuellen = QStringLiteral("1");
    // One bad entry drops the whole list of columns, not just the entry itself.
    t.spalten = QStringLiteral("30,x,40");
    const settings::ansicht_zustand z = settings::aus_texten(t);
    EXPECT_EQ(z.seite, -1);
    EXPECT_EQ(z.level, 2);
    EXPECT_FALSE(z.verdecken);
    EXPECT_TRUE(z.fuellen);
    EXPECT_TRUE(z.spalten.isEmpty());

    settings::ansicht_zustand voll;
    voll.seite = 0x1F0;
    voll.unterseite = 7;
    voll.steuerzeichen = voll.fernsehformat = voll.seite_behalten = voll.transparenz_schwarz = true;
    // Raw bytes with an explicit length, among them 0xff: the window state is binary and must pass
    // through the text form unchanged.
    voll.fenster = QByteArray("\x01\x02\xff", 3);
    voll.spalten = {30, 55, 120};
    // Every field set above takes the way to text and back, so a field forgotten on either side
    // shows up as its default.
    const settings::ansicht_zustand zurueck = settings::aus_texten(settings::als_texte(voll));
    EXPECT_EQ(zurueck.seite, 0x1F0);
    EXPECT_EQ(zurueck.unterseite, 7);
    EXPECT_TRUE(zurueck.steuerzeichen && zurueck.fernsehformat && zurueck.seite_behalten);
    EXPECT_TRUE(zurueck.transparenz_schwarz);
    EXPECT_FALSE(z.transparenz_schwarz) << "off unless stored on";
    EXPECT_EQ(zurueck.fenster, voll.fenster);
    EXPECT_EQ(zurueck.spalten, voll.spalten);
}

// The period is checked in three places: the value the watch works with, the marks in the menu and
// the stored text.
TEST_F(desktop, subpages_change_by_themselves_at_the_chosen_period_and_it_is_kept) {
    starten();
    EXPECT_EQ(haupt->prog().anzeige.eigene_rotation, 0) << "off at first: each page's own interval";
    auto* alle5 = haupt->findChild<QAction*>(QStringLiteral("aktion_rotation_5"));
    auto* aus = haupt->findChild<QAction*>(QStringLiteral("aktion_rotation_0"));
    // Both pointers are used right below; a renamed action should end the test here instead of
    // crashing it.
    ASSERT_TRUE(alle5 && aus);
    EXPECT_TRUE(aus->isChecked());
    alle5->trigger();
    EXPECT_EQ(haupt->prog().anzeige.eigene_rotation, 5);  // the watch ticks once a second
    EXPECT_TRUE(alle5->isChecked());
    EXPECT_FALSE(aus->isChecked());
    // stored with the view and applied at the next start
    settings::ansicht_zustand z;
    z.rotation = 5;
    EXPECT_EQ(settings::aus_texten(settings::als_texte(z)).rotation, 5);
    settings::ansicht_texte t = settings::als_texte({});
    // A negative period means nothing to the watch and is read as 0, which is off.
    t.rotation = QStringLiteral("-3");
    EXPECT_EQ(settings::aus_texten(t).rotation, 0);
    // Set by the method this time, not by the menu, and the mark in the menu has to follow all the
    // same.
    haupt->rotation_setzen(0);
    EXPECT_EQ(haupt->prog().anzeige.eigene_rotation, 0);
    EXPECT_TRUE(aus->isChecked());
}

TEST_F(desktop, saving_and_copying_the_page) {
    starten();
    haupt->oeffnen(q(archiv / bauer::dateiname(0x101, 0, 0)));
    const QString txt = tmp.filePath(QStringLiteral("aus/seite.txt"));
    // The export does not create folders, as the attempt with "fehlt" further down shows, so this
    // one has to exist first.
    QDir().mkpath(tmp.filePath(QStringLiteral("aus")));
    // The second argument selects the format: 0 writes text, 1 a picture.
    ASSERT_TRUE(haupt->seite_exportieren(txt, 0));
    EXPECT_NE(lies(txt).find("Zweite Tafel"), std::string::npos);
    const QString png = tmp.filePath(QStringLiteral("aus/seite.png"));
    ASSERT_TRUE(haupt->seite_exportieren(png, 1));
    QImage bild(png);
    // The picture is saved in page pixels, 448 x 250, whatever the scale in the window.
    EXPECT_EQ(bild.size(), QSize(448, 250));

    EXPECT_FALSE(haupt->seite_exportieren(tmp.filePath(QStringLiteral("fehlt/seite.txt")), 0));
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].titel, "Fehler...");

    haupt->seite_kopieren();
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(d, nullptr);
    // One copy puts text and picture on the clipboard together, and the program that pastes takes
    // the one it can use.
    EXPECT_NE(d->text().indexOf(QStringLiteral("Zweite Tafel")), -1);
    EXPECT_TRUE(d->hasImage());

    haupt->liste_kopieren(false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("101")) << "the label, not the entry number";
    // The argument chooses what is copied for the entry: false gives its label, true the path of
    // its file.
    haupt->liste_kopieren(true);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("P10100000000.htt")));
}

// The watch gives the keyboard back to the list every second, so that digits always
// reach the key handler; Ctrl+C still copies what the user chose last.
TEST_F(desktop, ctrl_c_copies_what_was_clicked_last) {
    starten();
    ASSERT_EQ(auf_schirm(), "100");
    auto* liste = haupt->findChild<QTreeWidget*>(QStringLiteral("Liste"));
    shell::seitenflaeche* flaeche = haupt->seitenbild();
    // The clipboard is emptied first, so text left by an earlier copy cannot pass for a new one.
    // The keys go to the list even after a click on the page, because that is where the watch puts
    // the keyboard.
    auto kopieren = [&](Qt::KeyboardModifiers mit = Qt::ControlModifier) {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(liste, Qt::Key_C, mit);
        return QGuiApplication::clipboard()->text();
    };
    // ASSERT_EQ leaves only this lambda, not the test; a missing row then shows in the copy check
    // that follows.
    auto klick_auf = [&](const char* tafel) {
        const auto items = liste->findItems(QString::fromLatin1(tafel), Qt::MatchExactly, 1);
        ASSERT_EQ(items.size(), 1);
        // the middle of the row's visible part: a long path makes the row wider than the list
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(items[0]).intersected(liste->viewport()->rect()).center());
    };
    auto seite_mit_uhr = [&] {
        QTest::mouseClick(flaeche, Qt::LeftButton);
        // The tick is called directly instead of waiting a second for the timer. It comes after
        // the click, so the choice of what to copy must not hang on the keyboard focus.
        ablauf::tmr2_Timer(haupt->prog());  // a watch tick after the click
    };

    seite_mit_uhr();
    QString text = kopieren();
    EXPECT_NE(text.indexOf(QStringLiteral("Start")), -1) << "the page's text: " << text.toStdString();
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage()) << "and its picture";
    EXPECT_TRUE(kopieren(Qt::ControlModifier | Qt::ShiftModifier).endsWith(QStringLiteral("P10000000000.htt")))
        << "Ctrl+Shift+C stays the file path";

    klick_auf("101");
    EXPECT_EQ(kopieren(), QStringLiteral("101")) << "a click in the list: its label";

    // Page 101 is on screen since the click in the list, so its text is expected now and no longer
    // that of page 100.
    seite_mit_uhr();
    ASSERT_NE(kopieren().indexOf(QStringLiteral("Zweite Tafel")), -1);
    QTest::keyClick(liste, Qt::Key_Up);  // a move in the list
    EXPECT_EQ(kopieren(), QStringLiteral("100")) << "a key that moves in the list: its label";

    // The page's context menu and the menu "Tafel" copy the page too.
    auto ohne_marke = [](QString t) { return t.remove(QLatin1Char('&')); };
    // Menu texts may carry an ampersand that marks the access key; it is taken out before
    // comparing.
    QStringList auf_der_seite;
    for (QAction* a : flaeche->actions()) auf_der_seite << ohne_marke(a->text());
    EXPECT_TRUE(auf_der_seite.contains(QStringLiteral("Tafel kopieren")));
    EXPECT_EQ(ohne_marke(haupt->findChild<QAction*>(QStringLiteral("aktion_kopieren"))->text()),
              QStringLiteral("Tafel kopieren"));
}

// The save dialog is modal, but the watch ticks on behind it: what is saved is the
// subpage that was on screen when the user asked.
TEST_F(desktop, saving_takes_the_subpage_on_screen_when_asked) {
    starten();
    haupt->oeffnen(q(archiv / bauer::dateiname(0x150, 1, 0)));
    ASSERT_EQ(auf_schirm(), "150");
    const std::string erste = haupt->prog().seite.kopf.unterseite_code;
    QAction* speichern = haupt->findChild<QAction*>(QStringLiteral("aktion_speichern"));
    ASSERT_NE(speichern, nullptr);
    const QString ziel = tmp.filePath(QStringLiteral("gespeichert.txt"));
    bool dialog_gesehen = false;
    // Queued before trigger(), which does not return until the dialog is closed: the timer fires
    // inside the dialog's own event loop. The locals captured by reference are still alive then.
    QTimer::singleShot(0, haupt.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // If no file dialog is open the flag stays false, and the ASSERT after trigger() reports
        // it.
        if (!dialog) return;
        dialog_gesehen = true;
        // Long enough for the rotation to reach the next subpage.
        for (int i = 0; i < 21; ++i) ablauf::tmr2_Timer(haupt->prog());
        dialog->selectFile(ziel);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast.
        static_cast<QDialog*>(dialog)->accept();
    });
    speichern->trigger();
    ASSERT_TRUE(dialog_gesehen);
    // Despite the 21 ticks the window still shows the first subpage: the rotation is held while
    // the dialog is open.
    EXPECT_EQ(haupt->prog().seite.kopf.unterseite_code, erste);
    EXPECT_NE(lies(ziel).find("Unterseite 1"), std::string::npos);
    EXPECT_FALSE(haupt->prog().anzeige.unterseite_halten) << "the rotation runs on after the dialog";
}

// Text export writes a separated mosaic as a separated sextant of Unicode 16; the
// save dialog's second text type writes it contiguous, for fonts without them.
TEST_F(desktop, the_save_dialog_writes_separated_mosaics_separated_or_contiguous) {
    bauer::kopf k;
    k.seitennummer = 0x102;
    // Row 1 switches to mosaics, then to separated ones, shows a full block, switches back to
    // contiguous and shows the same block again. Each control code takes up a cell that comes out
    // as a space, which gives two spaces, a block, a space and a block in the expected text.
    bauer::datei_schreiben(archiv / bauer::dateiname(0x102, 0, 0), bauer::seitendatei(k).zeile(1, "\x17\x1a\x7f\x19\x7f"));
    starten();
    haupt->oeffnen(q(archiv / bauer::dateiname(0x102, 0, 0)));
    ASSERT_EQ(auf_schirm(), "102");
    QAction* speichern = haupt->findChild<QAction*>(QStringLiteral("aktion_speichern"));
    ASSERT_NE(speichern, nullptr);
    const struct {
        const char* typ;
        const char* zeile;
    } faelle[] = {
        {"Text UTF-8 (*.txt)", "  \U0001CE8F █"},
        {"Text UTF-8, getrennte Mosaike zusammenhängend (*.txt)", "  █ █"},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        // A new name for each case, so the second save does not run into the file of the first.
        const QString ziel = tmp.filePath(QStringLiteral("mosaik%1").arg(n++));   // the type adds ".txt"
        bool dialog_gesehen = false;
        // A single shot fires once, so each pass queues its own before it opens the dialog.
        QTimer::singleShot(0, haupt.get(), [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog_gesehen = true;
            // The chosen type alone decides between the two forms; page and row are the same in
            // both cases.
            dialog->selectNameFilter(QString::fromUtf8(f.typ));
            dialog->selectFile(ziel);
            static_cast<QDialog*>(dialog)->accept();
        });
        speichern->trigger();
        // Stops here if the dialog was never handled, since there would be no file to read.
        ASSERT_TRUE(dialog_gesehen);
        const std::string text = lies(ziel + QStringLiteral(".txt"));
        // Cuts out what lies between the first and the second line break, that is row 1 below the
        // header.
        EXPECT_EQ(text.substr(text.find('\n') + 1, text.find('\n', text.find('\n') + 1) - text.find('\n') - 1), f.zeile);
    }
}

}  // namespace
}  // namespace orvendo::test
