/*
 * Searches the catalogue from a dialog and lists the hits. suchen() checks the filter fields,
 * gives the job a number and starts a worker thread; the worker opens its own connection and posts
 * an ergebnis back to the window's thread, where zeigen_ergebnis() fills the list if the number is
 * still the newest. Raising nummer_ is thus what makes a search stale, while the atomic flag in
 * auftrag asks it to stop. Rows of the list and entries of treffer_ share one index, and offen_
 * remembers which was opened last. The destructor joins the workers, because they use the window.
 */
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
#include <optional>
#include <variant>

#include "katalog/dienste.hpp"
#include "katalog/ordner_lauf.hpp"
#include "shell/fenster_groesse.hpp"
#include "shell/katalog_texte.hpp"

namespace orvendo::shell {

// Shared by the window and one worker: the window sets abgebrochen and reads fertig, the worker
// does the reverse, so both are atomic. nummer is written before the thread starts.
struct suche_fenster::auftrag {
    std::atomic<bool> abgebrochen{false};
    std::atomic<bool> fertig{false};
    std::uint64_t nummer = 0;
    std::thread faden;
};

struct suche_fenster::ergebnis {
    std::uint64_t nummer = 0;
    std::variant<std::vector<katalog::treffer>, katalog::anfrage_fehler> treffer;
    std::optional<katalog::db_fehler> fehler;
    bool abgebrochen = false;
};

suche_fenster::suche_fenster(std::filesystem::path katalog_datei, QWidget* eltern)
    : QDialog(eltern), katalog(std::move(katalog_datei)) {
    setObjectName(QStringLiteral("suche"));
    setWindowTitle(suche_fenster::tr("Suchen"));
    auto* spalte = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    feld = new QLineEdit(this);
    feld->setObjectName(QStringLiteral("suchfeld"));
    feld->setPlaceholderText(suche_fenster::tr("Wörter, \"Wortgruppe\", Wortanfang*"));
    feld->setClearButtonEnabled(true);
    zeile->addWidget(feld, 1);
    ordnung = new QComboBox(this);
    ordnung->setObjectName(QStringLiteral("reihenfolge"));
    ordnung->addItems({suche_fenster::tr("Neueste zuerst"), suche_fenster::tr("Nach Seite")});
    zeile->addWidget(ordnung);
    auto* los = new QPushButton(suche_fenster::tr("Suchen"), this);
    los->setObjectName(QStringLiteral("suchen"));
    zeile->addWidget(los);
    halt_ = new QPushButton(suche_fenster::tr("Abbrechen"), this);
    halt_->setObjectName(QStringLiteral("abbrechen"));
    halt_->setEnabled(false);
    halt_->setAutoDefault(false);
    zeile->addWidget(halt_);
    spalte->addLayout(zeile);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(suche_fenster::tr("Sender:"), this));
    dienst = new QComboBox(this);
    dienst->setObjectName(QStringLiteral("filter_sender"));
    // Entry 0 stays for good and carries no data; an index above 0 means one service, whose
    // unaltered name is the item's data.
    dienst->addItem(suche_fenster::tr("alle Sender"));
    filter->addWidget(dienst, 1);
    auto tag_feld = [&](const char* name, const QString& text) {
        filter->addWidget(new QLabel(text, this));
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setPlaceholderText(suche_fenster::tr("JJJJ-MM-TT"));
        f->setClearButtonEnabled(true);
        filter->addWidget(f);
        return f;
    };
    von = tag_feld("filter_von", suche_fenster::tr("von:"));
    bis = tag_feld("filter_bis", suche_fenster::tr("bis:"));
    filter->addWidget(new QLabel(suche_fenster::tr("Seiten:"), this));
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
    ergebnisse->setHeaderLabels({suche_fenster::tr("Tafel"), suche_fenster::tr("Quelle"), suche_fenster::tr("Sendezeit"),
                                 suche_fenster::tr("Titel"), suche_fenster::tr("Fundstelle")});
    ergebnisse->setRootIsDecorated(false);
    ergebnisse->setUniformRowHeights(true);
    ergebnisse->setAllColumnsShowFocus(true);
    ergebnisse->header()->setStretchLastSection(true);
    spalte->addWidget(ergebnisse, 1);
    // Wide enough for the hit column beside page, source, time and title.
    groesse_laden(this, settings::suche_groesse, QSize(1100, 480));

