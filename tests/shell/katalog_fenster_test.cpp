// The catalogue in the window: search with Ctrl+F, a result opened with its hits
// marked, the versions of a page with Alt+Left / Alt+Right, the source in the
// status line and the message of a full page list.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "common/pfad_text.hpp"
#include "fenster_hilfe.hpp"
#include "katalog/dienste.hpp"
#include "katalog/fassungsvergleich.hpp"
#include "render/seitentext.hpp"
#include "shell/archiv_baum.hpp"
#include "shell/katalog_dienst.hpp"
#include "shell/seitenflaeche.hpp"
#include "shell/streifen_fenster.hpp"
#include "shell/suche_fenster.hpp"
#include "shell/vergleich_fenster.hpp"
#include "shell/verlauf_fenster.hpp"

namespace orvendo::test {
namespace {

namespace fs = std::filesystem;

// Builds small folders of page files, starts the main window on them and drives it with keys and
// direct calls, then reads back what the windows show. The order matters: the pages and the folder
// list must be written before starten(), and a search or a history is asked for after
// katalog_abwarten(), since the catalogue is filled in the background. Both waiting helpers poll
// with a bounded number of turns and handle window events in between, so a hang becomes a failed
// test. A fatal assertion inside a helper leaves that helper alone; tests that cannot go on after
// one wrap the call in ASSERT_NO_FATAL_FAILURE.
struct katalog_fenster : fenster_test {
    // Writes one page file with a single text in row 3, starting at column 0, and returns its path
    // as built, not normalised. The number is given in hex so that its digits are the page's:
    // 0x101 is shown as "101". The header names a time but no day.
    fs::path page(const fs::path& ordner, int nummer, const std::string& text, const std::string& name = {}) {
        fs::create_directories(ordner);
        bauer::kopf k;
        k.seitennummer = nummer;
        k.text = "ORVENDO 12:00:00";
        bauer::seitendatei d(k);
        d.zeile(3, text);
        // Without a name the file name comes from the page number alone, so two pages of one
        // number need different folders or a name of their own, as with "zzz.htt" further down.
        const fs::path p = ordner / (name.empty() ? bauer::dateiname(nummer, 0, 0) : name);
        bauer::datei_schreiben(p, d);
        return p;
    }

    // Appending an empty part puts a separator at the end, so "/a/ard" becomes "/a/ard/;". The
    // closing semicolon lets entries be joined with + into one list. The path is not normalised: a
    // "." step stays in it, which the tests on spelling rely on.
    static std::string eintrag(const fs::path& o) { return (o / "").string() + ";"; }

