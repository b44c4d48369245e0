#include "shell/seitenliste.hpp"

#include <QKeyEvent>
#include <QPainter>

#include "shell/tasten_abbildung.hpp"

namespace orvendo::shell {

seitenliste::seitenliste(QWidget* eltern) : QTreeWidget(eltern) {
    setObjectName(QStringLiteral("Liste"));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { emit eintrag_gewaehlt(item); });
}

void seitenliste::keyPressEvent(QKeyEvent* e) {
    // Every key goes to the key handler first (any key ends the subpage rotation);
    // the ones it does not take, with code 0, are then the list's own.
    const int code = virtuelle_taste(e->key(), e->modifiers());
    emit taste(code);
    if (code) {
        e->accept();
        return;
    }
    QTreeWidgetItem* vorher = currentItem();
    QTreeWidget::keyPressEvent(e);
    if (currentItem() && currentItem() != vorher) emit eintrag_gewaehlt(currentItem());
}

}  // namespace orvendo::shell

namespace orvendo::shell {

void seitenliste::paintEvent(QPaintEvent* e) {
    QTreeWidget::paintEvent(e);
    if (topLevelItemCount() > 0) return;
    // An empty list tells a new user where the pages come from.
    QPainter m(viewport());
    m.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    m.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromUtf8(leer_hinweis));
}

}  // namespace orvendo::shell
