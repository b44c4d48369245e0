#include "shell/suche_fenster.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "katalog/dienste.hpp"
#include "katalog/ordner_lauf.hpp"
#include "shell/katalog_texte.hpp"

namespace orvendo::shell {

suche_fenster::suche_fenster(std::filesystem::path katalog_datei, QWidget* eltern)
    : QDialog(eltern), katalog(std::move(katalog_datei)) {
    setObjectName(QStringLiteral("suche"));
    setWindowTitle(QStringLiteral("Suchen"));
    auto* spalte = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    feld = new QLineEdit(this);
    feld->setObjectName(QStringLiteral("suchfeld"));
    feld->setPlaceholderText(QStringLiteral("Wörter, \"Wortgruppe\", Wortanfang*"));
    feld->setClearButtonEnabled(true);
    zeile->addWidget(feld, 1);
    ordnung = new QComboBox(this);
    ordnung->setObjectName(QStringLiteral("reihenfolge"));
    ordnung->addItems({QStringLiteral("Neueste zuerst"), QStringLiteral("Nach Seite")});
    zeile->addWidget(ordnung);
    auto* los = new QPushButton(QStringLiteral("Suchen"), this);
    los->setObjectName(QStringLiteral("suchen"));
    zeile->addWidget(los);
    spalte->addLayout(zeile);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Sender:"), this));
    dienst = new QComboBox(this);
    dienst->setObjectName(QStringLiteral("filter_sender"));
    dienst->addItem(QStringLiteral("alle Sender"));
    filter->addWidget(dienst, 1);
    auto tag_feld = [&](const char* name, const QString& text) {
        filter->addWidget(new QLabel(text, this));
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setPlaceholderText(QStringLiteral("JJJJ-MM-TT"));
        f->setClearButtonEnabled(true);
        filter->addWidget(f);
        return f;
    };
    von = tag_feld("filter_von", QStringLiteral("von:"));
    bis = tag_feld("filter_bis", QStringLiteral("bis:"));
    filter->addWidget(new QLabel(QStringLiteral("Seiten:"), this));
    seiten = new QLineEdit(this);
    seiten->setObjectName(QStringLiteral("filter_seiten"));
    seiten->setPlaceholderText(QStringLiteral("100-899"));
    seiten->setClearButtonEnabled(true);
    filter->addWidget(seiten);
    spalte->addLayout(filter);
    hinweis = new QLabel(this);
    hinweis->setObjectName(QStringLiteral("hinweis"));
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);
    ergebnisse = new QTreeWidget(this);
    ergebnisse->setObjectName(QStringLiteral("ergebnisse"));
    ergebnisse->setColumnCount(5);
    ergebnisse->setHeaderLabels({QStringLiteral("Tafel"), QStringLiteral("Quelle"), QStringLiteral("Sendezeit"),
                                 QStringLiteral("Titel"), QStringLiteral("Fundstelle")});
    ergebnisse->setRootIsDecorated(false);
    ergebnisse->setUniformRowHeights(true);
    ergebnisse->setAllColumnsShowFocus(true);
    ergebnisse->header()->setStretchLastSection(true);
    spalte->addWidget(ergebnisse, 1);
    resize(720, 340);

    connect(feld, &QLineEdit::returnPressed, this, &suche_fenster::suchen);
    for (QLineEdit* f : {von, bis, seiten}) connect(f, &QLineEdit::returnPressed, this, &suche_fenster::suchen);
    connect(dienst, &QComboBox::currentIndexChanged, this, [this] {
        if (!anfrage_.isEmpty()) suchen();
    });
    connect(los, &QPushButton::clicked, this, &suche_fenster::suchen);
    connect(ordnung, &QComboBox::currentIndexChanged, this, [this] {
        if (!anfrage_.isEmpty()) suchen();
    });
    connect(ergebnisse, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { oeffnen(ergebnisse->indexOfTopLevelItem(item)); });
    ergebnisse->installEventFilter(this);
}

void suche_fenster::fokus_ins_feld() {
    feld->setFocus(Qt::ShortcutFocusReason);
    feld->selectAll();
}

void suche_fenster::showEvent(QShowEvent* e) {
    dienste_lesen();
    QDialog::showEvent(e);
}

void suche_fenster::dienste_lesen() {
    const QString gewaehlt = dienst->currentIndex() > 0 ? dienst->currentText() : QString();
    QSignalBlocker still(dienst);
    while (dienst->count() > 1) dienst->removeItem(1);
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    for (const katalog::dienst_eintrag& d : katalog::dienste(db))
        dienst->addItem(QString::fromStdString(katalog::anzeige_text(d.name)), QByteArray::fromStdString(d.name));
    const int i = gewaehlt.isEmpty() ? 0 : dienst->findText(gewaehlt);
    dienst->setCurrentIndex(i < 0 ? 0 : i);
}

