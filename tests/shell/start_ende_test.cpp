// The exit code of the window program itself: a path that names nothing fails
// the start. Run as a second start, so that the running window takes the message
// and no box holds the process started here.
#include <gtest/gtest.h>

#include <QDir>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "shell/fenster_aufruf.hpp"

namespace {

#ifndef _WIN32
TEST(start_ende, ein_pfad_den_es_nicht_gibt_endet_nicht_mit_null) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), tmp.path());
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("daten")));
    umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), tmp.filePath(QStringLiteral("cache")));
    umgebung.insert(QStringLiteral("USER"), QStringLiteral("start_ende_%1").arg(QCoreApplication::applicationPid()));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto prozess = [&](QProcess& p, const QStringList& argumente) {
        p.setProcessEnvironment(umgebung);
        p.setWorkingDirectory(tmp.path());
        p.start(QStringLiteral(ORVENDO_PROGRAMM), argumente);
    };

    QProcess erster;
    prozess(erster, {});
    ASSERT_TRUE(erster.waitForStarted(10000));
    // Running once its socket is there, in a folder of the user's below tmp.
    auto sockel_da = [&] {
        QDirIterator it(tmp.path(), {QStringLiteral("orvendo-*.socket")}, QDir::System | QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        return it.hasNext();
    };
    for (int i = 0; i < 200 && !sockel_da(); ++i) QThread::msleep(50);
    ASSERT_TRUE(sockel_da()) << "the first start did not come up";

    const struct {
        const char* name;
        QString pfad;
        int kode;
    } faelle[] = {
        {"a folder that is there", tmp.path(), 0},
        {"a path that names nothing", tmp.filePath(QStringLiteral("gibt/es/nicht.htt")), orvendo::shell::pfad_fehlt_kode},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QProcess zweiter;
        prozess(zweiter, {f.pfad});
        ASSERT_TRUE(zweiter.waitForFinished(20000));
        EXPECT_EQ(zweiter.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(zweiter.exitCode(), f.kode);
    }
    erster.kill();
    erster.waitForFinished(5000);
}
#endif

}  // namespace
