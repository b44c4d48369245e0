#pragma once
// The carousel strip "Unterseiten": every subpage of the page on screen side by
// side, in the order of their subpage numbers, each drawn as the window draws it.
// A click on one shows it in the main window.
#include <QDialog>
#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "katalog/fassungsvergleich.hpp"

class QHBoxLayout;
class QLabel;

namespace orvendo::shell {

struct streifen_bild {
    std::string pfad;
    int unterseite = 0;
    QImage bild;
};

class streifen_fenster : public QDialog {
    Q_OBJECT
public:
    streifen_fenster(const std::filesystem::path& schriften, QWidget* eltern);

    // The subpage files of page seite (their paths and subpage numbers), drawn.
    void zeige(int seite, std::vector<std::pair<int, std::string>> unterseiten);
    std::function<void(const std::string& pfad)> waehlen;

    const std::vector<streifen_bild>& bilder() const { return bilder_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    katalog::bild_leser leser;
    QLabel* kopf;
    QHBoxLayout* reihe;
    QWidget* innen;
    std::vector<streifen_bild> bilder_;
};

}  // namespace orvendo::shell
