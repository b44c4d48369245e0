#pragma once
// The history window "Verlauf": every version of the page on screen that the
// catalogue holds, across sources and capture dates, oldest broadcast first.
// Identical copies (the same display rows) are one line; its children are the
// copies. Opening a line shows that version in the main window.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "katalog/suche.hpp"

class QLabel;
class QTreeWidget;

namespace orvendo::shell {

class verlauf_fenster : public QDialog {
    Q_OBJECT
public:
    verlauf_fenster(std::filesystem::path katalog, QWidget* eltern);

    std::function<void(const katalog::katalog_seite&)> zeigen;

    // Lists the versions of page seite and marks the one of file pfad.
    void zeige_seite(int seite, const std::string& pfad);
    QTreeWidget* liste() { return versionen; }

private:
    std::filesystem::path katalog;
    QLabel* kopf;
    QTreeWidget* versionen;
    std::vector<katalog::katalog_seite> fassungen;
};

// The version of the same subpage next to the one of file pfad in broadcast
// order (schritt -1 older, +1 newer), passing over identical copies; nothing at
// either end or when the file is not catalogued.
std::optional<katalog::katalog_seite> nachbar_fassung(const std::vector<katalog::katalog_seite>& fassungen,
                                                      const std::string& pfad, int schritt);

}  // namespace orvendo::shell
