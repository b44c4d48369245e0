#pragma once
// How catalogue entries read in the window: broadcast time, source folder, page.
#include <QString>
#include <cstdint>
#include <string>

#include "katalog/suche.hpp"

namespace orvendo::shell {

// YYYYMMDDhhmmss as "17.03.1997 16:37:05".
QString sendezeit_text(std::int64_t sendezeit);

// The listed folder's last name with the folders below it: "corpus/1997-03-17/CH4".
QString quelle_text(const katalog::katalog_seite& s);

// "100" for subpage 0, else "100 / 01", as in the page list.
QString tafel_text(int seite, int unterseite);

// A row with its hits in bold on yellow, as rich text.
QString markierte_zeile(const katalog::treffer_zeile& z);

}  // namespace orvendo::shell
