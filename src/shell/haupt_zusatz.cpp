// What the main window offers beyond its original design: saving and copying the
// page, opening files and folders from the command line, a second start or a drop,
// capture files through the importer, the subpage keys, full screen, the size
// options and the state remembered between runs. Every default stays as before.
#include <QActionGroup>
#include <tuple>

#include "common/uebersetzbar.hpp"
#include "settings/sprache.hpp"
#include <QAction>
#include <QActionGroup>
#include <QTimer>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <future>

#include "archive/pfade.hpp"
#include "ablauf/auffrischen.hpp"
#include "archive/refresh.hpp"
#include "import/ausgabe.hpp"
#include "import/einlesen.hpp"
#include "ablauf/bedienung.hpp"
#include "navigation/tasten.hpp"
#include "render/seitenausgabe.hpp"
#include "render/seitentext.hpp"
#include "settings/fassaden.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "shell/aufnahme_ablage.hpp"
#include "shell/fenster_aufruf.hpp"
#include "shell/fenster_platz.hpp"
#include "shell/haupt_fenster.hpp"
#include "shell/menue_tafel.hpp"
#include "shell/seitenflaeche.hpp"
#include "shell/seitenliste.hpp"

namespace orvendo::shell {

namespace fs = std::filesystem;

namespace {

// Page files larger than this are no page files (a page has at most a few hundred records).
constexpr qint64 seitendatei_hoechstens = 1 << 20;

// Adds saving, copying, opening, subpage control, full screen and the remembered state to the main
// window. zusatz_bauen creates the actions and buttons once and connects them to a few shared
// methods. A file from the dialog or a drop goes through oeffnen, which replaces the folder list
// and scans again; a capture first goes to aufnahme_einlesen, which writes page files and passes
// their folder back to oeffnen. Subpage commands change p->anzeige, and unterseite_zeigen then
// brings the controls in line with it. zustand_jetzt collects what zustand_anwenden later puts
// back, and the latter needs the list to be filled already.
QImage als_qimage(const render::seitenbild& b) {
    QImage bild(b.breite, b.hoehe, QImage::Format_RGB32);
    for (int y = 0; y < b.hoehe; ++y) {
        // QImage decides the length of its own rows, so each is fetched with scanLine. The source
        // has no padding: with a width of 480, pixel (3, 2) is at 2 * 480 + 3 = 963.
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < b.breite; ++x) {
            const farbe f = b.pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.breite) + static_cast<std::size_t>(x)];
            zeile[x] = qRgb(rot_von(f), gruen_von(f), blau_von(f));
        }
    }
    return bild;
}

// Goes by the ending alone, in any case: "X.T42" is a capture, a name without a dot is not. The
// content is not looked at.
bool ist_aufnahme(const QString& datei) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    return endung == QLatin1String("t42") || endung == QLatin1String("ts") || endung == QLatin1String("tti") ||
           endung == QLatin1String("ttix");
}

std::string ordner_eintrag(const QString& ordner) {
    // The folder list's form: the path with its trailing separator, then ";".
    std::string e = orvendo::text_aus_pfad(fs::path(ordner.toStdU16String()));
    // The cast is needed because the separator is a wchar_t on Windows. "/a/b" becomes "/a/b/;",
    // while "/a/b/" only gains the ";".
    if (e.empty() || (e.back() != '/' && e.back() != '\\')) e += static_cast<char>(fs::path::preferred_separator);
    return e + ";";
}


}  // namespace

// "Sprache" in the settings menu: German or English, each named in its own language;
// the choice is stored and taken at the next start.
void haupt_fenster::sprache_menue_bauen(QMenu* einstellungen) {
    QMenu* menue = einstellungen->addMenu(haupt_fenster::tr("&Sprache"));
    menue->setObjectName(QStringLiteral("menue_sprache"));
    auto* gruppe = new QActionGroup(menue);
    const settings::sprache jetzt = settings::gewaehlte_sprache();
    for (const auto& [s, name, objekt] : {std::tuple{settings::sprache::deutsch, "Deutsch", "sprache_de"},
                                          std::tuple{settings::sprache::englisch, "English", "sprache_en"}}) {
        QAction* a = menue->addAction(QString::fromUtf8(name));
        a->setObjectName(QString::fromLatin1(objekt));
        a->setCheckable(true);
        a->setChecked(s == jetzt);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, s = s] {
            if (s == settings::gewaehlte_sprache()) return;
            if (settings::sprache_speichern(s))
                meldung(haupt_fenster::tr("Die Sprache gilt ab dem nächsten Start.").toStdString(),
                        ORVENDO_TEXT("Sprache"), symbol::information, knoepfe::ok);
        });
    }
}