    connect(feld, &QLineEdit::returnPressed, this, &suche_fenster::suchen);
    connect(halt_, &QPushButton::clicked, this, &suche_fenster::abbrechen);
    // typing another query gives the running search up
    connect(feld, &QLineEdit::textEdited, this, [this] {
        if (laeuft()) abbrechen();
    });
    for (QLineEdit* f : {von, bis, seiten}) connect(f, &QLineEdit::returnPressed, this, &suche_fenster::suchen);
    // A new choice of service searches again at once with the text now in the field, provided the
    // last query was not empty.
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
    // Refilling moves the current index; unblocked, the signal would start a search whenever an
    // earlier query is kept in anfrage_.
    QSignalBlocker still(dienst);
    while (dienst->count() > 1) dienst->removeItem(1);
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    for (const katalog::dienst_eintrag& d : katalog::dienste(db))
        dienst->addItem(QString::fromStdString(katalog::anzeige_text(d.name)), QByteArray::fromStdString(d.name));
    // The choice is found again by its display text; a service gone from the catalogue gives -1
    // and falls back to entry 0, all services.
    const int i = gewaehlt.isEmpty() ? 0 : dienst->findText(gewaehlt);
    dienst->setCurrentIndex(i < 0 ? 0 : i);
}

void suche_fenster::suchen() {
    ergebnisse->clear();
    treffer_.clear();
    offen_ = -1;
    // Kept as searched: oeffnen() hands this text on for marking the hits, whatever has been typed
    // in the field since.
    anfrage_ = feld->text();
    // a search still running is given up: this one replaces it
    if (laufend_) laufend_->abgebrochen = true;
    laufend_.reset();
    // Raised before the filters are checked, so that even a search refused for a bad date shuts
    // out the one before: with job 4 running, nummer_ becomes 5 and the result numbered 4 is
    // dropped on arrival.
    ++nummer_;
    halt_->setEnabled(false);
    veraltet_ = false;
    katalog::such_filter filter;
    if (dienst->currentIndex() > 0) filter.dienst = dienst->currentData().toByteArray().toStdString();
    for (QLineEdit* f : {von, bis}) {
        if (f->text().trimmed().isEmpty()) continue;
        const auto tag = katalog::tag_lesen(f->text().trimmed().toStdString());
        if (!tag) {
            hinweis->setText(suche_fenster::tr("„%1“ ist kein Datum (JJJJ-MM-TT).").arg(f->text()));
            return;
        }
        (f == von ? filter.von_tag : filter.bis_tag) = *tag;
    }
    if (!seiten->text().trimmed().isEmpty()) {
        const auto bereich = katalog::seiten_lesen(seiten->text().trimmed().toStdString());
        if (!bereich) {
            hinweis->setText(suche_fenster::tr("„%1“ ist keine Seite und kein Bereich wie 300-399.").arg(seiten->text()));
            return;
        }
        filter.von_seite = bereich->first;
        filter.bis_seite = bereich->second;
    }
    const auto r = ordnung->currentIndex() == 1 ? katalog::reihenfolge::nach_seite : katalog::reihenfolge::neueste_zuerst;
    fertige_aufraeumen();
    auto a = std::make_shared<auftrag>();
    a->nummer = nummer_;
    laufend_ = a;
    hinweis->setText(suche_fenster::tr("Suche läuft …"));
    halt_->setEnabled(true);
    // The worker holds the job, never the window: the window drops results that
    // come late, and waits for the workers only when it goes.
    a->faden = std::thread([this, a, datei = katalog, text = anfrage_.toStdString(), r, filter] {
        auto e = std::make_shared<ergebnis>();
        e->nummer = a->nummer;
        // Read on the worker without a lock, so it has to be set before suchen() is called.
        if (vor_der_suche) vor_der_suche(a->abgebrochen);
        {
            // The connection lives only in this block and is destroyed before fertig is set. Its
            // pointer to the cancel flag stays valid because the lambda holds the auftrag.
            katalog::datenbank db(datei, katalog::zugriff::lesen);
            db.abbruch_setzen(&a->abgebrochen);
            e->treffer = katalog::suchen(db, text, r, treffer_hoechstens, filter);
            e->fehler = db.fehler();
            e->abgebrochen = db.abgebrochen();
        }
        a->fertig = true;
        // Queued, so that zeigen_ergebnis() runs in the window's event loop and widgets are
        // touched on that thread alone. e keeps the result alive until then.
        QMetaObject::invokeMethod(this, [this, e] { zeigen_ergebnis(*e); }, Qt::QueuedConnection);
    });
    // The list keeps the job even when laufend_ lets go of it. Were the worker the last owner, it
    // would destroy its own thread object while still joinable, which ends the program.
    auftraege_.push_back(std::move(a));
}

