#pragma once
// The comparison window "Vergleich": two versions of a page side by side, the
// older left, with every cell in which they differ framed in both. "vorige
// Änderung" and "nächste Änderung" (Alt+Left, Alt+Right) step to the versions
// that show something else than the version before them, passing over identical
// copies. The header row with its clock counts only when "Kopfzeile mitzählen" is
// ticked.
#include <QDialog>
#include <QImage>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "katalog/fassungsvergleich.hpp"
#include "katalog/suche.hpp"

class QCheckBox;
class QLabel;
class QPushButton;

namespace orvendo::shell {

class vergleich_fenster : public QDialog {
    Q_OBJECT
public:
    vergleich_fenster(std::filesystem::path katalog, const std::filesystem::path& schriften, QWidget* eltern);

    // The version of file pfad (page seite) beside the version before it, in the
    // history of its service (alle_dienste: of every service).
    void zeige(int seite, const std::string& pfad, bool alle_dienste);
    // A changed-only step: -1 older, +1 newer.
    void aenderung(int schritt);

    // What is on screen, for the tests.
    const std::vector<katalog::zellunterschied>& unterschiede() const { return unterschiede_; }
    std::optional<katalog::katalog_seite> alt() const;
    std::optional<katalog::katalog_seite> neu() const;
    QImage bild_alt() const { return bild_alt_; }
    QImage bild_neu() const { return bild_neu_; }
    QLabel* zusammenfassung() { return summe; }
    QCheckBox* kopfzeile() { return mit_kopf; }

    // The zoom of the pictures: 2 where the screen holds two pages so, else 1.
    int faktor() const { return faktor_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void anzeigen();
    std::filesystem::path katalog;
    katalog::bild_leser leser;
    std::vector<katalog::katalog_seite> fassungen;
    std::optional<std::size_t> alt_, neu_;
    std::vector<katalog::zellunterschied> unterschiede_;
    QImage bild_alt_, bild_neu_;
    QLabel *titel_alt, *titel_neu, *links, *rechts, *summe;
    QPushButton *zurueck, *weiter;
    QCheckBox* mit_kopf;
    int faktor_ = 2;
};

// The page as a reader drew it, pixel by pixel (the draw may still owe fills it
// settles on reading).
QImage seiten_pixel(const render::zeichenflaeche& bild);

// The rectangle of a cell in the page picture (pixels of the page, before zoom).
QRect zell_rechteck(const katalog::seitenbild& b, int spalte, int zeile);

}  // namespace orvendo::shell
