// The view options: presentation level, concealed text, control codes, transparency
// shown black.
#include <array>

#include "common/uebersetzbar.hpp"
#include "navigation/tasten.hpp"

namespace orvendo::navigation {

namespace {

// Indexed by ttx_level, 0 to 3, so the order must match the levels, as in the tooltips below.
constexpr std::array<menue_punkt, 4> level_punkte = {menue_punkt::level_10, menue_punkt::level_15,
                                                     menue_punkt::level_25, menue_punkt::level_35};

// The tooltip names the level the next click selects.
constexpr std::array<const char*, 4> level_tooltips = {
    ORVENDO_TEXT("zu Teletext-Level 1.5 wechseln"), ORVENDO_TEXT("zu Teletext-Level 2.5 wechseln"),
    ORVENDO_TEXT("zu Teletext-Level 3.5 wechseln"), ORVENDO_TEXT("zu Teletext-Level 1.0 wechseln")};

// Clears all four ticks before setting one, so exactly one level is ticked whatever was ticked
// before. level is used as an index unchecked and must be 0 to 3.
void level_setzen(anzeige_zustand& a, oberflaeche& ui, int level) {
    for (menue_punkt m : level_punkte) ui.menue_haken(m, false);
    a.ttx_level = level;
    ui.menue_haken(level_punkte[static_cast<std::size_t>(level)], true);
}

}  // namespace

const char* level_tooltip(int ttx_level) {
    // A value out of range is treated as the highest level, whose next click wraps round to 1.0.
    if (ttx_level < level_10 || ttx_level > level_35) ttx_level = level_35;
    return level_tooltips[static_cast<std::size_t>(ttx_level)];
}

// Steps up one level and wraps from the highest to the lowest: at 1 (level 1.5) a click selects 2
// and the tooltip then offers 3.5.
modus klevel_Click(anzeige_zustand& a, oberflaeche& ui) {
    const int level = a.ttx_level == level_35 ? level_10 : (a.ttx_level + 1) % 4;
    level_setzen(a, ui, level);
    ui.knopf_tooltip(steuerelement::klevel, level_tooltip(level));
    return modus::neu_zeichnen;
}

// The command numbers are the level times ten after 37, so 3725 is level 2.5. Any other command
// returns nothing before state or menu is touched.
std::optional<modus> level_menue(anzeige_zustand& a, oberflaeche& ui, int befehl) {
    int level = 0;
    switch (befehl) {
        case 3710: level = level_10; break;
        case 3715: level = level_15; break;
        case 3725: level = level_25; break;
        case 3735: level = level_35; break;
        default: return std::nullopt;
    }
    level_setzen(a, ui, level);
    // the button's tooltip follows the menu too, so it always names the next level
    ui.knopf_tooltip(steuerelement::klevel, level_tooltip(level));
    a.dekodierter_eintrag = kein_eintrag;
    return modus::stufe;
}

// The flag means hidden while the menu item means shown, so the tick is the flag's opposite.
modus verdecken_umschalten(anzeige_zustand& a, oberflaeche& ui) {
    a.verdecken = !a.verdecken;
    ui.menue_haken(menue_punkt::verdecktes_anzeigen, !a.verdecken);
    return modus::neu_zeichnen;
}

modus steuerzeichen_umschalten(anzeige_zustand& a, oberflaeche& ui) {
    a.steuerzeichen = !a.steuerzeichen;
    ui.menue_haken(menue_punkt::steuerzeichen_anzeigen, a.steuerzeichen);
    // Unlike the other two toggles here, this one also marks no entry as decoded, as the level
    // menu does.
    a.dekodierter_eintrag = kein_eintrag;
    return modus::neu_zeichnen;
}

modus transparenz_schwarz_umschalten(anzeige_zustand& a, oberflaeche& ui) {
    a.transparenz_schwarz = !a.transparenz_schwarz;
    ui.menue_haken(menue_punkt::transparenz_schwarz, a.transparenz_schwarz);
    return modus::neu_zeichnen;
}

}  // namespace orvendo::navigation