void haupt_fenster::zusatz_bauen() {
    setAcceptDrops(true);
    // Mnemonics for the menus of the original design; their texts stay as they are.
    for (QAction* a : menuBar()->actions()) {
        QString t = a->text();
        if (t == settings::uebersetzt("Einstellungen")) {
            a->setText(haupt_fenster::tr("&Einstellungen"));
            if (a->menu()) sprache_menue_bauen(a->menu());
        } else if (t == settings::uebersetzt("Ansicht")) {
            a->setText(haupt_fenster::tr("&Ansicht"));
        } else if (t.startsWith(QLatin1String("Orvendo"))) {
            a->setText(QLatin1Char('&') + t);
        }
    }
    if (QAction* ende = findChild<QAction*>(QStringLiteral("menue_%1").arg(befehl_beenden))) {
        ende->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        ende->setShortcutContext(Qt::ApplicationShortcut);
    }

    QMenu* tafel = new QMenu(haupt_fenster::tr("&Tafel"), this);
    tafel->setObjectName(QStringLiteral("menue_tafel"));
    // Before "?", so that the menus of the original design keep their places.
    QAction* hilfe = menuBar()->actions().isEmpty() ? nullptr : menuBar()->actions().last();
    menuBar()->insertMenu(hilfe, tafel);
    auto neu = [this](QMenu* m, const QString& text, const QString& name, const QKeySequence& taste, auto wenn) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, wenn);
        return a;
    };
    neu(tafel, haupt_fenster::tr("&Öffnen ..."), QStringLiteral("aktion_oeffnen"), QKeySequence::Open,
        [this] { datei_oeffnen_dialog(); });
    neu(tafel, haupt_fenster::tr("&Speichern unter ..."), QStringLiteral("aktion_speichern"), QKeySequence::Save,
        [this] { seite_speichern_unter(); });
    QAction* kopieren = neu(tafel, haupt_fenster::tr("Tafel &kopieren"), QStringLiteral("aktion_kopieren"),
                            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), [this] { seite_kopieren(); });
    // On the page itself (its context menu, or Ctrl+C after a click on it) the same.
    auto* auf_seite = new QAction(haupt_fenster::tr("Tafel &kopieren"), seite);
    auf_seite->setShortcut(QKeySequence::Copy);
    auf_seite->setShortcutContext(Qt::WidgetShortcut);
    connect(auf_seite, &QAction::triggered, this, [this] { seite_kopieren(); });
    seite->addAction(auf_seite);
    auto* speichern_auf_seite = new QAction(haupt_fenster::tr("Tafel &speichern unter ..."), seite);
    connect(speichern_auf_seite, &QAction::triggered, this, [this] { seite_speichern_unter(); });
    seite->addAction(speichern_auf_seite);
    seite->setContextMenuPolicy(Qt::ActionsContextMenu);
    seite->setFocusPolicy(Qt::ClickFocus);
    static_cast<void>(kopieren);
    tafel->addSeparator();
    neu(tafel, haupt_fenster::tr("&Nächste Unterseite\tRechts"), QStringLiteral("aktion_unterseite_vor"), QKeySequence(),
        [this] { ablauf::unterseite_schritt(*p, 1); unterseite_zeigen(); });
    neu(tafel, haupt_fenster::tr("&Vorige Unterseite\tLinks"), QStringLiteral("aktion_unterseite_zurueck"), QKeySequence(),
        [this] { ablauf::unterseite_schritt(*p, -1); unterseite_zeigen(); });
    neu(tafel, haupt_fenster::tr("Unterseite &anhalten\tH"), QStringLiteral("aktion_halten"), QKeySequence(),
        [this] { ablauf::unterseite_halten_umschalten(*p); unterseite_zeigen(); });

    // The view menu of the original design gets the window's own options at its end.
    QMenu* ansicht = nullptr;
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->text().contains(QLatin1String("Ansicht"))) ansicht = a->menu();
    if (ansicht) {
        ansicht->addSeparator();
        vollbild_aktion = neu(ansicht, haupt_fenster::tr("&Vollbild"), QStringLiteral("aktion_vollbild"),
                              QKeySequence(Qt::Key_F11), [this] { vollbild_umschalten(); });
        vollbild_aktion->setCheckable(true);
        vollbild_aktion->setStatusTip(haupt_fenster::tr("Nur die Tafel, über den ganzen Schirm; F11 oder Esc zurück"));
        vollbild_aktion->setShortcutContext(Qt::ApplicationShortcut);
        fuellen_aktion = neu(ansicht, haupt_fenster::tr("Fenster f&üllen"), QStringLiteral("aktion_fuellen"), QKeySequence(),
                             [this] { darstellung_folgen(); });
        fuellen_aktion->setCheckable(true);
        fernseh_aktion = neu(ansicht, haupt_fenster::tr("&Fernsehformat 4:3"), QStringLiteral("aktion_fernsehformat"),
                             QKeySequence(), [this] { darstellung_folgen(); });
        fernseh_aktion->setCheckable(true);
        behalten_aktion = neu(ansicht, haupt_fenster::tr("Tafel beim Aktualisieren &behalten"),
                              QStringLiteral("aktion_behalten"), QKeySequence(),
                              [this] { p->anzeige.seite_behalten = behalten_aktion->isChecked(); });
        behalten_aktion->setCheckable(true);
        // Every page with subpages steps through them by itself at the user's period,
        // in place of its own interval; any key starts the period again.
        QMenu* rotation = ansicht->addMenu(haupt_fenster::tr("&Unterseiten selbst wechseln"));
        rotation->setObjectName(QStringLiteral("menue_rotation"));
        auto* gruppe = new QActionGroup(rotation);
        for (const int sekunden : {0, 5, 10, 20, 30}) {
            QAction* a = rotation->addAction(sekunden == 0 ? haupt_fenster::tr("aus (Takt der Seite)")
                                                           : haupt_fenster::tr("alle %1 Sekunden").arg(sekunden));
            a->setObjectName(QStringLiteral("aktion_rotation_%1").arg(sekunden));
            a->setCheckable(true);
            a->setChecked(sekunden == 0);
            gruppe->addAction(a);
            connect(a, &QAction::triggered, this, [this, sekunden] { rotation_setzen(sekunden); });
        }
        rotation_aktionen = gruppe;
        // The mark follows the option, set by the core; a click only asks for the change.
        QAction* transparenz = neu(ansicht, haupt_fenster::tr("&Transparenz schwarz zeigen"),
                                   QStringLiteral("aktion_transparenz_schwarz"), QKeySequence(), [this] {
                                       if (auto it = punkte.find(menue_punkt::transparenz_schwarz); it != punkte.end())
                                           it->second->setChecked(!it->second->isChecked());
                                       ablauf::transparenz_schwarz_umschalten(*p);
                                   });
        transparenz->setCheckable(true);
        punkte[menue_punkt::transparenz_schwarz] = transparenz;
    }

    // The list: copying, subpage keys. Ctrl+C copies what the user chose last: the
    // page after a click on it, the list's entry after a click or a move in the list.
    connect(Liste, &seitenliste::kopieren, this, &haupt_fenster::liste_kopieren);
    connect(Liste, &seitenliste::kopieren_taste, this, [this](bool pfad) {
        if (!pfad && seite_zuletzt_gewaehlt) seite_kopieren();
        else liste_kopieren(pfad);
    });
    connect(Liste, &seitenliste::eintrag_gewaehlt, this, [this] { seite_zuletzt_gewaehlt = false; });
    seite->installEventFilter(this);
    seite->lbl1->installEventFilter(this);
    connect(Liste, &seitenliste::unterseite_schritt, this, [this](int richtung) {
        ablauf::unterseite_schritt(*p, richtung);
        unterseite_zeigen();
    });
    connect(Liste, &seitenliste::unterseite_halten, this, [this] {
        ablauf::unterseite_halten_umschalten(*p);
        unterseite_zeigen();
    });

    // Subpage controls below the keypad: step, the "n/m" indicator, hold.
    if (auto* gitter = qobject_cast<QGridLayout*>(frSettings->layout())) {
        const int zeile = gitter->rowCount();
        QPushButton* zurueck = taste("kunterseite_zurueck", QStringLiteral("◂"));
        zurueck->setToolTip(haupt_fenster::tr("vorige Unterseite (Pfeil links)"));
        connect(zurueck, &QPushButton::clicked, this, [this] {
            ablauf::unterseite_schritt(*p, -1);
            unterseite_zeigen();
            liste_fokus();
        });
        gitter->addWidget(zurueck, zeile, 0);
        unterseiten_label = new QLabel(frSettings);
        unterseiten_label->setObjectName(QStringLiteral("unterseiten_anzeige"));
        unterseiten_label->setAlignment(Qt::AlignCenter);
        unterseiten_label->setToolTip(haupt_fenster::tr("Unterseite auf dem Schirm / höchste Unterseite"));
        gitter->addWidget(unterseiten_label, zeile, 1, 1, 2);
        QPushButton* vor = taste("kunterseite_vor", QStringLiteral("▸"));
        vor->setToolTip(haupt_fenster::tr("nächste Unterseite (Pfeil rechts)"));
        connect(vor, &QPushButton::clicked, this, [this] {
            ablauf::unterseite_schritt(*p, 1);
            unterseite_zeigen();
            liste_fokus();
        });
        gitter->addWidget(vor, zeile, 3);
        halten_knopf = taste("khalten", haupt_fenster::tr("Halt"));
        halten_knopf->setCheckable(true);
        halten_knopf->setToolTip(haupt_fenster::tr("Unterseite anhalten (H)"));
        connect(halten_knopf, &QPushButton::clicked, this, [this] {
            ablauf::unterseite_halten_umschalten(*p);
            unterseite_zeigen();
            liste_fokus();
        });
        gitter->addWidget(halten_knopf, zeile, 4, 1, 2);
    }
    unterseite_zeigen();
}

