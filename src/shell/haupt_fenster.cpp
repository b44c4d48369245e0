#include "shell/haupt_fenster.hpp"
#ifdef ORVENDO_KATALOG
#include "shell/archiv_baum.hpp"
#endif
#include "settings/sprache.hpp"
#include "store/info_zeile.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "ablauf/auffrischen.hpp"
#include "archive/pfade.hpp"
#include "common/version.hpp"
#include "ablauf/bedienung.hpp"
#include "navigation/tasten.hpp"
#include "render/zeichenflaeche.hpp"
#include "settings/einstellungen.hpp"
#include "settings/fassaden.hpp"
#include "settings/pfade_dialog.hpp"
#include "shell/bilder.hpp"
#include "shell/fenster_platz.hpp"
#include "shell/menue_tafel.hpp"
#include "settings/mnemoniken.hpp"
#include "shell/programm_ordner.hpp"
#include "shell/seitenflaeche.hpp"
#include "shell/seitenliste.hpp"
#include "shell/tasten_abbildung.hpp"
#include "shell/tray_wache.hpp"

namespace orvendo::shell {

namespace {

// Text and background of the three list columns: the entry number in column 0 is
// white on white (only the icon shows; the click handler reads the number back).
const QColor text_farbe[3] = {Qt::white, Qt::black, QColor(0xC0, 0xC0, 0xC0)};
const QColor grund_farbe[3] = {Qt::white, QColor(0xE4, 0xE4, 0xE4), Qt::white};

using navigation::level_tooltip;  // the next click of the level button selects the level after the current one
}  // namespace

haupt_fenster::haupt_fenster(const start_ordner& ordner, QWidget* eltern)
    : QMainWindow(eltern), p(std::make_unique<programm>(*this)) {
    setObjectName(QStringLiteral("haupt"));
    setWindowTitle(QStringLiteral("Orvendo"));
    setWindowIcon(programm_symbol());
    p->archiv.programm_ordner = ordner.programm;
    p->bild.schriften.ordner = ordner.schriften;
    demo_archiv = ordner.demo;
    aufnahmen_ordner = ordner.aufnahmen;
    katalog_pfad = ordner.katalog;

    // The controls of the window design.
    auto* mitte = new QWidget(this);
    auto* zeilen = new QHBoxLayout(mitte);
    // Narrow margins: on a 1024 x 768 screen the page at twice its size leaves little room.
    zeilen->setContentsMargins(4, 4, 4, 4);
    zeilen->setSpacing(4);
    auto* links = new QVBoxLayout;
    links->setSpacing(4);
    seite = new seitenflaeche(ordner.schriften, mitte);
    links->addWidget(seite, 1);
    frSettings = new QGroupBox(mitte);
    frSettings->setObjectName(QStringLiteral("frSettings"));
    frSettings->setTitle(QStringLiteral(" "));
    frSettings->setMinimumWidth(200);  // a long information line must not widen the window
    // The information line keeps the terms of the teletext standard; the tooltip says them in German.
    frSettings->setToolTip(tr(
        "Tafel.Unterseitencode | Zeichensatz der Tafel und woher er kommt: C-bits = Steuerbits der Kopfzeile, "
        "X/28 = Paket der Tafel, M/29 = Paket des Magazins | letzte Änderung der Datei"));
    tasten_bauen(frSettings);
    links->addWidget(frSettings);
    zeilen->addLayout(links, 1);
    Liste = new seitenliste(mitte);
    zeilen->addWidget(Liste);
    setCentralWidget(mitte);

    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(1000 / 6);  // six flash phases a second
    tmr2 = new QTimer(this);
    tmr2->setObjectName(QStringLiteral("tmr2"));
    tmr2->setInterval(1000);
    connect(tmr1, &QTimer::timeout, this, &haupt_fenster::tmr1_Timer);
    connect(tmr2, &QTimer::timeout, this, &haupt_fenster::tmr2_Timer);
    // The watch reads the folders on a worker; the window takes the result over
    // when it is done, and meanwhile goes on with its events.
    p->im_hintergrund = true;
    auffrisch_zeitgeber = new QTimer(this);
    auffrisch_zeitgeber->setInterval(10);
    connect(auffrisch_zeitgeber, &QTimer::timeout, this, &haupt_fenster::auffrischen_weiter);

    // The window's drawing font: the G0/G1 set of the Latin family in one row's size.
    render::schrift_setzen(p->bild, "KestrinLatinG0G1", 9);

    menue_bauen();
    status_bauen();
#ifdef ORVENDO_KATALOG
    katalog_bauen();
#endif
    // No page with concealed text is on screen yet.
    menue_haken(menue_punkt::verdecktes_anzeigen, true);
    menue_grau(menue_punkt::verdecktes_anzeigen, true);
    menue_haken(menue_punkt::level_35, true);
    knopf_tooltip(steuerelement::klevel, level_tooltip(p->anzeige.ttx_level));

    // The image list of the page list and the list itself.
    iml1_lop = QIcon(bild_lop());
    iml1_hex = QIcon(bild_hex());
    Liste->setColumnCount(3);
    Liste->setHeaderLabels({QStringLiteral("  "), haupt_fenster::tr("Tafel"), haupt_fenster::tr("Dateiname")});
    Liste->setRootIsDecorated(false);
    Liste->setItemsExpandable(false);
    Liste->setUniformRowHeights(true);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setAllColumnsShowFocus(true);
    Liste->setIconSize(QSize(16, 16));
    Liste->header()->setStretchLastSection(false);
    Liste->header()->setSectionsMovable(false);
    // Start widths of 396, 828 and 1800 twips at 15 twips a pixel, column 0 a little wider
    // so the icon is not cut.
    Liste->setColumnWidth(0, 30);
    Liste->setColumnWidth(1, 55);
    Liste->setColumnWidth(2, 120);
    // A narrow file-name column keeps the start of the path and the file's name:
    // the folders that tell the services apart are shortened in the middle.
    Liste->setTextElideMode(Qt::ElideMiddle);
    connect(Liste, &seitenliste::eintrag_gewaehlt, this, &haupt_fenster::Liste_ItemClick);
    connect(Liste, &seitenliste::taste, this, &haupt_fenster::Liste_KeyDown);

    // The notification area; without one, hiding minimises.
    traymenue = new QMenu(this);
    traymenue->setObjectName(QStringLiteral("traymenue"));
    tray_zeigen = traymenue->addAction(haupt_fenster::tr("Verbergen"), this, &haupt_fenster::umschalten);
    traymenue->addSeparator();
    traymenue->addAction(haupt_fenster::tr("Beenden"), this, &haupt_fenster::beenden);
    connect(traymenue, &QMenu::aboutToShow, this, [this] {
        tray_zeigen->setText(verborgen ? haupt_fenster::tr("Anzeigen") : haupt_fenster::tr("Verbergen"));
    });
    ohne_tray = !QSystemTrayIcon::isSystemTrayAvailable();
    if (!ohne_tray) {
        tray_einrichten();
    } else {
        auto* wache = new tray_wache(this);
        connect(wache, &tray_wache::bereit, this, [this] {
            tray_einrichten();
            ohne_tray = false;
        });
    }

    zusatz_bauen();
    // Every menu entry can be reached with Alt and a letter, and its key shortcut
    // works also while the menu bar is hidden (full screen shows the page alone).
    settings::menueleiste_mnemoniken(menuBar());
    settings::menue_mnemoniken(traymenue);
    menue_kuerzel_behalten();
    an_schirm_anpassen(true);
}

void haupt_fenster::tray_einrichten() {
    Tray = new QSystemTrayIcon(programm_symbol(), this);
    Tray->setObjectName(QStringLiteral("Tray"));
    Tray->setToolTip(QStringLiteral("Orvendo"));
    Tray->setContextMenu(traymenue);
    connect(Tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason grund) {
        if (grund == QSystemTrayIcon::DoubleClick) umschalten();
    });
    Tray->show();
}

