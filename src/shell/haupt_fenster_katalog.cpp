// The archive catalogue in the main window: the menu "Katalog" with search and
// history, the upkeep in the background with its progress in the status line,
// and the hits marked on the page opened from a search.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>

#include "ablauf/auffrischen.hpp"
#include "archive/pfade.hpp"
#include "katalog/ordner_lauf.hpp"
#include "katalog/seite_erfassen.hpp"
#include "render/seitentext.hpp"
#include "shell/archiv_baum.hpp"
#include "shell/haupt_fenster.hpp"
#include "shell/fenster_groesse.hpp"
#include "shell/katalog_dienst.hpp"
#include "settings/mnemoniken.hpp"
#include "shell/seitenflaeche.hpp"
#include "shell/seitenliste.hpp"
#include "shell/streifen_fenster.hpp"
#include "shell/suche_fenster.hpp"
#include "shell/tasten_abbildung.hpp"
#include "shell/vergleich_fenster.hpp"
#include "shell/verlauf_fenster.hpp"

namespace orvendo::shell {

namespace {

// The cells of the hits of one row on the page on screen, in page pixels. The
// row's text is read again from what was drawn; where it differs from the
// catalogued text (another level shows other characters) the whole row is marked.
void zeile_markieren(const programm& p, const render::seitentext& t, const katalog::treffer_zeile& z,
                     std::vector<QRect>& marken) {
    const int panel = std::clamp(p.seite.werte.panel_spalten, 0, 16);
    auto feld = [&](int von, int bis, int hoehe = 10) {  // columns [von, bis)
        marken.emplace_back(8 * (panel + von), 10 * z.zeile, 8 * (bis - von), hoehe);
    };
    if (z.zeile == 0) {
        // The header text is kept as broadcast: byte i stands in column 8 + i.
        for (const auto& [von, bis] : z.markiert) feld(8 + static_cast<int>(von), 8 + static_cast<int>(bis));
        return;
    }
    std::vector<int> spalten;
    const std::string jetzt = katalog::such_zeile(t, z.zeile, &spalten);
    if (jetzt != z.text) {
        feld(0, 40);
        return;
    }
    for (const auto& [von, bis] : z.markiert) {
        if (von >= bis || bis > spalten.size()) continue;
        const int erste = spalten[von];
        int letzte = spalten[bis - 1] + 1;
        if (t(letzte - 1, z.zeile).doppelbreit) ++letzte;
        // A double-height word covers the row below too.
        const bool hoch = t(erste, z.zeile).doppelhoch && z.zeile < 24;
        feld(erste, std::min(letzte, 40), hoch ? 20 : 10);
    }
}

// A window of the catalogue first comes up beside the main window where the
// screen has room, else over its lower right corner (the page list), so that
// it does not hide the page it opens.
void neben_das_fenster(QWidget* fenster, const QWidget* haupt) {
    if (fenster->property("platziert").toBool()) return;
    fenster->setProperty("platziert", true);
    const QRect h = haupt->frameGeometry();
    const QRect schirm = haupt->screen() ? haupt->screen()->availableGeometry() : h;
    QPoint ziel(h.right() + 1, h.top());
    if (ziel.x() + fenster->width() > schirm.right())
        ziel = QPoint(h.right() - fenster->width(), h.bottom() - fenster->height());
    ziel.setX(std::clamp(ziel.x(), schirm.left(), std::max(schirm.left(), schirm.right() - fenster->width())));
    ziel.setY(std::clamp(ziel.y(), schirm.top(), std::max(schirm.top(), schirm.bottom() - fenster->height())));
    fenster->move(ziel);
}

}  // namespace

void haupt_fenster::katalog_bauen() {
    if (katalog_pfad.empty()) katalog_pfad = katalog::katalog_datei();
    katalog_ = new katalog_dienst(katalog_pfad, this);
    connect(katalog_, &katalog_dienst::fortschritt, this, [this](qulonglong erledigt, qulonglong zu_lesen) {
        if (zu_lesen == 0) return;
        katalog_balken->setMaximum(static_cast<int>(std::min<qulonglong>(zu_lesen, INT32_MAX)));
        katalog_balken->setValue(static_cast<int>(std::min<qulonglong>(erledigt, INT32_MAX)));
        katalog_balken->show();
        status_katalog->setText(haupt_fenster::tr("Katalog: Seitendateien werden gelesen"));
    });
    connect(katalog_, &katalog_dienst::wartet, this, [this](qulonglong erledigt, qulonglong zu_lesen) {
        status_katalog->setText(zu_lesen == 0 ? haupt_fenster::tr("Katalog: ein anderes Orvendo führt ihn gerade nach")
                                              : haupt_fenster::tr("Katalog: ein anderes Orvendo führt ihn gerade nach (%1 / %2)")
                                                    .arg(erledigt)
                                                    .arg(zu_lesen));
    });
    connect(katalog_, &katalog_dienst::links_uebersprungen, this, [this](qulonglong anzahl) {
        links_hinweis = anzahl == 1 ? haupt_fenster::tr("1 Verknüpfung zeigt aus den Ordnern hinaus und wurde nicht verfolgt.")
                                    : haupt_fenster::tr("%1 Verknüpfungen zeigen aus den Ordnern hinaus und wurden nicht "
                                                     "verfolgt.")
                                          .arg(anzahl);
    });
    connect(katalog_, &katalog_dienst::fertig, this,
            [this](const QString& meldung, qlonglong seiten, const QString& ordner) {
        katalog_balken->hide();
        const QString anzahl = QLocale(QLocale::German).toString(seiten);
        QString text = meldung.isEmpty() ? haupt_fenster::tr("Katalog: %1 Seitendateien").arg(anzahl)
                                         : haupt_fenster::tr("Katalog: %1 Seitendateien (unvollständig)").arg(anzahl);
        QString hinweis = meldung;
        if (!ordner.isEmpty()) {
            // an unplugged disk: what the catalogue knows of it stays until it is back
            text += haupt_fenster::tr("; Ordner fehlt, Einträge bleiben");
            const QString fehlt = haupt_fenster::tr("Nicht da oder nicht lesbar: %1. Seine Einträge bleiben im Katalog.").arg(ordner);
            hinweis = hinweis.isEmpty() ? fehlt : hinweis + QLatin1Char('\n') + fehlt;
        }
        if (!links_hinweis.isEmpty()) {
            hinweis = hinweis.isEmpty() ? links_hinweis : hinweis + QLatin1Char('\n') + links_hinweis;
            links_hinweis.clear();
        }
        status_katalog->setText(text);
        status_katalog->setToolTip(hinweis.isEmpty() ? QString::fromStdString(orvendo::text_aus_pfad(katalog_pfad))
                                                     : hinweis);
        if (!hinweis.isEmpty()) statusBar()->showMessage(hinweis, 15000);
    });

    // The menu "Katalog" goes before the help menu "?".
    auto* menue = new QMenu(haupt_fenster::tr("&Katalog"), this);
    menue->setObjectName(QStringLiteral("menue_katalog"));
    const QList<QAction*> titel = menuBar()->actions();
    menuBar()->insertMenu(titel.isEmpty() ? nullptr : titel.back(), menue);
    auto punkt = [&](const char* name, const QString& text, QKeySequence taste, auto wenn) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, wenn);
        return a;
    };
    punkt("menue_suchen", haupt_fenster::tr("&Suchen..."), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { suche_oeffnen(); });
    // F3 is the yellow key; while the search window shows results it steps through
    // them, as it does in the search window itself.
    punkt("menue_naechster_treffer", haupt_fenster::tr("&Nächster Treffer (bei offener Suche, sonst gelbe Taste)"),
          QKeySequence(Qt::Key_F3), [this] { treffer_schritt(1); });
    punkt("menue_voriger_treffer", haupt_fenster::tr("V&origer Treffer (bei offener Suche, sonst gelbe Taste)"),
          QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { treffer_schritt(-1); });
    punkt("menue_verlauf", haupt_fenster::tr("&Verlauf..."), QKeySequence(Qt::CTRL | Qt::Key_H), [this] { verlauf_oeffnen(); });
    baum_aktion = punkt("menue_baum", haupt_fenster::tr("Sender und &Tage"), QKeySequence(Qt::CTRL | Qt::Key_T),
                        [this](bool an) { baum_zeigen(an); });
    baum_aktion->setCheckable(true);
    punkt("menue_vergleich", haupt_fenster::tr("Mit voriger Fassung ver&gleichen..."), QKeySequence(Qt::CTRL | Qt::Key_D),
          [this] { vergleich_oeffnen(); });
    punkt("menue_streifen", haupt_fenster::tr("&Unterseiten als Streifen..."), QKeySequence(Qt::CTRL | Qt::Key_U),
          [this] { streifen_oeffnen(); });
    menue->addSeparator();
    punkt("menue_aelter", haupt_fenster::tr("Ä&ltere Fassung"), QKeySequence(Qt::ALT | Qt::Key_Left),
          [this] { fassung_wechseln(-1); });
    punkt("menue_neuer", haupt_fenster::tr("N&euere Fassung"), QKeySequence(Qt::ALT | Qt::Key_Right),
          [this] { fassung_wechseln(1); });

    suche_ = new suche_fenster(katalog_pfad, this);
    suche_->zeigen = [this](const katalog::treffer& t, const QString&) {
        datei_zeigen(t.seite.pfad);
        const render::seitentext text = render::seitentext_lesen(p->zeichen_ebene);
        std::vector<QRect> marken;
        for (const katalog::treffer_zeile& z : t.zeilen) zeile_markieren(*p, text, z, marken);
        seite->markierungen_setzen(std::move(marken));
    };
    connect(katalog_, &katalog_dienst::geaendert, suche_, &suche_fenster::katalog_geaendert);
    // The marks belong to the search: closing its window takes them off the page.
    connect(suche_, &QDialog::finished, this, [this] {
        seite->markierungen_setzen({});
        groesse_speichern(suche_, settings::suche_groesse);
    });
    verlauf_ = new verlauf_fenster(katalog_pfad, this);
    verlauf_->zeigen = [this](const katalog::katalog_seite& s) { datei_zeigen(s.pfad); };
    connect(verlauf_, &QDialog::finished, this, [this] { groesse_speichern(verlauf_, settings::verlauf_groesse); });
    verlauf_->vergleichen = [this](const std::string& pfad) { vergleich_oeffnen(pfad); };
    vergleich_ = new vergleich_fenster(katalog_pfad, p->bild.schriften.ordner, this);
    for (QWidget* fenster : {static_cast<QWidget*>(suche_), static_cast<QWidget*>(verlauf_), static_cast<QWidget*>(vergleich_)})
        settings::knopf_mnemoniken(fenster);

    // The tree goes between the page and the page list.
    baum_ = new archiv_baum(katalog_pfad, centralWidget());
    baum_->hide();
    if (auto* zeilen = qobject_cast<QBoxLayout*>(centralWidget()->layout())) zeilen->insertWidget(1, baum_);
    baum_->tag_gewaehlt = [this](const std::vector<std::string>& ordner) {
        // browsed for this run, as a folder given to the program: the stored list
        // comes back at quit, and the catalogue keeps to the stored folders
        if (!gespeicherte_pfadliste) gespeicherte_pfadliste = p->archiv.pfadliste;
        std::string liste;
        for (const std::string& o : ordner) liste += o + static_cast<char>(std::filesystem::path::preferred_separator) + ";";
        p->archiv.pfadliste = liste;
        ablauf::auffrischen(*p);
        // the refresh shows page 100, which a day of another service may not have:
        // then its lowest page
        const auto& a = p->archiv;
        if (a.tafel_eintrag[0x100] == kein_eintrag && a.start_eintrag != kein_eintrag && a.start_eintrag < a.eintrag_anzahl)
            datei_zeigen(a.eintrag_datei[static_cast<std::size_t>(a.start_eintrag)]);
    };
    streifen_ = new streifen_fenster(p->bild.schriften.ordner, this);
    streifen_->waehlen = [this](const std::string& pfad) { datei_zeigen(pfad); };
    baum_->seite_gewaehlt = [this](const std::string& pfad) {
        datei_zeigen(pfad);
        Liste->setFocus(Qt::OtherFocusReason);  // the keypad and the list keys work on the page
    };
}

