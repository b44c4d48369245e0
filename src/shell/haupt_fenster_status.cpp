// The status line of the main window: which folder the page on screen comes from,
// and, when the page list is full, how many page files it could not take.
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStatusBar>
#include <cstdio>
#include <filesystem>

#include "archive/pfade.hpp"
#include "archive/seitendatei.hpp"
#include "shell/haupt_fenster.hpp"
#include "shell/seitenflaeche.hpp"
#include "shell/seitenliste.hpp"
#include "ablauf/liste_mausklick.hpp"

namespace orvendo::shell {

namespace {

// Builds the widgets of the status line once and then keeps their texts in step with the page on
// screen. After a scan, nach_suchlauf writes the note on a full list and has status_folgen bring
// the source label up to date. datei_zeigen puts a file on screen through its list entry or
// through the slot fremd_eintrag, then records the file, entry, page and subpage shown.
// status_folgen compares that record with the display and drops it, along with the marks, once
// they differ. status_bauen must run before the functions that write to the labels, because they
// use them without a null check.
std::string label_von(int seite, int unterseite) {
    char text[16];
    // The masks bound the text to three and two hex digits, so its eight characters and the
    // terminator fit the buffer. Page 0x1F0 with subpage 2 gives "1F0 / 02".
    std::snprintf(text, sizeof text, "%03X / %02X", static_cast<unsigned>(seite) & 0xFFFu,
                  static_cast<unsigned>(unterseite) & 0xFFu);
    return text;
}

}  // namespace

void haupt_fenster::status_bauen() {
    QStatusBar* s = statusBar();
    s->setObjectName(QStringLiteral("status"));
    s->setSizeGripEnabled(false);
    status_quelle = new QLabel(s);
    status_quelle->setObjectName(QStringLiteral("status_quelle"));
    status_quelle->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long folder path must not widen the window: the label is cut, its tooltip
    // holds the whole path.
    status_quelle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    s->addWidget(status_quelle, 1);
    status_liste = new QLabel(s);
    status_liste->setObjectName(QStringLiteral("status_liste"));
    status_liste->setStyleSheet(QStringLiteral("color: #a04000;"));
    status_liste->hide();
    s->addWidget(status_liste);
    katalog_balken = new QProgressBar(s);
    katalog_balken->setObjectName(QStringLiteral("katalog_balken"));
    katalog_balken->setMaximumWidth(160);
    katalog_balken->setFormat(QStringLiteral("%v / %m"));
    katalog_balken->hide();
    s->addPermanentWidget(katalog_balken);
    status_katalog = new QLabel(s);
    status_katalog->setObjectName(QStringLiteral("status_katalog"));
    s->addPermanentWidget(status_katalog);
}

QString haupt_fenster::status_quelle_text() const { return status_quelle->text(); }
// isHidden tells only whether the label itself was hidden, so the text is reported even while the
// main window is not on screen.
QString haupt_fenster::status_liste_text() const { return status_liste->isHidden() ? QString() : status_liste->text(); }

// The file opened from the catalogue goes before the list entry. An empty result means that no
// file is known, which includes an entry number outside eintrag_datei.
std::string haupt_fenster::gezeigte_datei() const {
    if (!katalog_datei.empty()) return katalog_datei;
    const int n = p->anzeige.angezeigter_eintrag;
    if (n < 0 || n >= static_cast<int>(p->archiv.eintrag_datei.size())) return {};
    return p->archiv.eintrag_datei[static_cast<std::size_t>(n)];
}

void haupt_fenster::status_folgen() {
    const int n = p->anzeige.angezeigter_eintrag;
    const auto& kopf = p->seite.kopf;
    // Another page on screen than the one opened from the catalogue: its marks go.
    if (katalog_eintrag != kein_eintrag &&
        (n != katalog_eintrag || kopf.seitennummer != katalog_seite ||
         kopf.kode_s1 + 16 * (kopf.kode_s2 & 7) != katalog_unterseite)) {
        katalog_datei.clear();
        katalog_eintrag = kein_eintrag;
        seite->markierungen_setzen({});
    }
    fremd_auswahl = n == archive::fremd_eintrag;
    const std::string datei = gezeigte_datei();
    if (datei == quelle_fuer) return;
    quelle_fuer = datei;
    if (datei.empty()) {
        status_quelle->clear();
        return;
    }
    // Archives name their folders by service and date: the folder is the source.
    const std::filesystem::path ordner = orvendo::pfad_aus_text(datei).parent_path();
    status_quelle->setText(haupt_fenster::tr("Quelle: ") + QString::fromStdString(orvendo::text_aus_pfad(ordner)));
    status_quelle->setToolTip(QString::fromStdString(datei));
}

void haupt_fenster::nach_suchlauf() {
    suchlaeufe_gesehen = p->archiv.suchlaeufe;
    const auto& a = p->archiv;
    const bool voll = a.eintrag_anzahl >= eintraege_max || a.dateien_gefunden > archive::suchlauf_dateien_max;
    if (voll && a.dateien_gefunden > static_cast<std::size_t>(a.eintrag_anzahl)) {
        const QString fehlen = QLocale(QLocale::German).toString(static_cast<qulonglong>(a.dateien_gefunden - static_cast<std::size_t>(a.eintrag_anzahl)));
        const QString alle = QLocale(QLocale::German).toString(static_cast<qulonglong>(a.dateien_gefunden));
#ifdef ORVENDO_KATALOG
        status_liste->setText(haupt_fenster::tr("Seitenliste voll: %1 von %2 Seitendateien fehlen darin. "
                                             "Suche und Verlauf erreichen alle.").arg(fehlen, alle));
#else
        status_liste->setText(haupt_fenster::tr("Seitenliste voll: %1 von %2 Seitendateien fehlen darin.").arg(fehlen, alle));
#endif
        status_liste->show();
    } else {
        status_liste->hide();
    }
    quelle_fuer.clear();
    status_folgen();
#ifdef ORVENDO_KATALOG
    katalog_nachfuehren();
#endif
}

void haupt_fenster::datei_zeigen(const std::string& pfad, std::vector<QRect> marken) {
    auto& a = p->archiv;
    auto& z = p->anzeige;
    // The catalogue names files by absolute, normalised paths; the list keeps them as
    // the folder list spells them (the demo folder is relative, for one).
    int n = kein_eintrag;
    for (int i = 0; i < a.eintrag_anzahl; ++i)
        if (orvendo::gleicher_pfad(a.eintrag_datei[static_cast<std::size_t>(i)], pfad)) {
            n = i;
            break;
        }
    if (n == kein_eintrag) {
        // Not in the list: shown from the slot behind the entries.
        const auto kopf = archive::kopf_lesen(orvendo::pfad_aus_text(pfad));
        const auto f = static_cast<std::size_t>(archive::fremd_eintrag);
        a.eintrag_datei[f] = pfad;
        a.eintrag_tafel[f] = kopf ? label_von(kopf->seite(), kopf->unterseite()) : label_von(0x100, 0);
        a.eintrag_mot[f] = kopf && kopf->zehner == 15 && kopf->einer == 14;
        n = archive::fremd_eintrag;
        Liste->clearSelection();
        Liste->setCurrentItem(nullptr);
        fremd_auswahl = true;
    } else {
        fremd_auswahl = false;
        QTreeWidgetItem* item = zeile_von_eintrag[static_cast<std::size_t>(n)];
        Liste->setCurrentItem(item);
        Liste->scrollToItem(item);
        z.gewaehlter_eintrag = n;
    }
    katalog_datei.clear();
    katalog_eintrag = kein_eintrag;
    z.aktueller_eintrag = n;
    z.dekodierter_eintrag = kein_eintrag;
    ablauf::liste_mausklick(*p, modus::klick);
    // What is on screen now is this file, until another page is shown.
    katalog_datei = pfad;
    katalog_eintrag = z.angezeigter_eintrag;
    katalog_seite = p->seite.kopf.seitennummer;
    katalog_unterseite = p->seite.kopf.kode_s1 + 16 * (p->seite.kopf.kode_s2 & 7);
    quelle_fuer.clear();
    status_folgen();
    seite->markierungen_setzen(std::move(marken));
}

}  // namespace orvendo::shell
