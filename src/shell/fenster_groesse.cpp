/*
 * Keeps window sizes in the settings as text such as "800x600" and applies them again, limited to
 * the screen. A stored text that cannot be read gives an invalid QSize, which makes groesse_laden
 * fall back on vorgabe.
 */
#include "shell/fenster_groesse.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orvendo::shell {

QString groesse_text(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

QSize groesse_aus_text(const QString& text) {
    const QStringList teile = text.split(QLatin1Char('x'));
    // "800x600x2" splits into three parts and is rejected.
    if (teile.size() != 2) return {};
    bool b = false, h = false;
    const int breite = teile[0].toInt(&b), hoehe = teile[1].toInt(&h);
    // A size no window has is a broken value: the default stands.
    if (!b || !h || breite < 100 || hoehe < 100 || breite > 20000 || hoehe > 20000) return {};
    return {breite, hoehe};
}

void groesse_laden(QWidget* fenster, const settings::einstellung& e, QSize vorgabe) {
    QSize s = vorgabe;
    if (const auto wert = settings::wert_lesen(e))
        if (const QSize gemerkt = groesse_aus_text(*wert); gemerkt.isValid()) s = gemerkt;
    const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    // An available area of 1920 x 1040 limits the window to 1880 x 980; vorgabe is limited in the
    // same way.
    if (schirm) s = s.boundedTo(schirm->availableGeometry().size() - QSize(40, 60));  // room for the frame
    fenster->resize(s);
}

void groesse_speichern(const QWidget* fenster, const settings::einstellung& e) {
    // size() leaves out the frame, just as resize() does, so saving and loading does not make the
    // window grow.
    settings::schreiben(e, groesse_text(fenster->size()));
}

}  // namespace orvendo::shell
