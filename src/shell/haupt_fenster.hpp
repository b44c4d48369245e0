#pragma once
// The main window "haupt": page area, page list, keypad and menus. It is the core's
// user interface: the core tells it what to show through the interface oberflaeche,
// and every event of a control goes to the core's handler of that event.
#include "common/uebersetzbar.hpp"
#include <QIcon>
#include <QMainWindow>
#include <QRect>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <optional>
#include <string>
#include <unordered_map>

#include "common/oberflaeche.hpp"
#include "ablauf/programm.hpp"
#include "settings/ansicht_zustand.hpp"
#include "shell/programm_ordner.hpp"

class QAction;
class QActionGroup;
class QLabel;
class QProgressBar;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QTreeWidgetItem;

namespace orvendo::shell {

class seitenflaeche;
class seitenliste;
class katalog_dienst;
class suche_fenster;
class verlauf_fenster;
class vergleich_fenster;
class archiv_baum;
class streifen_fenster;

inline constexpr const char* beenden_frage = ORVENDO_TEXT("Wollen Sie Orvendo wirklich beenden?");
inline constexpr const char* lesefehler_meldung =
    ORVENDO_TEXT("Registry-Einträge konnten nicht vollständig geladen werden.\n\nEs werden Standardwerte gesetzt.");
// Widths of the page list: icon and page column with the scroll bar, and room for file names.
inline constexpr int liste_schmal = 104, liste_breit = 420;
inline constexpr const char* copyright_vermerk = ORVENDO_TEXT("© 2026 die Entwickler von Orvendo");

struct start_ordner {
    std::filesystem::path programm;   // the index file goes here
    std::filesystem::path schriften;  // the Kestrin fonts
    std::filesystem::path katalog;    // the catalogue file; empty: in the per-user data folder
    std::filesystem::path demo;       // an installed demo archive, for a user without folders of their own
    std::filesystem::path aufnahmen;  // pages of captures read in; empty: "Aufnahmen" in the per-user data folder
};

class haupt_fenster : public QMainWindow, public oberflaeche {
    Q_OBJECT
public:
    explicit haupt_fenster(const start_ordner& ordner, QWidget* eltern = nullptr);
    ~haupt_fenster() override;

    // Shows the window, reads the folder list and runs the first refresh.
    void starten();
    programm& prog() { return *p; }

    // The page list was rebuilt (a refresh ran): the status line and the catalogue follow.
    void nach_suchlauf();
    // Shows the page file pfad, whether the list holds it or not; rows and columns
    // of cells to mark (search hits) may come with it.
    void datei_zeigen(const std::string& pfad, std::vector<QRect> marken = {});
    seitenflaeche* seitenbild() { return seite; }
    QString status_quelle_text() const;
    QString status_liste_text() const;
#ifdef ORVENDO_KATALOG
    // The catalogue: search window, history window, the versions of the page on screen.
    void suche_oeffnen();
    void verlauf_oeffnen();
    void fassung_wechseln(int schritt);  // -1 older, +1 newer version of the page on screen
    void treffer_schritt(int schritt);   // F3 / Shift+F3: the next / previous search result
    void katalog_fenster_merken();       // the sizes of search and history windows, at quit
    suche_fenster* suche() { return suche_; }
    verlauf_fenster* verlauf() { return verlauf_; }
    // The version of file pfad (the page on screen when empty) beside the one before it.
    void vergleich_oeffnen(const std::string& pfad = {});
    vergleich_fenster* vergleich() { return vergleich_; }
    // The tree of services and days beside the page list (shown or hidden).
    void baum_zeigen(bool an);
    archiv_baum* baum() { return baum_; }
    // Every subpage of the page on screen as a strip.
    void streifen_oeffnen();
    streifen_fenster* streifen() { return streifen_; }
    katalog_dienst* katalog() { return katalog_; }
    void katalog_nachfuehren();
#endif