bool haupt_fenster::eventFilter(QObject* o, QEvent* e) {
    if ((o == seite || o == seite->lbl1) && e->type() == QEvent::MouseButtonPress) seite_zuletzt_gewaehlt = true;
    return QMainWindow::eventFilter(o, e);
}

void haupt_fenster::unterseite_zeigen() {
    // Hold belongs to the page it was set on, as on a television.
    if (p->seite.kopf.tafel_nummer != gehaltene_tafel) {
        gehaltene_tafel = p->seite.kopf.tafel_nummer;
        p->anzeige.unterseite_halten = false;
    }
    if (unterseiten_label) unterseiten_label->setText(QString::fromStdString(ablauf::unterseiten_anzeige(*p)));
    if (halten_knopf) halten_knopf->setChecked(p->anzeige.unterseite_halten);
    if (QAction* a = findChild<QAction*>(QStringLiteral("aktion_halten")))
        a->setText(p->anzeige.unterseite_halten ? haupt_fenster::tr("Unterseite &weiterlaufen lassen\tH")
                                                : haupt_fenster::tr("Unterseite &anhalten\tH"));
}

void haupt_fenster::nur_seite(bool an) {
    // Full screen shows the page alone. The list stays, at no width, so that it keeps
    // the keyboard and digits still reach the key handler.
    if (an == seite_allein) return;
    seite_allein = an;
    menuBar()->setVisible(!an);
    statusBar()->setVisible(!an);
    frSettings->setVisible(!an);
    if (an) {
        liste_breite = Liste->width();
        Liste->setFixedWidth(0);
    } else if (liste_breite > 0) {
        Liste->setFixedWidth(liste_breite);
    }
}