void haupt_fenster::schirm_gewechselt() { an_schirm_anpassen(false); }

void haupt_fenster::an_schirm_anpassen(bool neben_taskleiste) {
    const QScreen* schirm = screen();
    if (!schirm) return;
    const QRect a = schirm->availableGeometry();
    const qreal dpr = schirm->devicePixelRatio();
    const QMargins rand = rahmen_raender();
    const QSize platz = a.size().shrunkBy(rand);
    auto masse = [this](int f, int liste) {
        seite->faktor_vorschlagen(f);
        seite->setMinimumSize(seite->sizeHint());
        Liste->setFixedWidth(liste);
        for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
        // The window holds only the menu bar and the controls below it.
        const QSize innen = centralWidget()->sizeHint(), menue = menuBar()->sizeHint();
        const int status = statusBar()->sizeHint().height();
        return QSize(std::max(innen.width(), menue.width()), innen.height() + menue.height() + status);
    };
    // The largest whole number of device pixels per page pixel at which the page, the
    // keypad below it and the narrowest useful list beside it fit, up to four widget pixels.
    const int f_hoechstens = std::max(1, static_cast<int>(4 * dpr));
    int f = f_hoechstens;
    QSize noetig;
    for (; f >= 1; --f) {
        noetig = masse(f, liste_schmal);
        if (noetig.width() <= platz.width() && noetig.height() <= platz.height()) break;
    }
    f = std::max(f, 1);
    // The list takes what is left, up to the width that shows the file names.
    const int liste = std::clamp(platz.width() - (noetig.width() - liste_schmal), liste_schmal, liste_breit);
    noetig = masse(f, liste);
    const QSize ziel = noetig.boundedTo(platz);
    resize(ziel);
    if (neben_taskleiste) {
        platzieren();
    } else {
        // Moved to another screen: keep the user's place, only the whole window inside.
        const QRect rahmen(geometry().topLeft() - QPoint(rand.left(), rand.top()), ziel.grownBy(rand));
        an_ort(QPoint(std::clamp(rahmen.x(), a.left(), std::max(a.left(), a.x() + a.width() - rahmen.width())),
                      std::clamp(rahmen.y(), a.top(), std::max(a.top(), a.y() + a.height() - rahmen.height()))));
    }
    // The page area was held at its size while the window was laid out; from now on
    // the user may make the window smaller, down to the page at factor 1.
    QTimer::singleShot(0, seite, [this] { mindestgroesse_senken(); });
}

