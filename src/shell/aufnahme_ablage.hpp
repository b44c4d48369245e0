#pragma once
// Where the window keeps the pages of a capture it read in: a folder of its own
// below the captures' folder for every capture, named after the capture's file
// plus a short hash of its bytes. Two captures of one name never share a folder,
// and the very same capture read in again finds the folder it filled before.
#include <QString>
#include <optional>

namespace orvendo::shell {

// The capture's file name without its extension, as a folder name that stays
// inside the captures' folder: a name that is empty, "." or ".." or holds nothing
// but dots and blanks (which Windows drops at the end of a name) becomes
// "Aufnahme"; control characters and separators become "_"; long names are cut.
QString aufnahme_name(const QString& datei_name);

// The first 12 hexadecimal digits of the SHA-256 of the file's bytes; none when it
// cannot be read.
std::optional<QString> aufnahme_kennung(const QString& datei);

// The folder for this capture: aufnahmen/<name>-<kennung>.
std::optional<QString> aufnahme_ordner(const QString& aufnahmen, const QString& datei);

// The folder already holds the pages of an earlier import (they are renamed into
// place only once all of them were written).
bool schon_eingelesen(const QString& ordner);

}  // namespace orvendo::shell
