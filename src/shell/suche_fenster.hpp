#pragma once
// The search window "Suchen": a field for words, "phrases" and prefixes*, the order
// of the results, and the result list with page, source, broadcast time, title and
// the row with the hit marked; below the field the filters: one service, a range of
// days, a range of pages. Opening a result shows that very file in the main
// window; F3 opens the next result, Shift+F3 the one before.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "katalog/suche.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvendo::shell {

inline constexpr std::size_t treffer_hoechstens = 500;  // results shown at most

class suche_fenster : public QDialog {
    Q_OBJECT
public:
    suche_fenster(std::filesystem::path katalog, QWidget* eltern);

    // Shows the file of a result in the main window with the hits of the query marked.
    std::function<void(const katalog::treffer&, const QString& anfrage)> zeigen;

    void suchen();
    void naechster(int schritt);  // +1 the next result, -1 the one before
    void fokus_ins_feld();
    QTreeWidget* ergebnisliste() { return ergebnisse; }
    // The services of the catalogue for the filter, read again.
    void dienste_lesen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void oeffnen(int zeile);
    std::filesystem::path katalog;
    QLineEdit* feld;
    QComboBox* ordnung;
    QComboBox* dienst;
    QLineEdit *von, *bis, *seiten;
    QLabel* hinweis;
    QTreeWidget* ergebnisse;
    std::vector<katalog::treffer> treffer_;
    QString anfrage_;
    int offen_ = -1;  // the result on screen
};

}  // namespace orvendo::shell
