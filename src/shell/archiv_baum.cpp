/*
 * Shows the catalogue as a tree of services, years, days and pages, and reports choices through
 * two callbacks. fuellen builds the tree down to the days and gives each day a placeholder;
 * tag_aufklappen swaps that for the real pages on first need. Items carry their kind, day number
 * and raw paths in data roles of column 0, and the later steps work from these. The database is
 * opened anew for each read and closed when the method ends.
 */
#include "shell/archiv_baum.hpp"

#include <QHeaderView>

#include "katalog/dienste.hpp"
#include "katalog/ordner_lauf.hpp"
#include "shell/katalog_texte.hpp"

namespace orvendo::shell {

namespace {

// What an item stands for, in its data.
enum rolle { rolle_art = Qt::UserRole, rolle_dienst, rolle_tag, rolle_pfad };
// Counting starts at 1 because an item without stored data reads as 0, which must match no kind.
enum art { art_dienst = 1, art_jahr, art_tag, art_seite, art_platzhalter };

// Takes the digits of YYYYMMDD apart: 20240307 gives 7, 3 and 2024, shown padded as "07.03.2024".
QString tag_text(int tag) {
    return QStringLiteral("%1.%2.%3")
        .arg(tag % 100, 2, 10, QLatin1Char('0'))
        .arg(tag / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(tag / 10000, 4, 10, QLatin1Char('0'));
}

}  // namespace

archiv_baum::archiv_baum(std::filesystem::path katalog_datei, QWidget* eltern)
    : QTreeWidget(eltern), katalog(std::move(katalog_datei)) {
    setObjectName(QStringLiteral("archivbaum"));
    setColumnCount(2);
    setHeaderLabels({archiv_baum::tr("Sender und Tage"), archiv_baum::tr("Seiten")});
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    setMinimumWidth(220);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (item->data(0, rolle_art).toInt() == art_tag) tag_aufklappen(item);
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { waehlen(item); });
}

void archiv_baum::fuellen() {
    clear();
    // clear() has deleted the items, so the old pointer must not survive; the next day chosen is
    // then reported even if it is the same one.
    gewaehlter_tag = nullptr;
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    for (const katalog::dienst_eintrag& d : katalog::dienste(db)) {
        const QString name = QString::fromStdString(katalog::anzeige_text(d.name));
        auto* dienst = new QTreeWidgetItem(this, {name, QString::number(d.seiten)});
        dienst->setData(0, rolle_art, art_dienst);
        QVariantList ordner;  // the service's folders, bytes as the file system spells them
        for (const std::string& o : d.ordner) ordner << QByteArray::fromStdString(o);
        dienst->setData(0, rolle_pfad, ordner);
        QTreeWidgetItem* jahr = nullptr;
        for (const katalog::tag_seiten& t : d.tage) {
            // A year item is started whenever the year differs from that of the day before, so the
            // days of one year must stand together in d.tage, or the year appears twice.
            if (!jahr || jahr->data(0, rolle_tag).toInt() != t.tag / 10000) {
                jahr = new QTreeWidgetItem(dienst, {QString::number(t.tag / 10000), QString()});
                jahr->setData(0, rolle_art, art_jahr);
                jahr->setData(0, rolle_tag, t.tag / 10000);
            }
            // The cell itself holds the running sum; its empty text at the start reads as 0.
            jahr->setText(1, QString::number(jahr->text(1).toLongLong() + t.seiten));
            auto* tag = new QTreeWidgetItem(jahr, {tag_text(t.tag), QString::number(t.seiten)});
            tag->setData(0, rolle_art, art_tag);
            tag->setData(0, rolle_dienst, QByteArray::fromStdString(d.name));
            tag->setData(0, rolle_tag, t.tag);
            // the pages are read when the day is opened
            auto* platz = new QTreeWidgetItem(tag, {QString()});
            // This child also gives the day its expand arrow, and its kind tells tag_aufklappen
            // that the pages are still to be read.
            platz->setData(0, rolle_art, art_platzhalter);
        }
    }
}

QTreeWidgetItem* archiv_baum::tag_eintrag(const QString& dienst, int tag) const {
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* d = topLevelItem(i);
        // Compares with the name as displayed, not with the raw bytes kept under rolle_dienst.
        if (d->text(0) != dienst) continue;
        for (int j = 0; j < d->childCount(); ++j)
            for (int k = 0; k < d->child(j)->childCount(); ++k)
                if (d->child(j)->child(k)->data(0, rolle_tag).toInt() == tag) return d->child(j)->child(k);
    }
    return nullptr;
}

void archiv_baum::tag_aufklappen(QTreeWidgetItem* tag) {
    // Only a day that still holds its lone placeholder is read, so repeated calls cost nothing and
    // add no page twice.
    if (tag->childCount() != 1 || tag->child(0)->data(0, rolle_art).toInt() != art_platzhalter) return;
    delete tag->takeChild(0);
    katalog::datenbank db(katalog, katalog::zugriff::lesen);
    katalog::dienst_eintrag dienst;
    dienst.name = tag->data(0, rolle_dienst).toByteArray().toStdString();
    // Two levels up, past the year, is the service item with its folder list.
    for (const QVariant& o : tag->parent()->parent()->data(0, rolle_pfad).toList())
        dienst.ordner.push_back(o.toByteArray().toStdString());
    const katalog::tages_inhalt inhalt = katalog::tag_oeffnen(db, dienst, tag->data(0, rolle_tag).toInt());
    QVariantList ordner;  // bytes as the file system spells them
    for (const std::string& o : inhalt.ordner) ordner << QByteArray::fromStdString(o);
    tag->setData(0, rolle_pfad, ordner);
    for (const katalog::tages_seite& s : inhalt.seiten) {
        const QString fassungen = s.fassungen == 1 ? archiv_baum::tr("1 Fassung") : archiv_baum::tr("%1 Fassungen").arg(s.fassungen);
        auto* seite = new QTreeWidgetItem(tag, {tafel_text(s.seite, 0), fassungen});
        seite->setData(0, rolle_art, art_seite);
        seite->setData(0, rolle_pfad, QByteArray::fromStdString(s.pfad));
        seite->setToolTip(1, archiv_baum::tr("%1 Dateien an diesem Tag").arg(s.dateien));
    }
}

void archiv_baum::waehlen(QTreeWidgetItem* item) {
    if (!item) return;
    const int a = item->data(0, rolle_art).toInt();
    // A page leads to its day; services and years leave this null and are merely opened or closed.
    QTreeWidgetItem* tag = a == art_tag ? item : a == art_seite ? item->parent() : nullptr;
    if (!tag) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    // Must run before the folders are taken from the day: a day never opened has no rolle_pfad
    // yet.
    tag_aufklappen(tag);
    // Another page of the same day does not report the day again, so only the page callback runs.
    if (tag != gewaehlter_tag && tag_gewaehlt) {
        std::vector<std::string> ordner;
        for (const QVariant& o : tag->data(0, rolle_pfad).toList()) ordner.push_back(o.toByteArray().toStdString());
        gewaehlter_tag = tag;
        tag_gewaehlt(ordner);
    }
    // Comes after the day's callback, so the receiver knows the folders before it is given a file
    // from them.
    if (a == art_seite && seite_gewaehlt) seite_gewaehlt(item->data(0, rolle_pfad).toByteArray().toStdString());
    if (a == art_tag) tag->setExpanded(true);
}

}  // namespace orvendo::shell
