#include "settings/pfade_dialog.hpp"

#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QMimeData>
#include <QUrl>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ablauf/auffrischen.hpp"
#include "settings/einstellungen.hpp"
#include "settings/fassaden.hpp"
#include "settings/mnemoniken.hpp"
#include "settings/sprache.hpp"

namespace orvendo::settings {

QStringList pfadliste_teilen(const std::string& pfadliste) {
    QStringList zeilen = QString::fromStdString(pfadliste).split(QLatin1Char(';'));
    // The last terminator leaves an empty piece behind it: that is no entry.
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    return zeilen;
}

std::string pfadliste_bauen(const QStringList& zeilen) {
    std::string liste;
    for (const QString& z : zeilen) liste += z.toStdString() + ';';
    return liste;
}

QString pfad_als_zeile(const QString& gewaehlt) {
    const QChar trenner = QDir::separator();
    QString zeile = QDir::toNativeSeparators(gewaehlt) + trenner;
    // A root ("C:\", "/") already ends with the separator and got a second one.
    if (zeile.endsWith(QString(2, trenner))) zeile.chop(1);
    return zeile;
}

unterordner_fund unterordner_mit_tafeln(const QString& ordner, qint64 hoechstens) {
    unterordner_fund f;
    QMap<QString, qint64> je_ordner;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    for (qint64 n = 0; it.hasNext() && n < hoechstens; ++n) {
        const QString datei = it.next();
        if (!datei.endsWith(QLatin1String(".htt"), Qt::CaseInsensitive)) continue;
        const QString dort = it.fileInfo().absolutePath();
        if (QDir(dort) == QDir(ordner)) continue;  // the folder's own files are no subfolder's
        ++je_ordner[QDir::toNativeSeparators(dort)];
    }
    for (auto i = je_ordner.cbegin(); i != je_ordner.cend(); ++i) {
        f.ordner << i.key();
        f.dateien += i.value();
    }
    return f;
}

pfade_dialog::pfade_dialog(programm& p_, QWidget* eltern) : QDialog(eltern), p(p_), kopie(p_.archiv.pfadliste) {
    setObjectName(QStringLiteral("pfade"));
    setWindowTitle(pfade_dialog::tr("Pfad(e) festlegen"));
    setModal(true);

    auto* rahmen = new QVBoxLayout(this);
    rahmen->addWidget(new QLabel(pfade_dialog::tr("Ordner mit Teletexttafeln (*.htt):"), this));
    lb_pfade = new QListWidget(this);
    lb_pfade->setObjectName(QStringLiteral("lb_pfade"));
    lb_pfade->setMinimumWidth(420);
    lb_pfade->addItems(pfadliste_teilen(kopie));
    rahmen->addWidget(lb_pfade);

    auto* knoepfe = new QHBoxLayout;
    input = new QPushButton(pfade_dialog::tr("Hinzufügen ..."), this);
    input->setObjectName(QStringLiteral("input"));
    pf_clear = new QPushButton(pfade_dialog::tr("Entfernen"), this);
    pf_clear->setObjectName(QStringLiteral("pf_clear"));
    pf_clear->setEnabled(false);
    pfade_ok = new QPushButton(QStringLiteral("OK"), this);
    pfade_ok->setObjectName(QStringLiteral("pfade_ok"));
    pfade_ok->setDefault(true);
    pfade_cancel = new QPushButton(pfade_dialog::tr("Abbrechen"), this);
    pfade_cancel->setObjectName(QStringLiteral("pfade_cancel"));
    // The order of the list is the order the scan walks, and of the entries.
    hoch = new QPushButton(pfade_dialog::tr("Nach oben"), this);
    hoch->setObjectName(QStringLiteral("pf_hoch"));
    hoch->setEnabled(false);
    runter = new QPushButton(pfade_dialog::tr("Nach unten"), this);
    runter->setObjectName(QStringLiteral("pf_runter"));
    runter->setEnabled(false);
    knoepfe->addWidget(input);
    knoepfe->addWidget(pf_clear);
    knoepfe->addWidget(hoch);
    knoepfe->addWidget(runter);
    knoepfe->addStretch();
    knoepfe->addWidget(pfade_ok);
    knoepfe->addWidget(pfade_cancel);
    rahmen->addLayout(knoepfe);

    connect(lb_pfade, &QListWidget::itemSelectionChanged, this, &pfade_dialog::lb_pfade_Click);
    connect(input, &QPushButton::clicked, this, &pfade_dialog::input_Click);
    connect(pf_clear, &QPushButton::clicked, this, &pfade_dialog::pf_clear_Click);
    connect(hoch, &QPushButton::clicked, this, [this] { verschieben(-1); });
    connect(runter, &QPushButton::clicked, this, [this] { verschieben(1); });
    // Several folders at once: dropped from a file manager.
    setAcceptDrops(true);
    lb_pfade->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(pfade_ok, &QPushButton::clicked, this, &pfade_dialog::pfade_ok_Click);
    connect(pfade_cancel, &QPushButton::clicked, this, &pfade_dialog::pfade_cancel_Click);

    knopf_mnemoniken(this);  // Alt and a letter on every button, in every language

    // No folder check may rebuild the archive under the open dialog; closing starts it again.
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
}

void pfade_dialog::lb_pfade_Click() {
    const bool gewaehlt = !lb_pfade->selectedItems().isEmpty();
    pf_clear->setEnabled(gewaehlt);
    const int zeile = gewaehlt ? lb_pfade->row(lb_pfade->selectedItems().front()) : -1;
    hoch->setEnabled(gewaehlt && zeile > 0);
    runter->setEnabled(gewaehlt && zeile + 1 < lb_pfade->count());
}

void pfade_dialog::verschieben(int richtung) {
    if (lb_pfade->selectedItems().isEmpty()) return;
    const int von = lb_pfade->row(lb_pfade->selectedItems().front()), nach = von + richtung;
    if (nach < 0 || nach >= lb_pfade->count()) return;
    QListWidgetItem* z = lb_pfade->takeItem(von);
    lb_pfade->insertItem(nach, z);
    lb_pfade->setCurrentItem(z);
    z->setSelected(true);
    lb_pfade_Click();
}

bool pfade_dialog::aufnehmen(const QStringList& ordner, bool doppelte_melden) {
    bool alle = true;
    for (const QString& o : ordner) {
        const QString zeile = pfad_als_zeile(o);
        // The folder list ends each folder with ";": a folder whose name holds one would
        // come back as two folders that do not exist.
        if (zeile.contains(QLatin1Char(';'))) {
            meldung_zeigen(this, semikolon_meldung, pfade_dialog::tr("Achtung!").toStdString(), symbol::warnung, knoepfe::ok);
            alle = false;
            continue;
        }
        bool da = false;
        for (int i = 0; i < lb_pfade->count() && !da; ++i) da = lb_pfade->item(i)->text() == zeile;  // exact: letter case counts
        if (da) {
            if (doppelte_melden) meldung_zeigen(this, doppelt_meldung, pfade_dialog::tr("Achtung!").toStdString(), symbol::warnung, knoepfe::ok);
            alle = false;
            continue;
        }
        lb_pfade->addItem(zeile);
    }
    lb_pfade_Click();
    return alle;
}

void pfade_dialog::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void pfade_dialog::dropEvent(QDropEvent* e) {
    QStringList ordner;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isDir()) ordner << QDir::toNativeSeparators(u.toLocalFile());
    if (ordner.isEmpty()) return;
    e->acceptProposedAction();
    // Folders already in the list are left out without a message for each.
    aufnehmen(ordner, ordner.size() == 1);
}

