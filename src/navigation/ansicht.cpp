// The three view options: presentation level, concealed text, control codes.
#include <array>

#include "navigation/tasten.hpp"
#include "store/liste_mausklick.hpp"

namespace orvendo::navigation {

namespace {

constexpr std::array<menue_punkt, 4> level_punkte = {menue_punkt::level_10, menue_punkt::level_15,
                                                     menue_punkt::level_25, menue_punkt::level_35};

// The tooltip names the level the next click selects.
constexpr std::array<const char*, 4> level_tooltips = {
    "zu Teletext-Level 1.5 wechseln", "zu Teletext-Level 2.5 wechseln",
    "zu Teletext-Level 3.5 wechseln", "zu Teletext-Level 1.0 wechseln"};

void level_setzen(programm& p, int level) {
    for (menue_punkt m : level_punkte) p.ui.menue_haken(m, false);
    p.anzeige.ttx_level = level;
    p.ui.menue_haken(level_punkte[static_cast<std::size_t>(level)], true);
}

}  // namespace

const char* level_tooltip(int ttx_level) {
    if (ttx_level < level_10 || ttx_level > level_35) ttx_level = level_35;
    return level_tooltips[static_cast<std::size_t>(ttx_level)];
}

void klevel_Click(programm& p) {
    const int level = p.anzeige.ttx_level == level_35 ? level_10 : (p.anzeige.ttx_level + 1) % 4;
    level_setzen(p, level);
    p.ui.knopf_tooltip(steuerelement::klevel, level_tooltip(level));
    store::liste_mausklick(p, static_cast<int>(modus::neu_zeichnen));
}

void level_menue(programm& p, int befehl) {
    int level = 0;
    switch (befehl) {
        case 3710: level = level_10; break;
        case 3715: level = level_15; break;
        case 3725: level = level_25; break;
        case 3735: level = level_35; break;
        default: return;
    }
    level_setzen(p, level);
    // the button's tooltip follows the menu too, so it always names the next level
    p.ui.knopf_tooltip(steuerelement::klevel, level_tooltip(level));
    p.anzeige.dekodierter_eintrag = kein_eintrag;
    store::liste_mausklick(p, static_cast<int>(modus::stufe));
}

void verdecken_umschalten(programm& p) {
    auto& z = p.anzeige;
    z.verdecken = !z.verdecken;
    p.ui.menue_haken(menue_punkt::verdecktes_anzeigen, !z.verdecken);
    store::liste_mausklick(p, static_cast<int>(modus::neu_zeichnen));
}

void steuerzeichen_umschalten(programm& p) {
    auto& z = p.anzeige;
    z.steuerzeichen = !z.steuerzeichen;
    p.ui.menue_haken(menue_punkt::steuerzeichen_anzeigen, z.steuerzeichen);
    z.dekodierter_eintrag = kein_eintrag;
    store::liste_mausklick(p, static_cast<int>(modus::neu_zeichnen));
}

}  // namespace orvendo::navigation
