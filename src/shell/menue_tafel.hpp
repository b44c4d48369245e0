#pragma once
// The menu bar of the main window as a table: an entry after a menu title is an item
// of that menu, "-" a separator, an empty entry closes the menu. Items report their
// index; the level items of the submenu report their own command numbers.
#include <array>

#include "common/uebersetzbar.hpp"

namespace orvendo::shell {

enum class menue_art { titel, punkt, haken, untermenue, trenner, ende };

struct menue_zeile {
    const char* text;
    menue_art art;
};

inline constexpr std::array<menue_zeile, 18> menue_tafel = {{
    {ORVENDO_TEXT("Orvendo V"), menue_art::titel},  // the version follows
    {ORVENDO_TEXT("Programm beenden"), menue_art::punkt},
    {"", menue_art::ende},
    {ORVENDO_TEXT("Einstellungen"), menue_art::titel},
    {ORVENDO_TEXT("Pfad(e) festlegen ..."), menue_art::punkt},
    {"", menue_art::ende},
    {ORVENDO_TEXT("Ansicht"), menue_art::titel},
    {ORVENDO_TEXT("Verdecktes anzeigen"), menue_art::haken},
    {ORVENDO_TEXT("Steuerzeichen anzeigen"), menue_art::haken},
    {ORVENDO_TEXT("Teletext-Level"), menue_art::untermenue},
    {"-", menue_art::trenner},
    {ORVENDO_TEXT("Fenster verbergen"), menue_art::punkt},
    {"", menue_art::ende},
    {"?", menue_art::titel},
    {ORVENDO_TEXT("Info"), menue_art::punkt},
    {"-", menue_art::trenner},
    {ORVENDO_TEXT("nach Updates suchen"), menue_art::punkt},
    {"", menue_art::ende},
}};

// Commands of the menu items.
inline constexpr int befehl_beenden = 1, befehl_pfade = 4, befehl_verdecken = 7, befehl_steuerzeichen = 8,
                     befehl_verbergen = 11, befehl_info = 14, befehl_update = 16;

struct level_punkt {
    const char* text;
    int befehl;
};
inline constexpr std::array<level_punkt, 4> level_punkte = {{
    {"Level 1.0", 3710}, {"Level 1.5", 3715}, {"Level 2.5", 3725}, {"Level 3.5", 3735},
}};

}  // namespace orvendo::shell
