#include "shell/seitenliste.hpp"

#include <QKeyEvent>

#include "shell/tasten_abbildung.hpp"

namespace orvendo::shell {

seitenliste::seitenliste(QWidget* eltern) : QTreeWidget(eltern) {
    setObjectName(QStringLiteral("Liste"));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { emit eintrag_gewaehlt(item); });
}

void seitenliste::keyPressEvent(QKeyEvent* e) {
    if (const int code = virtuelle_taste(e->key(), e->modifiers())) {
        e->accept();
        emit taste(code);
        return;
    }
    QTreeWidgetItem* vorher = currentItem();
    QTreeWidget::keyPressEvent(e);
    if (currentItem() && currentItem() != vorher) emit eintrag_gewaehlt(currentItem());
}

}  // namespace orvendo::shell
