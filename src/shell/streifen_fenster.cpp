/*
 * Builds a scrolling row of subpage pictures and turns a left click on one into a callback with
 * that picture's file path. Each call of zeige discards the previous row and reads and draws the
 * given files anew. The labels carry only an index into bilder_, which eventFilter uses to find
 * the path, so row and vector are always rebuilt together.
 */
#include "shell/streifen_fenster.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/katalog_texte.hpp"
#include "shell/vergleich_fenster.hpp"

namespace orvendo::shell {

streifen_fenster::streifen_fenster(const std::filesystem::path& schriften, QWidget* eltern)
    : QDialog(eltern), leser(schriften.string()) {
    setObjectName(QStringLiteral("streifen"));
    setWindowTitle(tr("Unterseiten"));
    auto* spalte = new QVBoxLayout(this);
    kopf = new QLabel(this);
    kopf->setObjectName(QStringLiteral("streifen_kopf"));
    spalte->addWidget(kopf);
    auto* rollen = new QScrollArea(this);
    rollen->setWidgetResizable(true);
    innen = new QWidget(rollen);
    reihe = new QHBoxLayout(innen);
    rollen->setWidget(innen);
    spalte->addWidget(rollen, 1);
    resize(960, 340);
}

void streifen_fenster::zeige(int seite, std::vector<std::pair<int, std::string>> unterseiten) {
    // Pairs compare by subpage number first and by path on a tie; duplicate numbers all stay.
    std::sort(unterseiten.begin(), unterseiten.end());
    bilder_.clear();
    // Deleting a layout item leaves its widget alive, so both are deleted; the closing stretch has
    // no widget, and deleting null does nothing.
    while (QLayoutItem* alt = reihe->takeAt(0)) {
        delete alt->widget();
        delete alt;
    }
    const int n = static_cast<int>(unterseiten.size());
    kopf->setText(n == 1 ? tr("Tafel %1: eine Unterseite.").arg(tafel_text(seite, 0))
                         : tr("Tafel %1: %2 Unterseiten.").arg(tafel_text(seite, 0)).arg(n));
    for (int i = 0; i < n; ++i) {
        const auto& [unterseite, pfad] = unterseiten[static_cast<std::size_t>(i)];
        leser.lesen(pfad);
        streifen_bild b{pfad, unterseite, seiten_pixel(leser.flaeche())};
        auto* feld = new QWidget(innen);
        auto* stapel = new QVBoxLayout(feld);
        stapel->setContentsMargins(0, 0, 0, 0);
        // For page 100, subpage 1, first of three, this reads "100 / 01 · 1/3".
        auto* titel = new QLabel(QStringLiteral("%1 · %2/%3").arg(tafel_text(seite, unterseite)).arg(i + 1).arg(n), feld);
        auto* bild = new QLabel(feld);
        bild->setPixmap(QPixmap::fromImage(b.bild));
        bild->setObjectName(QStringLiteral("unterseite_%1").arg(i));
        // Equals the position this picture gets in bilder_ by the push_back below.
        bild->setProperty("streifen_index", i);
        bild->setCursor(Qt::PointingHandCursor);
        bild->setToolTip(tr("Diese Unterseite zeigen"));
        bild->installEventFilter(this);
        stapel->addWidget(titel);
        stapel->addWidget(bild);
        reihe->addWidget(feld);
        bilder_.push_back(std::move(b));
    }
    reihe->addStretch(1);
}

bool streifen_fenster::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        const QVariant i = o->property("streifen_index");
        // An object without the property yields an invalid QVariant, whose toInt() would pass for
        // index 0.
        if (i.isValid() && waehlen && i.toInt() >= 0 && i.toInt() < static_cast<int>(bilder_.size()))
            waehlen(bilder_[static_cast<std::size_t>(i.toInt())].pfad);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace orvendo::shell