void haupt_fenster::vollbild_umschalten() {
    const bool an = !isFullScreen();
    nur_seite(an);
    if (an) showFullScreen();
    else showNormal();
    if (vollbild_aktion) vollbild_aktion->setChecked(an);
    liste_fokus();
}

void haupt_fenster::darstellung_folgen() {
    // A missing action counts as switched off.
    seite->darstellung_setzen(fuellen_aktion && fuellen_aktion->isChecked(), fernseh_aktion && fernseh_aktion->isChecked());
}

// ---- saving and copying

bool haupt_fenster::seite_exportieren(const QString& datei, int zoom, bool getrennte_sextanten) {
    render::ausgabe_wunsch w;
    w.getrennte_sextanten = getrennte_sextanten;
    w.ziel = als_pfad(datei);
    w.art = render::ausgabe_art_von(w.ziel);
    // The page as large as on screen: the whole device pixels of one page pixel.
    w.zoom = zoom > 0 ? zoom : std::max(1, seite->bild_geraet().height() / seite_hoehe);
    w.titel = "Tafel " + p->seite.kopf.tafel_nummer;
    auto qt_bild = [](const char* format) {
        return [format](const fs::path& d, const render::seitenbild& b) {
            return als_qimage(b).save(QString::fromStdU16String(d.u16string()), format);
        };
    };
    w.png = qt_bild("PNG");
    w.bmp = qt_bild("BMP");
    w.ppm = qt_bild("PPM");
    const std::error_code f = render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, seite->lbl1->zustand(), w);
    if (!f) return true;
    meldung(haupt_fenster::tr("Die Tafel konnte nicht gespeichert werden.").toStdString() + "\n\n" + render::schreibfehler_text(f), ORVENDO_TEXT("Fehler..."),
            symbol::stopp, knoepfe::ok);
    return false;
}

