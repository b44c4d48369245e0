// Operating the real window on a small archive: the list, the keyboard, the keypad,
// the coloured keys and the view options, each followed through to the page on screen.
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "fenster_hilfe.hpp"
#include "shell/seitenflaeche.hpp"

namespace orvendo::test {
namespace {

struct bedienung : fenster_test {
    QTreeWidget* liste = nullptr;

    void SetUp() override {
        fenster_test::SetUp();
        // 100 links red to 101, green to a page the archive lacks, yellow to 150, blue to 200.
        seite(0x100, 0, "Index", {0x101, 0x555, 0x150, 0x200, 0x8FF, 0x100});
        seite(0x101, 0, "Eins null eins");
        for (int u = 1; u <= 3; ++u) seite(0x150, u, "Unterseite");
        seite(0x1A0, 0, "Servicetafel");
        seite(0x200, 0, std::string("\x07Frage:\x18geheim"));
        gespeichert(archiv_liste());
        starten();
        liste = finden<QTreeWidget>("Liste");
        haupt->activateWindow();
        (void)QTest::qWaitForWindowActive(haupt.get());  // offscreen windows may never become active
    }

    // The middle of the visible part of a row: a long path makes the row wider than
    // the list, and a click beyond the list's edge reaches no row.
    QPoint sichtbare_mitte(QTreeWidgetItem* item) const {
        return liste->visualItemRect(item).intersected(liste->viewport()->rect()).center();
    }

    std::string auf_schirm() const { return haupt->prog().seite.kopf.tafel_nummer; }
    std::string lbl1() { return finden<QLabel>("lbl1")->text().toStdString(); }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(liste, k, m); }
    void tippen(const char* ziffern) {
        for (const char* z = ziffern; *z; ++z) taste(static_cast<Qt::Key>(Qt::Key_0 + (*z - '0')));
    }
    void knopf(const char* name) { finden<QPushButton>(name)->click(); }
    QTreeWidgetItem* zeile_von(const QString& tafel) {
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->text(1) == tafel) return liste->topLevelItem(i);
        ADD_FAILURE() << "no list entry " << tafel.toStdString();
        return nullptr;
    }
    QAction* aktion(const QString& name) { return haupt->findChild<QAction*>(name); }
    static int eintrag_von(const QTreeWidgetItem* item) { return item ? item->text(0).trimmed().toInt() : -1; }
    // The page of the one selected list entry, which is the current item too.
    std::string markiert() const {
        const auto gewaehlt = liste->selectedItems();
        if (gewaehlt.size() != 1 || liste->currentItem() != gewaehlt.front()) return "keine einzelne Auswahl";
        return gewaehlt.front()->text(1).left(3).toStdString();
    }
};

