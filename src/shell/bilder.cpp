#include "shell/bilder.hpp"

#include <QPainter>

namespace orvendo::shell {

namespace {
// A page with a folded corner; every picture of the list starts from it.
QPixmap blatt() {
    QPixmap b(16, 16);
    b.fill(Qt::transparent);
    QPainter m(&b);
    m.setPen(QColor(0x40, 0x40, 0x40));
    m.setBrush(Qt::white);
    const QPoint umriss[] = {{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}};
    m.drawPolygon(umriss, 5);
    m.drawLine(10, 0, 10, 3);
    m.drawLine(10, 3, 13, 3);
    return b;
}
}  // namespace

QPixmap bild_lop() {
    QPixmap b = blatt();
    QPainter m(&b);
    const QColor farben[] = {Qt::red, Qt::green, Qt::yellow, Qt::blue};
    for (int i = 0; i < 4; ++i) m.fillRect(4, 5 + 2 * i, 7, 1, farben[i]);
    m.fillRect(4, 13, 7, 1, Qt::black);
    return b;
}

QPixmap bild_hex() {
    QPixmap b = blatt();
    QPainter m(&b);
    const QColor tinte(0x00, 0x00, 0xA0);
    m.fillRect(5, 5, 2, 8, tinte);   // stem of the F
    m.fillRect(5, 5, 6, 2, tinte);   // top bar
    m.fillRect(5, 8, 4, 2, tinte);   // middle bar
    return b;
}

QIcon programm_symbol() {
    QIcon symbol;
    for (int g : {16, 32, 64}) {
        QPixmap b(g, g);
        b.fill(Qt::transparent);
        QPainter m(&b);
        const double e = g / 16.0;
        // A small television with the teletext colour bars on its screen.
        m.setPen(Qt::NoPen);
        m.setBrush(QColor(0x30, 0x30, 0x30));
        m.drawRoundedRect(QRectF(0, 1 * e, 16 * e, 12 * e), 2 * e, 2 * e);
        const QColor farben[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
        for (int i = 0; i < 7; ++i) m.fillRect(QRectF((1.5 + 1.86 * i) * e, 2.5 * e, 1.86 * e, 9 * e), farben[i]);
        m.setBrush(QColor(0x30, 0x30, 0x30));
        m.drawRect(QRectF(5 * e, 13 * e, 6 * e, 2 * e));
        symbol.addPixmap(b);
    }
    return symbol;
}

}  // namespace orvendo::shell
