#pragma once
// The search window "Suchen": a field for words, "phrases" and prefixes*, the order
// of the results, and the result list with page, source, broadcast time, title and
// the row with the hit marked; below the field the filters: one service, a range of
// days, a range of pages. Opening a result shows that very file in the main
// window; F3 opens the next result, Shift+F3 the one before.
//
// The search runs on a worker thread with a connection of its own, so that a
// large catalogue never stops the window; its result is shown on the window's
// thread. A new search, a change of the query or "Abbrechen" gives the running
// one up. Results the catalogue upkeep has changed since are marked as such.
#include <QDialog>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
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
    ~suche_fenster() override;

    // Called on the worker before each search, with its cancel flag (for tests).
    std::function<void(const std::atomic<bool>& abgebrochen)> vor_der_suche;

    // Shows the file of a result in the main window with the hits of the query marked.
    std::function<void(const katalog::treffer&, const QString& anfrage)> zeigen;

    void suchen();
    void abbrechen();   // gives the running search up
    bool laeuft() const { return laufend_ != nullptr; }
    // The catalogue has changed since the results were found.
    void katalog_geaendert();
    bool veraltet() const { return veraltet_; }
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
    struct auftrag;  // one search on the worker
    struct ergebnis;
    void zeigen_ergebnis(const ergebnis& e);
    void fertige_aufraeumen();
    void oeffnen(int zeile);
    std::vector<std::shared_ptr<auftrag>> auftraege_;  // running or done, not yet joined
    std::shared_ptr<auftrag> laufend_;
    std::uint64_t nummer_ = 0;  // of the newest search: older results are dropped
    bool veraltet_ = false;
    class QPushButton* halt_ = nullptr;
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
