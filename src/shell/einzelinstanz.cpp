#include "shell/einzelinstanz.hpp"

#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>

#include "common/eigener_ordner.hpp"
#include "settings/fassaden.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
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
    if (sperre >= 0) ::close(sperre);  // closing releases the lock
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
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool gehalten = errno == EWOULDBLOCK;
            ::close(fd);
            return !gehalten;
        }
        sperre = fd;
        // For whoever looks: the process that holds it.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            const ssize_t geschrieben = ::write(fd, pid.data(), pid.size());
            static_cast<void>(geschrieben);
        }
    }
#endif
    if (!server) {
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = server->nextPendingConnection()) {
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                s->disconnectFromServer();
                emit geweckt();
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

bool einzelinstanz::andere_wecken() {
    const QString pfad = sockel_pfad();
    if (pfad.isEmpty()) return false;
    QLocalSocket s;
    s.connectToServer(pfad);
    if (!s.waitForConnected(1000)) return false;
    s.disconnectFromServer();
    return true;
}

bool zweiten_start_abweisen(einzelinstanz& instanz) {
    if (instanz.erste()) return false;
    instanz.andere_wecken();
    settings::meldung_zeigen(nullptr, zweite_instanz_meldung, "Achtung!", symbol::stopp, knoepfe::ok);
    return true;
}

}  // namespace orvendo::shell
