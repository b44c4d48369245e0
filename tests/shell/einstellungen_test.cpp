// The folder list in the settings: where it is read from, what a broken store gives,
// and that writing goes to the user's own settings.
#include <QFile>

#include "fenster_hilfe.hpp"
#include "shell/programm_ordner.hpp"

namespace orvendo::test {
namespace {

using einstellungen = fenster_test;

TEST_F(einstellungen, pfadliste_aus_benutzer_system_oder_vorgabe) {
    struct fall {
        const char* name;
        std::optional<QVariant> benutzer, system;
        std::string pfadliste;
        bool fehler;
    };
    const std::string lang(100000, 'x');
    const fall faelle[] = {
        {"nothing stored: the demo folder beside the working directory", {}, {}, settings::pfadliste_vorgabe(), false},
        {"user value", QVariant("a/;b/;"), {}, "a/;b/;", false},
        {"machine-wide value only", {}, QVariant("sys/;"), "sys/;", false},
        {"user value wins", QVariant("a/;"), QVariant("sys/;"), "a/;", false},
        {"final terminator added", QVariant("a/;b/"), {}, "a/;b/;", false},
        {"empty list becomes the working directory", QVariant(""), {}, ";", false},
        {"very long list kept whole", QVariant(QString::fromStdString(lang)), {}, lang + ";", false},
        {"a list of texts is no folder list", QVariant(QStringList{"a", "b"}), {}, ";", true},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (auto bereich : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings s(QSettings::NativeFormat, bereich, test_organisation(), QStringLiteral("Pfade"));
            s.clear();
            const auto& wert = bereich == QSettings::UserScope ? f.benutzer : f.system;
            if (wert) s.setValue(QStringLiteral("HTT"), *wert);
            s.sync();
        }
        const settings::pfadliste_gelesen g = settings::pfadliste_laden();
        EXPECT_EQ(g.pfadliste, f.pfadliste);
        EXPECT_EQ(g.lesefehler, f.fehler);
    }
    EXPECT_EQ(settings::pfadliste_vorgabe(), (QStringLiteral("RivuvidData") + QDir::separator() + ';').toStdString());
}

TEST_F(einstellungen, schreiben_geht_immer_in_die_benutzereinstellungen) {
    gespeichert("sys/;", QSettings::SystemScope);
    EXPECT_TRUE(settings::schreiben(settings::pfade_htt, QStringLiteral("neu/;")));
    EXPECT_EQ(gespeicherter_wert(QSettings::UserScope).toString(), QStringLiteral("neu/;"));
    EXPECT_EQ(gespeicherter_wert(QSettings::SystemScope).toString(), QStringLiteral("sys/;"));
    EXPECT_EQ(settings::pfadliste_laden().pfadliste, "neu/;");
}

#ifndef _WIN32  // the native store is the registry on Windows, which no file can block
TEST_F(einstellungen, ein_speicher_der_nicht_schreibbar_ist_meldet_false) {
    // The user settings folder is a file: nothing can be created below it.
    const QString datei = tmp.filePath(QStringLiteral("keinordner"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, datei);
    EXPECT_FALSE(settings::schreiben(settings::pfade_htt, QStringLiteral("a/;")));
    // Reading such a store finds nothing and falls back to the default.
    EXPECT_EQ(settings::pfadliste_laden().pfadliste, settings::pfadliste_vorgabe());
}
#endif

#ifndef _WIN32  // the native store is a file only outside Windows
TEST_F(einstellungen, kaputte_einstellungsdatei) {
    const QString ordner = tmp.filePath(QStringLiteral("benutzer/OrvendoTest"));
    QDir().mkpath(ordner);
    QFile f(ordner + QStringLiteral("/Pfade.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const char muell[] = "\x00\xff[[[\n=HTT\n\x01\x02\x03 HTT=@Variant(\x7f\x00\n";
    f.write(muell, sizeof muell);
    f.close();
    // The file holds no readable value of ours: the default list, and the program goes on.
    const settings::pfadliste_gelesen g = settings::pfadliste_laden();
    EXPECT_EQ(g.pfadliste, settings::pfadliste_vorgabe());
    EXPECT_FALSE(g.lesefehler);
    // Writing repairs the store.
    EXPECT_TRUE(settings::schreiben(settings::pfade_htt, QStringLiteral("a/;")));
    EXPECT_EQ(settings::pfadliste_laden().pfadliste, "a/;");
}
#endif


TEST_F(einstellungen, schriften_neben_dem_programm_sonst_aus_der_einstellung) {
    const QString programm = tmp.filePath(QStringLiteral("programm"));
    const QString anderswo = tmp.filePath(QStringLiteral("schriften"));
    QDir().mkpath(anderswo);
    struct fall {
        const char* name;
        bool daneben;
        std::optional<QString> einstellung;
        QString erwartet;
    };
    const fall faelle[] = {
        {"nothing anywhere: beside the program", false, {}, programm + "/fonts"},
        {"setting names an existing folder", false, anderswo, anderswo},
        {"setting names a folder that is gone", false, tmp.filePath(QStringLiteral("weg")), programm + "/fonts"},
        {"beside the program wins", true, anderswo, programm + "/fonts"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.daneben) QDir().mkpath(programm + "/fonts");
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, test_organisation(),
                    QStringLiteral("Schriften"));
        s.clear();
        if (f.einstellung) s.setValue(QStringLiteral("Ordner"), *f.einstellung);
        s.sync();
        EXPECT_EQ(shell::schriften_finden(programm), als_pfad(f.erwartet));
    }
}

TEST_F(einstellungen, indexdatei_im_programmordner_sonst_im_zwischenspeicher) {
    const QString programm = tmp.filePath(QStringLiteral("programm"));
    EXPECT_EQ(shell::index_ordner_finden(programm), als_pfad(programm));
    // A program "folder" that is no folder one can write into.
    qputenv("XDG_CACHE_HOME", tmp.filePath(QStringLiteral("zwischen")).toUtf8());
    const QString datei = tmp.filePath(QStringLiteral("keinordner"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const auto ersatz = shell::index_ordner_finden(datei);
    EXPECT_NE(ersatz, als_pfad(datei));
    EXPECT_TRUE(std::filesystem::is_directory(ersatz));
#ifdef _WIN32
    // The machine's own cache of the user, which does not roam: %LOCALAPPDATA%\Orvendo.
    std::error_code gleich_fehler;
    EXPECT_TRUE(std::filesystem::equivalent(ersatz, als_pfad(qEnvironmentVariable("LOCALAPPDATA")) / "Orvendo", gleich_fehler))
        << ersatz.string();
#endif
}

}  // namespace
}  // namespace orvendo::test