void haupt_fenster::mindestgroesse_senken() {
    seite->setMinimumSize(seitenflaeche::groesse_fuer(1, seite->devicePixelRatioF()));
    // The window's own minimum is the one its layout set when last activated, and
    // a minimum once set is taken as the window's own: cleared, the layout sets it anew.
    setMinimumSize(0, 0);
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    // The main window's layout keeps the sizes of its central widget until that
    // says they changed; said now, the new minimum holds at once, not after the
    // layout requests have gone round.
    centralWidget()->updateGeometry();
    if (layout()) layout()->activate();
}

void haupt_fenster::menue_kuerzel_behalten() {
    // A shortcut of a menu entry counts only while the menu bar shows; the same
    // action on the window itself keeps it.
    std::function<void(const QList<QAction*>&)> durch = [&](const QList<QAction*>& aktionen) {
        for (QAction* a : aktionen) {
            if (a->menu()) durch(a->menu()->actions());
            else if (!a->shortcut().isEmpty() && !actions().contains(a)) addAction(a);
        }
    };
    durch(menuBar()->actions());
}

haupt_fenster::~haupt_fenster() {
    // The core may still talk to the window while it goes; stop every source of events.
    tmr1->stop();
    tmr2->stop();
}

QPushButton* haupt_fenster::taste(const char* name, const QString& text, int code) {
    auto* k = new QPushButton(text, frSettings);
    k->setObjectName(QString::fromLatin1(name));
    k->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the page list
    // The keys share the width under the page and may shrink to a small square.
    k->setMinimumSize(30, 26);
    k->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (code) {
        connect(k, &QPushButton::clicked, this, [this, code] { Liste_KeyDown(code); });
    }
    return k;
}

