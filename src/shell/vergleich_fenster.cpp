/*
 * Compares two versions of a page and frames the cells that differ. zeige() loads the page's
 * history into fassungen and picks the pair by index: neu_ for the right side, alt_ for the left,
 * either of which may be unset. aenderung() moves the pair, and both end in anzeigen(), which
 * reads the files again, compares them and rebuilds the pictures. The indexes hold only for the
 * present fassungen, so they are set anew whenever that list is.
 */
#include "shell/vergleich_fenster.hpp"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/pfad_text.hpp"
#include "katalog/aenderungen.hpp"
#include "katalog/ordner_lauf.hpp"
#include "shell/katalog_texte.hpp"
#include "shell/seitenflaeche.hpp"
#include "shell/verlauf_fenster.hpp"

namespace orvendo::shell {

// x is looked up in the picture's own table, not reckoned from the column; a negative entry means
// the cell was not drawn and yields an empty rectangle. Rows are 10 pixels high: row 3 begins at
// 30 - seite_y0, and a cell of double height there is 20 tall and reaches over row 4.
QRect zell_rechteck(const katalog::seitenbild& b, int spalte, int zeile) {
    const compose::ebenen_zelle& z = b(spalte, zeile);
    const int x = b.fenster_x[static_cast<std::size_t>(zeile * katalog::seitenbild::spalten + spalte)];
    if (x < 0) return {};
    return QRect(x - seite_x0, 10 * zeile - seite_y0, z.doppelbreit ? 16 : 8, z.doppelhoch ? 20 : 10);
}

// Copies the page area, which starts at seite_x0, seite_y0 on the drawing surface, into an image
// of its own, so later drawing on the surface does not alter it.
QImage seiten_pixel(const render::zeichenflaeche& bild) {
    QImage b(seite_breite, seite_hoehe, QImage::Format_RGB32);
    for (int y = 0; y < seite_hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 0; x < seite_breite; ++x) {
            const farbe f = render::pixel_lesen(bild, seite_x0 + x, seite_y0 + y);
            zeile[x] = qRgb(rot_von(f), gruen_von(f), blau_von(f));
        }
    }
    return b;
}

