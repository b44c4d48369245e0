#pragma once
// Mnemonics (Alt + the underlined letter) for every menu entry and every button of
// a dialog that has none: the first letter of its text that no other entry of the
// same menu or dialog uses yet. Given ones stay as they are.
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

namespace orvendo::settings {

// The texts with a mnemonic each, in order; texts that have one keep it.
QStringList mit_mnemoniken(const QStringList& texte);

// A menu and its submenus; again each time it opens, for entries added later.
void menue_mnemoniken(QMenu* menue);
void menueleiste_mnemoniken(QMenuBar* leiste);
// The buttons and check boxes of a dialog.
void knopf_mnemoniken(QWidget* dialog);

}  // namespace orvendo::settings