void haupt_fenster::streifen_oeffnen() {
    const std::string& nummer = p->seite.kopf.tafel_nummer;
    if (nummer.empty()) return;
    const int seite = std::stoi(nummer, nullptr, 16);
    // the subpage files the list holds of this page in the folder of the one on screen
    // (one capture's carousel; other folders are other services or days); a page
    // shown from outside the list alone
    std::vector<std::pair<int, std::string>> unterseiten;
    const auto& a = p->archiv;
    const std::filesystem::path ordner = orvendo::pfad_aus_text(gezeigte_datei()).parent_path();
    for (int n = 0; n < a.eintrag_anzahl; ++n) {
        const std::string& tafel = a.eintrag_tafel[static_cast<std::size_t>(n)];
        if (tafel.compare(0, 3, nummer) != 0) continue;
        if (orvendo::pfad_aus_text(a.eintrag_datei[static_cast<std::size_t>(n)]).parent_path() != ordner) continue;
        const int unterseite = tafel.size() >= 8 ? std::stoi(tafel.substr(6, 2), nullptr, 16) : 0;
        unterseiten.emplace_back(unterseite, a.eintrag_datei[static_cast<std::size_t>(n)]);
    }
    if (unterseiten.empty()) unterseiten.emplace_back(p->anzeige.gezeigte_unterseite, gezeigte_datei());
    streifen_->zeige(seite, std::move(unterseiten));
    neben_das_fenster(streifen_, this);
    streifen_->show();
    streifen_->raise();
}