void haupt_fenster::tasten_bauen(QGroupBox* rahmen) {
    auto* gitter = new QGridLayout(rahmen);
    gitter->setSpacing(4);
    const steuerelement ziffern[] = {steuerelement::k0, steuerelement::k1, steuerelement::k2, steuerelement::k3,
                                     steuerelement::k4, steuerelement::k5, steuerelement::k6, steuerelement::k7,
                                     steuerelement::k8, steuerelement::k9};
    for (int z = 0; z < 10; ++z) {
        const std::string name = "k" + std::to_string(z);
        QPushButton* k = taste(name.c_str(), QString::number(z), vk_0 + z);
        steuer[ziffern[z]] = k;
        gitter->addWidget(k, 0, z == 0 ? 9 : z - 1);  // 1 ... 9 0 as on a remote control
    }
    struct farbtaste {
        steuerelement s;
        const char* name;
        const char* farbe;
        const char* tip;
        int code;
    };
    const farbtaste farben[] = {
        {steuerelement::kred, "kred", "#e00000", ORVENDO_TEXT("rote Taste"), vk_f1},
        {steuerelement::kgreen, "kgreen", "#00c000", ORVENDO_TEXT("grüne Taste"), vk_f1 + 1},
        {steuerelement::kyellow, "kyellow", "#e0e000", ORVENDO_TEXT("gelbe Taste"), vk_f1 + 2},
        {steuerelement::kblue, "kblue", "#2040ff", ORVENDO_TEXT("blaue Taste"), vk_f1 + 3},
    };
    for (int i = 0; i < 4; ++i) {
        QPushButton* k = taste(farben[i].name, QString(), farben[i].code);
        k->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }"
                                        "QPushButton:pressed { border: 2px solid black; }")
                             .arg(QLatin1String(farben[i].farbe)));
        k->setToolTip(settings::uebersetzt(farben[i].tip));
        steuer[farben[i].s] = k;
        gitter->addWidget(k, 1, i);
    }
    QPushButton* k = taste("kindex", QStringLiteral("i"), vk_f5);
    k->setToolTip(haupt_fenster::tr("Index"));
    steuer[steuerelement::kindex] = k;
    gitter->addWidget(k, 1, 4);
    k = taste("kback", QStringLiteral("<"), vk_minus);
    k->setToolTip(haupt_fenster::tr("vorige Tafel"));
    steuer[steuerelement::kback] = k;
    gitter->addWidget(k, 1, 5);
    k = taste("kfore", QStringLiteral(">"), vk_plus);
    k->setToolTip(haupt_fenster::tr("nächste Tafel"));
    steuer[steuerelement::kfore] = k;
    gitter->addWidget(k, 1, 6);

    k = taste("reveal", QStringLiteral("?"));
    k->setToolTip(haupt_fenster::tr("Verdecktes anzeigen"));
    connect(k, &QPushButton::clicked, this, [this] {
        ablauf::verdecken_umschalten(*p);
        liste_fokus();
    });
    steuer[steuerelement::reveal] = k;
    gitter->addWidget(k, 1, 7);
    k = taste("ksteuerz", QStringLiteral("¶"));
    k->setToolTip(haupt_fenster::tr("Steuerzeichen anzeigen"));
    connect(k, &QPushButton::clicked, this, [this] {
        ablauf::steuerzeichen_umschalten(*p);
        liste_fokus();
    });
    steuer[steuerelement::ksteuerz] = k;
    gitter->addWidget(k, 1, 8);
    k = taste("klevel", QStringLiteral("3.5"));
    connect(k, &QPushButton::clicked, this, [this] {
        ablauf::klevel_Click(*p);
        liste_fokus();
    });
    steuer[steuerelement::klevel] = k;
    gitter->addWidget(k, 1, 9);
    k = taste("aktualisieren", haupt_fenster::tr("Aktualisieren"));
    k->setToolTip(haupt_fenster::tr("Ordner neu einlesen"));
    connect(k, &QPushButton::clicked, this, [this] {
        // The folders are read on a worker; the window takes the result over when it is done.
        ablauf::auffrischen_beginnen(*p, false, false);
        if (ablauf::auffrischen_laeuft(*p)) auffrisch_zeitgeber->start();
        else if (p->archiv.suchlaeufe != suchlaeufe_gesehen) nach_suchlauf();
    });
    steuer[steuerelement::aktualisieren] = k;
    gitter->addWidget(k, 0, 10, 2, 1);
    k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    steuer[steuerelement::frSettings] = rahmen;
}

