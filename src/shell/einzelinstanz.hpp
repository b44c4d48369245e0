#pragma once
// Only one Orvendo per user: the first start holds a lock file and listens on a local
// socket; a later start finds the lock held, knocks on the socket so that the running
// window comes to the front, and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace orvendo::shell {

inline constexpr const char* zweite_instanz_meldung =
    "Orvendo läuft bereits! Sie können es nicht ein zweites Mal starten.";

// Lock file and socket name of the current user ("orvendo-<user>").
QString instanz_name();

class einzelinstanz : public QObject {
    Q_OBJECT
public:
    explicit einzelinstanz(const QString& name, QObject* eltern = nullptr);
    ~einzelinstanz() override;

    // True when no other instance runs; this one then holds the lock and listens.
    bool erste();
    // Asks the running instance to show its window; false when it cannot be reached.
    bool andere_wecken();

signals:
    void geweckt();  // a later start knocked

private:
    QString name;
    std::unique_ptr<QLockFile> sperre;
    QLocalServer* server = nullptr;
};

// A second start: wake the running instance and tell the user. True when this start
// must end.
bool zweiten_start_abweisen(einzelinstanz& instanz);

}  // namespace orvendo::shell
