#pragma once
// What the window remembers from one run to the next beyond the folder list: the
// page and subpage on screen, the view options and the window's place. Stored as
// texts under Software\Orvendo\Ansicht; a value that is missing or cannot be read
// leaves its start value, so a damaged store never keeps the program from starting.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace orvendo::settings {

struct ansicht_zustand {
    int seite = -1;           // page number 0x100-0x8FF on screen at quit, -1 none
    int unterseite = 0;       // its subpage counter
    int level = 3;            // ttx_level 0..3
    bool verdecken = false;   // concealed text hidden
    bool steuerzeichen = false;
    bool transparenz_schwarz = false;  // transparency on ordinary pages shown black
    bool fuellen = false;       // the page fills the page area, else whole-number steps
    bool fernsehformat = false; // 4:3 picture
    bool seite_behalten = false;  // the watch's refresh keeps the page on screen
    int rotation = 0;             // "Unterseiten selbst wechseln": seconds per subpage, 0 off
    QByteArray fenster;          // QWidget::saveGeometry, empty for the placement next to the taskbar
    QList<int> spalten;          // widths of the list's columns
};

// The texts as stored, one per value, and back. Values out of range fall back to
// the start values one by one.
struct ansicht_texte {
    QString seite, unterseite, level, verdecken, steuerzeichen, fuellen, fernsehformat, seite_behalten, fenster, spalten,
        transparenz_schwarz, rotation;
};
ansicht_texte als_texte(const ansicht_zustand& z);
ansicht_zustand aus_texten(const ansicht_texte& t);

ansicht_zustand ansicht_laden();
bool ansicht_speichern(const ansicht_zustand& z);

}  // namespace orvendo::settings