void suche_fenster::suchen() {
    ergebnisse->clear();
    treffer_.clear();
    offen_ = -1;
    anfrage_ = feld->text();
    katalog::such_filter filter;
    if (dienst->currentIndex() > 0) filter.dienst = dienst->currentData().toByteArray().toStdString();
    for (QLineEdit* f : {von, bis}) {
        if (f->text().trimmed().isEmpty()) continue;
        const auto tag = katalog::tag_lesen(f->text().trimmed().toStdString());
        if (!tag) {
            hinweis->setText(QStringLiteral("„%1“ ist kein Datum (JJJJ-MM-TT).").arg(f->text()));
            return;
        }
        (f == von ? filter.von_tag : filter.bis_tag) = *tag;
    }
    if (!seiten->text().trimmed().isEmpty()) {
        const auto bereich = katalog::seiten_lesen(seiten->text().trimmed().toStdString());
        if (!bereich) {
            hinweis->setText(QStringLiteral("„%1“ ist keine Seite und kein Bereich wie 300-399.").arg(seiten->text()));
            return;
        }
        filter.von_seite = bereich->first;
        filter.bis_seite = bereich->second;
    }
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    const auto r = ordnung->currentIndex() == 1 ? katalog::reihenfolge::nach_seite : katalog::reihenfolge::neueste_zuerst;
    auto ergebnis = katalog::suchen(db, anfrage_.toStdString(), r, treffer_hoechstens, filter);
    if (const auto* f = std::get_if<katalog::anfrage_fehler>(&ergebnis)) {
        hinweis->setText(QString::fromStdString(f->text));
        return;
    }
    if (db.fehler()) {
        hinweis->setText(QString::fromStdString(db.fehler()->text));
        return;
    }
    treffer_ = std::move(std::get<std::vector<katalog::treffer>>(ergebnis));
    if (treffer_.empty()) hinweis->setText(QStringLiteral("Keine Seite gefunden."));
    else if (treffer_.size() == treffer_hoechstens)
        hinweis->setText(QStringLiteral("Die ersten %1 Seiten; genauere Wörter finden weniger.").arg(treffer_.size()));
    else hinweis->setText(treffer_.size() == 1 ? QStringLiteral("1 Seite gefunden.")
                                               : QStringLiteral("%1 Seiten gefunden.").arg(treffer_.size()));
    for (const katalog::treffer& t : treffer_) {
        auto* item = new QTreeWidgetItem({tafel_text(t.seite.seite, t.seite.unterseite), quelle_text(t.seite),
                                          sendezeit_text(t.seite.sendezeit),
                                          QString::fromStdString(katalog::anzeige_text(t.seite.titel)), QString()});
        item->setToolTip(1, QString::fromStdString(katalog::anzeige_text(t.seite.pfad)));
        ergebnisse->addTopLevelItem(item);
        if (!t.zeilen.empty()) {
            auto* fund = new QLabel(markierte_zeile(t.zeilen.front()), ergebnisse);
            fund->setTextFormat(Qt::RichText);
            ergebnisse->setItemWidget(item, 4, fund);
        }
    }
    for (int s = 0; s < 4; ++s) ergebnisse->resizeColumnToContents(s);
    if (!treffer_.empty()) ergebnisse->setCurrentItem(ergebnisse->topLevelItem(0));
}

void suche_fenster::oeffnen(int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(treffer_.size())) return;
    ergebnisse->setCurrentItem(ergebnisse->topLevelItem(zeile));
    offen_ = zeile;
    if (zeigen) zeigen(treffer_[static_cast<std::size_t>(zeile)], anfrage_);
}

void suche_fenster::naechster(int schritt) {
    if (treffer_.empty()) return;
    const int n = static_cast<int>(treffer_.size());
    oeffnen(offen_ < 0 ? 0 : ((offen_ + schritt) % n + n) % n);
}

bool suche_fenster::eventFilter(QObject* o, QEvent* e) {
    // Enter in the result list opens the chosen result, and once it is on screen
    // the next one.
    if (o == ergebnisse && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const int jetzt = ergebnisse->indexOfTopLevelItem(ergebnisse->currentItem());
            if (jetzt >= 0 && jetzt == offen_) naechster(1);
            else oeffnen(jetzt);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void suche_fenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F3) {
        naechster(e->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
        return;
    }
    // Enter in the field searches (returnPressed); it must not close the window as
    // a dialog's default button would.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

}  // namespace orvendo::shell
