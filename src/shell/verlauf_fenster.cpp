#include "shell/verlauf_fenster.hpp"

#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "katalog/ordner_lauf.hpp"
#include "shell/katalog_texte.hpp"

namespace orvendo::shell {

verlauf_fenster::verlauf_fenster(std::filesystem::path katalog_datei, QWidget* eltern)
    : QDialog(eltern), katalog(std::move(katalog_datei)) {
    setObjectName(QStringLiteral("verlauf"));
    setWindowTitle(QStringLiteral("Verlauf"));
    auto* spalte = new QVBoxLayout(this);
    kopf = new QLabel(this);
    kopf->setObjectName(QStringLiteral("verlauf_kopf"));
    spalte->addWidget(kopf);
    versionen = new QTreeWidget(this);
    versionen->setObjectName(QStringLiteral("versionen"));
    versionen->setColumnCount(5);
    versionen->setHeaderLabels({QStringLiteral("Sendezeit"), QStringLiteral("Tafel"), QStringLiteral("Quelle"),
                                QStringLiteral("Kopfzeile"), QStringLiteral("Kopien")});
    versionen->setUniformRowHeights(true);
    versionen->setAllColumnsShowFocus(true);
    spalte->addWidget(versionen, 1);
    resize(720, 340);
    connect(versionen, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int i = item->data(0, Qt::UserRole).toInt();
        if (zeigen && i >= 0 && i < static_cast<int>(fassungen.size())) zeigen(fassungen[static_cast<std::size_t>(i)]);
    });
}

void verlauf_fenster::zeige_seite(int seite, const std::string& pfad) {
    versionen->clear();
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    fassungen = katalog::geschichte(db, seite);
    const auto gruppen = katalog::gleiche_gruppieren(fassungen);
    kopf->setText(fassungen.empty()
                      ? QStringLiteral("Tafel %1: nicht im Katalog.").arg(tafel_text(seite, 0))
                      : QStringLiteral("Tafel %1: %2 Fassungen, %3 verschiedene.")
                            .arg(tafel_text(seite, 0))
                            .arg(fassungen.size())
                            .arg(gruppen.size()));
    QTreeWidgetItem* aktuell = nullptr;
    auto zeile = [&](std::size_t i, const QString& kopien) {
        const katalog::katalog_seite& f = fassungen[i];
        auto* item = new QTreeWidgetItem({sendezeit_text(f.sendezeit), tafel_text(f.seite, f.unterseite), quelle_text(f),
                                          QString::fromStdString(katalog::anzeige_text(f.kopf)), kopien});
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setToolTip(2, QString::fromStdString(katalog::anzeige_text(f.pfad)));
        if (f.pfad == pfad) aktuell = item;
        return item;
    };
    for (const auto& g : gruppen) {
        QTreeWidgetItem* erste = zeile(g.front(), g.size() > 1 ? QStringLiteral("%1×").arg(g.size()) : QString());
        versionen->addTopLevelItem(erste);
        for (std::size_t k = 1; k < g.size(); ++k) erste->addChild(zeile(g[k], QString()));
    }
    for (int s = 0; s < 4; ++s) versionen->resizeColumnToContents(s);
    if (aktuell) {
        if (aktuell->parent()) aktuell->parent()->setExpanded(true);
        versionen->setCurrentItem(aktuell);
        versionen->scrollToItem(aktuell);
    }
}

std::optional<katalog::katalog_seite> nachbar_fassung(const std::vector<katalog::katalog_seite>& fassungen,
                                                      const std::string& pfad, int schritt) {
    const auto it = std::find_if(fassungen.begin(), fassungen.end(), [&](const auto& f) { return f.pfad == pfad; });
    if (it == fassungen.end()) return std::nullopt;
    const auto jetzt = static_cast<long>(it - fassungen.begin());
    for (long i = jetzt + schritt; i >= 0 && i < static_cast<long>(fassungen.size()); i += schritt) {
        const katalog::katalog_seite& f = fassungen[static_cast<std::size_t>(i)];
        if (f.unterseite == it->unterseite && f.inhalt != it->inhalt) return f;
    }
    return std::nullopt;
}

}  // namespace orvendo::shell
