#include "shell/seitenliste.hpp"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "settings/sprache.hpp"
#include "shell/tasten_abbildung.hpp"

namespace orvendo::shell {

seitenliste::seitenliste(QWidget* eltern) : QTreeWidget(eltern) {
    setObjectName(QStringLiteral("Liste"));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { emit eintrag_gewaehlt(item); });
}

void seitenliste::keyPressEvent(QKeyEvent* e) {
    // Copying takes the label or the path, never the hidden entry number of column 0.
    if (e->matches(QKeySequence::Copy) || (e->key() == Qt::Key_C && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))) {
        emit kopieren_taste(e->modifiers().testFlag(Qt::ShiftModifier));
        e->accept();
        return;
    }
    // The subpage keys act on the page on screen and leave its rotation counter alone.
    const bool ohne = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (ohne && (e->key() == Qt::Key_Right || e->key() == Qt::Key_Left)) {
        emit unterseite_schritt(e->key() == Qt::Key_Right ? 1 : -1);
        e->accept();
        return;
    }
    if (ohne && (e->key() == Qt::Key_H || e->key() == Qt::Key_Pause)) {
        emit unterseite_halten();
        e->accept();
        return;
    }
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

void seitenliste::contextMenuEvent(QContextMenuEvent* e) {
    QTreeWidgetItem* item = itemAt(viewport()->mapFromGlobal(e->globalPos()));
    if (!item) return;
    setCurrentItem(item);
    QMenu menue(this);
    menue.addAction(seitenliste::tr("Tafel&nummer kopieren"), this, [this] { emit kopieren(false); });
    menue.addAction(seitenliste::tr("&Dateipfad kopieren"), this, [this] { emit kopieren(true); });
    menue.exec(e->globalPos());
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
               settings::uebersetzt(leer_hinweis));
}

}  // namespace orvendo::shell
