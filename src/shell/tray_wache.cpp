/*
 * Asks every three seconds whether the notification area is there and reports it once.
 */
#include "shell/tray_wache.hpp"

#include <QSystemTrayIcon>
#include <QTimer>

namespace orvendo::shell {

tray_wache::tray_wache(QObject* eltern)
    : QObject(eltern), verfuegbar(&QSystemTrayIcon::isSystemTrayAvailable), takt(new QTimer(this)) {
    setObjectName(QStringLiteral("tray_wache"));
    takt->setInterval(3000);
    connect(takt, &QTimer::timeout, this, &tray_wache::pruefen);
    takt->start();
}

void tray_wache::pruefen() {
    // gemeldet keeps a later direct call from sending bereit() again; an empty verfuegbar counts
    // as not there.
    if (gemeldet || !verfuegbar || !verfuegbar()) return;
    gemeldet = true;
    takt->stop();
    emit bereit();
}

}  // namespace orvendo::shell
