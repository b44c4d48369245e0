// One Orvendo per user: a second start is refused and brings the first to the front.
#include <QSignalSpy>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include "common/eigener_ordner.hpp"

#include "fenster_hilfe.hpp"
#include "shell/einzelinstanz.hpp"

namespace orvendo::test {
namespace {

using einzelinstanz_test = fenster_test;

QString eigener_name() { return QStringLiteral("orvendo-test-") + QUuid::createUuid().toString(QUuid::Id128); }

TEST_F(einzelinstanz_test, zweiter_start_wird_abgewiesen_und_weckt_den_ersten) {
    const QString name = eigener_name();
    shell::einzelinstanz erste(name);
    ASSERT_TRUE(erste.erste());
    EXPECT_FALSE(shell::zweiten_start_abweisen(erste));  // the holder itself is not refused
    EXPECT_TRUE(probe.meldungen.empty());

    shell::haupt_fenster& h = starten();
    QObject::connect(&erste, &shell::einzelinstanz::geweckt, &h, &shell::haupt_fenster::zeigen);
    h.verbergen();
    ASSERT_FALSE(h.fenster_sichtbar());

    shell::einzelinstanz zweite(name);
    EXPECT_TRUE(shell::zweiten_start_abweisen(zweite));
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, "Orvendo läuft bereits! Sie können es nicht ein zweites Mal starten.");
    EXPECT_EQ(probe.meldungen[0].titel, "Achtung!");
    EXPECT_EQ(probe.meldungen[0].s, symbol::stopp);
    QTRY_VERIFY(h.fenster_sichtbar());
}

TEST_F(einzelinstanz_test, nach_dem_ende_des_ersten_startet_der_naechste) {
    const QString name = eigener_name();
    {
        shell::einzelinstanz erste(name);
        ASSERT_TRUE(erste.erste());
    }
    shell::einzelinstanz naechste(name);
    EXPECT_TRUE(naechste.erste());
    QSignalSpy geweckt(&naechste, &shell::einzelinstanz::geweckt);
    shell::einzelinstanz klopfer(name);
    EXPECT_TRUE(klopfer.andere_wecken());
    EXPECT_TRUE(geweckt.wait(2000));
}

#ifndef _WIN32
// What a lock file of QLockFile says about its holder: this very process, alive.
QByteArray lebender_halter() {
    return QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n" +
           QSysInfo::machineHostName().toUtf8() + "\n";
}

void anlegen(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Another local user could create files in the shared temporary folder under the
// user's lock name, naming a live process: that must not keep the user's program
// from starting. A lock file that nobody holds (left by a crash, whatever it says)
// does not either.
TEST_F(einzelinstanz_test, LockFilesNobodyHoldsDoNotStopTheStart) {
    const QString name = eigener_name();
    shell::einzelinstanz erste(name);
    ASSERT_FALSE(erste.sperr_pfad().isEmpty());
    anlegen(QDir::temp().filePath(name + QStringLiteral(".lock")), lebender_halter());
    anlegen(erste.sperr_pfad(), lebender_halter());

    EXPECT_TRUE(erste.erste());
    EXPECT_TRUE(erste.lauscht());
    shell::einzelinstanz zweite(name);
    EXPECT_FALSE(zweite.erste());
    QFile::remove(QDir::temp().filePath(name + QStringLiteral(".lock")));
}
#endif

// Lock and socket are in a folder only this user can write, not in the shared one.
TEST_F(einzelinstanz_test, LockAndSocketLiveInAFolderOfTheUsersOwn) {
    const QString name = eigener_name();
    QString sperr_pfad, sockel_pfad;
    {
        shell::einzelinstanz instanz(name);
        ASSERT_TRUE(instanz.erste());
        sperr_pfad = instanz.sperr_pfad();
        sockel_pfad = instanz.sockel_pfad();
        const QFileInfo sperre(sperr_pfad), sockel(sockel_pfad);
        EXPECT_TRUE(sperre.exists());
        EXPECT_EQ(sperre.absolutePath(), sockel.absolutePath());
        EXPECT_NE(QDir(sperre.absolutePath()), QDir::temp());
        EXPECT_TRUE(common::ordner_ist_eigen(als_pfad(sperre.absolutePath())));
#ifndef _WIN32
        EXPECT_TRUE(sockel.exists());
#endif
    }
    // An instance that ends cleanly leaves neither behind.
    EXPECT_FALSE(QFileInfo::exists(sperr_pfad));
    EXPECT_FALSE(QFileInfo::exists(sockel_pfad));
}

#ifndef _WIN32
// The socket cannot be made (its name is taken by a folder): the instance still
// runs alone and says it cannot be reached; a later start is still refused.
TEST_F(einzelinstanz_test, ASocketThatCannotListenIsNoticed) {
    const QString name = eigener_name();
    shell::einzelinstanz erste(name);
    ASSERT_TRUE(QDir().mkpath(erste.sockel_pfad()));

    EXPECT_TRUE(erste.erste());
    EXPECT_FALSE(erste.lauscht());
    shell::einzelinstanz zweite(name);
    EXPECT_FALSE(zweite.andere_wecken());
    EXPECT_TRUE(shell::zweiten_start_abweisen(zweite));
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, shell::zweite_instanz_meldung);
    QDir().rmdir(erste.sockel_pfad());
}
#endif

}  // namespace
}  // namespace orvendo::test