void haupt_fenster::seite_speichern_unter() {
    const QString bildschirm = haupt_fenster::tr("PNG-Bild in Bildschirmgröße (*.png)");
    const QString einfach = haupt_fenster::tr("PNG-Bild 1:1 (*.png)");
    const QString text = haupt_fenster::tr("Text UTF-8 (*.txt)");
    // Separated mosaics as contiguous sextants, for fonts without the Unicode 16 ones.
    const QString text_zusammen = haupt_fenster::tr("Text UTF-8, getrennte Mosaike zusammenhängend (*.txt)");
    const QString html = haupt_fenster::tr("HTML-Seite (*.html)");
    // A place of the user's, never the page folders.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    const QString name = QStringLiteral("Tafel_%1.png").arg(QString::fromStdString(p->seite.kopf.tafel_nummer));
    QString gewaehlt = bildschirm;
    // What is saved is the subpage on screen when the user asked, not the one the
    // rotation has reached by the time the dialog closes.
    const bool gehalten = p->anzeige.unterseite_halten;
    p->anzeige.unterseite_halten = true;
    QString datei = QFileDialog::getSaveFileName(this, haupt_fenster::tr("Tafel speichern unter"), QDir(ordner).filePath(name),
                                                 QStringList{bildschirm, einfach, text, text_zusammen, html}.join(QStringLiteral(";;")),
                                                 &gewaehlt);
    p->anzeige.unterseite_halten = gehalten;
    unterseite_zeigen();
    liste_fokus();
    if (datei.isEmpty()) return;
    const QString endung = gewaehlt == text || gewaehlt == text_zusammen ? QStringLiteral(".txt")
                           : gewaehlt == html                            ? QStringLiteral(".html")
                                                                         : QStringLiteral(".png");
    if (render::ausgabe_art_von(als_pfad(datei)) == render::ausgabe_art::unbekannt) datei += endung;
    seite_exportieren(datei, gewaehlt == einfach ? 1 : 0, gewaehlt != text_zusammen);
}

void haupt_fenster::seite_kopieren() {
    auto* daten = new QMimeData;
    const render::seitentext t = render::seitentext_lesen(p->zeichen_ebene);
    daten->setText(QString::fromStdString(render::als_text(t, {.verdecktes_zeigen = !p->anzeige.verdecken})));
    const render::seitenbild b = render::seitenbild_lesen(p->bild, p->anzeige.g0_familie, seite->lbl1->zustand(), 1);
    daten->setImageData(als_qimage(b));
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setMimeData(daten);
    // A clipboard that refused the data holds something else.
    if (!ablage->mimeData() || !ablage->mimeData()->hasText())
        meldung(haupt_fenster::tr("Die Zwischenablage hat die Tafel nicht angenommen.").toStdString(), ORVENDO_TEXT("Fehler..."), symbol::stopp, knoepfe::ok);
}

void haupt_fenster::liste_kopieren(bool pfad) {
    QTreeWidgetItem* item = Liste->currentItem();
    if (!item) return;
    // Column 2 is copied when the path is asked for, else column 1. Without a current row the
    // clipboard keeps its content, as happens after datei_zeigen has shown a file outside the
    // list.
    QGuiApplication::clipboard()->setText(item->text(pfad ? 2 : 1));
}

// ---- opening

