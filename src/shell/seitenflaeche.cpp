#include "shell/seitenflaeche.hpp"

#include <QPen>

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orvendo::shell {

int seiten_faktor(int breite, int hoehe) { return std::max(1, std::min(breite / seite_breite, hoehe / seite_hoehe)); }

QSize bild_groesse(int breite, int hoehe, bool fuellen, bool fernsehformat) {
    const double a = fernsehformat ? fernseh_seitenverhaeltnis : 1.0;
    double hoch;  // device pixels per page pixel, vertically
    if (fuellen) {
        hoch = std::min(breite / (seite_breite * a), static_cast<double>(hoehe) / seite_hoehe);
    } else {
        // Whole steps of the height; the width follows the format.
        hoch = 1;
        while (std::ceil(seite_breite * a * (hoch + 1)) <= breite && seite_hoehe * (hoch + 1) <= hoehe) ++hoch;
    }
    hoch = std::max(hoch, 1.0);
    return {std::max(seite_breite, static_cast<int>(std::floor(seite_breite * a * hoch + 1e-6))),
            std::max(seite_hoehe, static_cast<int>(std::floor(seite_hoehe * hoch + 1e-6)))};
}

namespace {
QColor als_farbe(farbe f) { return QColor(rot_von(f), gruen_von(f), blau_von(f)); }
}  // namespace

QImage seiten_bild(const render::zeichenflaeche& bild) {
    QImage b(seite_breite, seite_hoehe, QImage::Format_RGB32);
    b.fill(Qt::black);
    for (int y = 0; y < seite_hoehe && y < bild.hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 0; x < seite_breite && seite_x0 + x < bild.breite; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * bild.breite + seite_x0 + x;
            if (i >= bild.pixel.size()) break;
            const farbe f = bild.pixel[i];
            zeile[x] = qRgb(rot_von(f), gruen_von(f), blau_von(f));
        }
    }
    return b;
}

