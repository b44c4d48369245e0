#pragma once
// Program-wide display state: what the page display driver keeps between calls,
// the view options, the navigation links and the drawing palette.
#include <array>
#include <string>

#include "common/oberflaeche.hpp"
#include "common/typen.hpp"

namespace orvendo {

// Start-up palette, 0x00BBGGRR. CLUT 0 at 0-7, CLUT 1 at 20-27, CLUT 2 at 30-37, CLUT 3 at 40-47;
// 15 backs visible control codes, 16 is the outside colour, 27 backs visible colour codes.
inline constexpr std::array<farbe, palette_groesse> start_palette = {
    0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,  // 0-7
    0x323232, 0x323250, 0x325032, 0x325050, 0x503232, 0x503250, 0x505032,            // 8-14
    0x505050, 0x50FF50, 0x0032C8, 0, 0,                                              // 15-19
    0x000000, 0x00007F, 0x007F00, 0x007F7F, 0x7F0000, 0x7F007F, 0x7F7F00, 0x7F7F7F,  // 20-27
    0, 0,                                                                            // 28-29
    0x5F00FF, 0x007FFF, 0x7FFF00, 0xBFFFFF, 0xAFCF00, 0x00005F, 0x2F5F6F, 0x7F7FCF,  // 30-37
    0, 0,                                                                            // 38-39
    0x3F3F3F, 0x7F7FFF, 0x7FFF7F, 0x7FFFFF, 0xFF7F7F, 0xFF7FFF, 0xFFFF7F, 0xDFDFDF,  // 40-47
};

struct anzeige_zustand {
    // Selection state of the page list and the driver.
    int aktueller_eintrag = kein_eintrag;    // entry to show next
    int gewaehlter_eintrag = kein_eintrag;   // entry last chosen in the list
    int angezeigter_eintrag = kein_eintrag;  // entry on screen
    int dekodierter_eintrag = kein_eintrag;  // entry last decoded; -1 forces the new-page steps

    // View options.
    int ttx_level = level_35;
    bool verdecken = false;      // concealed text hidden
    bool steuerzeichen = false;  // control codes shown
    // A transparent background on a page that is neither a newsflash nor a subtitle
    // page is shown black, as a set without video behind it shows it, instead of in
    // the stand-in colour for transparency.
    bool transparenz_schwarz = false;

    // Flashing.
    int blink_phase = 2;
    bool blink_aktiv = false;

    // Subpage rotation.
    int unterseite_zaehler = 0;
    int rotation_intervall = 0;
    int rotation_takte = 0;
    bool unterseite_halten = false;  // the rotation stands still on the subpage on screen
    // "Unterseiten selbst wechseln": watch ticks per subpage for every page, in place
    // of each page's own interval; 0 the page's own (the rotation as it always ran).
    int eigene_rotation = 0;
    std::string angezeigte_datei;    // the subpage file last read for the screen
    // Its subpage number. The counter above is the rotation's: any key sets it to 0
    // while this subpage stays on screen.
    int gezeigte_unterseite = 0;

    // The watch's refresh keeps the page on screen instead of going to page 100.
    bool seite_behalten = false;

    // Navigation links of the page on screen.
    int link_rot = 0x100, link_gruen = 0x100, link_gelb = 0x100, link_blau = 0x100,
        link_index = 0x100;

    // Character families, kept between calls.
    std::string g0_familie = "Latin";
    std::string g2_familie = "Latin";

    std::string info_zeile;  // caption of frSettings
    etikett lbl1;            // page-number label over the header row
    int meldung_takte = 0;   // watch ticks the page-not-found message has shown

    std::array<farbe, palette_groesse> palette = start_palette;

    int verdeckt_anzeiger = 0;     // concealed text met while drawing this page
    bool erster_aufruf = true;     // the driver has not run yet
};

}  // namespace orvendo