void haupt_fenster::baum_zeigen(bool an) {
    if (baum_aktion->isChecked() != an) baum_aktion->setChecked(an);
    if (an) baum_->fuellen();
    baum_->setVisible(an);
    if (an) baum_->setFocus(Qt::ShortcutFocusReason);
}

void haupt_fenster::vergleich_oeffnen(const std::string& pfad) {
    const std::string datei = pfad.empty() ? gezeigte_datei() : pfad;
    int seite = p->seite.kopf.seitennummer;
    if (!pfad.empty()) {
        katalog::datenbank db(katalog_pfad, katalog::zugriff::lesen);
        if (const auto s = katalog::seite_von_pfad(db, pfad)) seite = s->seite;
    }
    vergleich_->zeige(seite, datei, verlauf_->alle_sender()->isChecked());
    neben_das_fenster(vergleich_, this);
    vergleich_->show();
    vergleich_->raise();
    vergleich_->activateWindow();
}

void haupt_fenster::katalog_nachfuehren() {
    std::vector<std::string> quellen;
    // While a day of the archive tree (or another folder) is browsed for this run,
    // the catalogue keeps the stored folders too; a browsed folder inside one of
    // them is walked there already.
    if (gespeicherte_pfadliste)
        for (const std::string& eintrag : archive::ordner_eintraege(*gespeicherte_pfadliste))
            quellen.push_back(katalog::quelle_von(archive::ordner_pfad(eintrag)));
    const std::size_t gespeichert = quellen.size();
    auto darunter = [&](const std::string& o) {
        for (std::size_t i = 0; i < gespeichert; ++i) {
            const std::string& q = quellen[i];
            if (o == q || (o.size() > q.size() && o.compare(0, q.size(), q) == 0 && (o[q.size()] == '/' || o[q.size()] == '\\')))
                return true;
        }
        return false;
    };
    for (const std::string& eintrag : archive::ordner_eintraege(p->archiv.pfadliste)) {
        const std::string o = katalog::quelle_von(archive::ordner_pfad(eintrag));
        if (!darunter(o)) quellen.push_back(o);
    }
    katalog_->nachfuehren(std::move(quellen), p->bild.schriften.ordner);
}