void haupt_fenster::datei_oeffnen_dialog() {
    const QString datei = QFileDialog::getOpenFileName(
        this, haupt_fenster::tr("Tafel oder Aufnahme öffnen"), QDir::homePath(),
        haupt_fenster::tr("Tafeln und Aufnahmen (*.htt *.t42 *.ts *.tti *.ttix);;Tafeln (*.htt);;Alle Dateien (*)"));
    liste_fokus();
    if (!datei.isEmpty()) oeffnen(datei);
}

bool haupt_fenster::oeffnen(const QString& pfad_text) {
    const QFileInfo info(pfad_text);
    auto ablehnen = [this](const std::string& grund) {
        meldung(grund, ORVENDO_TEXT("Achtung!"), symbol::warnung, knoepfe::ok);
        return false;
    };
    if (pfad_text.isEmpty() || !info.exists())
        return ablehnen(pfad_fehlt_meldung(pfad_text).toStdString());
    if (info.isFile() && ist_aufnahme(pfad_text)) return aufnahme_einlesen(info.absoluteFilePath());
    if (!info.isReadable()) return ablehnen(haupt_fenster::tr("Das kann nicht gelesen werden:").toStdString() + "\n" + pfad_text.toStdString());
    QString ordner, datei;
    if (info.isDir()) {
        ordner = info.absoluteFilePath();
    } else {
        if (!archive::ist_seitendatei_name(info.fileName().toStdString()) || info.size() > seitendatei_hoechstens)
            return ablehnen(haupt_fenster::tr("Das ist keine Tafeldatei (*.htt):").toStdString() + "\n" + pfad_text.toStdString());
        ordner = info.absolutePath();
        datei = info.absoluteFilePath();
    }
    // Browsed for this run: the stored list comes back at quit.
    if (!gespeicherte_pfadliste) gespeicherte_pfadliste = p->archiv.pfadliste;
    p->archiv.pfadliste = ordner_eintrag(QDir::toNativeSeparators(ordner));
    ablauf::auffrischen(*p);
    if (!datei.isEmpty()) {
        const std::string gesucht = orvendo::text_aus_pfad(fs::weakly_canonical(als_pfad(datei)));
        for (int n = 0; n < p->archiv.eintrag_anzahl; ++n) {
            std::error_code f;
            const fs::path e = fs::weakly_canonical(orvendo::pfad_aus_text(p->archiv.eintrag_datei[static_cast<std::size_t>(n)]), f);
            if (!f && orvendo::text_aus_pfad(e) == gesucht) {
                if (n < static_cast<int>(zeile_von_eintrag.size())) Liste->setCurrentItem(zeile_von_eintrag[static_cast<std::size_t>(n)]);
                ablauf::eingabe_abbrechen(*p);
                ablauf::liste_klick(*p, std::to_string(n));
                break;
            }
        }
    }
    zeigen();
    return true;
}