TEST_F(bedienung, start_listet_das_archiv_und_zeigt_seite_100) {
    ASSERT_EQ(liste->topLevelItemCount(), 7);
    EXPECT_TRUE(liste->isEnabled());
    // Shown in page order; column 0 keeps each entry's number in index order.
    const QStringList seiten = {"100", "101", "150 / 01", "150 / 02", "150 / 03", "1A0", "200"};
    std::vector<bool> gesehen(seiten.size(), false);
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        SCOPED_TRACE(i);
        const QTreeWidgetItem* item = liste->topLevelItem(i);
        EXPECT_EQ(item->text(1), seiten[i]);
        const int n = item->text(0).trimmed().toInt();
        ASSERT_TRUE(n >= 0 && n < static_cast<int>(gesehen.size()));
        EXPECT_EQ(item->text(0), QStringLiteral("    %1").arg(n, 4, 10, QLatin1Char('0')));
        EXPECT_FALSE(gesehen[static_cast<std::size_t>(n)]);
        gesehen[static_cast<std::size_t>(n)] = true;
        EXPECT_EQ(haupt->prog().archiv.eintrag_tafel[static_cast<std::size_t>(n)].substr(0, 3),
                  seiten[i].left(3).toStdString());
    }
    EXPECT_EQ(zeile_von(QStringLiteral("150 / 02"))->text(2).toStdString(),
              (archiv / bauer::dateiname(0x150, 2, 0)).string());
    const QImage lop = zeile_von(QStringLiteral("100"))->icon(0).pixmap(16, 16).toImage();
    EXPECT_NE(zeile_von(QStringLiteral("1A0"))->icon(0).pixmap(16, 16).toImage(), lop);
    EXPECT_EQ(zeile_von(QStringLiteral("101"))->icon(0).pixmap(16, 16).toImage(), lop);
    EXPECT_FALSE(liste->header()->sectionsClickable());
    EXPECT_EQ(liste->header()->sectionResizeMode(1), QHeaderView::Fixed);

    EXPECT_EQ(auf_schirm(), "100");
    EXPECT_EQ(lbl1(), " 100");
    // The label shows its digits in the teletext glyphs, in white.
    const QImage etikett = finden<QLabel>("lbl1")->grab().toImage();
    int weiss = 0;
    for (int y = 0; y < etikett.height(); ++y)
        for (int x = 0; x < etikett.width(); ++x) weiss += etikett.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(weiss, 10);
    EXPECT_TRUE(finden<QGroupBox>("frSettings")->title().startsWith(QStringLiteral(" Tafel 100.0000 |")));
    EXPECT_TRUE(finden<QTimer>("tmr1")->isActive());
    EXPECT_TRUE(finden<QTimer>("tmr2")->isActive());
    // The page is drawn: the page area is not all black.
    const QImage& bild = finden<shell::seitenflaeche>("seitenflaeche")->bild();
    bool gemalt = false;
    for (int y = 0; y < bild.height() && !gemalt; ++y)
        for (int x = 0; x < bild.width() && !gemalt; ++x) gemalt = bild.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_TRUE(gemalt);
    EXPECT_TRUE(probe.meldungen.empty());
}

TEST_F(bedienung, klick_in_die_liste_zeigt_den_eintrag) {
    QTreeWidgetItem* item = zeile_von(QStringLiteral("101"));
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, sichtbare_mitte(item));
    EXPECT_EQ(auf_schirm(), "101");
    EXPECT_EQ(haupt->prog().anzeige.gewaehlter_eintrag, eintrag_von(item));
    // A move with the arrow keys is a click too.
    taste(Qt::Key_Down);
    const int danach = eintrag_von(liste->currentItem());
    EXPECT_EQ(haupt->prog().anzeige.gewaehlter_eintrag, danach);
    EXPECT_EQ(auf_schirm(), haupt->prog().archiv.eintrag_tafel[static_cast<std::size_t>(danach)].substr(0, 3));
}

TEST_F(bedienung, seitennummer_tippen_und_fehlende_seite) {
    struct schritt {
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
        const char* lbl1;
        const char* seite;
    };
    const schritt schritte[] = {
        {Qt::Key_1, Qt::NoModifier, " 1--", "100"},
        {Qt::Key_0, Qt::NoModifier, " 10-", "100"},
        {Qt::Key_1, Qt::NoModifier, " 101", "101"},
        {Qt::Key_0, Qt::KeypadModifier, " 1--", "101"},  // a leading 0 is magazine 1
        {Qt::Key_5, Qt::KeypadModifier, " 15-", "101"},
        {Qt::Key_0, Qt::KeypadModifier, " 150", "150"},
        {Qt::Key_5, Qt::NoModifier, " 5--", "150"},
        {Qt::Key_5, Qt::NoModifier, " 55-", "150"},
        {Qt::Key_5, Qt::NoModifier, " Tafel existiert nicht!", "150"},
    };
    for (const schritt& s : schritte) {
        SCOPED_TRACE(s.lbl1);
        taste(s.taste, s.umschalt);
        EXPECT_EQ(lbl1(), s.lbl1);
        EXPECT_EQ(auf_schirm(), s.seite);
        EXPECT_EQ(markiert(), s.seite);  // the list shows where the user is
    }
    // The message covers the whole header row, at the page's scale.
    auto* flaeche = finden<shell::seitenflaeche>("seitenflaeche");
    EXPECT_EQ(finden<QLabel>("lbl1")->width(), 320 * flaeche->faktor());
    // It goes after three watch ticks.
    for (int i = 0; i < 3; ++i) ablauf::tmr2_Timer(haupt->prog());
    EXPECT_EQ(lbl1(), " 150");
    EXPECT_EQ(finden<QLabel>("lbl1")->width(), 32 * flaeche->faktor());

    // The digit buttons send the same keys.
    knopf("k1");
    knopf("k0");
    knopf("k0");
    EXPECT_EQ(auf_schirm(), "100");
    EXPECT_TRUE(liste->hasFocus());  // the keyboard stays with the list
}

