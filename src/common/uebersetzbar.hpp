#pragma once
// Marks a text of the interface that the core makes (a message, a menu entry, a tool
// tip) for translation. The text stays as it is, German; the translation tools find
// it (lupdate reads ORVENDO_TEXT as QT_TR_NOOP), and the shell shows it translated
// into the language the user chose (settings/sprache.hpp).
#define ORVENDO_TEXT(text) text