suche_fenster::~suche_fenster() {
    // All flags are set before the first join, so that the workers wind down side by side and not
    // one after the other.
    for (const auto& a : auftraege_) a->abgebrochen = true;
    for (const auto& a : auftraege_)
        if (a->faden.joinable()) a->faden.join();
}

// Joins and removes jobs whose worker has set fertig, so the join waits only for its last few
// steps. For a job given up zeigen_ergebnis() returns early, so it is joined here at the next
// search or the next result shown.
void suche_fenster::fertige_aufraeumen() {
    std::erase_if(auftraege_, [](const std::shared_ptr<auftrag>& a) {
        if (!a->fertig) return false;
        if (a->faden.joinable()) a->faden.join();
        return true;
    });
}

void suche_fenster::abbrechen() {
    if (!laufend_) return;
    laufend_->abgebrochen = true;
    laufend_.reset();
    ++nummer_;  // whatever it still finds is not shown
    halt_->setEnabled(false);
    hinweis->setText(suche_fenster::tr("Suche abgebrochen."));
}

void suche_fenster::katalog_geaendert() {
    if (treffer_.empty() && anfrage_.isEmpty()) return;
    veraltet_ = true;
    hinweis->setText(hinweis->text() +
                     suche_fenster::tr(" Der Katalog wurde seither nachgeführt; diese Ergebnisse sind vielleicht veraltet "
                                    "(Enter sucht neu)."));
}

void suche_fenster::zeigen_ergebnis(const ergebnis& e) {
    if (e.nummer != nummer_) return;  // given up, or a newer search runs
    laufend_.reset();
    halt_->setEnabled(false);
    fertige_aufraeumen();
    // An error in the query comes first, then a database error; only after both is std::get sure
    // to find hits, as it throws on the other alternative.
    if (const auto* f = std::get_if<katalog::anfrage_fehler>(&e.treffer)) {
        hinweis->setText(QString::fromStdString(f->text));
        return;
    }
    if (e.fehler) {
        hinweis->setText(QString::fromStdString(e.fehler->text));
        return;
    }
    treffer_ = std::get<std::vector<katalog::treffer>>(e.treffer);
    if (treffer_.empty()) hinweis->setText(suche_fenster::tr("Keine Seite gefunden."));
    else if (treffer_.size() == treffer_hoechstens)
        hinweis->setText(suche_fenster::tr("Die ersten %1 Seiten; genauere Wörter finden weniger.").arg(treffer_.size()));
    else hinweis->setText(treffer_.size() == 1 ? suche_fenster::tr("1 Seite gefunden.")
                                               : suche_fenster::tr("%1 Seiten gefunden.").arg(treffer_.size()));
    // Items are added in the order of treffer_, and oeffnen() uses a row number as an index into
    // it, so the list must not be sorted on its own.
    for (const katalog::treffer& t : treffer_) {
        auto* item = new QTreeWidgetItem({tafel_text(t.seite.seite, t.seite.unterseite), quelle_text(t.seite),
                                          sendezeit_text(t.seite.sendezeit),
                                          QString::fromStdString(katalog::anzeige_text(t.seite.titel)), QString()});
        item->setToolTip(1, QString::fromStdString(katalog::anzeige_text(t.seite.pfad)));
        // The item has to be in the tree before setItemWidget() can place a label on it; the label
        // covers column 4, whose own text is left empty.
        ergebnisse->addTopLevelItem(item);
        if (!t.zeilen.empty()) {
            auto* fund = new QLabel(markierte_zeile(t.zeilen.front()), ergebnisse);
            fund->setTextFormat(Qt::RichText);
            ergebnisse->setItemWidget(item, 4, fund);
        }
    }
    for (int s = 0; s < 4; ++s) ergebnisse->resizeColumnToContents(s);
    // Only selects: offen_ is still -1, so the first Enter opens this row instead of moving past
    // it.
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
    // Wraps at both ends. With 5 hits and row 0 open, a step of -1 gives (-1 % 5 + 5) % 5 = 4; the
    // added n is needed because % keeps the minus sign. With nothing open yet, either direction
    // starts at row 0.
    oeffnen(offen_ < 0 ? 0 : ((offen_ + schritt) % n + n) % n);
}

bool suche_fenster::eventFilter(QObject* o, QEvent* e) {
    // Enter in the result list opens the chosen result, and once it is on screen
    // the next one.
    if (o == ergebnisse && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Without a current item this is -1, which oeffnen() ignores; the test for jetzt >= 0
            // keeps it from matching an offen_ of -1.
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