bool haupt_fenster::aufnahme_einlesen(const QString& datei) {
    QString basis = QString::fromStdU16String(aufnahmen_ordner.u16string());
    if (basis.isEmpty()) {
        const QString daten = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!daten.isEmpty()) basis = QDir(daten).filePath(QStringLiteral("Aufnahmen"));
    }
    if (basis.isEmpty()) {
        meldung(haupt_fenster::tr("Es gibt keinen Ordner für eingelesene Aufnahmen.").toStdString(), ORVENDO_TEXT("Fehler..."), symbol::stopp, knoepfe::ok);
        return false;
    }
    // Each capture its own folder, by name and content: another capture of the same
    // name never mixes with it, and the same capture once more is not read again.
    const std::optional<QString> ordner = aufnahme_ordner(basis, datei);
    if (!ordner) {
        meldung(haupt_fenster::tr("Die Aufnahme kann nicht gelesen werden:").toStdString() + "\n" + datei.toStdString(), ORVENDO_TEXT("Fehler..."), symbol::stopp,
                knoepfe::ok);
        return false;
    }
    const QString ziel = *ordner;
    if (schon_eingelesen(ziel)) {
        const bool offen = oeffnen(ziel);
        if (offen) statusBar()->showMessage(haupt_fenster::tr("Diese Aufnahme ist schon eingelesen: %1").arg(ziel), 15000);
        return offen;
    }
    if (!QDir().mkpath(ziel)) {
        meldung(haupt_fenster::tr("Der Ordner für die Aufnahme kann nicht angelegt werden:").toStdString() + "\n" + ziel.toStdString(), ORVENDO_TEXT("Fehler..."),
                symbol::stopp, knoepfe::ok);
        return false;
    }
    QProgressDialog fortschritt(haupt_fenster::tr("Aufnahme wird eingelesen ..."), QString(), 0, 100, this);
    fortschritt.setWindowTitle(QStringLiteral("Orvendo"));
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(0);
    fortschritt.setValue(0);
    // Read and written on a worker: a capture of hours takes seconds, and the
    // window's event loop goes on meanwhile (the dialog keeps it from the user).
    struct einlese_stand {
        bool gelesen = false, leer = true;
        einlesen::schreib_ergebnis s;
        std::string meldungen;
    };
    std::atomic<int> anteil{0};
    const std::filesystem::path quelle = als_pfad(datei), ziel_pfad = als_pfad(ziel);
    auto arbeit = std::async(std::launch::async, [&anteil, quelle, ziel_pfad] {
        einlese_stand e;
        einlesen::importeur imp(
            {}, [&e](const std::string& m) { e.meldungen += m + "\n"; },
            [&anteil](const std::string&, double a) { anteil.store(static_cast<int>(a * 90)); });
        e.gelesen = imp.datei_lesen(quelle);
        anteil.store(92);
        const auto seiten = imp.sammlung().ergebnis();
        e.leer = seiten.empty();
        // The folder is this capture's alone: nothing in it is another's to replace.
        e.s = einlesen::seiten_schreiben(seiten, ziel_pfad, "_ovd", false);
        return e;
    });
    while (arbeit.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        const int stand = anteil.load();
        if (stand >= 92) fortschritt.setLabelText(haupt_fenster::tr("Tafeln werden geschrieben ..."));
        if (stand != fortschritt.value()) fortschritt.setValue(stand);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const einlese_stand e = arbeit.get();
    const bool gelesen = e.gelesen;
    const einlesen::schreib_ergebnis& s = e.s;
    const std::string& meldungen = e.meldungen;
    fortschritt.setValue(100);
    if (!gelesen || s.kode == einlesen::ende_kode::ausgabe || s.kode == einlesen::ende_kode::vorhanden ||
        e.leer) {
        QDir().rmdir(ziel);  // only when it stayed empty
        meldung(haupt_fenster::tr("Die Aufnahme konnte nicht eingelesen werden.").toStdString() + "\n\n" + (meldungen.empty() ? s.fehler : meldungen),
                ORVENDO_TEXT("Fehler..."), symbol::stopp, knoepfe::ok);
        return false;
    }
    return oeffnen(ziel);
}

void haupt_fenster::dragEnterEvent(QDragEnterEvent* e) {
    // One local file is enough to accept the drag. Its kind is not checked here; oeffnen refuses
    // what it cannot use and says why.
    if (e->mimeData()->hasUrls())
        for (const QUrl& u : e->mimeData()->urls())
            if (u.isLocalFile()) {
                e->acceptProposedAction();
                return;
            }
    e->ignore();
}

void haupt_fenster::dropEvent(QDropEvent* e) {
    // One page, folder or capture at a time: the first local one dropped.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) {
            e->acceptProposedAction();
            // The path is copied into the queued call, because the event no longer exists when
            // that call runs.
            const QString pfad = u.toLocalFile();
            // After the drop has ended, so that a message box does not hold the source's drag.
            QMetaObject::invokeMethod(this, [this, pfad] { oeffnen(pfad); }, Qt::QueuedConnection);
            return;
        }
}

// ---- remembered state

void haupt_fenster::im_sichtbaren_halten() {
    QList<QRect> flaechen;
    for (const QScreen* s : QGuiApplication::screens()) flaechen << s->availableGeometry();
    const QMargins rand = rahmen_raender();
    const QRect rahmen(geometry().topLeft() - QPoint(rand.left(), rand.top()), size().grownBy(rand));
    const QRect eigener = screen() ? screen()->availableGeometry() : QRect();
    const QRect ziel = im_sichtbaren(rahmen, flaechen, eigener, minimumSizeHint().grownBy(rand));
    if (ziel == rahmen) return;
    resize(ziel.size().shrunkBy(rand));
    an_ort(ziel.topLeft());
}

