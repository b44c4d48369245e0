/*
 * Pure rectangle arithmetic for window positions: one function picks the corner beside the
 * taskbar, the other pulls a frame back into a visible work area.
 */
#include "shell/fenster_platz.hpp"

#include <algorithm>

namespace orvendo::shell {

std::optional<QPoint> fenster_platz(QSize rahmen, QPoint jetzt, QRect arbeit, QRect schirm) {
    if (!arbeit.isValid() || !schirm.isValid()) return std::nullopt;
    // Edges as offsets from the screen's own origin, right and bottom exclusive.
    const int links = arbeit.left() - schirm.left(), oben = arbeit.top() - schirm.top();
    const int rechts = links + arbeit.width(), unten = oben + arbeit.height();
    QPoint ziel = jetzt - schirm.topLeft();
    // With a 1920 x 1080 screen, a work area of 1920 x 1040 and an 800 x 600 frame, links and oben
    // are 0, so the target is (1120, 440), bottom right above the taskbar.
    if (links > 0) ziel.setX(links);  // taskbar on the left
    else if (schirm.width() >= rechts) ziel.setX(rechts - rahmen.width());
    if (oben > 0) ziel.setY(oben);    // taskbar at the top
    else if (schirm.height() >= unten) ziel.setY(unten - rahmen.height());
    return ziel + schirm.topLeft();
}

QRect im_sichtbaren(QRect rahmen, const QList<QRect>& flaechen, QRect vorzug, QSize mindestens) {
    QRect ziel = vorzug;
    qint64 bedeckt = 0;
    for (const QRect& f : flaechen) {
        const QRect schnitt = f.intersected(rahmen);
        const qint64 n = schnitt.isEmpty() ? 0 : qint64(schnitt.width()) * schnitt.height();
        // Strictly greater, so the first area wins a tie and vorzug stays when nothing is covered.
        if (n > bedeckt) {
            bedeckt = n;
            ziel = f;
        }
    }
    if (!ziel.isValid()) return rahmen;
    // mindestens is applied last and wins even over a smaller area.
    QSize groesse = rahmen.size().boundedTo(ziel.size()).expandedTo(mindestens);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids; an oversized window then starts at the left edge.
    const int x = std::clamp(rahmen.x(), ziel.left(), std::max(ziel.left(), ziel.x() + ziel.width() - groesse.width()));
    const int y = std::clamp(rahmen.y(), ziel.top(), std::max(ziel.top(), ziel.y() + ziel.height() - groesse.height()));
    return QRect(QPoint(x, y), groesse);
}

}  // namespace orvendo::shell
