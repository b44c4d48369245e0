#pragma once
// The language of the window: German (the source of every text, and the default in
// every locale) or English, chosen in the settings ("Sprache") and taken at the next
// start. Qt's own dialogs (message box buttons, the folder picker) follow it.
#include <QString>
#include <string>

class QCoreApplication;

namespace orvendo::settings {

enum class sprache { deutsch, englisch };

// The stored choice; German when none is stored or it cannot be read.
sprache gewaehlte_sprache();
bool sprache_speichern(sprache s);

// Installs the translations of the language on the application: ours for English,
// Qt's own German texts for German. Returns false when a translation is missing.
bool sprache_einrichten(QCoreApplication& app, sprache s);

// A text the core made, marked with ORVENDO_TEXT, in the chosen language; a text
// without translation (one with a number or name put in) stays as it is.
QString uebersetzt(const char* text);
QString uebersetzt(const std::string& text);

}  // namespace orvendo::settings