settings::ansicht_zustand haupt_fenster::zustand_jetzt() const {
    settings::ansicht_zustand z;
    const std::string& t = p->seite.kopf.tafel_nummer;
    if (p->anzeige.angezeigter_eintrag != kein_eintrag && !t.empty()) z.seite = QString::fromStdString(t).toInt(nullptr, 16);
    // The subpage on screen: the rotation counter is 0 after any key, Ctrl of Ctrl+Q too.
    z.unterseite = p->anzeige.gezeigte_unterseite;
    z.level = p->anzeige.ttx_level;
    z.verdecken = p->anzeige.verdecken;
    z.steuerzeichen = p->anzeige.steuerzeichen;
    z.transparenz_schwarz = p->anzeige.transparenz_schwarz;
    z.fuellen = fuellen_aktion && fuellen_aktion->isChecked();
    z.fernsehformat = fernseh_aktion && fernseh_aktion->isChecked();
    z.seite_behalten = p->anzeige.seite_behalten;
    z.rotation = rotation_sekunden;
    z.fenster = saveGeometry();
    for (int s = 0; s < Liste->columnCount(); ++s) z.spalten << Liste->columnWidth(s);
    return z;
}

void haupt_fenster::rotation_setzen(int sekunden) {
    // in watch ticks
    rotation_sekunden = std::max(0, sekunden);
    p->anzeige.eigene_rotation = rotation_sekunden * 1000 / std::max(1, tmr2->interval());
    if (!rotation_aktionen) return;
    for (QAction* a : rotation_aktionen->actions())
        if (a->objectName() == QStringLiteral("aktion_rotation_%1").arg(sekunden)) a->setChecked(true);
}

void haupt_fenster::zustand_anwenden(const settings::ansicht_zustand& z) {
    if (fuellen_aktion) fuellen_aktion->setChecked(z.fuellen);
    if (fernseh_aktion) fernseh_aktion->setChecked(z.fernsehformat);
    if (behalten_aktion) behalten_aktion->setChecked(z.seite_behalten);
    p->anzeige.seite_behalten = z.seite_behalten;
    rotation_setzen(z.rotation);
    darstellung_folgen();
    if (z.spalten.size() == Liste->columnCount())
        for (int s = 0; s < Liste->columnCount(); ++s) Liste->setColumnWidth(s, std::max(z.spalten[s], 8));
    // The window's place only when it still lies on a screen; else the placement
    // next to the taskbar that the window got at start stays.
    if (!z.fenster.isEmpty()) {
        const QRect vorher = geometry();
        // The page area holds its start-up size until the first layout has passed;
        // the size the user left is smaller maybe, and must not be held up by it.
        mindestgroesse_senken();
        if (!restoreGeometry(z.fenster)) setGeometry(vorher);
        else if (!windowState().testFlag(Qt::WindowFullScreen) && !isMaximized()) im_sichtbaren_halten();
        platz_offen = false;  // the user's place, not the corner by the taskbar
        // The saved place may be full screen.
        if (vollbild_aktion) vollbild_aktion->setChecked(windowState().testFlag(Qt::WindowFullScreen));
        nur_seite(windowState().testFlag(Qt::WindowFullScreen));
    }
    // The view options, then the page; each step goes through the handlers of the
    // controls so that marks and tooltips follow.
    if (z.level != p->anzeige.ttx_level) ablauf::level_menue(*p, level_punkte[std::clamp(z.level, 0, 3)].befehl);
    if (z.steuerzeichen != p->anzeige.steuerzeichen) ablauf::steuerzeichen_umschalten(*p);
    if (z.verdecken != p->anzeige.verdecken) ablauf::verdecken_umschalten(*p);
    if (z.transparenz_schwarz != p->anzeige.transparenz_schwarz) ablauf::transparenz_schwarz_umschalten(*p);
    if (z.seite >= 0x100 && z.seite <= 0x8FF) {
        const int n = p->archiv.tafel_eintrag[static_cast<std::size_t>(z.seite)];
        if (n != kein_eintrag) {  // a page that is gone leaves page 100 on screen
            if (n < static_cast<int>(zeile_von_eintrag.size())) Liste->setCurrentItem(zeile_von_eintrag[static_cast<std::size_t>(n)]);
            p->anzeige.aktueller_eintrag = n;
            p->anzeige.unterseite_zaehler = z.unterseite;
            ablauf::liste_mausklick(*p, modus::neu_zeichnen);
            p->anzeige.gewaehlter_eintrag = n;
        }
    }
    unterseite_zeigen();
}

}  // namespace orvendo::shell