void haupt_fenster::menue_bauen() {
    QMenu* offen = nullptr;
    for (int i = 0; i < static_cast<int>(menue_tafel.size()); ++i) {
        const menue_zeile& z = menue_tafel[i];
        const QString text = settings::uebersetzt(z.text);
        switch (z.art) {
            case menue_art::titel:
                offen = menuBar()->addMenu(i == 0 ? text + QString::fromStdString(std::string(programm_version)) : text);
                break;
            case menue_art::ende: offen = nullptr; break;
            case menue_art::trenner:
                if (offen) offen->addSeparator();
                break;
            case menue_art::punkt:
            case menue_art::haken: {
                if (!offen) break;
                QAction* a = offen->addAction(text);
                a->setObjectName(QStringLiteral("menue_%1").arg(i));
                a->setCheckable(z.art == menue_art::haken);
                // The mark follows the option, set by the core; a click only asks for the change.
                connect(a, &QAction::triggered, this, [this, a, i] {
                    if (a->isCheckable()) a->setChecked(!a->isChecked());
                    menue_befehl(i);
                });
                if (i == befehl_verdecken) punkte[menue_punkt::verdecktes_anzeigen] = a;
                if (i == befehl_steuerzeichen) punkte[menue_punkt::steuerzeichen_anzeigen] = a;
                break;
            }
            case menue_art::untermenue: {
                if (!offen) break;
                // A pop-up of its own in the place of the level entry.
                QMenu* level = offen->addMenu(text);
                level->setObjectName(QStringLiteral("menue_level"));
                const menue_punkt marken[] = {menue_punkt::level_10, menue_punkt::level_15, menue_punkt::level_25,
                                              menue_punkt::level_35};
                for (int l = 0; l < 4; ++l) {
                    QAction* a = level->addAction(QString::fromLatin1(level_punkte[l].text));
                    const int befehl = level_punkte[l].befehl;
                    a->setObjectName(QStringLiteral("menue_%1").arg(befehl));
                    a->setCheckable(true);
                    connect(a, &QAction::triggered, this, [this, a, befehl] {
                        a->setChecked(!a->isChecked());
                        menue_befehl(befehl);
                    });
                    punkte[marken[l]] = a;
                }
                break;
            }
        }
    }
}

void haupt_fenster::starten() {
    show();
    // Another screen (or scale) brings another page factor.
    if (QWindow* w = windowHandle())
        connect(w, &QWindow::screenChanged, this, &haupt_fenster::schirm_gewechselt, Qt::UniqueConnection);
    an_schirm_anpassen(true);
    const settings::pfadliste_gelesen gelesen = settings::pfadliste_laden();
    p->archiv.pfadliste = gelesen.pfadliste;
    // An installed program started from the desktop has no RivuvidData in its working
    // folder: without a list of the user's own, the installed demo archive is shown
    // for this run (the stored list stays unset).
    if (!demo_archiv.empty() && !gelesen.lesefehler && !settings::wert_lesen(settings::pfade_htt) &&
        !QFileInfo(QStringLiteral("RivuvidData")).isDir()) {
        gespeicherte_pfadliste = p->archiv.pfadliste;
        std::string e = text_aus_pfad(demo_archiv);
        e += static_cast<char>(std::filesystem::path::preferred_separator);
        p->archiv.pfadliste = e + ";";
    }
    if (gelesen.lesefehler) {
        pfadliste_behalten = true;
        meldung(lesefehler_meldung, ORVENDO_TEXT("Achtung!"), symbol::warnung, knoepfe::ok);
    }
    p->anzeige.lbl1.breite = etikett_breite;
    lbl1_zeigen(p->anzeige.lbl1);
    ablauf::auffrischen(*p);
    nach_suchlauf();
    zustand_anwenden(settings::ansicht_laden());
    settings::menueleiste_mnemoniken(menuBar());  // entries added since the window was built
    menue_kuerzel_behalten();
    liste_fokus();
}

// ---- the interface for the core

int haupt_fenster::liste_auswahl_anzahl() {
    // A file from the catalogue outside the list stands as the one chosen entry.
    if (fremd_auswahl) return 1;
    return Liste->selectedItems().isEmpty() ? 0 : 1;
}

void haupt_fenster::liste_leeren() {
    Liste->clear();
    zeile_von_eintrag.clear();
    eintrag_von_datei.clear();
    Liste->setIconSize(QSize(16, 16));
}

void haupt_fenster::liste_hinzufuegen(const std::string& text, listen_bild bild, const std::string& tafel,
                                      const std::string& datei) {
    auto* item = new QTreeWidgetItem(
        {QString::fromStdString(text), QString::fromStdString(tafel), QString::fromStdString(datei)});
    item->setIcon(0, bild == listen_bild::lop ? iml1_lop : iml1_hex);
    // A narrow list cuts the file names: the whole path shows on every column.
    const QString pfad = QString::fromStdString(datei);
    for (int s = 0; s < 3; ++s) {
        item->setForeground(s, text_farbe[s]);
        item->setBackground(s, grund_farbe[s]);
        item->setToolTip(s, pfad);
    }
    Liste->addTopLevelItem(item);
    // The core lists the entries in index order, numbered from 0.
    eintrag_von_datei.emplace(datei, static_cast<int>(zeile_von_eintrag.size()));
    zeile_von_eintrag.push_back(item);
}

