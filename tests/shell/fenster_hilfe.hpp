#pragma once
// What every window test needs: private settings in a temporary folder, an archive
// folder built with the page-file builder, preset message boxes and folder picker,
// and the real main window started on them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "ablauf/auffrischen.hpp"
#include "ablauf/bedienung.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "settings/einstellungen.hpp"
#include "settings/fassaden.hpp"
#include "shell/haupt_fenster.hpp"

namespace orvendo::test {

// Goes through UTF-16, because a path made from a narrow string would be read in the local code
// page on Windows.
inline std::filesystem::path als_pfad(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

// The organisation of the tests' settings, apart from the user's. Outside Windows
// they are files in a temporary folder of each test; on Windows they are registry
// keys, which every test process shares: each process has keys of its own there,
// removed before and after each test.
inline QString test_organisation() {
#ifdef _WIN32
    static const QString name = QStringLiteral("OrvendoTest-%1").arg(QCoreApplication::applicationPid());
    return name;
#else
    return QStringLiteral("OrvendoTest");
#endif
}

inline void test_einstellungen_loeschen() {
#ifdef _WIN32
    for (const char* wurzel : {"HKEY_CURRENT_USER\\Software", "HKEY_LOCAL_MACHINE\\Software"}) {
        QSettings s(QString::fromLatin1(wurzel), QSettings::NativeFormat);
        s.remove(test_organisation());
        s.sync();
    }
#endif
}

struct fenster_test : ::testing::Test {
    QTemporaryDir tmp;
    settings::fassaden_probe probe;
    std::filesystem::path archiv, programm_ordner;
    std::unique_ptr<shell::haupt_fenster> haupt;
    // The working directory before the test, put back by TearDown().
    QString vorher;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath(QStringLiteral("benutzer"));
        QDir(tmp.path()).mkpath(QStringLiteral("system"));
        QDir(tmp.path()).mkpath(QStringLiteral("archiv"));
        QDir(tmp.path()).mkpath(QStringLiteral("programm"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("benutzer")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, tmp.filePath(QStringLiteral("system")));
        settings::organisation_setzen(test_organisation());
        test_einstellungen_loeschen();
        settings::probe_setzen(&probe);
        // Empty folder entries and the default list are relative to the working directory.
        vorher = QDir::currentPath();
        QDir(tmp.path()).mkpath(QStringLiteral("arbeit"));
        QDir::setCurrent(tmp.filePath(QStringLiteral("arbeit")));
        archiv = als_pfad(tmp.filePath(QStringLiteral("archiv")));
        programm_ordner = als_pfad(tmp.filePath(QStringLiteral("programm")));
    }
    void TearDown() override {
        haupt.reset();
        settings::probe_setzen(nullptr);
        QDir::setCurrent(vorher);
        test_einstellungen_loeschen();
    }

    // A page file in the archive folder; the header text carries the page number so
    // that tests can tell pages apart.
    void seite(int nummer, int unterseite = 0, const std::string& zeile1 = "Testseite",
               std::array<int, 6> links = {0, 0, 0, 0, 0, 0}) {
        bauer::kopf k;
        k.seitennummer = nummer;
        // Splits the subpage into its low four bits and the next three: 0x13 gives s1 = 3 and s2 =
        // 1.
        k.s1 = unterseite & 15;
        k.s2 = (unterseite >> 4) & 7;
        k.text = "ORVENDO TEST %h:%n:%s";
        bauer::seitendatei d(k);
        d.zeile(1, zeile1);
        // Links are written only if the first is not zero.
        if (links[0]) d.links(links);
        bauer::datei_schreiben(archiv / bauer::dateiname(nummer, unterseite, 0), d);
    }

    std::string archiv_liste() const { return (QString::fromStdU16String(archiv.u16string()) + QDir::separator() + ';').toStdString(); }

    void gespeichert(const std::string& pfadliste, QSettings::Scope bereich = QSettings::UserScope) {
        QSettings s(QSettings::NativeFormat, bereich, test_organisation(), QStringLiteral("Pfade"));
        s.setValue(QStringLiteral("HTT"), QString::fromStdString(pfadliste));
        s.sync();
    }
    QVariant gespeicherter_wert(QSettings::Scope bereich = QSettings::UserScope) {
        QSettings s(QSettings::NativeFormat, bereich, test_organisation(), QStringLiteral("Pfade"));
        s.setFallbacksEnabled(false);
        return s.value(QStringLiteral("HTT"));
    }

    shell::haupt_fenster& starten() {
        haupt = std::make_unique<shell::haupt_fenster>(
            shell::start_ordner{programm_ordner, std::filesystem::path(ORVENDO_FONTS_DIR),
                                als_pfad(tmp.filePath(QStringLiteral("daten/katalog.sqlite"))), {}, {}});
        haupt->starten();
        return *haupt;
    }

    template <class T>
    T* finden(const char* name) {
        // Looks for both type and object name. A miss fails the test but still returns null, so
        // callers that go on to use the pointer need an ASSERT.
        T* w = haupt->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

}  // namespace orvendo::test
