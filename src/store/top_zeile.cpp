// The TOP navigation row: for pages without FastText links, row 24 is built from
// the TOP tables as four coloured fields, and the four coloured keys follow it.
#include "store/top_zeile.hpp"

#include <algorithm>

namespace orvendo::store {

namespace {

constexpr int tabelle = 800;  // decimal pages 100..899

// Steps through top_btt from i0 (moving first, testing after) and stops at the
// first index that passes, or where the index stands after wrapping twice.
// With no passing entry at all the walk runs two full rounds and stops on the
// wrap: index 0 going up, the last index going down. One pass over the table says
// so far more cheaply (most archives have no page of some type).
template <class Test>
int suchen(const std::array<int, tabelle>& btt, int i0, int schritt, Test test) {
    if (std::none_of(btt.begin(), btt.end(), test)) return schritt > 0 ? 0 : tabelle - 1;
    int i = i0;
    int umlaeufe = 0;
    for (;;) {
        i += schritt;
        if (i < 0) {
            i = tabelle - 1;
            ++umlaeufe;
        } else if (i >= tabelle) {
            i = 0;
            ++umlaeufe;
        }
        if (umlaeufe == 2 || test(btt[static_cast<std::size_t>(i)])) return i;
    }
}

// Index i stands for the decimal page i + 100, whose digits are the page number's.
constexpr int seite_von(int i) {
    const int d = i + 100;
    return (d / 100) * 256 + (d / 10 % 10) * 16 + d % 10;
}
static_assert(seite_von(23) == 0x123 && seite_von(799) == 0x899);

void titel_schreiben(std::array<std::uint8_t, 81>& zeile, int spalte, const std::string& titel) {
    // titles shorter than 12 characters (the default is the page number) end in blanks
    for (int k = 0; k < 12; ++k)
        zeile[static_cast<std::size_t>(spalte + k)] =
            k < static_cast<int>(titel.size()) ? static_cast<std::uint8_t>(titel[static_cast<std::size_t>(k)])
                                               : std::uint8_t{0x20};
}

}  // namespace

void top_zeile_bauen(seitenspeicher& s, const top_tafeln& top, anzeige_zustand& anzeige) {
    if (s.art.hex_seite || s.art.fasttext_da || top.top_btt_seite == "000") return;
    const int seite = s.kopf.seitennummer;
    const int i0 = (seite >> 8) * 100 + ((seite >> 4) & 15) * 10 + (seite & 15) - 100;
    if (i0 < 0 || i0 >= tabelle) return;

    if (s.zeile_bis < 24) s.zeile_bis = 24;
    auto& zeile = s.zeilen[24];
    const std::uint8_t trenner = anzeige.ttx_level == level_10 ? 4 : 0;  // alpha blue : alpha black
    const std::uint8_t feste[] = {1, 29, 7, '-', ' ', 2, 29, trenner, '+', ' ', 3, 29, trenner};
    for (int c = 0; c < 13; ++c) zeile[static_cast<std::size_t>(c)] = feste[c];
    zeile[25] = 4;
    zeile[26] = 29;
    zeile[27] = 7;

    const auto& btt = top.top_btt;
    const int rot = suchen(btt, i0, -1, [](int t) { return t > 0; });
    const int gruen = suchen(btt, i0, +1, [](int t) { return t > 0; });
    const int gelb = suchen(btt, i0, +1, [](int t) { return t == 6 || t == 7; });
    const int blau = suchen(btt, i0, +1, [](int t) { return t >= 2 && t <= 5; });
    auto& z = anzeige;
    z.link_rot = seite_von(rot);
    z.link_gruen = seite_von(gruen);
    z.link_gelb = seite_von(gelb);
    z.link_blau = seite_von(blau);
    titel_schreiben(zeile, 13, top.top_titel[static_cast<std::size_t>(gelb)]);
    titel_schreiben(zeile, 28, top.top_titel[static_cast<std::size_t>(blau)]);
}

}  // namespace orvendo::store