void haupt_fenster::liste_fertig() {
    // Shown in page order, which the raw codes of the index order are not; the entry
    // numbers in column 0 stay those of the index. Then fit the page and file columns
    // and fix the header.
    Liste->sortItems(1, Qt::AscendingOrder);
    QHeaderView* kopf = Liste->header();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    Liste->resizeColumnToContents(1);
    Liste->resizeColumnToContents(2);
    // Paths longer than the list is wide are cut to it, shortened in the middle, so
    // that the file's name and the first folders show, not only the first folders.
    const int platz = Liste->viewport()->width() - Liste->header()->sectionPosition(2);
    if (platz > 60 && Liste->columnWidth(2) > platz) Liste->setColumnWidth(2, platz);
    kopf->setSectionsClickable(false);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
}

void haupt_fenster::liste_aktiv(bool aktiv) { Liste->setEnabled(aktiv); }

void haupt_fenster::liste_fokus() {
#ifdef ORVENDO_KATALOG
    // The archive tree, while it is shown and in use, keeps the keyboard: its keys
    // are the tree's. Enter on a day or a page gives the list the focus again.
    if (baum_ && baum_->isVisible() && baum_->hasFocus()) return;
#endif
    Liste->setFocus(Qt::OtherFocusReason);
}

void haupt_fenster::info_zeile(const std::string& text) {
    // An empty title would take the title's row away and let the window jump in height.
    QString zeile = QString::fromStdString(text);
    // The line is put together in the core; its fixed words are shown translated.
    for (const char* wort : store::info_zeile_woerter) {
        const QString deutsch = QString::fromUtf8(wort);
        if (const qsizetype stelle = zeile.indexOf(deutsch); stelle >= 0)
            zeile.replace(stelle, deutsch.size(), settings::uebersetzt(wort));
    }
    frSettings->setTitle(text.empty() ? QStringLiteral(" ") : zeile);
}

void haupt_fenster::lbl1_zeigen(const etikett& e) { seite->lbl1->etikett_setzen(e); }

void haupt_fenster::knopf_aktiv(steuerelement knopf, bool aktiv) {
    if (knopf == steuerelement::lbl1) return seite->lbl1->setEnabled(aktiv);
    if (knopf == steuerelement::Liste) return Liste->setEnabled(aktiv);
    if (auto it = steuer.find(knopf); it != steuer.end() && it->second) it->second->setEnabled(aktiv);
}

void haupt_fenster::knopf_tooltip(steuerelement knopf, const std::string& text) {
    QWidget* w = nullptr;
    if (knopf == steuerelement::lbl1) w = seite->lbl1;
    else if (knopf == steuerelement::Liste) w = Liste;
    else if (auto it = steuer.find(knopf); it != steuer.end()) w = it->second;
    if (w) w->setToolTip(settings::uebersetzt(text));
}

void haupt_fenster::menue_haken(menue_punkt punkt, bool haken) {
    if (auto it = punkte.find(punkt); it != punkte.end()) it->second->setChecked(haken);
    // The level button shows the level in force, and after a level chosen in the menu
    // its tooltip names the level its next click selects.
    const menue_punkt level[] = {menue_punkt::level_10, menue_punkt::level_15, menue_punkt::level_25,
                                 menue_punkt::level_35};
    for (int l = 0; l < 4; ++l)
        if (haken && punkt == level[l]) {
            QWidget* k = steuer[steuerelement::klevel];
            static_cast<QPushButton*>(k)->setText(QString::fromLatin1(level_punkte[l].text + 6));  // "Level 1.0" -> "1.0"
            k->setToolTip(QString::fromUtf8(level_tooltip(level_10 + l)));
        }
}

void haupt_fenster::menue_grau(menue_punkt punkt, bool grau) {
    if (auto it = punkte.find(punkt); it != punkte.end()) it->second->setEnabled(!grau);
}

void haupt_fenster::zeitgeber_aktiv(zeitgeber z, bool aktiv) {
    QTimer* t = z == zeitgeber::tmr1 ? tmr1 : tmr2;
    // A hidden window does not flash, nor one under the quit question: pages drawn
    // meanwhile (subpage steps, a refresh) must not start the flash timer again.
    if (aktiv && z == zeitgeber::tmr1 && (verborgen || frage_offen)) return;
    if (!aktiv) t->stop();
    else if (!t->isActive()) t->start();
}