namespace {

// All three texts go into one arg() call, so a percent sign with a digit in a service name is not
// taken for a placeholder.
QString fassung_text(const katalog::katalog_seite& f) {
    return vergleich_fenster::tr("%1 · %2 · Tafel %3")
        .arg(QString::fromStdString(katalog::anzeige_text(f.dienst)), sendezeit_text(f.sendezeit),
             tafel_text(f.seite, f.unterseite));
}

// The picture zoomed, with the differing cells framed.
QImage mit_rahmen(const QImage& seite, const katalog::seitenbild& b, const katalog::seitenbild& andere,
                  const std::vector<katalog::zellunterschied>& u, int f) {
    QImage gross = seite.scaled(seite.width() * f, seite.height() * f, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter maler(&gross);
    maler.setPen(QPen(QColor(0xFF, 0x30, 0x30), f));
    for (const katalog::zellunterschied& x : u) {
        // a side-panel cell drawn in one version only: framed where the other drew it
        QRect r = zell_rechteck(b, x.spalte, x.zeile);
        if (r.isEmpty()) r = zell_rechteck(andere, x.spalte, x.zeile);
        if (r.isEmpty()) continue;
        // the pen's width inside the cell, so that frames of neighbours do not overlap
        const int h = f / 2;
        // A pen of width f sticks out around the rectangle, so it is drawn f smaller. For an 8 by
        // 10 cell at (16, 30) and f = 2 the rectangle starts at (33, 61) and measures 14 by 18;
        // with the pen it fills 16 by 20 from (32, 60), just the zoomed cell.
        maler.drawRect(QRect(r.x() * f + h, r.y() * f + h, r.width() * f - f, r.height() * f - f));
    }
    return gross;
}

}  // namespace

vergleich_fenster::vergleich_fenster(std::filesystem::path katalog_datei, const std::filesystem::path& schriften,
                                     QWidget* eltern)
    : QDialog(eltern), katalog(std::move(katalog_datei)), leser(schriften.string()) {
    setObjectName(QStringLiteral("vergleich"));
    setWindowTitle(vergleich_fenster::tr("Vergleich"));
    // Two pages at double zoom take four page widths, and 80 pixels more are asked for. Without a
    // primary screen the zoom stays at 2.
    if (const QScreen* s = QGuiApplication::primaryScreen(); s && s->availableGeometry().width() < 4 * seite_breite + 80)
        faktor_ = 1;
    auto* spalte = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    titel_alt = new QLabel(this);
    titel_neu = new QLabel(this);
    links = new QLabel(this);
    rechts = new QLabel(this);
    links->setObjectName(QStringLiteral("vergleich_alt"));
    rechts->setObjectName(QStringLiteral("vergleich_neu"));
    raster->addWidget(titel_alt, 0, 0);
    raster->addWidget(titel_neu, 0, 1);
    raster->addWidget(links, 1, 0);
    raster->addWidget(rechts, 1, 1);
    spalte->addLayout(raster);
    auto* unten = new QHBoxLayout;
    zurueck = new QPushButton(vergleich_fenster::tr("◀ vorige Änderung"), this);
    zurueck->setObjectName(QStringLiteral("vorige_aenderung"));
    weiter = new QPushButton(vergleich_fenster::tr("nächste Änderung ▶"), this);
    weiter->setObjectName(QStringLiteral("naechste_aenderung"));
    for (QPushButton* b : {zurueck, weiter}) b->setAutoDefault(false);
    summe = new QLabel(this);
    summe->setObjectName(QStringLiteral("vergleich_summe"));
    mit_kopf = new QCheckBox(vergleich_fenster::tr("Kopfzeile mitzählen"), this);
    mit_kopf->setObjectName(QStringLiteral("vergleich_kopfzeile"));
    unten->addWidget(zurueck);
    unten->addWidget(summe, 1, Qt::AlignCenter);
    unten->addWidget(mit_kopf);
    unten->addWidget(weiter);
    spalte->addLayout(unten);
    connect(zurueck, &QPushButton::clicked, this, [this] { aenderung(-1); });
    connect(weiter, &QPushButton::clicked, this, [this] { aenderung(1); });
    connect(mit_kopf, &QCheckBox::toggled, this, [this] { anzeigen(); });
}

std::optional<katalog::katalog_seite> vergleich_fenster::alt() const {
    if (!alt_) return std::nullopt;
    return fassungen[*alt_];
}

std::optional<katalog::katalog_seite> vergleich_fenster::neu() const {
    if (!neu_) return std::nullopt;
    return fassungen[*neu_];
}

void vergleich_fenster::zeige(int seite, const std::string& pfad, bool alle_dienste) {
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    fassungen = verlauf_lesen(db, seite, pfad, alle_dienste);
    const auto it = std::find_if(fassungen.begin(), fassungen.end(), [&](const auto& f) { return gleicher_pfad(f.pfad, pfad); });
    // Cleared before the result of the lookup is used: the old indexes belong to the former list,
    // and a file not found must leave both unset so that anzeigen() says so.
    neu_.reset();
    alt_.reset();
    if (it != fassungen.end()) {
        neu_ = static_cast<std::size_t>(it - fassungen.begin());
        alt_ = katalog::vorige_fassung(fassungen, *neu_);
    }
    anzeigen();
}

void vergleich_fenster::aenderung(int schritt) {
    if (!neu_) return;
    katalog::vergleich_optionen o;
    // The same setting as in anzeigen(), so that stepping and framing agree on whether the header
    // row counts.
    o.kopfzeile = mit_kopf->isChecked();
    const auto ziel = katalog::naechste_aenderung(fassungen, *neu_, schritt, leser, o);
    if (!ziel) {
        summe->setText(schritt < 0 ? vergleich_fenster::tr("Keine frühere Änderung.") : vergleich_fenster::tr("Keine spätere Änderung."));
        return;
    }
    neu_ = *ziel;
    // The left page is looked up afresh, not taken from the pair just left, because the step may
    // have passed over versions in between.
    alt_ = katalog::vorige_fassung(fassungen, *neu_);
    anzeigen();
}

void vergleich_fenster::anzeigen() {
    // Everything is emptied first, since the two early returns below fill only part of the window.
    unterschiede_.clear();
    bild_alt_ = bild_neu_ = QImage();
    links->clear();
    rechts->clear();
    titel_alt->clear();
    titel_neu->clear();
    zurueck->setEnabled(neu_.has_value());
    weiter->setEnabled(neu_.has_value());
    if (!neu_) {
        summe->setText(vergleich_fenster::tr("Diese Seite ist nicht im Katalog."));
        return;
    }
    const katalog::seitenbild neu_bild = leser.lesen(fassungen[*neu_].pfad);
    // The pixels are taken at once, before the same leser reads the older file further down.
    const QImage neu_seite = seiten_pixel(leser.flaeche());
    titel_neu->setText(fassung_text(fassungen[*neu_]));
    if (!alt_) {
        bild_neu_ = mit_rahmen(neu_seite, neu_bild, neu_bild, {}, faktor_);
        rechts->setPixmap(QPixmap::fromImage(bild_neu_));
        summe->setText(vergleich_fenster::tr("Die erste Fassung: keine vor ihr."));
        return;
    }
    const katalog::seitenbild alt_bild = leser.lesen(fassungen[*alt_].pfad);
    const QImage alt_seite = seiten_pixel(leser.flaeche());
    titel_alt->setText(fassung_text(fassungen[*alt_]));
    katalog::vergleich_optionen o;
    o.kopfzeile = mit_kopf->isChecked();
    unterschiede_ = katalog::vergleichen(alt_bild, neu_bild, o);
    // Each picture gets its own cell positions first and the other's as a fallback, which is why
    // the two are swapped in the second call.
    bild_alt_ = mit_rahmen(alt_seite, alt_bild, neu_bild, unterschiede_, faktor_);
    bild_neu_ = mit_rahmen(neu_seite, neu_bild, alt_bild, unterschiede_, faktor_);
    links->setPixmap(QPixmap::fromImage(bild_alt_));
    rechts->setPixmap(QPixmap::fromImage(bild_neu_));
    summe->setText(unterschiede_.empty() ? vergleich_fenster::tr("Gleich.")
                   : unterschiede_.size() == 1 ? vergleich_fenster::tr("1 Zelle verschieden.")
                                               : vergleich_fenster::tr("%1 Zellen verschieden.").arg(unterschiede_.size()));
}

void vergleich_fenster::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers().testFlag(Qt::AltModifier) && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        aenderung(e->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace orvendo::shell
