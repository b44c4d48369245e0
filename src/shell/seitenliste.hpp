#pragma once
// The page list Liste: keeps the keyboard; the page keys go to the key handler, every
// other key to the list itself, and a keyboard move to another item counts as a click.
#include <QTreeWidget>

namespace orvendo::shell {

class seitenliste : public QTreeWidget {
    Q_OBJECT
public:
    explicit seitenliste(QWidget* eltern = nullptr);

signals:
    void taste(int code);                     // virtual-key code of a page key
    void eintrag_gewaehlt(QTreeWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace orvendo::shell