void haupt_fenster::katalog_fenster_merken() {
    // Open at quit: their size is kept as when they are closed.
    if (suche_->isVisible()) groesse_speichern(suche_, settings::suche_groesse);
    if (verlauf_->isVisible()) groesse_speichern(verlauf_, settings::verlauf_groesse);
}

void haupt_fenster::treffer_schritt(int schritt) {
    if (suche_->isVisible() && suche_->ergebnisliste()->topLevelItemCount() > 0) {
        suche_->naechster(schritt);
        return;
    }
    Liste_KeyDown(vk_f1 + 2);  // the yellow key, as without a search
}

void haupt_fenster::suche_oeffnen() {
    neben_das_fenster(suche_, this);
    suche_->show();
    suche_->raise();
    suche_->activateWindow();
    suche_->fokus_ins_feld();
}

void haupt_fenster::verlauf_oeffnen() {
    const std::string datei = gezeigte_datei();
    verlauf_->zeige_seite(p->seite.kopf.seitennummer, datei);
    neben_das_fenster(verlauf_, this);
    verlauf_->show();
    verlauf_->raise();
    verlauf_->activateWindow();
}

void haupt_fenster::fassung_wechseln(int schritt) {
    const std::string datei = gezeigte_datei();
    if (datei.empty()) return;
    katalog::datenbank db(katalog_pfad, katalog::zugriff::lesen);
    // the versions of the service on screen, unless the history is asked for all
    const auto fassungen = verlauf_lesen(db, p->seite.kopf.seitennummer, datei, verlauf_->alle_sender()->isChecked());
    const auto nachbar = nachbar_fassung(fassungen, datei, schritt);
    if (!nachbar) {
        statusBar()->showMessage(schritt < 0 ? haupt_fenster::tr("Keine ältere Fassung dieser Tafel im Katalog.")
                                             : haupt_fenster::tr("Keine neuere Fassung dieser Tafel im Katalog."),
                                 4000);
        return;
    }
    datei_zeigen(nachbar->pfad);
    if (verlauf_->isVisible()) verlauf_->zeige_seite(nachbar->seite, nachbar->pfad);
}

}  // namespace orvendo::shell
