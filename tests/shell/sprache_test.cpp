// The window in English: every marked text has an English translation, the window
// starts in English when English is chosen, German stays the default, and the choice
// in the menu is stored.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QXmlStreamReader>
#include <utility>
#include <vector>

#include "fenster_hilfe.hpp"
#include "settings/sprache.hpp"
#include "update/update_pruefen.hpp"

namespace orvendo::test {
namespace {

struct uebersetzung {
    QString kontext, quelle, text;
    bool fertig;
};

// The text of an element; lupdate writes a control character as <byte value="xd"/>.
QString text_lesen(QXmlStreamReader& xml) {
    QString t;
    for (int tiefe = 1; tiefe > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) t += xml.text();
        if (xml.isStartElement()) {
            ++tiefe;
            if (xml.name() == QLatin1String("byte"))
                t += QChar(xml.attributes().value(QLatin1String("value")).toString().remove(QLatin1Char('x')).toUInt(nullptr, 16));
        }
        if (xml.isEndElement()) --tiefe;
    }
    return t;
}

std::vector<uebersetzung> englisch_lesen() {
    std::vector<uebersetzung> alle;
    QFile datei(QStringLiteral(ORVENDO_SOURCE_DIR "/translations/orvendo_en.ts"));
    if (!datei.open(QIODevice::ReadOnly)) return alle;
    QXmlStreamReader xml(&datei);
    QString kontext;
    uebersetzung u;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) kontext = xml.readElementText();
        if (xml.name() == QLatin1String("source")) u = {kontext, text_lesen(xml), {}, false};
        if (xml.name() == QLatin1String("translation")) {
            u.fertig = xml.attributes().value(QLatin1String("type")).isEmpty();
            u.text = text_lesen(xml);
            alle.push_back(u);
        }
    }
    return alle;
}

struct sprache_test : fenster_test {
    void TearDown() override {
        settings::sprache_einrichten(*QCoreApplication::instance(), settings::sprache::deutsch);
        fenster_test::TearDown();
    }
    QStringList menue_titel() {
        QStringList t;
        for (QAction* a : haupt->menuBar()->actions()) t << a->text();
        return t;
    }
};

TEST_F(sprache_test, jeder_markierte_text_hat_eine_englische_uebersetzung) {
    const auto alle = englisch_lesen();
    ASSERT_GT(alle.size(), 100u) << "translations/orvendo_en.ts not read";
    ASSERT_TRUE(settings::sprache_einrichten(*QCoreApplication::instance(), settings::sprache::englisch))
        << "the English translation is not in the program's resources";
    for (const auto& u : alle) {
        SCOPED_TRACE((u.kontext + QStringLiteral(": ") + u.quelle).toStdString());
        EXPECT_TRUE(u.fertig && !u.text.isEmpty()) << "no finished English translation";
        // The program finds it where it shows the text: tr() in the window's classes,
        // the lookup of the core's marked texts everywhere else.
        const QByteArray kontext = u.kontext.toUtf8(), quelle = u.quelle.toUtf8();
        EXPECT_EQ(QCoreApplication::translate(kontext.constData(), quelle.constData()).toStdString(), u.text.toStdString());
        // A context that is a namespace, not a class: a text the core marked.
        static const QStringList namensraeume{"orvendo", "shell", "settings", "update", "navigation", "ablauf",
                                              "archive", "common", "katalog", "render", "store", "compose"};
        if (namensraeume.contains(u.kontext.section(QStringLiteral("::"), -1))) {
            EXPECT_EQ(settings::uebersetzt(quelle.constData()).toStdString(), u.text.toStdString());
        }
    }
}

TEST_F(sprache_test, das_fenster_startet_englisch_wenn_englisch_gewaehlt_ist) {
    ASSERT_TRUE(settings::sprache_speichern(settings::sprache::englisch));
    ASSERT_EQ(settings::gewaehlte_sprache(), settings::sprache::englisch);
    ASSERT_TRUE(settings::sprache_einrichten(*QCoreApplication::instance(), settings::gewaehlte_sprache()));
    seite(0x100);
    gespeichert(archiv_liste());
    starten();
    const QStringList titel = menue_titel();
    for (const char* t : {"&Settings", "&View", "&Page", "?"}) EXPECT_TRUE(titel.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(titel.contains(QStringLiteral("&Einstellungen")));
    EXPECT_EQ(finden<QPushButton>("kback")->toolTip(), QStringLiteral("previous page"));
    EXPECT_EQ(finden<QPushButton>("aktualisieren")->text(), QStringLiteral("Refresh"));
    // A message of the core with a value put in: translated, with the value in place.
    EXPECT_EQ(settings::uebersetzt(text_einsetzen(update::dienst_nicht_erreicht, {"Zeitüberschreitung"})).toStdString(),
              "The update service could not be reached (Zeitüberschreitung).\rPlease try again later.");
    EXPECT_EQ(settings::uebersetzt(text_einsetzen(update::neue_version_frage, {"1.45.0101", "1.44.1029"})).toStdString(),
              "The new Orvendo version 1.45.0101 is available.\rYour version is 1.44.1029.\r\rDo you want to update now?");
    // The titles the window's own messages get are marked in its code and looked up
    // when the message is shown.
    for (const auto& [de, en] : {std::pair{"Frage", "Question"}, std::pair{"Fehler...", "Error..."},
                                 std::pair{"Achtung!", "Attention!"}, std::pair{"Sprache", "Language"}})
        EXPECT_EQ(settings::uebersetzt(de).toStdString(), en) << de;
    // The level tooltip comes from the core, marked there.
    EXPECT_TRUE(finden<QPushButton>("klevel")->toolTip().startsWith(QStringLiteral("switch to teletext level")));
    EXPECT_TRUE(haupt->findChild<QAction*>(QStringLiteral("sprache_en"))->isChecked());
    // The information line the core puts together, with its fixed words translated.
    const QString info = finden<QGroupBox>("frSettings")->title();
    EXPECT_TRUE(info.startsWith(QStringLiteral(" Page 100.0000 |"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("| last change: "))) << info.toStdString();
    // Qt's own dialogs speak English too: its German texts are not loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

TEST_F(sprache_test, deutsch_ist_die_vorgabe) {
    EXPECT_EQ(settings::gewaehlte_sprache(), settings::sprache::deutsch);
    const bool qt_deutsch = settings::sprache_einrichten(*QCoreApplication::instance(), settings::sprache::deutsch);
    gespeichert(archiv_liste());
    starten();
    EXPECT_TRUE(menue_titel().contains(QStringLiteral("&Einstellungen")));
    EXPECT_EQ(finden<QPushButton>("kback")->toolTip(), QStringLiteral("vorige Tafel"));
    EXPECT_TRUE(haupt->findChild<QAction*>(QStringLiteral("sprache_de"))->isChecked());
    if (qt_deutsch) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }
}

TEST_F(sprache_test, die_wahl_im_menue_wird_gespeichert_und_gilt_ab_dem_naechsten_start) {
    gespeichert(archiv_liste());
    starten();
    haupt->findChild<QAction*>(QStringLiteral("sprache_en"))->trigger();
    EXPECT_EQ(settings::gewaehlte_sprache(), settings::sprache::englisch);
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, "Die Sprache gilt ab dem nächsten Start.");
    // This run stays German.
    EXPECT_TRUE(menue_titel().contains(QStringLiteral("&Einstellungen")));
    haupt->findChild<QAction*>(QStringLiteral("sprache_de"))->trigger();
    EXPECT_EQ(settings::gewaehlte_sprache(), settings::sprache::deutsch);
}

}  // namespace
}  // namespace orvendo::test
