#include "settings/pfade_dialog.hpp"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ablauf/auffrischen.hpp"
#include "settings/einstellungen.hpp"
#include "settings/fassaden.hpp"
#include "settings/mnemoniken.hpp"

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
    knoepfe->addWidget(input);
    knoepfe->addWidget(pf_clear);
    knoepfe->addStretch();
    knoepfe->addWidget(pfade_ok);
    knoepfe->addWidget(pfade_cancel);
    rahmen->addLayout(knoepfe);

    connect(lb_pfade, &QListWidget::itemSelectionChanged, this, &pfade_dialog::lb_pfade_Click);
    connect(input, &QPushButton::clicked, this, &pfade_dialog::input_Click);
    connect(pf_clear, &QPushButton::clicked, this, &pfade_dialog::pf_clear_Click);
    connect(pfade_ok, &QPushButton::clicked, this, &pfade_dialog::pfade_ok_Click);
    connect(pfade_cancel, &QPushButton::clicked, this, &pfade_dialog::pfade_cancel_Click);

    knopf_mnemoniken(this);  // Alt and a letter on every button, in every language

    // No folder check may rebuild the archive under the open dialog; closing starts it again.
    p.ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
}

void pfade_dialog::lb_pfade_Click() { pf_clear->setEnabled(!lb_pfade->selectedItems().isEmpty()); }

void pfade_dialog::input_Click() {
    const std::optional<QString> gewaehlt = ordner_waehlen(this, QString::fromUtf8(ordner_anweisung));
    if (!gewaehlt || gewaehlt->isEmpty()) return;
    const QString zeile = pfad_als_zeile(*gewaehlt);
    // The folder list ends each folder with ";": a folder whose name holds one would
    // come back as two folders that do not exist.
    if (zeile.contains(QLatin1Char(';'))) {
        meldung_zeigen(this, semikolon_meldung, "Achtung!", symbol::warnung, knoepfe::ok);
        return;
    }
    for (int i = 0; i < lb_pfade->count(); ++i) {
        if (lb_pfade->item(i)->text() == zeile) {  // exact: letter case counts
            meldung_zeigen(this, doppelt_meldung, "Achtung!", symbol::warnung, knoepfe::ok);
            return;
        }
    }
    lb_pfade->addItem(zeile);
}

void pfade_dialog::pf_clear_Click() {
    const auto gewaehlt = lb_pfade->selectedItems();
    for (QListWidgetItem* z : gewaehlt) delete lb_pfade->takeItem(lb_pfade->row(z));
    lb_pfade->clearSelection();
    pf_clear->setEnabled(false);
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
