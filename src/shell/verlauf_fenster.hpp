#pragma once
// The history window "Verlauf": every version of the page on screen that the
// catalogue holds, of its own service unless "alle Sender" is ticked, oldest
// broadcast first. Identical copies (the same display rows on the same service)
// are one line with their count and first and last broadcast; its children are
// the copies. Each line names its service, day and header clock, and a header
// date that disagrees with the date folder. Opening a line shows that version in
// the main window; "Vergleichen" compares it with the version before it.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "katalog/suche.hpp"

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace orvendo::shell {

class verlauf_fenster : public QDialog {
    Q_OBJECT
public:
    verlauf_fenster(std::filesystem::path katalog, QWidget* eltern);

    std::function<void(const katalog::katalog_seite&)> zeigen;
    // Compares a version with the one before it (pfad of the newer).
    std::function<void(const std::string& pfad)> vergleichen;

    // Lists the versions of page seite and marks the one of file pfad.
    void zeige_seite(int seite, const std::string& pfad);
    QTreeWidget* liste() { return versionen; }
    QCheckBox* alle_sender() { return alle; }

private:
    std::filesystem::path katalog;
    QLabel* kopf;
    QCheckBox* alle;
    QTreeWidget* versionen;
    std::vector<katalog::katalog_seite> fassungen;
    int seite_ = 0;
    std::string pfad_;
};

// The versions a history of the page of file pfad shows: those of its service,
// or of every service; oldest first.
std::vector<katalog::katalog_seite> verlauf_lesen(katalog::datenbank& db, int seite, const std::string& pfad,
                                                  bool alle_dienste);

// The version of the same subpage next to the one of file pfad in broadcast
// order (schritt -1 older, +1 newer), passing over identical copies; nothing at
// either end or when the file is not catalogued.
std::optional<katalog::katalog_seite> nachbar_fassung(const std::vector<katalog::katalog_seite>& fassungen,
                                                      const std::string& pfad, int schritt);

}  // namespace orvendo::shell
