#pragma once
// The folder dialog "pfade": edits the folder list that the scan walks.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <string>

#include "ablauf/programm.hpp"
#include "common/uebersetzbar.hpp"

class QListWidget;
class QPushButton;

namespace orvendo::settings {

// The folder list "a\;b\;" as lines "a\", "b\" and back. An empty entry (a lone ";")
// is a line of its own: it stands for the working directory.
QStringList pfadliste_teilen(const std::string& pfadliste);
std::string pfadliste_bauen(const QStringList& zeilen);
// A folder chosen in the picker as a line: with its trailing separator, and a drive
// or file-system root keeps a single one.
QString pfad_als_zeile(const QString& gewaehlt);

// The folders below ordner that hold page files themselves, in name order, and how
// many page files they hold together. Directory links are not followed; the walk
// stops after hoechstens entries (a whole disk chosen by mistake).
struct unterordner_fund {
    QStringList ordner;
    qint64 dateien = 0;
};
unterordner_fund unterordner_mit_tafeln(const QString& ordner, qint64 hoechstens = 200000);

inline constexpr const char* ordner_anweisung = ORVENDO_TEXT("Eingabepfad für Teletexttafeln (*.htt) wählen:");
inline constexpr const char* doppelt_meldung =
    ORVENDO_TEXT("Der gewählte Pfad existiert bereits in der Liste!\rEr kann nicht ein zweites Mal hinzugefügt werden.");
inline constexpr const char* semikolon_meldung =
    ORVENDO_TEXT("Der gewählte Pfad enthält ein Semikolon (;)!\rOrdner mit diesem Zeichen im Namen können nicht "
                 "hinzugefügt werden.");

class pfade_dialog : public QDialog {
    Q_OBJECT
public:
    pfade_dialog(programm& p, QWidget* eltern);

signals:
    // After OK: the folder list was stored (or the store refused it) and, when it
    // differed, the archive rebuilt.
    void pfade_uebernommen(bool geaendert);

private slots:
    void lb_pfade_Click();
    void input_Click();
    void pf_clear_Click();
    void pfade_ok_Click();
    void pfade_cancel_Click();
    void verschieben(int richtung);  // the selected folder one place up (-1) or down (+1)

protected:
    void reject() override;  // Escape and the window's close button cancel

private:
    programm& p;
    std::string kopie;  // the folder list as it was when the dialog opened
    bool fertig = false;

    QListWidget* lb_pfade;
    QPushButton* input;
    QPushButton* pf_clear;
    QPushButton* pfade_ok;
    QPushButton* pfade_cancel;
    QPushButton* hoch = nullptr;
    QPushButton* runter = nullptr;
    // Adds folders as lines, each after the checks; false when one was refused.
    bool aufnehmen(const QStringList& ordner, bool doppelte_melden);

protected:
    void dragEnterEvent(class QDragEnterEvent* e) override;
    void dropEvent(class QDropEvent* e) override;
};

}  // namespace orvendo::settings