TEST_F(bedienung, farbtasten_und_index) {
    struct schritt {
        const char* name;
        const char* knopf;
        Qt::Key taste;
        const char* seite;
    };
    const schritt schritte[] = {
        {"red button", "kred", Qt::Key_unknown, "101"},
        {"index button", "kindex", Qt::Key_unknown, "100"},
        {"yellow key F3", nullptr, Qt::Key_F3, "150"},
        {"index key F5", nullptr, Qt::Key_F5, "100"},
        {"blue button", "kblue", Qt::Key_unknown, "200"},
        {"index button", "kindex", Qt::Key_unknown, "100"},
        {"green: link page missing, the chosen entry (page 100)", "kgreen", Qt::Key_unknown, "100"},
        {"red key F1", nullptr, Qt::Key_F1, "101"},
    };
    for (const schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        if (s.knopf) knopf(s.knopf);
        else taste(s.taste);
        EXPECT_EQ(auf_schirm(), s.seite);
        EXPECT_EQ(markiert(), s.seite);
    }
}

TEST_F(bedienung, die_liste_folgt_der_seite_ohne_klick) {
    // Page 100 after the start is the selected entry, and reached by typing so is 101.
    EXPECT_EQ(markiert(), "100");
    tippen("101");
    ASSERT_EQ(markiert(), "101");
    const int eintrag = eintrag_von(liste->currentItem());
    EXPECT_EQ(haupt->prog().anzeige.angezeigter_eintrag, eintrag);
    // A level chosen in the menu redraws the typed page: mark a pixel of the picture
    // on screen, the new drawing takes it away.
    auto& bild = haupt->prog().bild;
    const std::size_t stelle = static_cast<std::size_t>(20 * 10 + 3) * bild.breite + seite_x0 + 100;
    bild.pixel[stelle] = rgb(255, 0, 255);
    haupt->bild_zeigen();
    auto* flaeche = finden<shell::seitenflaeche>("seitenflaeche");
    ASSERT_EQ(flaeche->bild().pixel(100, 203), qRgb(255, 0, 255));
    aktion(QStringLiteral("menue_3710"))->trigger();
    EXPECT_EQ(haupt->prog().anzeige.ttx_level, 0);
    EXPECT_EQ(auf_schirm(), "101");
    EXPECT_NE(flaeche->bild().pixel(100, 203), qRgb(255, 0, 255));
    EXPECT_EQ(markiert(), "101");
    // A click on the entry already shown draws nothing anew but makes it the chosen one.
    bild.pixel[stelle] = rgb(255, 0, 255);
    haupt->bild_zeigen();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, sichtbare_mitte(liste->currentItem()));
    EXPECT_EQ(flaeche->bild().pixel(100, 203), qRgb(255, 0, 255));
    EXPECT_EQ(haupt->prog().anzeige.gewaehlter_eintrag, eintrag);
    // The arrow keys go on from the page on screen.
    const int zeile = liste->indexOfTopLevelItem(liste->currentItem());
    taste(Qt::Key_Down);
    const QTreeWidgetItem* darunter = liste->topLevelItem(zeile + 1);
    ASSERT_NE(darunter, nullptr);
    EXPECT_EQ(liste->currentItem(), darunter);
    EXPECT_EQ(haupt->prog().anzeige.angezeigter_eintrag, eintrag_von(darunter));
}

