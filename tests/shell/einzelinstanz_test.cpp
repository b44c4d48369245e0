// One Orvendo per user: a second start is refused and brings the first to the front.
#include <QSignalSpy>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include "common/eigener_ordner.hpp"

#ifdef _WIN32
#include <windows.h>
#include <aclapi.h>

#include <string>
#include <vector>
#endif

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
#ifndef _WIN32  // a named pipe there, no file
        EXPECT_EQ(sperre.absolutePath(), sockel.absolutePath());
#endif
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

#ifdef _WIN32
// The pipe lets in only the user who runs the instance: its access list has one
// entry, which allows that user and nobody else.
TEST_F(einzelinstanz_test, ThePipeLetsOnlyItsOwnUserIn) {
    const QString name = eigener_name();
    shell::einzelinstanz instanz(name);
    ASSERT_TRUE(instanz.erste());
    ASSERT_TRUE(instanz.lauscht());
    const std::wstring rohr = L"\\\\.\\pipe\\" + instanz.sockel_pfad().toStdWString();
    HANDLE h = CreateFileW(rohr.c_str(), READ_CONTROL, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << GetLastError();
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    ASSERT_EQ(GetSecurityInfo(h, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &sd),
              static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(h);
    ASSERT_NE(dacl, nullptr);  // no access list at all would let everyone in

    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD laenge = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &laenge);
    std::vector<unsigned char> puffer(laenge);
    ASSERT_TRUE(GetTokenInformation(token, TokenUser, puffer.data(), laenge, &laenge));
    CloseHandle(token);
    PSID benutzer = reinterpret_cast<TOKEN_USER*>(puffer.data())->User.Sid;

    ACL_SIZE_INFORMATION groesse{};
    ASSERT_TRUE(GetAclInformation(dacl, &groesse, sizeof groesse, AclSizeInformation));
    EXPECT_EQ(groesse.AceCount, 1u);
    for (DWORD i = 0; i < groesse.AceCount; ++i) {
        void* eintrag = nullptr;
        ASSERT_TRUE(GetAce(dacl, i, &eintrag));
        auto* ace = static_cast<ACCESS_ALLOWED_ACE*>(eintrag);
        EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
        EXPECT_TRUE(EqualSid(reinterpret_cast<PSID>(&ace->SidStart), benutzer));
    }
    LocalFree(sd);
    QCoreApplication::processEvents();
}
#endif

}  // namespace
}  // namespace orvendo::test
