#include "shell/fenster_platz.hpp"

namespace orvendo::shell {

std::optional<QPoint> fenster_platz(QSize rahmen, QPoint jetzt, QRect arbeit, QRect schirm) {
    if (!arbeit.isValid() || !schirm.isValid()) return std::nullopt;
    // Edges as offsets from the screen's own origin, right and bottom exclusive.
    const int links = arbeit.left() - schirm.left(), oben = arbeit.top() - schirm.top();
    const int rechts = links + arbeit.width(), unten = oben + arbeit.height();
    QPoint ziel = jetzt - schirm.topLeft();
    if (links > 0) ziel.setX(links);  // taskbar on the left
    else if (schirm.width() >= rechts) ziel.setX(rechts - rahmen.width());
    if (oben > 0) ziel.setY(oben);    // taskbar at the top
    else if (schirm.height() >= unten) ziel.setY(unten - rahmen.height());
    return ziel + schirm.topLeft();
}

}  // namespace orvendo::shell
