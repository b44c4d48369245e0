#pragma once
// Waits for the notification area. Started at log-in, the program may come up before
// the panel that holds the notification area; its icon goes there once the area is
// there. Qt tells nobody when that happens, so the wait looks again every few seconds.
#include <QObject>
#include <functional>

class QTimer;

namespace orvendo::shell {

class tray_wache : public QObject {
    Q_OBJECT
public:
    explicit tray_wache(QObject* eltern = nullptr);

    // Whether the notification area is there; the system's answer unless a test sets it.
    std::function<bool()> verfuegbar;

    // One look: once the area is there, bereit() is sent and the waiting ends.
    void pruefen();

signals:
    void bereit();

private:
    QTimer* takt;
    bool gemeldet = false;
};

}  // namespace orvendo::shell