    // Called by the update check's menu item; set by whoever provides the check.
    std::function<void(programm&)> update_pruefung;

    // The user interface for the core.
    int liste_auswahl_anzahl() override;
    void liste_leeren() override;
    void liste_hinzufuegen(const std::string& text, listen_bild bild, const std::string& tafel,
                           const std::string& datei) override;
    void liste_fertig() override;
    void liste_aktiv(bool aktiv) override;
    void liste_fokus() override;
    void info_zeile(const std::string& text) override;
    void lbl1_zeigen(const etikett& e) override;
    void knopf_aktiv(steuerelement knopf, bool aktiv) override;
    void knopf_tooltip(steuerelement knopf, const std::string& text) override;
    void menue_haken(menue_punkt punkt, bool haken) override;
    void menue_grau(menue_punkt punkt, bool grau) override;
    void zeitgeber_aktiv(zeitgeber z, bool aktiv) override;
    void bild_zeigen() override;
    bool fenster_sichtbar() override;
    void fenster_neu_zeichnen() override;
    antwort meldung(const std::string& text, const std::string& titel, symbol s, knoepfe k) override;
    void warten(const std::string& text, hintergrund_arbeit& arbeit) override;

    // A page file (shown, its folder browsed for this run), a folder (browsed for this
    // run) or a capture file (imported into a folder of the user's, then browsed).
    // The stored folder list stays as it is. False, after a message, when it cannot.
    bool oeffnen(const QString& pfad);
    // The page on screen to a file; the kind by extension; zoom 0 takes the screen's.
    // False, after a message, when it could not be written.
    // getrennte_sextanten: text export writes separated mosaics as the separated
    // sextants of Unicode 16, else as contiguous ones (for fonts without them).
    bool seite_exportieren(const QString& datei, int zoom, bool getrennte_sextanten = true);
    void seite_kopieren();            // the page as text and as picture
    // "Unterseiten selbst wechseln": seconds per subpage for every page, 0 each page's own interval.
    void rotation_setzen(int sekunden);
    void liste_kopieren(bool pfad);   // the chosen entry's label, or its file path
    // The remembered state: applied once the first refresh has run, stored at quit.
    void zustand_anwenden(const settings::ansicht_zustand& z);
    settings::ansicht_zustand zustand_jetzt() const;

public slots:
    void zeigen();         // from the tray, and when a second start knocks
    void verbergen();
    void umschalten();     // tray double-click and the first tray menu item
    void beenden();        // asks first
    void menue_befehl(int befehl);
    void platzieren();     // next to the taskbar
    // Page factor and list width so that the whole window fits the screen; then placed
    // next to the taskbar, or else only moved as far as needed to lie inside.
    void an_schirm_anpassen(bool neben_taskleiste);
    void schirm_gewechselt();  // dragged to another screen
    void nach_updates_suchen_Click();

signals:
    void beendet();  // the user confirmed quitting: the event loop may end

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private slots:
    void Liste_ItemClick(QTreeWidgetItem* item);
    void Liste_KeyDown(int code);
    void tmr1_Timer();
    void tmr2_Timer();
    void auffrischen_weiter();
    void pfade_oeffnen();

private:
    void menue_bauen();
    void zusatz_bauen();        // the menus, keys and controls beyond the original window
    void sprache_menue_bauen(QMenu* einstellungen);
    void seite_speichern_unter();
    void datei_oeffnen_dialog();
    void unterseite_zeigen();   // the "n/m" indicator and the hold button
    void vollbild_umschalten();
    void nur_seite(bool an);    // menu, keypad, list and status line away, or back
    void darstellung_folgen();  // page area after "fit window" or the television format
    bool aufnahme_einlesen(const QString& datei);
    void tray_einrichten();  // the icon in the notification area, with its menu
    QMargins rahmen_raender();
    void an_ort(QPoint rahmen_oben_links);  // the frame's top-left corner goes there
    void im_sichtbaren_halten();  // the whole window on a visible screen
    void mindestgroesse_senken();  // from the start-up size down to the page at factor 1
    void menue_kuerzel_behalten();  // the menu entries' shortcuts also without the menu bar
    void auswahl_folgen();  // selects the entry on screen in the list
    void tasten_bauen(QGroupBox* rahmen);
    QPushButton* taste(const char* name, const QString& text, int code = 0);

