#pragma once
// The page list Liste: keeps the keyboard; every key goes to the key handler, every key
// but the page keys then to the list itself, and a keyboard move to another item
// counts as a click.
#include <QTreeWidget>

#include "common/uebersetzbar.hpp"

namespace orvendo::shell {

inline constexpr const char* leer_hinweis = ORVENDO_TEXT(
    "Keine Tafeln gefunden.\n\nOrdner mit *.htt-Dateien wählen:\nEinstellungen → Pfad(e) festlegen ...");

class seitenliste : public QTreeWidget {
    Q_OBJECT
public:
    explicit seitenliste(QWidget* eltern = nullptr);

signals:
    void taste(int code);                     // virtual-key code of a page key, 0 for any other
    void eintrag_gewaehlt(QTreeWidgetItem* item);
    void unterseite_schritt(int richtung);    // Right +1, Left -1
    void unterseite_halten();                 // H or Pause
    void kopieren(bool pfad);                 // from the context menu: the page label, or the file path
    void kopieren_taste(bool pfad);           // Ctrl+C (pfad false) or Ctrl+Shift+C (pfad true)

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace orvendo::shell
