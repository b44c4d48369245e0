#include "shell/einzelinstanz.hpp"

#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>

#include "common/eigener_ordner.hpp"
#include "settings/fassaden.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#endif

namespace orvendo::shell {

namespace {

QString im_eigenen_ordner(const QString& datei) {
    const auto ordner = common::eigener_ordner();
    if (!ordner) return {};
    return QDir(QString::fromStdU16String(ordner->u16string())).filePath(datei);
}

}  // namespace

QString instanz_name() {
    QString benutzer = qEnvironmentVariable("USER");
    if (benutzer.isEmpty()) benutzer = qEnvironmentVariable("USERNAME");
    if (benutzer.isEmpty()) benutzer = QDir::home().dirName();
    // Socket and file names take no path characters.
    benutzer.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("orvendo-") + benutzer;
}

einzelinstanz::einzelinstanz(const QString& name_, QObject* eltern) : QObject(eltern), name(name_) {}

einzelinstanz::~einzelinstanz() {
    if (server) server->close();
#ifndef _WIN32
    if (sperre >= 0) {
        // The name goes while the lock is still held: whoever opened the file before
        // finds, once it has the lock, that the name no longer leads to it, and starts over.
        ::unlink(QFile::encodeName(sperr_pfad()).constData());
        ::close(sperre);
    }
#endif
}

QString einzelinstanz::sperr_pfad() const { return im_eigenen_ordner(name + QStringLiteral(".lock")); }

QString einzelinstanz::sockel_pfad() const {
#ifdef _WIN32
    return name;  // a named pipe of this session
#else
    return im_eigenen_ordner(name + QStringLiteral(".socket"));
#endif
}

bool einzelinstanz::erste() {
    if (lauscht()) return true;
    const QString pfad = sperr_pfad();
    if (pfad.isEmpty()) return true;
#ifdef _WIN32
    if (!sperre || !sperre->isLocked()) {
        sperre = std::make_unique<QLockFile>(pfad);
        // A live instance holds the lock for as long as it runs, so age says nothing;
        // QLockFile still takes over a lock whose process is gone.
        sperre->setStaleLockTime(0);
        if (!sperre->tryLock(0)) return sperre->error() != QLockFile::LockFailedError;
    }
#else
    if (sperre < 0) {
        // The lock is the flock on the file, not the file: the system drops it when
        // its holder ends in whatever way, so a file left by a crash never blocks.
        const QByteArray name = QFile::encodeName(pfad);
        for (int versuch = 0; versuch < 8 && sperre < 0; ++versuch) {
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) return true;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const bool gehalten = errno == EWOULDBLOCK;
                ::close(fd);
                return !gehalten;
            }
            // A holder that ended removed the name before letting go: a lock on a file
            // that no longer has the name is no lock at all.
            struct stat offen {}, benannt {};
            if (::fstat(fd, &offen) == 0 && ::stat(name.constData(), &benannt) == 0 &&
                offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino) {
                sperre = fd;
            } else {
                ::close(fd);
            }
        }
        if (sperre < 0) return true;
        // For whoever looks: the process that holds it.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(sperre, 0) == 0) {
            const ssize_t geschrieben = ::write(sperre, pid.data(), pid.size());
            static_cast<void>(geschrieben);
        }
    }
#endif
    if (!server) {
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = server->nextPendingConnection()) {
                // A later start may send a path (UTF-8, one line) before it hangs up;
                // what it sent is read when it has gone.
                connect(s, &QLocalSocket::disconnected, this, [this, s] {
                    const QByteArray daten = s->readAll().left(64 * 1024);
                    s->deleteLater();
                    const QString pfad = QString::fromUtf8(daten).section(QLatin1Char('\n'), 0, 0).trimmed();
                    if (!pfad.isEmpty()) emit pfad_erhalten(pfad);
                    else emit geweckt();
                });
                if (s->state() != QLocalSocket::ConnectedState) {
                    const QByteArray daten = s->readAll();
                    s->deleteLater();
                    const QString pfad = QString::fromUtf8(daten).section(QLatin1Char('\n'), 0, 0).trimmed();
                    if (!pfad.isEmpty()) emit pfad_erhalten(pfad);
                    else emit geweckt();
                }
            }
        });
    }
    // The lock is ours, so a socket of that name is a left-over of an instance that
    // ended without cleaning up.
    QLocalServer::removeServer(sockel_pfad());
    if (!server->listen(sockel_pfad())) {
        // This instance still runs alone (the lock says so); later starts are
        // refused as before, they only cannot bring this window to the front.
        server->close();
    }
    return true;
}

bool einzelinstanz::andere_wecken(const QString& oeffnen) {
    const QString pfad = sockel_pfad();
    if (pfad.isEmpty()) return false;
    QLocalSocket s;
    s.connectToServer(pfad);
    if (!s.waitForConnected(1000)) return false;
    if (!oeffnen.isEmpty()) {
        s.write(oeffnen.toUtf8() + '\n');
        if (!s.waitForBytesWritten(1000)) return false;
    }
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(1000);
    return true;
}

bool zweiten_start_abweisen(einzelinstanz& instanz, const QString& oeffnen) {
    if (instanz.erste()) return false;
    // A path to open goes to the running window, which opens it: nothing refused.
    if (!oeffnen.isEmpty() && instanz.andere_wecken(oeffnen)) return true;
    instanz.andere_wecken();
    settings::meldung_zeigen(nullptr, zweite_instanz_meldung, ORVENDO_TEXT("Achtung!"), symbol::stopp, knoepfe::ok);
    return true;
}

}  // namespace orvendo::shell
