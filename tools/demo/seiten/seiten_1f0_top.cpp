// Pages 1F0 and 1F2: the TOP page table (BTT) with a type for every page of the
// archive, and the title table (AIT) that names them. Magazine 3 has no FastText
// links, so its pages get their coloured keys from these tables.
#include <map>
#include <utility>

#include "demo_archiv.hpp"

namespace orvendo::demo {

namespace {
std::uint8_t h84(int nibble) { return static_cast<std::uint8_t>(bauer::hamming84_kodieren(nibble & 15)); }

// TOP page types: 2 a block (a subject), 4 a group inside it, 6 a normal page, 7 one with subpages.
const std::map<int, int> seiten_typen = {
    {0x100, 2}, {0x101, 6}, {0x110, 6}, {0x120, 6}, {0x130, 6}, {0x150, 7}, {0x160, 6},
    {0x250, 2}, {0x251, 6}, {0x252, 6}, {0x253, 6}, {0x254, 6},
    {0x300, 2}, {0x301, 6}, {0x302, 6}, {0x310, 4}, {0x311, 6}, {0x320, 4}, {0x321, 6},
};

// Titles of twelve characters, as the yellow and blue fields show them. The field is
// drawn in the character set of the page it stands on: titles that pages of other
// languages lead to keep to the letters all sets share.
const std::pair<int, const char*> titel[] = {
    {0x100, "Index"},   {0x101, "Zeichen"},  {0x110, "Mosaik"},     {0x120, "Größen"},
    {0x130, "Blinken"}, {0x150, "Wetter 3T"}, {0x160, "Eilmeldung"}, {0x250, "Stufe 2.5"},
    {0x251, "Akzente"},  {0x252, "DRCS"},     {0x253, "Objekte"},    {0x254, "Schriften"},
    {0x300, "Sport"},    {0x301, "Fussball"}, {0x302, "Tennis"},   {0x310, "Wetter"},     {0x311, "Europa"},
    {0x320, "Börse"},   {0x321, "DAX"},
};
}  // namespace

void seiten_1f0_top(archiv_schreiber& a) {
    // BTT: rows 1-20 hold one type per decimal page 100..899, forty to a row.
    bauer::seitendatei btt(demo_kopf(0x1F0));
    for (int y = 1; y <= 20; ++y) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (int j = 0; j < 40; ++j) {
            const int dezimal = 100 + (y - 1) * 40 + j;
            const int seite = (dezimal / 100) << 8 | (dezimal / 10 % 10) << 4 | dezimal % 10;
            if (auto it = seiten_typen.find(seite); it != seiten_typen.end())
                zeile[static_cast<std::size_t>(j)] = h84(it->second);
        }
        btt.roh(y, zeile);
    }
    // Row 21: links of eight bytes; type 2 names a title table.
    std::vector<std::uint8_t> verweise(40, h84(0));
    verweise[0] = h84(1);
    verweise[1] = h84(0xF);
    verweise[2] = h84(2);
    verweise[7] = h84(2);
    btt.roh(21, verweise);
    a.ablegen(btt);

    // AIT: two titles per row, each the page's three digits, five unused bytes and twelve characters.
    bauer::seitendatei ait(demo_kopf(0x1F2));
    const std::size_t anzahl = std::size(titel);
    for (std::size_t i = 0; i < anzahl; i += 2) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (std::size_t e = 0; e < 2 && i + e < anzahl; ++e) {
            const auto& [seite, text] = titel[i + e];
            const std::string t = de(text);
            const std::size_t b = 20 * e;
            zeile[b] = h84(seite >> 8);
            zeile[b + 1] = h84(seite >> 4);
            zeile[b + 2] = h84(seite);
            for (std::size_t c = 0; c < 12; ++c)
                zeile[b + 8 + c] = static_cast<std::uint8_t>(bauer::paritaet(c < t.size() ? t[c] : ' '));
        }
        ait.roh(1 + static_cast<int>(i / 2), zeile);
    }
    a.ablegen(ait);
}

}  // namespace orvendo::demo