    void status_bauen();
    void status_folgen();  // the source of the page on screen
    std::string gezeigte_datei() const;
    void katalog_bauen();

    std::unique_ptr<programm> p;
    QLabel* status_quelle = nullptr;
    QLabel* status_liste = nullptr;
    QLabel* status_katalog = nullptr;
    QProgressBar* katalog_balken = nullptr;
    unsigned suchlaeufe_gesehen = 0;
    bool fremd_auswahl = false;    // the entry shown has no item in the list
    // The file shown from the catalogue and its page (the entry's own file when empty).
    std::string katalog_datei;
    int katalog_eintrag = kein_eintrag, katalog_seite = 0, katalog_unterseite = 0;
    std::string quelle_fuer;       // the file the source text was made for
    std::filesystem::path katalog_pfad;
#ifdef ORVENDO_KATALOG
    katalog_dienst* katalog_ = nullptr;
    QString links_hinweis;  // of the running upkeep, for its end
    suche_fenster* suche_ = nullptr;
    verlauf_fenster* verlauf_ = nullptr;
    vergleich_fenster* vergleich_ = nullptr;
    archiv_baum* baum_ = nullptr;
    streifen_fenster* streifen_ = nullptr;
    QAction* baum_aktion = nullptr;
#endif
    bool ohne_tray = false;
    QMargins rand_gesehen{2, 28, 2, 2};  // frame of the window manager, last seen
    bool platz_offen = false;            // placed, the frame may still change
    bool verborgen = false;
    bool beenden_bestaetigt = false;
    bool frage_offen = false;  // the quit question is on screen
    bool pfadliste_behalten = false;  // the stored list could not be read: keep it at quit
    std::filesystem::path demo_archiv;  // start_ordner::demo
    std::filesystem::path aufnahmen_ordner;  // start_ordner::aufnahmen

    seitenflaeche* seite;
    seitenliste* Liste;
    QGroupBox* frSettings;
    QTimer* tmr1;
    QTimer* tmr2;
    QTimer* auffrisch_zeitgeber;  // looks whether the folder reading on the worker is done
    QSystemTrayIcon* Tray = nullptr;
    QMenu* traymenue;
    QAction* tray_zeigen;
    QIcon iml1_lop, iml1_hex;  // images 1 and 2 of the page list
    std::map<steuerelement, QWidget*> steuer;
    std::map<menue_punkt, QAction*> punkte;
    std::vector<QTreeWidgetItem*> zeile_von_eintrag;  // list items by entry number
    std::unordered_map<std::string, int> eintrag_von_datei;  // entry numbers by file path

    QLabel* unterseiten_label = nullptr;
    QPushButton* halten_knopf = nullptr;
    QAction* vollbild_aktion = nullptr;
    QAction* fuellen_aktion = nullptr;
    QAction* fernseh_aktion = nullptr;
    QAction* behalten_aktion = nullptr;
    QActionGroup* rotation_aktionen = nullptr;  // "Unterseiten selbst wechseln"
    int rotation_sekunden = 0;
    // While a path given for this run is browsed: the stored folder list, written
    // back at quit instead of the one browsed.
    std::optional<std::string> gespeicherte_pfadliste;
    std::string gehaltene_tafel;   // page number the subpage hold was last seen on
    // The page was clicked after the list: Ctrl+C copies the page, although the
    // watch has given the keyboard back to the list since.
    bool seite_zuletzt_gewaehlt = false;
    bool seite_allein = false;  // full screen: the page alone
    int liste_breite = 0;       // the list's width before
};

}  // namespace orvendo::shell