void pfade_dialog::input_Click() {
    const std::optional<QString> gewaehlt = ordner_waehlen(this, uebersetzt(ordner_anweisung));
    if (!gewaehlt || gewaehlt->isEmpty()) return;
    // The page list takes only the page files right in a listed folder: an archive
    // root holds its pages in folders below (service, day). Offer those instead.
    const QDir gewaehlt_dir(*gewaehlt);
    if (gewaehlt_dir.entryList({QStringLiteral("*.htt")}, QDir::Files | QDir::Hidden | QDir::System).isEmpty()) {
        const unterordner_fund f = unterordner_mit_tafeln(*gewaehlt);
        if (!f.ordner.isEmpty()) {
            const QString frage =
                pfade_dialog::tr("Der Ordner %1 enthält selbst keine Tafeln, aber %2 Unterordner mit zusammen %3 "
                                 "Tafeldateien (*.htt).\r\rAlle diese Unterordner hinzufügen?\r(Nein fügt den Ordner "
                                 "selbst hinzu.)")
                    .arg(QDir::toNativeSeparators(*gewaehlt))
                    .arg(f.ordner.size())
                    .arg(QLocale(QLocale::German).toString(f.dateien));
            if (meldung_zeigen(this, frage.toStdString(), pfade_dialog::tr("Frage").toStdString(), symbol::frage, knoepfe::ja_nein) == antwort::ja) {
                aufnehmen(f.ordner, false);
                return;
            }
        }
    }
    aufnehmen({*gewaehlt}, true);
}

void pfade_dialog::pf_clear_Click() {
    const auto gewaehlt = lb_pfade->selectedItems();
    for (QListWidgetItem* z : gewaehlt) delete lb_pfade->takeItem(lb_pfade->row(z));
    lb_pfade->clearSelection();
    pf_clear->setEnabled(false);
    lb_pfade_Click();
}

void pfade_dialog::pfade_ok_Click() {
    if (fertig) return;
    fertig = true;
    QStringList zeilen;
    for (int i = 0; i < lb_pfade->count(); ++i) zeilen << lb_pfade->item(i)->text();
    p.archiv.pfadliste = pfadliste_bauen(zeilen);
    const bool geaendert = p.archiv.pfadliste != kopie;
    // Only a new list drops the page: the entry numbers are about to change. With the
    // old list the page on screen stays, and with it the flashing and the rotation,
    // which redraw the current entry.
    if (geaendert) {
        p.anzeige.dekodierter_eintrag = kein_eintrag;
        p.anzeige.aktueller_eintrag = kein_eintrag;
    }
    QDialog::accept();
    // A store that refuses the value keeps the list for this run; there is no message.
    schreiben(pfade_htt, QString::fromStdString(p.archiv.pfadliste));
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, true);
    if (geaendert) ablauf::auffrischen(p);
    emit pfade_uebernommen(geaendert);
}

void pfade_dialog::pfade_cancel_Click() { reject(); }

void pfade_dialog::reject() {
    if (fertig) return;
    fertig = true;
    p.archiv.pfadliste = kopie;
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, true);
    QDialog::reject();
}

}  // namespace orvendo::settings