etikett_anzeige::etikett_anzeige(seitenflaeche* f, const std::filesystem::path& schriften)
    : QLabel(f), flaeche(f) {
    z.schriften.ordner = schriften;
    setObjectName(QStringLiteral("lbl1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);  // double-clicks reach the window
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setFont(schrift);
}

void etikett_anzeige::etikett_setzen(const etikett& neu) {
    e = neu;
    setText(QString::fromLatin1(e.text.data(), static_cast<int>(e.text.size())));
    setVisible(e.sichtbar);
    gezeichnet = QImage();
    if (!z.schriften.ordner.empty()) {
        // Draw it with the renderer's own glyphs, as the header row it covers.
        render::schrift_setzen(z, "KestrinLatinG0G1", 9);
        if (z.aktuelle_schrift) {
            render::transparenz_setzen(z, false);
            render::vordergrund_setzen(z, e.hintergrund);
            render::rechteck_fuellen(z, 0, 0, e.breite - 1, zelle_hoehe - 1);
            render::vordergrund_setzen(z, e.vordergrund);
            render::hintergrund_setzen(z, e.hintergrund);
            render::text_zeichnen(z, 0, 0, e.text);
            const int b = std::clamp(e.breite, 1, z.breite);
            gezeichnet = QImage(b, zelle_hoehe, QImage::Format_RGB32);
            for (int y = 0; y < zelle_hoehe; ++y)
                for (int x = 0; x < b; ++x) {
                    const farbe f = render::pixel_lesen(z, x, y);
                    gezeichnet.setPixel(x, y, qRgb(rot_von(f), gruen_von(f), blau_von(f)));
                }
        }
    }
    einpassen();
    update();
}

void etikett_anzeige::einpassen() {
    // Factor and origin are device pixels; the label's geometry is in the widget's own.
    const QSize b = flaeche->bild_geraet();
    const double fx = static_cast<double>(b.width()) / seite_breite, fy = static_cast<double>(b.height()) / seite_hoehe;
    const qreal dpr = flaeche->devicePixelRatioF();
    const QPoint o = flaeche->ursprung();
    // The core places the label at the page origin; before that it stands at column 0.
    const int links = std::clamp(e.links, seite_x0, seite_x1) - seite_x0;
    // Whole device pixels, as the page below takes them.
    const int x1 = static_cast<int>(links * fx), x2 = static_cast<int>((links + std::max(1, e.breite)) * fx);
    const QRectF geraet(o.x() + x1, o.y(), x2 - x1, static_cast<int>(zelle_hoehe * fy));
    geraet_groesse = geraet.size().toSize();
    setGeometry(QRectF(geraet.topLeft() / dpr, geraet.size() / dpr).toAlignedRect());
    QFont schrift = font();
    schrift.setPixelSize(std::max(6, qRound(9 * fy / dpr)));
    setFont(schrift);
}

void etikett_anzeige::paintEvent(QPaintEvent*) {
    QPainter m(this);
    if (!gezeichnet.isNull()) {
        // Nearest neighbour in device pixels, as on the page below.
        QImage gross = gezeichnet.scaled(std::max(1, geraet_groesse.width()), std::max(1, geraet_groesse.height()),
                                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
        gross.setDevicePixelRatio(devicePixelRatioF());
        m.drawImage(QPointF(0, 0), gross);
        return;
    }
    m.fillRect(rect(), als_farbe(e.hintergrund));
    m.setPen(als_farbe(e.vordergrund));
    m.setFont(font());
    m.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

seitenflaeche::seitenflaeche(const std::filesystem::path& schriften, QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("seitenflaeche"));
    setMinimumSize(seite_breite, seite_hoehe);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    seite = QImage(seite_breite, seite_hoehe, QImage::Format_RGB32);
    seite.fill(Qt::black);
    lbl1 = new etikett_anzeige(this, schriften);
}

void seitenflaeche::bild_setzen(QImage b) {
    seite = std::move(b);
    update();
}

QSize seitenflaeche::geraete_groesse() const {
    // On a scaled screen a widget pixel is dpr device pixels, possibly a fraction.
    const qreal dpr = devicePixelRatioF();
    return {static_cast<int>(width() * dpr + 0.01), static_cast<int>(height() * dpr + 0.01)};
}

int seitenflaeche::faktor() const {
    const QSize g = geraete_groesse();
    return seiten_faktor(g.width(), g.height());
}

QSize seitenflaeche::bild_geraet() const {
    const QSize g = geraete_groesse();
    if (!fuellen && !tv) {
        const int f = faktor();
        return {seite_breite * f, seite_hoehe * f};
    }
    return bild_groesse(g.width(), g.height(), fuellen, tv);
}

QPoint seitenflaeche::ursprung() const {
    const QSize b = bild_geraet();
    const QSize g = geraete_groesse();
    return {std::max(0, (g.width() - b.width()) / 2), std::max(0, (g.height() - b.height()) / 2)};
}

void seitenflaeche::darstellung_setzen(bool f, bool fernseh) {
    fuellen = f;
    tv = fernseh;
    lbl1->einpassen();
    update();
}

QSize seitenflaeche::sizeHint() const { return groesse_fuer(vorschlag, devicePixelRatioF()); }

QSize seitenflaeche::groesse_fuer(int f, qreal dpr) {
    // Rounded up, so that the page at f device pixels a pixel fits in whole.
    return {static_cast<int>(std::ceil(seite_breite * f / dpr - 0.01)),
            static_cast<int>(std::ceil(seite_hoehe * f / dpr - 0.01))};
}

void seitenflaeche::paintEvent(QPaintEvent*) {
    QPainter m(this);
    m.fillRect(rect(), Qt::black);
    // Nearest neighbour: every framebuffer pixel becomes an f x f block.
    m.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Scaled here in device pixels, so that a fractional screen scale blurs nothing.
    const QSize b = bild_geraet();
    QImage gross = seite.scaled(b.width(), b.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const qreal dpr = devicePixelRatioF();
    gross.setDevicePixelRatio(dpr);
    m.drawImage(QPointF(ursprung()) / dpr, gross);
    if (marken.empty()) return;
    // Hits: a yellow frame around the cells, the page showing through a light tint.
    const QPointF o = QPointF(ursprung()) / dpr;
    const qreal gx = b.width() / dpr / seite_breite, gy = b.height() / dpr / seite_hoehe;
    for (const QRect& r : marken) {
        const QRectF feld(o.x() + r.x() * gx, o.y() + r.y() * gy, r.width() * gx, r.height() * gy);
        m.fillRect(feld, QColor(255, 224, 0, 70));
        m.setPen(QPen(QColor(255, 224, 0), std::max<qreal>(1.0, gy / 2)));
        m.drawRect(feld);
    }
}

void seitenflaeche::markierungen_setzen(std::vector<QRect> rechtecke) {
    if (rechtecke == marken) return;
    marken = std::move(rechtecke);
    update();
}

void seitenflaeche::resizeEvent(QResizeEvent*) { lbl1->einpassen(); }

}  // namespace orvendo::shell
