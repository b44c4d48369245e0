#pragma once
// Only one Orvendo per user: the first start holds a lock and listens on a local
// socket; a later start finds the lock held, knocks on the socket so that the
// running window comes to the front, and ends. Lock and socket live in a folder of
// the user's own (common::eigener_ordner), where no other local user can take
// their names first.
#include "common/uebersetzbar.hpp"
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace orvendo::shell {

inline constexpr const char* zweite_instanz_meldung =
    ORVENDO_TEXT("Orvendo läuft bereits! Sie können es nicht ein zweites Mal starten.");

// Name of the lock and the socket of the current user ("orvendo-<user>").
QString instanz_name();

class einzelinstanz : public QObject {
    Q_OBJECT
public:
    explicit einzelinstanz(const QString& name, QObject* eltern = nullptr);
    ~einzelinstanz() override;

    // True when no other instance runs; this one then holds the lock and listens.
    // Also true when no folder of one's own can be had: a lock that cannot be made
    // must not keep the user from starting the program.
    bool erste();
    // Asks the running instance to show its window, or to open a path (absolute,
    // as the running one may have another working folder); false when it cannot be
    // reached.
    bool andere_wecken(const QString& oeffnen = {});
    // This instance holds the lock and a later start can reach it on its socket.
    bool lauscht() const { return server && server->isListening(); }

    // Where the lock and the socket are; empty when there is no folder of one's own.
    QString sperr_pfad() const;
    QString sockel_pfad() const;

signals:
    void geweckt();                        // a later start knocked
    void pfad_erhalten(const QString& pfad);  // a later start asked to open this

private:
    QString name;
#ifdef _WIN32
    std::unique_ptr<QLockFile> sperre;
#else
    int sperre = -1;  // the lock file, held with flock while this instance runs
#endif
    QLocalServer* server = nullptr;
};

// A second start: wake the running instance and tell the user, or hand it the path
// to open (then nothing is said). True when this start must end.
bool zweiten_start_abweisen(einzelinstanz& instanz, const QString& oeffnen = {});

}  // namespace orvendo::shell