TEST_F(bedienung, naechste_und_vorige_seite) {
    struct schritt {
        const char* name;
        const char* knopf;
        Qt::Key taste;
        const char* seite;
    };
    const schritt schritte[] = {
        {"next", "kfore", Qt::Key_unknown, "101"},
        {"next", "kfore", Qt::Key_unknown, "150"},
        {"next reaches service pages", "kfore", Qt::Key_unknown, "1A0"},
        {"keypad plus", nullptr, Qt::Key_Plus, "200"},
        {"previous", "kback", Qt::Key_unknown, "1A0"},
        {"keypad minus", nullptr, Qt::Key_Minus, "150"},
    };
    for (const schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        if (s.knopf) knopf(s.knopf);
        else taste(s.taste, Qt::KeypadModifier);
        EXPECT_EQ(auf_schirm(), s.seite);
    }
    // Before page 100 the search wraps round to the highest page.
    knopf("kindex");
    knopf("kback");
    EXPECT_EQ(auf_schirm(), "200");
}

TEST_F(bedienung, level_knopf_durchlaeuft_die_stufen) {
    struct schritt {
        int level;
        const char* tooltip;
        const char* menue;
        const char* aufschrift;  // the button shows the level in force
    };
    const schritt schritte[] = {
        {level_10, "zu Teletext-Level 1.5 wechseln", "menue_3710", "1.0"},
        {level_15, "zu Teletext-Level 2.5 wechseln", "menue_3715", "1.5"},
        {level_25, "zu Teletext-Level 3.5 wechseln", "menue_3725", "2.5"},
        {level_35, "zu Teletext-Level 1.0 wechseln", "menue_3735", "3.5"},
    };
    EXPECT_EQ(finden<QPushButton>("klevel")->text(), QStringLiteral("3.5"));
    for (const schritt& s : schritte) {
        SCOPED_TRACE(s.tooltip);
        knopf("klevel");
        EXPECT_EQ(haupt->prog().anzeige.ttx_level, s.level);
        EXPECT_EQ(finden<QPushButton>("klevel")->toolTip().toStdString(), s.tooltip);
        EXPECT_EQ(finden<QPushButton>("klevel")->text().toStdString(), s.aufschrift);
        for (const char* m : {"menue_3710", "menue_3715", "menue_3725", "menue_3735"})
            EXPECT_EQ(aktion(QString::fromLatin1(m))->isChecked(), std::string(m) == s.menue) << m;
    }
    // The level menu sets the level directly and marks only its item.
    aktion(QStringLiteral("menue_3715"))->trigger();
    EXPECT_EQ(haupt->prog().anzeige.ttx_level, level_15);
    EXPECT_TRUE(aktion(QStringLiteral("menue_3715"))->isChecked());
    EXPECT_FALSE(aktion(QStringLiteral("menue_3735"))->isChecked());
    EXPECT_EQ(auf_schirm(), "100");
    // The button follows, so that its tooltip names what its next click does.
    EXPECT_EQ(finden<QPushButton>("klevel")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(finden<QPushButton>("klevel")->toolTip(), QStringLiteral("zu Teletext-Level 2.5 wechseln"));
}

TEST_F(bedienung, verdecktes_und_steuerzeichen_mit_menuehaken) {
    // Whole pictures are compared: the header clock must not tick in between.
    haupt->prog().uhr = [] { return uhrzeit{2026, 12, 18, 12, 0, 0, 5}; };
    QPushButton* reveal = finden<QPushButton>("reveal");
    QAction* verdeckt = aktion(QStringLiteral("menue_7"));
    QAction* steuer = aktion(QStringLiteral("menue_8"));
    // Page 100 has no concealed text.
    EXPECT_FALSE(reveal->isEnabled());
    EXPECT_FALSE(verdeckt->isEnabled());

    knopf("kblue");  // page 200 with concealed text
    ASSERT_EQ(auf_schirm(), "200");
    EXPECT_TRUE(reveal->isEnabled());
    EXPECT_TRUE(verdeckt->isEnabled());
    EXPECT_TRUE(verdeckt->isChecked());  // concealed text is shown
    const QImage gezeigt = finden<shell::seitenflaeche>("seitenflaeche")->bild();

    reveal->click();
    EXPECT_TRUE(haupt->prog().anzeige.verdecken);
    EXPECT_FALSE(verdeckt->isChecked());
    const QImage versteckt = finden<shell::seitenflaeche>("seitenflaeche")->bild();
    EXPECT_NE(versteckt, gezeigt);
    verdeckt->trigger();  // the menu item toggles it back
    EXPECT_FALSE(haupt->prog().anzeige.verdecken);
    EXPECT_TRUE(verdeckt->isChecked());
    EXPECT_EQ(finden<shell::seitenflaeche>("seitenflaeche")->bild(), gezeigt);

    EXPECT_FALSE(steuer->isChecked());
    steuer->trigger();
    EXPECT_TRUE(haupt->prog().anzeige.steuerzeichen);
    EXPECT_TRUE(steuer->isChecked());
    EXPECT_NE(finden<shell::seitenflaeche>("seitenflaeche")->bild(), gezeigt);
    knopf("ksteuerz");
    EXPECT_FALSE(haupt->prog().anzeige.steuerzeichen);
    EXPECT_FALSE(steuer->isChecked());
    EXPECT_EQ(finden<shell::seitenflaeche>("seitenflaeche")->bild(), gezeigt);
}

TEST_F(bedienung, die_uhr_der_kopfzeile_laeuft_im_fenster) {
    auto* flaeche = finden<shell::seitenflaeche>("seitenflaeche");
    haupt->prog().uhr = [] { return uhrzeit{2026, 12, 18, 12, 0, 0, 5}; };
    QMetaObject::invokeMethod(haupt->findChild<QTimer*>(QStringLiteral("tmr2")), "timeout", Qt::DirectConnection);
    const QImage vorher = flaeche->bild();
    haupt->prog().uhr = [] { return uhrzeit{2026, 12, 18, 12, 0, 1, 5}; };
    QMetaObject::invokeMethod(haupt->findChild<QTimer*>(QStringLiteral("tmr2")), "timeout", Qt::DirectConnection);
    EXPECT_NE(flaeche->bild(), vorher);
    // Only the header row changed.
    EXPECT_EQ(flaeche->bild().copy(0, 10, 448, 240), vorher.copy(0, 10, 448, 240));
}

TEST_F(bedienung, unterseiten_wechseln_von_selbst) {
    knopf("kyellow");
    ASSERT_EQ(auf_schirm(), "150");
    const std::string erste = haupt->prog().seite.kopf.unterseite_code;
    // Twenty watch ticks later the next subpage is on screen.
    for (int i = 0; i < 21; ++i) ablauf::tmr2_Timer(haupt->prog());
    EXPECT_EQ(auf_schirm(), "150");
    EXPECT_NE(haupt->prog().seite.kopf.unterseite_code, erste);
}

TEST_F(bedienung, ordner_dialog_ok_mit_aenderung_baut_das_archiv_neu) {
    // A second folder with one more page: OK rebuilds the list with it.
    const QString zweiter = tmp.filePath(QStringLiteral("zweiter"));
    QDir().mkpath(zweiter);
    bauer::kopf k;
    k.seitennummer = 0x777;
    bauer::datei_schreiben(als_pfad(zweiter) / bauer::dateiname(0x777, 0, 0), bauer::seitendatei(k).zeile(1, "x"));
    aktion(QStringLiteral("menue_4"))->trigger();
    auto* d = haupt->findChild<QDialog*>(QStringLiteral("pfade"));
    ASSERT_NE(d, nullptr);
    probe.ordner.push_back(QDir::toNativeSeparators(zweiter));
    d->findChild<QPushButton*>(QStringLiteral("input"))->click();
    d->findChild<QPushButton*>(QStringLiteral("pfade_ok"))->click();
    EXPECT_EQ(liste->topLevelItemCount(), 8);
    EXPECT_NE(haupt->prog().archiv.tafel_eintrag[0x777], kein_eintrag);
    EXPECT_EQ(auf_schirm(), "100");
    // Settings are in the store; the folder is not touched.
    EXPECT_TRUE(gespeicherter_wert().toString().endsWith(QDir::toNativeSeparators(zweiter) + QDir::separator() + ';'));
    EXPECT_EQ(QDir(zweiter).entryList(QDir::Files).size(), 1);
}

TEST_F(bedienung, ordner_dialog_ok_ohne_aenderung_laesst_die_seite_stehen) {
    tippen("150");  // typed: the list's chosen entry is still page 100
    ASSERT_EQ(auf_schirm(), "150");
    const int eintrag = haupt->prog().anzeige.angezeigter_eintrag;
    const std::string erste = haupt->prog().seite.kopf.unterseite_code;
    aktion(QStringLiteral("menue_4"))->trigger();
    auto* d = haupt->findChild<QDialog*>(QStringLiteral("pfade"));
    ASSERT_NE(d, nullptr);
    d->findChild<QPushButton*>(QStringLiteral("pfade_ok"))->click();

    // The flash timer redraws the entry on screen (as it does while a page flashes),
    // the watch timer rotates its subpages.
    haupt->prog().anzeige.blink_aktiv = true;
    QMetaObject::invokeMethod(finden<QTimer>("tmr1"), "timeout", Qt::DirectConnection);
    EXPECT_EQ(auf_schirm(), "150");
    EXPECT_EQ(haupt->prog().anzeige.angezeigter_eintrag, eintrag);
    for (int i = 0; i < 21; ++i) ablauf::tmr2_Timer(haupt->prog());
    EXPECT_EQ(auf_schirm(), "150");
    EXPECT_EQ(haupt->prog().anzeige.angezeigter_eintrag, eintrag);
    EXPECT_NE(haupt->prog().seite.kopf.unterseite_code, erste) << "the rotation goes on";
    EXPECT_EQ(lbl1(), " 150");
}

TEST_F(bedienung, jede_taste_setzt_die_unterseiten_zurueck) {
    // The page keys and the keys the list keeps for itself alike.
    const struct {
        const char* name;
        Qt::Key taste;
    } faelle[] = {{"letter", Qt::Key_A}, {"space", Qt::Key_Space}, {"shift", Qt::Key_Shift}, {"escape", Qt::Key_Escape},
                  {"down", Qt::Key_Down}, {"page key", Qt::Key_F5}};
    auto& a = haupt->prog().anzeige;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        a.unterseite_zaehler = 2;
        a.rotation_takte = 15;
        taste(f.taste);
        EXPECT_EQ(a.unterseite_zaehler, 0);
        EXPECT_EQ(a.rotation_takte, 0);
    }
}

TEST_F(bedienung, ordner_die_fehlen_oder_dateien_sind) {
    // The stored list names a folder that is gone, a file and a real folder.
    QFile datei(tmp.filePath(QStringLiteral("eine_datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const std::string s = QString(QDir::separator()).toStdString();
    haupt.reset();
    gespeichert(tmp.filePath(QStringLiteral("weg")).toStdString() + s + ";" + datei.fileName().toStdString() + s +
                ";" + archiv_liste());
    starten();
    liste = finden<QTreeWidget>("Liste");
    EXPECT_EQ(liste->topLevelItemCount(), 7);
    EXPECT_EQ(auf_schirm(), "100");
    for (int i = 0; i < 25; ++i) ablauf::tmr2_Timer(haupt->prog());  // folder checks run over them
    EXPECT_EQ(liste->topLevelItemCount(), 7);
    EXPECT_TRUE(probe.meldungen.empty());
}

}  // namespace
}  // namespace orvendo::test
