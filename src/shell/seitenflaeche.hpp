#pragma once
// The page area: the framebuffer's page region (x 184-631, y 0-249) scaled by the
// largest whole factor of device pixels that fits, pixel for pixel (no smoothing), centred.
// Two view options change the scale: "fit window" fills the area, and the television
// format draws the 40-column page as a 4:3 picture; both still take each device pixel
// from exactly one page pixel. The page-number label lbl1 sits on it over the header
// row and scales with it.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "common/oberflaeche.hpp"
#include "render/zeichenflaeche.hpp"

namespace orvendo::shell {

inline constexpr int seite_breite = seite_x1 - seite_x0 + 1, seite_hoehe = seite_y1 - seite_y0 + 1;

// The largest whole factor at which the page fits into breite x hoehe; at least 1.
int seiten_faktor(int breite, int hoehe);

// Width of a page pixel relative to its height in the television format: the 320
// pixels of 40 columns span 4/3 of the 250 rows' height.
inline constexpr double fernseh_seitenverhaeltnis = 4.0 / 3.0 * seite_hoehe / 320.0;

// The page's picture size in device pixels inside a device area of breite x hoehe.
QSize bild_groesse(int breite, int hoehe, bool fuellen, bool fernsehformat);

// The page region of the framebuffer as an image (colours are 0x00BBGGRR there).
QImage seiten_bild(const render::zeichenflaeche& bild);

class seitenflaeche;

// lbl1: the text is the label's; it is drawn in the teletext font when the fonts are
// there (the label then looks like the header row it covers), else in a plain one.
class etikett_anzeige : public QLabel {
    Q_OBJECT
public:
    etikett_anzeige(seitenflaeche* flaeche, const std::filesystem::path& schriften);
    void etikett_setzen(const etikett& e);
    const etikett& zustand() const { return e; }
    void einpassen();  // position and size from the label state and the page factor

protected:
    void paintEvent(QPaintEvent*) override;

private:
    seitenflaeche* flaeche;
    render::zeichenflaeche z;  // scratch framebuffer for the label; keeps its font loaded
    etikett e;
    QImage gezeichnet;  // the label in teletext glyphs at factor 1, empty without fonts
    QSize geraet_groesse;  // its size on screen in device pixels
};

class seitenflaeche : public QWidget {
    Q_OBJECT
public:
    explicit seitenflaeche(const std::filesystem::path& schriften, QWidget* eltern = nullptr);
    void bild_setzen(QImage bild);
    const QImage& bild() const { return seite; }
    // Whole device pixels per page pixel (the steps), the picture's size and its
    // top-left corner in device pixels.
    int faktor() const;
    QSize bild_geraet() const;
    QPoint ursprung() const;
    void darstellung_setzen(bool fuellen, bool fernsehformat);
    bool fuellt() const { return fuellen; }
    bool fernsehformat() const { return tv; }
    etikett_anzeige* lbl1;
    QSize sizeHint() const override;
    void faktor_vorschlagen(int f) { vorschlag = f; updateGeometry(); }  // in device pixels
    // Cells to mark (search hits), in pixels of the page region (x from 184).
    void markierungen_setzen(std::vector<QRect> rechtecke);
    const std::vector<QRect>& markierungen() const { return marken; }
    // The widget size that holds the page at f device pixels a pixel.
    static QSize groesse_fuer(int f, qreal dpr);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QSize geraete_groesse() const;
    QImage seite;
    int vorschlag = 2;
    bool fuellen = false, tv = false;
    std::vector<QRect> marken;
};

}  // namespace orvendo::shell