    // The upkeep runs in the background: wait until it has told the window.
    void katalog_abwarten() {
        auto* k = haupt->katalog();
        ASSERT_NE(k, nullptr);
        // At most 3000 turns of 10 ms, so about half a minute before the check below fails. The
        // events have to be handled here, as no event loop runs while a test does.
        for (int i = 0; i < 3000 && k->laeuft(); ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(k->laeuft());
        // The loop tests laeuft() before it handles events, so it can end with events still
        // queued; this last pass delivers them before the test looks at the window.
        QCoreApplication::processEvents();
    }

    // The search runs on a worker: wait until its result is shown.
    void suche_abwarten() {
        // The pauses are shorter than for the upkeep: 3000 turns of 2 ms give a search about six
        // seconds.
        for (int i = 0; i < 3000 && haupt->suche()->laeuft(); ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(haupt->suche()->laeuft());
    }

    void suchen(const QString& wort) {
        // The key goes to the widget that has the focus at this moment, as it would for a user, so
        // the main window must be started and active by now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(haupt->suche()->isVisible());
        auto* feld = haupt->suche()->findChild<QLineEdit*>(QStringLiteral("suchfeld"));
        ASSERT_NE(feld, nullptr);
        feld->setText(wort);
        QTest::keyClick(feld, Qt::Key_Return);
        suche_abwarten();
    }

    // A search with exactly one result, which is then opened.
    void einzigen_treffer_oeffnen(const QString& wort) {
        suchen(wort);
        QTreeWidget* ergebnisse = haupt->suche()->ergebnisliste();
        // With no result or several, the helper returns here and opens nothing.
        ASSERT_EQ(ergebnisse->topLevelItemCount(), 1);
        // No row is chosen here, so this relies on the list having a current row as soon as the
        // results are shown.
        QTest::keyClick(ergebnisse, Qt::Key_Return);
    }
};

TEST_F(katalog_fenster, ASearchResultOpensThatFileWithItsHitsMarked) {
    page(archiv, 0x100, "Start");
    const fs::path wetter = page(archiv, 0x101, "Das Wetter am Montag");
    page(archiv, 0x102, "Nachrichten");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    // Upper case on purpose: the page has "Wetter", so the search must not depend on case.
    suchen(QStringLiteral("WETTER"));
    QTreeWidget* ergebnisse = haupt->suche()->ergebnisliste();
    ASSERT_EQ(ergebnisse->topLevelItemCount(), 1);
    EXPECT_EQ(ergebnisse->topLevelItem(0)->text(0), QStringLiteral("101"));
    QTest::keyClick(ergebnisse, Qt::Key_Return);
    const auto& a = haupt->prog().archiv;
    const int n = haupt->prog().anzeige.angezeigter_eintrag;
    // The number is used as an index next; a negative one would turn into a huge value in the
    // cast.
    ASSERT_GE(n, 0);
    EXPECT_EQ(a.eintrag_datei[static_cast<std::size_t>(n)], wetter.string());
    // "Wetter" stands in columns 4..9 of row 3
    const auto& marken = haupt->seitenbild()->markierungen();
    ASSERT_EQ(marken.size(), 1u);
    const int panel = haupt->prog().seite.werte.panel_spalten;
    // A cell is 8 wide and 10 high, and the page begins after the panel's columns. "Das " fills
    // columns 0 to 3, so the mark starts at 8 * (panel + 4), row 3 gives y = 30, and six letters
    // give a width of 48.
    EXPECT_EQ(marken[0], QRect(8 * (panel + 4), 30, 8 * 6, 10));
    // The status line shows the folder with the platform's own separators, so the expected path is
    // converted too. make_preferred() changes the path it is called on, hence the temporary copy.
    EXPECT_TRUE(haupt->status_quelle_text().contains(QString::fromStdString(fs::path(archiv).make_preferred().string())))
        << haupt->status_quelle_text().toStdString();
    // another page from the keypad: the marks go
    QTest::keyClick(haupt->findChild<QTreeWidget*>(QStringLiteral("Liste")), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(haupt->seitenbild()->markierungen().empty());
}

// F3 is the yellow key of the keypad; while the search window shows results, F3 and
// Shift+F3 in the main window step through them as in the search window.
TEST_F(katalog_fenster, F3StepsThroughTheResultsWhileASearchIsOpenAndIsTheYellowKeyElse) {
    // The third of the six links is the yellow one. It alone leads to 103, so arriving there
    // cannot be mistaken for another link or for a step through the results.
    seite(0x100, 0, "Start", {0x101, 0x101, 0x103, 0x101, 0x100, 0x100});
    page(archiv, 0x101, "Wetter heute");
    page(archiv, 0x102, "Wetter morgen");
    page(archiv, 0x103, "Gelbe Seite");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    // Reads the shown page's number anew at each call, so it can be asked after every step.
    auto tafel = [&] { return haupt->prog().seite.kopf.tafel_nummer; };
    QAction* vor = haupt->findChild<QAction*>(QStringLiteral("menue_naechster_treffer"));
    QAction* zurueck = haupt->findChild<QAction*>(QStringLiteral("menue_voriger_treffer"));
    ASSERT_NE(vor, nullptr);
    ASSERT_NE(zurueck, nullptr);
    // The shortcuts are checked here and the actions are triggered directly below, so the steps do
    // not depend on which window has the focus.
    EXPECT_EQ(vor->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(zurueck->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    ASSERT_EQ(tafel(), "100");
    vor->trigger();
    EXPECT_EQ(tafel(), "103") << "no search open: the yellow link";

    suchen(QStringLiteral("Wetter"));
    ASSERT_EQ(haupt->suche()->ergebnisliste()->topLevelItemCount(), 2);
    vor->trigger();
    const std::string erster = tafel();
    vor->trigger();
    const std::string zweiter = tafel();
    // Which result comes first is left open. The set asks that the two steps reached both pages;
    // the same page twice would leave one element and fail.
    EXPECT_EQ((std::set<std::string>{erster, zweiter}), (std::set<std::string>{"101", "102"}));
    vor->trigger();
    EXPECT_EQ(tafel(), erster) << "round the end";
    // The step before landed on the first result, so going back from there has to wrap round to
    // the last one.
    zurueck->trigger();
    EXPECT_EQ(tafel(), zweiter);

    haupt->suche()->close();
    vor->trigger();
    EXPECT_EQ(tafel(), "100") << "the search closed: the yellow link again (page 100 without links)";
}

// Two services may share a service name; the whole folder tells them apart.
TEST_F(katalog_fenster, TheHistoryShowsTheWholeFolderOfEachVersion) {
    // Both pages lie in a folder "ard", one under "sat" and one under "kabel", so the service name
    // alone would make the two rows look alike.
    const fs::path eins = page(archiv / "sat" / "ard" / "1997-03-17", 0x150, "Fassung eins");
    const fs::path zwei = page(archiv / "kabel" / "ard" / "1997-03-18", 0x150, "Fassung zwei");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    haupt->datei_zeigen(zwei.string());
    haupt->verlauf_oeffnen();
    // Without this the history keeps to the service of the page on screen and would leave out the
    // page under "sat".
    haupt->verlauf()->alle_sender()->setChecked(true);
    QTreeWidget* versionen = haupt->verlauf()->liste();
    ASSERT_EQ(versionen->topLevelItemCount(), 2);
    // The folder is the last column; counting from the end keeps the test right when columns are
    // added before it.
    const int ordner = versionen->columnCount() - 1;
    EXPECT_EQ(versionen->headerItem()->text(ordner), QStringLiteral("Ordner"));
    // A set, because the order of the rows is not the point here. If both rows showed the same
    // folder it would hold one element and the comparison would fail.
    std::set<std::string> gezeigt;
    for (int i = 0; i < 2; ++i) gezeigt.insert(versionen->topLevelItem(i)->text(ordner).toStdString());
    EXPECT_EQ(gezeigt, (std::set<std::string>{fs::path(eins).make_preferred().parent_path().string(),
                                              fs::path(zwei).make_preferred().parent_path().string()}));
    EXPECT_EQ(versionen->textElideMode(), Qt::ElideMiddle) << "a long folder keeps its start and its end";
}

// The search and history windows first open wide enough for all their columns,
// and come back at the size the user left them at.
TEST_F(katalog_fenster, SearchAndHistoryWindowsShowTheirColumnsAndKeepTheirSize) {
    page(archiv, 0x101, "Das Wetter am Montag");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    suchen(QStringLiteral("Wetter"));
    QTreeWidget* ergebnisse = haupt->suche()->ergebnisliste();
    ASSERT_EQ(ergebnisse->topLevelItemCount(), 1);
    const int fund = ergebnisse->columnCount() - 1;
    // The start of the last column plus 100 pixels must still lie inside the visible area, so at
    // least that much of the hit text can be read without scrolling.
    EXPECT_LT(ergebnisse->header()->sectionViewportPosition(fund) + 100, ergebnisse->viewport()->width())
        << "the hit column shows beside the others";
    haupt->verlauf_oeffnen();

    const QSize suche_neu(700, 450), verlauf_neu(650, 420);  // within the first screen, 800 x 600
    haupt->suche()->resize(suche_neu);
    // One window is closed before the program ends and the other is left open, so both ways of
    // keeping a size are covered.
    haupt->suche()->close();
    haupt->verlauf()->resize(verlauf_neu);  // open when the program ends
    // as far as the fonts let it shrink (Wine's stand-in fonts make it wider)
    const QSize verlauf_gesetzt = haupt->verlauf()->size();
    EXPECT_EQ(verlauf_gesetzt.height(), verlauf_neu.height());
    // The answer has to be queued before beenden() so that it is ready should ending the program
    // ask.
    probe.antworten.push_back(antwort::ja);
    haupt->beenden();
    // The old window is gone before the next start, so the sizes found below can only have come
    // from what was stored.
    haupt.reset();

    starten();
    EXPECT_EQ(haupt->suche()->size(), suche_neu);
    // A window the fonts make wider than the first screen (Wine's) is fitted into it at the start.
    if (verlauf_gesetzt.width() <= 800) {
        EXPECT_EQ(haupt->verlauf()->size(), verlauf_gesetzt);
    } else {
        EXPECT_EQ(haupt->verlauf()->height(), verlauf_gesetzt.height());
    }
}

TEST_F(katalog_fenster, TheMarkOfADoubleHeightWordCoversBothRows) {
    page(archiv, 0x101, std::string("\x0D") + "Wetter");  // double height from column 1
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    ASSERT_NO_FATAL_FAILURE(einzigen_treffer_oeffnen(QStringLiteral("wetter")));
    const auto& marken = haupt->seitenbild()->markierungen();
    ASSERT_EQ(marken.size(), 1u);
    const int panel = haupt->prog().seite.werte.panel_spalten;
    // The control byte fills column 0 and the word columns 1 to 6, so the mark starts at panel +
    // 1. Its height is 20, two rows of 10, against 10 for a word of normal height.
    EXPECT_EQ(marken[0], QRect(8 * (panel + 1), 30, 8 * 6, 20));
}

TEST_F(katalog_fenster, ClosingTheSearchWindowTakesTheMarksOff) {
    page(archiv, 0x101, "Das Wetter am Montag");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    ASSERT_NO_FATAL_FAILURE(einzigen_treffer_oeffnen(QStringLiteral("wetter")));
    // Makes sure there are marks to begin with; otherwise the empty list at the end would prove
    // nothing.
    ASSERT_FALSE(haupt->seitenbild()->markierungen().empty());
    QTest::keyClick(haupt->suche(), Qt::Key_Escape);
    EXPECT_FALSE(haupt->suche()->isVisible());
    EXPECT_TRUE(haupt->seitenbild()->markierungen().empty());
}

TEST_F(katalog_fenster, AResultInTheListIsShownAsItsEntryHoweverTheFolderIsSpelt) {
    // The folder list spells the folder with a "." step; the catalogue keeps the
    // normalised path. The result is still the list's own entry, selected there.
    const fs::path wetter = page(archiv, 0x101, "Das Wetter am Montag");
    // Gives an entry ending in "/./;", since the helper keeps the step as it is.
    gespeichert(eintrag(archiv / "."));
    starten();
    katalog_abwarten();
    ASSERT_NO_FATAL_FAILURE(einzigen_treffer_oeffnen(QStringLiteral("wetter")));
    const int n = haupt->prog().anzeige.angezeigter_eintrag;
    ASSERT_GE(n, 0);
    // fremd_eintrag is the place for a shown file that the page list does not hold. It would pass
    // the check for n >= 0 as well, so it is ruled out separately.
    EXPECT_NE(n, archive::fremd_eintrag);
    // Both sides are normalised before they are compared, because the list's path has the extra
    // "." step and the one from page() has not.
    EXPECT_EQ(fs::path(haupt->prog().archiv.eintrag_datei[static_cast<std::size_t>(n)]).lexically_normal(),
              wetter.lexically_normal());
    auto* liste = haupt->findChild<QTreeWidget*>(QStringLiteral("Liste"));
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_TRUE(liste->currentItem()->text(1).contains(QStringLiteral("101"))) << liste->currentItem()->text(1).toStdString();
}

TEST_F(katalog_fenster, VersionsOfThePageStepOlderAndNewer) {
    const fs::path alt = page(archiv / "ard" / "1997-03-17", 0x150, "Alte Fassung");
    page(archiv / "ard" / "1997-03-18", 0x150, "Alte Fassung");  // an identical copy
    const fs::path neu = page(archiv / "ard" / "1997-03-19", 0x150, "Neue Fassung");
    // Each day is a folder of its own in the list here, so the versions have to be found across
    // folders.
    gespeichert(eintrag(archiv / "ard" / "1997-03-17") + eintrag(archiv / "ard" / "1997-03-18") +
                eintrag(archiv / "ard" / "1997-03-19"));
    starten();
    katalog_abwarten();
    haupt->datei_zeigen(neu.string());
    // The focus widget is looked up at each press, so the key follows the focus if showing a page
    // has moved it.
    auto taste = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier); };
    // older: the newest broadcast of the version before; its identical copy a day
    // earlier is the same version, so there is nothing older to step to
    taste(Qt::Key_Left);
    EXPECT_TRUE(haupt->status_quelle_text().endsWith(QStringLiteral("1997-03-18")))
        << haupt->status_quelle_text().toStdString();
    taste(Qt::Key_Left);
    EXPECT_TRUE(haupt->status_quelle_text().endsWith(QStringLiteral("1997-03-18")));
    EXPECT_EQ(haupt->statusBar()->currentMessage(), QStringLiteral("Keine ältere Fassung dieser Tafel im Katalog."));
    // Forward from the copy of the 18th to the different version of the 19th.
    taste(Qt::Key_Right);
    EXPECT_TRUE(haupt->status_quelle_text().endsWith(QStringLiteral("1997-03-19")));
    // Starts from the older of the two identical copies: one step newer must skip the 18th, which
    // shows the same text, and reach the 19th.
    haupt->datei_zeigen(alt.string());
    taste(Qt::Key_Right);
    EXPECT_TRUE(haupt->status_quelle_text().endsWith(QStringLiteral("1997-03-19")));

    haupt->verlauf_oeffnen();
    QTreeWidget* versionen = haupt->verlauf()->liste();
    ASSERT_EQ(versionen->topLevelItemCount(), 2);           // two different versions
    EXPECT_EQ(versionen->topLevelItem(0)->childCount(), 1);  // the first with its copy
    // The day comes from the folder name and the time from the page's header. The row of a version
    // carries its earliest file, the 17th, and the copy of the 18th hangs below it.
    EXPECT_EQ(versionen->topLevelItem(0)->text(0), QStringLiteral("17.03.1997 12:00:00"));
    // The step before left the page of the 19th on screen, so the second version is the current
    // row.
    EXPECT_EQ(versionen->currentItem(), versionen->topLevelItem(1));
}

TEST_F(katalog_fenster, TheHistoryIsOfTheServiceOnScreenUnlessAllAreAskedFor) {
    page(archiv / "ard" / "1997-03-17", 0x150, "Fassung eins");
    page(archiv / "ard" / "1997-03-18", 0x150, "Fassung eins");
    const fs::path ard = page(archiv / "ard" / "1997-03-19", 0x150, "Fassung zwei");
    page(archiv / "zdf" / "1997-03-18", 0x150, "Andere Fassung");
    // filed two years early: 1995-03-20 was a Monday, the header says Thursday
    fs::create_directories(archiv / "ard" / "1995-03-20");
    // Built by hand because page() writes a header without a day, and the check of header against
    // folder date needs one.
    bauer::kopf k;
    k.seitennummer = 0x150;
    k.text = "ORVENDO Do 20.03. 12:00:00";
    bauer::seitendatei d(k);
    d.zeile(3, "Fruehe Fassung");
    bauer::datei_schreiben(archiv / "ard" / "1995-03-20" / bauer::dateiname(0x150, 0, 0), d);
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    haupt->datei_zeigen(ard.string());
    haupt->verlauf_oeffnen();
    QTreeWidget* versionen = haupt->verlauf()->liste();
    ASSERT_EQ(versionen->topLevelItemCount(), 3);  // ard only: 1995, twice "eins", "zwei"
    for (int i = 0; i < 3; ++i) EXPECT_EQ(versionen->topLevelItem(i)->text(2), QStringLiteral("ard"));
    // The rows run from old to new, so the page filed under 1995 comes first.
    EXPECT_EQ(versionen->topLevelItem(0)->text(3), QStringLiteral("20.03.1995"));
    EXPECT_EQ(versionen->topLevelItem(0)->text(7), QStringLiteral("⚠ passt nicht"));
    EXPECT_EQ(versionen->topLevelItem(0)->toolTip(7), QStringLiteral("Kopfzeile nennt Donnerstag 20.03., im Jahr 1995 ein Montag"));
    // The 17th and 18th share one row: the count is two, and the column after it names the last of
    // them, the 18th.
    EXPECT_EQ(versionen->topLevelItem(1)->text(5), QStringLiteral("2×"));
    EXPECT_EQ(versionen->topLevelItem(1)->text(6), QStringLiteral("18.03.1997 12:00:00"));
    // The header of these pages names no day, so there is nothing to hold against the folder date
    // and the column stays empty.
    EXPECT_EQ(versionen->topLevelItem(1)->text(7), QString());
    EXPECT_EQ(versionen->topLevelItem(2)->text(4), QStringLiteral("12:00:00"));

    haupt->verlauf()->alle_sender()->setChecked(true);
    ASSERT_EQ(versionen->topLevelItemCount(), 4);
    // With all services the rows are still in order of time: 1995, "eins" from the 17th, zdf on
    // the 18th, "zwei" on the 19th. That puts zdf at index 2.
    EXPECT_EQ(versionen->topLevelItem(2)->text(2), QStringLiteral("zdf"));
    // stepping keeps to what the history shows
    auto taste = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); };
    // The history window was opened last, and the keys go to whatever has the focus; the main
    // window has to be active again to get them.
    haupt->activateWindow();
    taste(Qt::Key_Left);
    EXPECT_TRUE(haupt->status_quelle_text().contains(QStringLiteral("zdf"))) << haupt->status_quelle_text().toStdString();
    haupt->verlauf()->alle_sender()->setChecked(false);
    // The step before put the zdf page on screen. The ard page is shown again so that the
    // restricted history is ard's and the step starts at the 19th.
    haupt->datei_zeigen(ard.string());
    taste(Qt::Key_Left);
    // Service and day are both in the expected ending, because zdf has a folder of the same day.
    // Of the two identical files the newer one, the 18th, is the one shown.
    const QString quelle = QString::fromStdString((fs::path("ard") / "1997-03-18").make_preferred().string());
    EXPECT_TRUE(haupt->status_quelle_text().endsWith(quelle)) << haupt->status_quelle_text().toStdString();
}

TEST_F(katalog_fenster, TheComparisonFramesTheChangedCellsAndStepsByChangesOnly) {
    // Five days of ard make three versions: "Regen" on the 17th and 18th, "Segen am Montag" on the
    // 19th and 20th, "Sonntag" on the 21st. The zdf page lies between them in time and must not
    // enter the comparison.
    page(archiv / "ard" / "1997-03-17", 0x150, "Regen am Montag");
    page(archiv / "ard" / "1997-03-18", 0x150, "Regen am Montag");
    const fs::path b = page(archiv / "ard" / "1997-03-19", 0x150, "Segen am Montag");
    page(archiv / "ard" / "1997-03-20", 0x150, "Segen am Montag");
    page(archiv / "ard" / "1997-03-21", 0x150, "Segen am Sonntag");
    page(archiv / "zdf" / "1997-03-18", 0x150, "Anderer Sender");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    haupt->datei_zeigen(b.string());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    shell::vergleich_fenster* v = haupt->vergleich();
    ASSERT_TRUE(v->isVisible());
    ASSERT_TRUE(v->alt() && v->neu());
    // Days are kept as one number, year, month, day: 19970318 is the 18th of March 1997. The older
    // side is the last file before the change, not the first one with that text.
    EXPECT_EQ(v->alt()->tag, 19970318);
    EXPECT_EQ(v->neu()->tag, 19970319);
    ASSERT_EQ(v->unterschiede().size(), 1u);  // R -> S in row 3, column 0
    EXPECT_EQ(v->unterschiede()[0].zeile, 3);
    EXPECT_EQ(v->unterschiede()[0].spalte, 0);
    EXPECT_EQ(v->zusammenfassung()->text(), QStringLiteral("1 Zelle verschieden."));
    // the pages are drawn: the text of row 3 is there in white
    EXPECT_EQ(v->bild_neu().size(), QSize(shell::seite_breite, shell::seite_hoehe) * v->faktor());
    int weiss = 0;
    // Row 3 covers y from 30 to 39 in page pixels, scaled by the factor of the picture. The row
    // holds nothing but the test's text, so white pixels there mean that it was drawn.
    for (int y = 30 * v->faktor(); y < 40 * v->faktor(); ++y)
        for (int x = 0; x < v->bild_neu().width(); ++x) weiss += v->bild_neu().pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(weiss, 50);
    // the cell is framed in both pictures, a cell beside it is not
    const QRect r = shell::zell_rechteck(katalog::bild_leser().lesen(b.string()), 0, 3);
    const int f = v->faktor();
    const QColor rahmen(0xFF, 0x30, 0x30);
    for (const QImage& bild : {v->bild_alt(), v->bild_neu()}) {
        // Looks at the left edge of the cell, 5 pixels below its top, where the upright line of
        // the frame runs. Eight page pixels further right is the edge of the next cell, "e" in
        // both versions, which must have no frame.
        EXPECT_EQ(bild.pixelColor(r.x() * f, r.y() * f + 5), rahmen);
        EXPECT_NE(bild.pixelColor((r.x() + 8) * f, r.y() * f + 5), rahmen);
    }
    // older: nothing changed before (the copy of the 18th shows the same as the 17th)
    v->aenderung(-1);
    EXPECT_EQ(v->zusammenfassung()->text(), QStringLiteral("Keine frühere Änderung."));
    // A step that finds no change leaves the pair as it was.
    EXPECT_EQ(v->neu()->tag, 19970319);
    // newer: past the copy of the 20th to the 21st
    QTest::keyClick(v, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(v->neu()->tag, 19970321);
    EXPECT_EQ(v->alt()->tag, 19970320);
    // Both texts share "Segen am " in columns 0 to 8. After that "on" in columns 10 and 11 agrees,
    // while columns 9, 12, 13, 14 and 15 differ, which makes five.
    EXPECT_EQ(v->unterschiede().size(), 5u);  // "Montag " against "Sonntag": M, t, a, g, blank
    v->aenderung(1);
    EXPECT_EQ(v->zusammenfassung()->text(), QStringLiteral("Keine spätere Änderung."));
    // the header row counts on request; these headers are alike
    v->kopfzeile()->setChecked(true);
    EXPECT_EQ(v->unterschiede().size(), 5u);
    // from the history: the chosen version beside the one before it
    haupt->verlauf_oeffnen();
    QTreeWidget* versionen = haupt->verlauf()->liste();
    // Row 0 is the version of the 17th and 18th, the oldest of ard.
    versionen->setCurrentItem(versionen->topLevelItem(0));
    haupt->verlauf()->findChild<QPushButton*>(QStringLiteral("verlauf_vergleichen"))->click();
    EXPECT_EQ(v->neu()->tag, 19970317);
    // With no earlier version the older side is an empty optional, so it must be tested before it
    // is read.
    EXPECT_FALSE(v->alt().has_value());
    EXPECT_EQ(v->zusammenfassung()->text(), QStringLiteral("Die erste Fassung: keine vor ihr."));
}

TEST_F(katalog_fenster, TheArchiveTreeListsADaysPagesAndTheirVersions) {
    // ard has a folder for the year between service and day, zdf has none. The tree has to find
    // service and day in both layouts.
    page(archiv / "ard" / "1997" / "1997-03-17", 0x150, "Montag");
    page(archiv / "ard" / "1997" / "1997-03-18", 0x150, "Dienstag");
    page(archiv / "ard" / "1997" / "1997-03-18", 0x100, "Start", bauer::dateiname(0x100, 0, 0));
    page(archiv / "ard" / "1998" / "1998-01-02", 0x150, "Freitag");
    page(archiv / "zdf" / "1997-03-18", 0x300, "Zweites");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    shell::archiv_baum* baum = haupt->baum();
    ASSERT_TRUE(baum->isVisible());
    ASSERT_EQ(baum->topLevelItemCount(), 2);
    QTreeWidgetItem* ard = baum->topLevelItem(0);
    EXPECT_EQ(ard->text(0), QStringLiteral("ard"));
    // The second column counts page files over everything below: three in 1997 and one in 1998.
    // Page 150 counts once for each day here, not once as a page.
    EXPECT_EQ(ard->text(1), QStringLiteral("4"));
    ASSERT_EQ(ard->childCount(), 2);  // 1997, 1998
    EXPECT_EQ(ard->child(0)->text(0), QStringLiteral("1997"));
    EXPECT_EQ(ard->child(0)->text(1), QStringLiteral("3"));
    ASSERT_EQ(ard->child(0)->childCount(), 2);
    QTreeWidgetItem* tag = baum->tag_eintrag(QStringLiteral("ard"), 19970318);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text(0), QStringLiteral("18.03.1997"));
    EXPECT_EQ(tag->text(1), QStringLiteral("2"));

    // Enter on the day: the page list holds that day's pages, the keypad finds them
    baum->setCurrentItem(tag);
    QTest::keyClick(baum, Qt::Key_Return);
    auto* liste = haupt->findChild<QTreeWidget*>(QStringLiteral("Liste"));
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    // tafel_eintrag is indexed by page number. Page 300 exists for zdf alone, so its empty slot
    // shows that the list now holds the chosen day and not the whole archive.
    EXPECT_EQ(haupt->prog().archiv.tafel_eintrag[0x300], kein_eintrag);
    EXPECT_NE(haupt->prog().archiv.tafel_eintrag[0x150], kein_eintrag);
    ASSERT_EQ(tag->childCount(), 2);  // its pages, with the versions of the service
    EXPECT_EQ(tag->child(0)->text(0), QStringLiteral("100"));
    EXPECT_EQ(tag->child(0)->text(1), QStringLiteral("1 Fassung"));
    EXPECT_EQ(tag->child(1)->text(0), QStringLiteral("150"));
    // The count covers the service's whole time, not the chosen day: "Montag", "Dienstag" and
    // "Freitag" are three versions of page 150. Page 100 has one.
    EXPECT_EQ(tag->child(1)->text(1), QStringLiteral("3 Fassungen"));
    // a page of it: shown
    baum->setCurrentItem(tag->child(1));
    QTest::keyClick(baum, Qt::Key_Return);
    // The page is identified by its text, since page 150 has the same number on the other days;
    // "Dienstag" is the file of the 18th.
    EXPECT_EQ(render::als_text(render::seitentext_lesen(haupt->prog().zeichen_ebene)).find("Dienstag") != std::string::npos, true);
    // the catalogue keeps the stored folder while a day is browsed
    haupt->katalog_nachfuehren();
    katalog_abwarten();
    // Opened for reading once the upkeep has ended, so the counts come from the stored catalogue
    // and not from what a window shows. Four pages of ard and one of zdf make five, although the
    // page list holds two at this time.
    katalog::datenbank db(als_pfad(tmp.filePath(QStringLiteral("daten/katalog.sqlite"))), katalog::zugriff::lesen);
    EXPECT_EQ(katalog::seiten_anzahl(db), 5);
    EXPECT_EQ(katalog::dienste(db).size(), 2u);
}

TEST_F(katalog_fenster, TheCarouselStripShowsEverySubpageAndAClickShowsOne) {
    // The subpages are written out of order, so the rising order expected below does not come from
    // the order of writing. The subpage number goes into both the header and the file name, which
    // page() would leave at 0.
    for (const int u : {3, 1, 2}) {
        bauer::kopf k;
        k.seitennummer = 0x150;
        k.s1 = u;
        k.text = "ORVENDO 12:00:00";
        bauer::seitendatei d(k);
        d.zeile(3, "Unterseite " + std::to_string(u));
        fs::create_directories(archiv);
        bauer::datei_schreiben(archiv / bauer::dateiname(0x150, u, 0), d);
    }
    page(archiv, 0x151, "Andere Seite");
    page(archiv.parent_path() / "zweit", 0x150, "Andere Aufnahme");  // another capture's page 150
    gespeichert(eintrag(archiv) + eintrag(archiv.parent_path() / "zweit"));
    starten();
    katalog_abwarten();
    haupt->datei_zeigen((archiv / bauer::dateiname(0x150, 1, 0)).string());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
    shell::streifen_fenster* s = haupt->streifen();
    ASSERT_TRUE(s->isVisible());
    ASSERT_EQ(s->bilder().size(), 3u);  // page 151 is not one of them, nor the other folder's 150
    for (std::size_t i = 0; i < 3; ++i) {
        // The pictures are in order of subpage, counted from 1, while the index starts at 0.
        EXPECT_EQ(s->bilder()[i].unterseite, static_cast<int>(i) + 1);
        // each drawn: white text in row 3
        const QImage& b = s->bilder()[i].bild;
        int weiss = 0;
        for (int y = 30; y < 40; ++y)
            for (int x = 0; x < b.width(); ++x) weiss += b.pixelColor(x, y) == QColor(Qt::white);
        EXPECT_GT(weiss, 20) << i;
    }
    // White pixels alone would also be there if one subpage were drawn three times; the pictures
    // have to differ as well.
    EXPECT_NE(s->bilder()[0].bild, s->bilder()[1].bild);
    // The names of the labels count from 0, so "unterseite_2" is the third picture and the click
    // must show "Unterseite 3".
    auto* dritte = s->findChild<QLabel*>(QStringLiteral("unterseite_2"));
    ASSERT_NE(dritte, nullptr);
    QTest::mouseClick(dritte, Qt::LeftButton);
    EXPECT_NE(render::als_text(render::seitentext_lesen(haupt->prog().zeichen_ebene)).find("Unterseite 3"), std::string::npos);
}

TEST_F(katalog_fenster, TheSearchWindowFiltersByServiceDaysAndPages) {
    page(archiv / "ard" / "1997-03-17", 0x150, "Wetter am Montag");
    page(archiv / "zdf" / "1997-03-18", 0x150, "Wetter am Dienstag");
    page(archiv / "zdf" / "1997-03-19", 0x300, "Wetter am Mittwoch");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    suchen(QStringLiteral("wetter"));
    shell::suche_fenster* s = haupt->suche();
    QTreeWidget* ergebnisse = s->ergebnisliste();
    EXPECT_EQ(ergebnisse->topLevelItemCount(), 3);
    auto* sender = s->findChild<QComboBox*>(QStringLiteral("filter_sender"));
    auto* von = s->findChild<QLineEdit*>(QStringLiteral("filter_von"));
    auto* bis = s->findChild<QLineEdit*>(QStringLiteral("filter_bis"));
    auto* seiten = s->findChild<QLineEdit*>(QStringLiteral("filter_seiten"));
    auto* hinweis = s->findChild<QLabel*>(QStringLiteral("hinweis"));
    ASSERT_TRUE(sender && von && bis && seiten && hinweis);
    ASSERT_EQ(sender->count(), 3);  // all, ard, zdf
    // Choosing a service starts the search by itself, while the text fields below need Return. The
    // index is looked up by name, so the order of the entries does not matter.
    sender->setCurrentIndex(sender->findText(QStringLiteral("zdf")));  // searches again
    suche_abwarten();
    EXPECT_EQ(ergebnisse->topLevelItemCount(), 2);
    von->setText(QStringLiteral("1997-03-19"));
    QTest::keyClick(von, Qt::Key_Return);
    suche_abwarten();
    // The filters add up: zdf leaves the 18th and the 19th, and the start date takes away the
    // 18th, which leaves page 300.
    ASSERT_EQ(ergebnisse->topLevelItemCount(), 1);
    EXPECT_EQ(ergebnisse->topLevelItem(0)->text(0), QStringLiteral("300"));
    // A range in hex page numbers. Page 300 lies outside it, and zdf's page 150 lies inside but is
    // a day too early, so the filters together leave nothing.
    seiten->setText(QStringLiteral("100-1FF"));
    QTest::keyClick(seiten, Qt::Key_Return);
    suche_abwarten();
    EXPECT_EQ(ergebnisse->topLevelItemCount(), 0);
    EXPECT_EQ(hinweis->text(), QStringLiteral("Keine Seite gefunden."));
    bis->setText(QStringLiteral("19.03.1997"));
    QTest::keyClick(bis, Qt::Key_Return);
    // Checked right after the key, without waiting for a search: a date that cannot be read is
    // reported at once, and the message names the text as typed.
    EXPECT_EQ(hinweis->text(), QStringLiteral("„19.03.1997“ ist kein Datum (JJJJ-MM-TT)."));
}

TEST_F(katalog_fenster, VersionsAndHistoryFindTheShownPageHoweverTheFolderIsSpelt) {
    // The folder list spells both folders with a "." step, and the page on screen is
    // the list's entry as spelt there; the catalogue keeps normalised paths.
    page(archiv / "ard" / "1997-03-17", 0x150, "Alte Fassung");
    page(archiv / "ard" / "1997-03-19", 0x150, "Neue Fassung");
    page(archiv / "zdf" / "1997-03-18", 0x150, "Andere Fassung");  // another service
    gespeichert(eintrag(archiv / "ard" / "1997-03-17" / ".") + eintrag(archiv / "ard" / "1997-03-19" / ".") +
                eintrag(archiv / "zdf" / "1997-03-18" / "."));
    starten();
    katalog_abwarten();
    const auto& dateien = haupt->prog().archiv.eintrag_datei;
    // The entry is picked from the program's own list, not built here, so the path is spelt as the
    // list has it. The iterator is used again further down and holds as long as the list is not
    // rebuilt.
    const auto neu = std::find_if(dateien.begin(), dateien.end(),
                                  [](const std::string& d) { return d.find("1997-03-19") != std::string::npos; });
    ASSERT_NE(neu, dateien.end());
    // the list keeps the spelling
    ASSERT_TRUE(neu->find("/./") != std::string::npos || neu->find("\\.\\") != std::string::npos) << *neu;
    haupt->datei_zeigen(*neu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(haupt->status_quelle_text().endsWith(QStringLiteral("1997-03-17")))
        << haupt->status_quelle_text().toStdString() << " / " << haupt->statusBar()->currentMessage().toStdString();

    // The step before moved the screen to the 17th; the newer page is shown again so that the
    // history has to mark the second row.
    haupt->datei_zeigen(*neu);
    haupt->verlauf_oeffnen();
    QTreeWidget* versionen = haupt->verlauf()->liste();
    ASSERT_EQ(versionen->topLevelItemCount(), 2);                     // the service on screen only
    EXPECT_EQ(versionen->currentItem(), versionen->topLevelItem(1));  // the page on screen is marked
}

TEST_F(katalog_fenster, AFullListSaysSoAndSearchReachesTheFilesBeyondIt) {
    // More page files than the list holds; the one that sorts last is not listed.
    const fs::path vorlage = page(archiv, 0x123, "Vorlage", "P12300000000.htt");
    // Hard links give thousands of names for one written file; they lie beside it, so they are on
    // the same file system. Counting from 100001 keeps all numbers at six digits, so that sorting
    // as text is sorting by number. With the template and "zzz.htt" there are eintraege_max + 4
    // files.
    for (int i = 1; i <= eintraege_max + 2; ++i)
        fs::create_hard_link(vorlage, archiv / ("P" + std::to_string(100000 + i) + ".htt"));
    const fs::path draussen = page(archiv, 0x123, "Einzigartig", "zzz.htt");
    gespeichert(eintrag(archiv));
    starten();
    EXPECT_EQ(haupt->prog().archiv.eintrag_anzahl, eintraege_max);
    // The list is full before the catalogue is done, so its message can be checked already. Four
    // files more than the limit exist, 4101 in all, so the limit is 4097; the message writes the
    // thousands with a point.
    EXPECT_EQ(haupt->status_liste_text(),
              QStringLiteral("Seitenliste voll: 4 von 4.101 Seitendateien fehlen darin. Suche und Verlauf erreichen alle."));
    katalog_abwarten();
    ASSERT_NO_FATAL_FAILURE(einzigen_treffer_oeffnen(QStringLiteral("einzigartig")));
    EXPECT_EQ(haupt->prog().anzeige.angezeigter_eintrag, archive::fremd_eintrag);
    // The shown file is outside the list, and its path stands in eintrag_datei under
    // fremd_eintrag. It is compared as a path, not letter by letter, because the spelling may
    // differ.
    EXPECT_TRUE(gleicher_pfad(haupt->prog().archiv.eintrag_datei[archive::fremd_eintrag], draussen.string()))
        << haupt->prog().archiv.eintrag_datei[archive::fremd_eintrag];
    EXPECT_FALSE(haupt->seitenbild()->markierungen().empty());
}

TEST_F(katalog_fenster, AMissingFolderKeepsItsPagesAndTheStatusLineSaysSo) {
    const fs::path zweit = archiv.parent_path() / "zweit";
    page(archiv, 0x100, "Eins");
    page(zweit, 0x200, "Zweiter Ordner");
    gespeichert(eintrag(archiv) + eintrag(zweit));
    starten();
    katalog_abwarten();
    auto* status = haupt->findChild<QLabel*>(QStringLiteral("status_katalog"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("Katalog: 2 Seitendateien"));
    // Renaming makes the listed folder disappear from its path, as a drive does when it is taken
    // off.
    fs::rename(zweit, archiv.parent_path() / "abgezogen");
    haupt->katalog_nachfuehren();
    katalog_abwarten();
    // The count must stay at two: a folder that cannot be found is not the same as a folder whose
    // pages were deleted.
    EXPECT_EQ(status->text(), QStringLiteral("Katalog: 2 Seitendateien; Ordner fehlt, Einträge bleiben"));
    EXPECT_TRUE(status->toolTip().contains(QString::fromStdString(fs::path(zweit).make_preferred().string())))
        << status->toolTip().toStdString();
    // The result comes from the catalogue alone, since no file is left at the stored path.
    ASSERT_NO_FATAL_FAILURE(einzigen_treffer_oeffnen(QStringLiteral("zweiter")));
}

TEST_F(katalog_fenster, TheStatusLineSaysHowManyLinksLeadingOutWereNotFollowed) {
    const fs::path draussen = archiv.parent_path() / "draussen";
    page(archiv / "ard", 0x100, "Drinnen");
    page(draussen, 0x200, "Draussen");
    std::error_code verknuepft;
    // This call reports failure through the error code, so the test can be skipped instead of
    // ending in an exception. The second link below uses the throwing form and is reached once the
    // first has worked.
    fs::create_directory_symlink(draussen, archiv / "nach_draussen", verknuepft);
    // MinGW's library makes no symbolic links on Windows (nor does a user there without the right)
    if (verknuepft) GTEST_SKIP() << "no symbolic links here: " << verknuepft.message();
    fs::create_directory_symlink(draussen, archiv / "auch_nach_draussen");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    auto* status = haupt->findChild<QLabel*>(QStringLiteral("status_katalog"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("Katalog: 1 Seitendateien"));
    // Both links lead to the same folder and still count as two, and the page behind them is not
    // among the files counted above.
    EXPECT_TRUE(status->toolTip().contains(QStringLiteral("2 Verknüpfungen zeigen aus den Ordnern hinaus")))
        << status->toolTip().toStdString();
}

TEST_F(katalog_fenster, TheSearchRunsOnAWorkerAndANewQueryGivesTheOldOneUp) {
    page(archiv, 0x100, "Erste Seite");
    page(archiv, 0x101, "Zweite Seite");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    shell::suche_fenster* s = haupt->suche();
    // Written on the worker by the hook and read here, hence atomic.
    std::atomic<int> suchen_gestartet{0};
    std::atomic<bool> auf_eigenem_faden{false}, abbruch_gesehen{false};
    const QThread* fenster_faden = QThread::currentThread();
    s->vor_der_suche = [&](const std::atomic<bool>& abgebrochen) {
        // The counter's old value tells the searches apart: the first sees 0 and goes on to wait,
        // the second returns at once and runs unhindered.
        if (suchen_gestartet++ > 0) return;
        auf_eigenem_faden = QThread::currentThread() != fenster_faden;
        // the first search takes as long as it is not given up
        for (int i = 0; i < 5000 && !abgebrochen; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The loop also ends after its 5000 turns, so the flag is kept to tell a search that was
        // given up from one that ran out of time.
        abbruch_gesehen = abgebrochen.load();
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    auto* feld = s->findChild<QLineEdit*>(QStringLiteral("suchfeld"));
    auto* hinweis = s->findChild<QLabel*>(QStringLiteral("hinweis"));
    auto* halt = s->findChild<QPushButton*>(QStringLiteral("abbrechen"));
    ASSERT_TRUE(feld && hinweis && halt);
    feld->setText(QStringLiteral("erste"));
    QTest::keyClick(feld, Qt::Key_Return);
    // the window goes on while the search runs
    for (int i = 0; i < 500 && suchen_gestartet == 0; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(suchen_gestartet.load(), 1);
    EXPECT_TRUE(s->laeuft());
    EXPECT_TRUE(halt->isEnabled());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Suche läuft …"));
    // typing gives it up
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("zweite"));
    // No events are handled in between: the window counts the search as over with the key press,
    // even if the worker has not yet left its loop.
    EXPECT_FALSE(s->laeuft());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Suche abgebrochen."));
    QTest::keyClick(feld, Qt::Key_Return);
    suche_abwarten();
    EXPECT_TRUE(auf_eigenem_faden.load());
    EXPECT_TRUE(abbruch_gesehen.load());
    // only the second search's result is shown, however late the first one ends
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(s->ergebnisliste()->topLevelItemCount(), 1);
    // The first word would have found page 100, so 101 shows that the row belongs to the second
    // search.
    EXPECT_EQ(s->ergebnisliste()->topLevelItem(0)->text(0), QStringLiteral("101"));
    EXPECT_EQ(hinweis->text(), QStringLiteral("1 Seite gefunden."));
    // The hook holds references to this test's local variables and must not outlive them.
    s->vor_der_suche = nullptr;
}

// Results stay listed when an upkeep changes the catalogue, but are flagged as out of date until
// the search is run again. An upkeep without changes must not raise the flag, so that case is
// checked first.
TEST_F(katalog_fenster, ResultsAreMarkedWhenTheCatalogueChangesUnderThem) {
    page(archiv, 0x100, "Wetter heute");
    gespeichert(eintrag(archiv));
    starten();
    katalog_abwarten();
    suchen(QStringLiteral("wetter"));
    shell::suche_fenster* s = haupt->suche();
    auto* hinweis = s->findChild<QLabel*>(QStringLiteral("hinweis"));
    ASSERT_EQ(s->ergebnisliste()->topLevelItemCount(), 1);
    // an upkeep that changes nothing leaves them as they are
    haupt->katalog_nachfuehren();
    katalog_abwarten();
    EXPECT_FALSE(s->veraltet());
    // The new page contains the searched word, so the old list of one row is really incomplete now
    // and the repeated search must give two.
    page(archiv, 0x101, "Wetter morgen");
    haupt->katalog_nachfuehren();
    katalog_abwarten();
    EXPECT_TRUE(s->veraltet());
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("veraltet"))) << hinweis->text().toStdString();
    auto* feld = s->findChild<QLineEdit*>(QStringLiteral("suchfeld"));
    // The field still holds the word; Return alone repeats the search and clears the flag.
    QTest::keyClick(feld, Qt::Key_Return);
    suche_abwarten();
    EXPECT_FALSE(s->veraltet());
    EXPECT_EQ(s->ergebnisliste()->topLevelItemCount(), 2);
}

}  // namespace
}  // namespace orvendo::test
