/*
 * Lists the recorded versions of a page as a tree and finds neighbouring versions for stepping.
 * verlauf_lesen() fetches the history, of one service or of all; zeige_seite() keeps it in
 * fassungen and puts each group of equal versions under one top row. Every row carries its index
 * into fassungen, which the activation and compare handlers use to hand a version to the callbacks
 * zeigen and vergleichen. Rows and fassungen must therefore be renewed together.
 */
#include "shell/verlauf_fenster.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/pfad_text.hpp"
#include "katalog/datumspruefung.hpp"
#include "katalog/dienst.hpp"
#include "katalog/ordner_lauf.hpp"
#include "katalog/sendezeit.hpp"
#include "shell/fenster_groesse.hpp"
#include "shell/katalog_texte.hpp"

namespace orvendo::shell {

namespace {

// Takes the day as one number, year first: 19870324 gives 24 from % 100, 3 from / 100 % 100,
// padded to 03, and 1987 from / 10000, so 24.03.1987.
QString tag_text(int tag) {
    return QStringLiteral("%1.%2.%3")
        .arg(tag % 100, 2, 10, QLatin1Char('0'))
        .arg(tag / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(tag / 10000, 4, 10, QLatin1Char('0'));
}

// The time is one number of hours, minutes and seconds: 93005 becomes 09:30:05. A negative value
// means the header yields no time, and the cell stays empty.
QString uhr_text(const std::string& kopf) {
    const int u = katalog::uhrzeit_aus_kopf(kopf);
    if (u < 0) return {};
    return QStringLiteral("%1:%2:%3")
        .arg(u / 10000, 2, 10, QLatin1Char('0'))
        .arg(u / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(u % 100, 2, 10, QLatin1Char('0'));
}

// The order is the column order and has to match the header labels in the constructor;
// spalten_anzahl must stay last, as it counts the others. sp_ordner comes after sp_kopf because
// the width loop in zeige_seite() stops at sp_kopf.
enum spalte { sp_zeit, sp_tafel, sp_sender, sp_tag, sp_uhr, sp_kopien, sp_bis, sp_datum, sp_kopf, sp_ordner, spalten_anzahl };

}  // namespace

std::vector<katalog::katalog_seite> verlauf_lesen(katalog::datenbank& db, int seite, const std::string& pfad,
                                                  bool alle_dienste) {
    // Left empty it names no service. That is so for alle_dienste, and also when the catalogue
    // does not know the file, so the history is then asked for without a service.
    std::optional<std::string> dienst;
    if (!alle_dienste)
        // The catalogue names the file as it names its sources: absolute, normalised.
        if (const auto eigene = katalog::seite_von_pfad(db, katalog::quelle_von(pfad_aus_text(pfad))))
            dienst = eigene->dienst;
    return katalog::geschichte(db, seite, dienst);
}

verlauf_fenster::verlauf_fenster(std::filesystem::path katalog_datei, QWidget* eltern)
    : QDialog(eltern), katalog(std::move(katalog_datei)) {
    setObjectName(QStringLiteral("verlauf"));
    setWindowTitle(verlauf_fenster::tr("Verlauf"));
    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    kopf = new QLabel(this);
    kopf->setObjectName(QStringLiteral("verlauf_kopf"));
    oben->addWidget(kopf, 1);
    alle = new QCheckBox(verlauf_fenster::tr("alle Sender"), this);
    alle->setObjectName(QStringLiteral("alle_sender"));
    oben->addWidget(alle);
    auto* vergleich = new QPushButton(verlauf_fenster::tr("Vergleichen"), this);
    vergleich->setObjectName(QStringLiteral("verlauf_vergleichen"));
    vergleich->setToolTip(verlauf_fenster::tr("Die gewählte Fassung neben der vor ihr zeigen"));
    vergleich->setAutoDefault(false);
    oben->addWidget(vergleich);
    spalte->addLayout(oben);
    versionen = new QTreeWidget(this);
    versionen->setObjectName(QStringLiteral("versionen"));
    versionen->setColumnCount(spalten_anzahl);
    versionen->setHeaderLabels({verlauf_fenster::tr("Sendezeit"), verlauf_fenster::tr("Tafel"), verlauf_fenster::tr("Sender"),
                                verlauf_fenster::tr("Tag"), verlauf_fenster::tr("Uhrzeit"), verlauf_fenster::tr("Kopien"),
                                verlauf_fenster::tr("zuletzt"), verlauf_fenster::tr("Datum"), verlauf_fenster::tr("Kopfzeile"),
                                verlauf_fenster::tr("Ordner")});
    // The whole folder of each version tells where it was recorded: a long one is
    // shortened in the middle, so that its start and its last folders both show.
    versionen->setTextElideMode(Qt::ElideMiddle);
    versionen->setUniformRowHeights(true);
    versionen->setAllColumnsShowFocus(true);
    spalte->addWidget(versionen, 1);
    groesse_laden(this, settings::verlauf_groesse, QSize(1200, 420));
    // The index is read from the item, not from its place in the tree, where copies are nested
    // under their group.
    connect(versionen, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int i = item->data(0, Qt::UserRole).toInt();
        if (zeigen && i >= 0 && i < static_cast<int>(fassungen.size())) zeigen(fassungen[static_cast<std::size_t>(i)]);
    });
    connect(alle, &QCheckBox::toggled, this, [this] {
        // A page number of 0 stands for nothing shown yet; otherwise the same file is listed again
        // with the new choice.
        if (seite_) zeige_seite(seite_, pfad_);
    });
    connect(vergleich, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* item = versionen->currentItem();
        const int i = item ? item->data(0, Qt::UserRole).toInt() : -1;
        if (vergleichen && i >= 0 && i < static_cast<int>(fassungen.size()))
            vergleichen(fassungen[static_cast<std::size_t>(i)].pfad);
    });
}

void verlauf_fenster::zeige_seite(int seite, const std::string& pfad) {
    seite_ = seite;
    pfad_ = pfad;
    versionen->clear();
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    fassungen = verlauf_lesen(db, seite, pfad, alle->isChecked());
    const auto gruppen = katalog::gleiche_je_dienst(fassungen);
    const QString dienst = !alle->isChecked() && !fassungen.empty()
                               ? verlauf_fenster::tr(" von %1").arg(QString::fromStdString(katalog::anzeige_text(fassungen.front().dienst)))
                               : QString();
    // Counts versions and groups: groups of 4, 2 and 1 read as 7 Fassungen, 3 verschiedene, and
    // make three top rows with 3, 1 and no children.
    kopf->setText(fassungen.empty()
                      ? verlauf_fenster::tr("Tafel %1: nicht im Katalog.").arg(tafel_text(seite, 0))
                      : verlauf_fenster::tr("Tafel %1%2: %3 Fassungen, %4 verschiedene.")
                            .arg(tafel_text(seite, 0), dienst)
                            .arg(fassungen.size())
                            .arg(gruppen.size()));
    QTreeWidgetItem* aktuell = nullptr;
    // Builds the row of version i without putting it in the tree; the caller does that and so
    // hands over ownership. g is given only for the first row of a group, since the number of
    // copies and the last time belong to the group.
    auto zeile = [&](std::size_t i, const katalog::fassungs_gruppe* g) {
        const katalog::katalog_seite& f = fassungen[i];
        const auto abweichung = katalog::datum_abweichung(f.kopf, katalog::dienst_aus_pfad(f.pfad).tag);
        QStringList texte(spalten_anzahl);
        texte[sp_zeit] = sendezeit_text(f.sendezeit);
        texte[sp_tafel] = tafel_text(f.seite, f.unterseite);
        texte[sp_sender] = QString::fromStdString(katalog::anzeige_text(f.dienst));
        texte[sp_tag] = tag_text(f.tag);
        texte[sp_uhr] = uhr_text(f.kopf);
        if (g && g->kopien.size() > 1) {
            texte[sp_kopien] = QStringLiteral("%1×").arg(g->kopien.size());
            texte[sp_bis] = sendezeit_text(g->letzte);
        }
        texte[sp_datum] = abweichung ? verlauf_fenster::tr("⚠ passt nicht") : QString();
        texte[sp_kopf] = QString::fromStdString(katalog::anzeige_text(f.kopf));
        texte[sp_ordner] = QString::fromStdString(
            katalog::anzeige_text(std::filesystem::path(f.pfad).parent_path().string()));
        auto* item = new QTreeWidgetItem(texte);
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setToolTip(sp_sender, QString::fromStdString(katalog::anzeige_text(f.pfad)));
        item->setToolTip(sp_ordner, QString::fromStdString(katalog::anzeige_text(f.pfad)));
        if (abweichung) {
            item->setToolTip(sp_datum, QString::fromStdString(*abweichung));
            item->setForeground(sp_datum, QColor(0xB0, 0x30, 0x00));
        }
        // May be a child row as well as a top row; if no version has this path, aktuell stays null
        // and nothing is selected below.
        if (gleicher_pfad(f.pfad, pfad)) aktuell = item;
        return item;
    };
    for (const auto& g : gruppen) {
        QTreeWidgetItem* erste = zeile(g.kopien.front(), &g);
        versionen->addTopLevelItem(erste);
        for (std::size_t k = 1; k < g.kopien.size(); ++k) erste->addChild(zeile(g.kopien[k], nullptr));
    }
    for (int s = 0; s <= sp_kopf; ++s) versionen->resizeColumnToContents(s);
    if (aktuell) {
        // A copy inside a closed group would be selected out of sight.
        if (aktuell->parent()) aktuell->parent()->setExpanded(true);
        versionen->setCurrentItem(aktuell);
        versionen->scrollToItem(aktuell);
    }
}

std::optional<katalog::katalog_seite> nachbar_fassung(const std::vector<katalog::katalog_seite>& fassungen,
                                                      const std::string& pfad, int schritt) {
    const auto it = std::find_if(fassungen.begin(), fassungen.end(), [&](const auto& f) { return gleicher_pfad(f.pfad, pfad); });
    if (it == fassungen.end()) return std::nullopt;
    const auto jetzt = static_cast<long>(it - fassungen.begin());
    // i is signed so that it can step to -1 and end the loop. Other subpages and content equal to
    // the starting version's are passed over: with contents A, A, B on one subpage, +1 from the
    // first returns the third. schritt must not be 0, or i would never move.
    for (long i = jetzt + schritt; i >= 0 && i < static_cast<long>(fassungen.size()); i += schritt) {
        const katalog::katalog_seite& f = fassungen[static_cast<std::size_t>(i)];
        if (f.unterseite == it->unterseite && f.inhalt != it->inhalt) return f;
    }
    return std::nullopt;
}

}  // namespace orvendo::shell
