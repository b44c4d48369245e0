#include "shell/einzelinstanz.hpp"

#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>

#include "settings/fassaden.hpp"

namespace orvendo::shell {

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
}

bool einzelinstanz::erste() {
    if (sperre && sperre->isLocked()) return true;
    sperre = std::make_unique<QLockFile>(QDir::temp().filePath(name + QStringLiteral(".lock")));
    // A lock left behind by a program that died is taken over by QLockFile.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(0)) {
        // A lock we cannot even create (read-only temp folder) must not keep the
        // program from starting: only a lock held by a live process refuses it.
        if (sperre->error() != QLockFile::LockFailedError) return true;
        return false;
    }
    server = new QLocalServer(this);
    // The lock is ours, so a socket file of that name is a left-over.
    QLocalServer::removeServer(name);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->listen(name);
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            s->disconnectFromServer();
            emit geweckt();
        }
    });
    return true;
}

bool einzelinstanz::andere_wecken() {
    QLocalSocket s;
    s.connectToServer(name);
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