void haupt_fenster::bild_zeigen() {
    seite->bild_setzen(seiten_bild(p->bild));
    auswahl_folgen();
    unterseite_zeigen();
    status_folgen();
}

void haupt_fenster::auswahl_folgen() {
    // The list shows where the user is, also after typing or a coloured key. Only the
    // selection moves: no click is sent, so nothing is drawn twice. It also keeps the
    // one selected entry that the display driver wants for a redraw from the menu.
    int n = p->anzeige.angezeigter_eintrag;
    if (n < 0 || n >= static_cast<int>(zeile_von_eintrag.size())) return;
    // The entry of the subpage on screen, when the list holds that file.
    if (auto it = eintrag_von_datei.find(p->anzeige.angezeigte_datei); it != eintrag_von_datei.end()) n = it->second;
    QTreeWidgetItem* item = zeile_von_eintrag[static_cast<std::size_t>(n)];
    if (Liste->currentItem() == item && item->isSelected()) return;
    Liste->setCurrentItem(item);
    Liste->scrollToItem(item);
}

bool haupt_fenster::fenster_sichtbar() { return isVisible() && !verborgen; }

void haupt_fenster::fenster_neu_zeichnen() { update(); }

antwort haupt_fenster::meldung(const std::string& text, const std::string& titel, symbol s, knoepfe k) {
    return settings::meldung_zeigen(isVisible() ? this : nullptr, text, titel, s, k);
}

void haupt_fenster::warten(const std::string& text, hintergrund_arbeit& arbeit) {
    settings::warten_zeigen(isVisible() ? this : nullptr, text, arbeit);
}

// ---- window events

void haupt_fenster::Liste_ItemClick(QTreeWidgetItem* item) {
    if (!item) return;
    ablauf::eingabe_abbrechen(*p);  // digits typed before the click belong to no number
    ablauf::liste_klick(*p, item->text(0).toStdString());
}

void haupt_fenster::Liste_KeyDown(int code) {
    int taste = code;
    ablauf::Liste_KeyDown(*p, taste, 0);
    // Escape also ends the full screen that shows the page alone.
    if (code == vk_escape && seite_allein) vollbild_umschalten();
    liste_fokus();
}

void haupt_fenster::tmr1_Timer() { ablauf::tmr1_Timer(*p); }
void haupt_fenster::tmr2_Timer() {
    ablauf::tmr2_Timer(*p);
    // The tick redraws the header row with its clock in the framebuffer.
    bild_zeigen();
    // The folder check may have refreshed the archive, or begun to.
    if (p->archiv.suchlaeufe != suchlaeufe_gesehen) nach_suchlauf();
    if (ablauf::auffrischen_laeuft(*p)) auffrisch_zeitgeber->start();
}

void haupt_fenster::auffrischen_weiter() {
    if (ablauf::auffrischen_weiter(*p)) {
        bild_zeigen();
        if (p->archiv.suchlaeufe != suchlaeufe_gesehen) nach_suchlauf();
    }
    if (!ablauf::auffrischen_laeuft(*p)) auffrisch_zeitgeber->stop();
}

void haupt_fenster::menue_befehl(int befehl) {
    if (befehl >= level_punkte[0].befehl) {
        ablauf::level_menue(*p, befehl);
        return;
    }
    switch (befehl) {
        case befehl_beenden: beenden(); break;
        case befehl_pfade: pfade_oeffnen(); break;
        case befehl_verdecken: ablauf::verdecken_umschalten(*p); break;
        case befehl_steuerzeichen: ablauf::steuerzeichen_umschalten(*p); break;
        case befehl_verbergen: verbergen(); break;
        case befehl_info:
            meldung(std::string("Orvendo\nVersion ") + std::string(programm_version) + "\n\n" +
                        settings::uebersetzt(copyright_vermerk).toStdString(),
                    ORVENDO_TEXT("Info"),
                    symbol::information, knoepfe::ok);
            break;
        case befehl_update: nach_updates_suchen_Click(); break;
        default: break;
    }
}

void haupt_fenster::nach_updates_suchen_Click() {
    // The update check reports by itself, also when there is no newer version.
    if (update_pruefung) update_pruefung(*p);
}

void haupt_fenster::pfade_oeffnen() {
    auto* dialog = new settings::pfade_dialog(*p, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &settings::pfade_dialog::pfade_uebernommen, this, [this](bool) {
        // The user has set the list: from now on it is ours to store.
        pfadliste_behalten = false;
        gespeicherte_pfadliste.reset();
        if (p->archiv.suchlaeufe != suchlaeufe_gesehen) nach_suchlauf();
        liste_fokus();
    });
    dialog->show();
}

QMargins haupt_fenster::rahmen_raender() {
    // The frame of the window manager. While a window is being shown (again) it may not
    // be known yet: then the last one seen, before any a usual title bar.
    const QRect innen = geometry(), aussen = frameGeometry();
    const QMargins jetzt(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                         aussen.bottom() - innen.bottom());
    if (!jetzt.isNull()) rand_gesehen = jetzt;
    return rand_gesehen;
}

void haupt_fenster::an_ort(QPoint rahmen_oben_links) {
    // The inner rectangle is placed, so that a frame the window system reports late
    // does not shift the window.
    const QMargins rand = rahmen_raender();
    setGeometry(QRect(rahmen_oben_links + QPoint(rand.left(), rand.top()), size()));
}

void haupt_fenster::platzieren() {
    const QScreen* schirm = screen();
    if (!schirm) return;
    const QMargins rand = rahmen_raender();
    const QRect rahmen(geometry().topLeft() - QPoint(rand.left(), rand.top()), size().grownBy(rand));
    if (auto ziel = fenster_platz(rahmen.size(), rahmen.topLeft(), schirm->availableGeometry(), schirm->geometry()))
        an_ort(*ziel);
    platz_offen = true;
}

void haupt_fenster::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // The first move after a placement may bring the real frame: place once more by it.
    if (!platz_offen) return;
    const QMargins vorher = rand_gesehen;
    if (rahmen_raender() != vorher) {
        platz_offen = false;
        platzieren();
    }
    platz_offen = false;
}

void haupt_fenster::verbergen() {
    zeitgeber_aktiv(zeitgeber::tmr1, false);
    if (ohne_tray) showMinimized();
    else hide();
    verborgen = true;
    p->anzeige.blink_aktiv = false;
}

void haupt_fenster::zeigen() {
    p->anzeige.blink_aktiv = true;
    verborgen = false;
    zeitgeber_aktiv(zeitgeber::tmr1, true);
    showNormal();
    raise();
    platzieren();
    activateWindow();
    Liste->setFocus(Qt::OtherFocusReason);
}

void haupt_fenster::umschalten() {
    if (verborgen) zeigen();
    else verbergen();
}

void haupt_fenster::beenden() {
    if (frage_offen) return;  // the tray menu can ask again while the question is open
    zeitgeber_aktiv(zeitgeber::tmr1, false);
    frage_offen = true;
    const antwort a = meldung(beenden_frage, ORVENDO_TEXT("Frage"), symbol::frage, knoepfe::ja_nein);
    frage_offen = false;
    if (a != antwort::ja) {
        zeitgeber_aktiv(zeitgeber::tmr1, true);
        return;
    }
    // A list that could not be read stays as it is stored; the store may refuse
    // the write, and then the program still ends.
    if (!pfadliste_behalten)
        settings::schreiben(settings::pfade_htt,
                            QString::fromStdString(gespeicherte_pfadliste.value_or(p->archiv.pfadliste)));
    settings::ansicht_speichern(zustand_jetzt());
#ifdef ORVENDO_KATALOG
    katalog_fenster_merken();
#endif
    tmr1->stop();
    tmr2->stop();
    hide();
    beenden_bestaetigt = true;
    close();
    if (Tray) Tray->hide();
    emit beendet();
}

void haupt_fenster::closeEvent(QCloseEvent* e) {
    if (beenden_bestaetigt) {
        e->accept();
        return;
    }
    // The window manager's close button asks like the menu; No keeps the program running.
    e->ignore();
    beenden();
}

void haupt_fenster::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Without a notification area hiding minimises; the user brings the window back
    // from the taskbar, and that is showing it. (Also when the area came meanwhile.)
    if (e->type() == QEvent::WindowStateChange && verborgen && isVisible() && !isMinimized()) {
        verborgen = false;
        p->anzeige.blink_aktiv = true;
        zeitgeber_aktiv(zeitgeber::tmr1, true);
        platzieren();
        liste_fokus();
    }
}

void haupt_fenster::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    verbergen();
}

}  // namespace orvendo::shell
