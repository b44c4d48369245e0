// Our character sets beside libzvbi's, code by code: every G0 and G2 set and every
// national option subset. Where the two differ, the difference is one we chose, and
// the table below says which and why; anything else is a wrong character (which
// teletext users notice first). Without libzvbi (the Windows build) the test is
// skipped, not passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "render/zeichensaetze.hpp"

#ifdef ORVENDO_MIT_ZVBI
// Exported by libzvbi 0.2 but declared only in its private lang.h: the set (1 Latin
// G0, 2 Latin G2, 3-5 Cyrillic 1-3 G0, 6 Cyrillic G2, 7 Greek G0, 8 Greek G2, 9 Arabic
// G0, 10 Arabic G2, 11 Hebrew G0), the national subset (0 none) and the code.
extern "C" unsigned int vbi_teletext_unicode(int satz, int untersatz, unsigned int code);
#endif

namespace {

using namespace orvendo::render;

// The same set as libzvbi numbers it.
constexpr int zvbi_g0[7] = {1, 3, 4, 5, 7, 9, 11};   // Latin, Cyrillic1-3, Greek, Arabic, Hebrew
constexpr int zvbi_g2[4] = {2, 6, 8, 10};            // Latin, Cyrillic, Greek, Arabic
// Our national option subsets 0-15 as libzvbi's subsets; the reserved and unused
// numbers carry the English characters in both.
constexpr int zvbi_untersatz[16] = {2, 5, 12, 6, 4, 9, 1, 2, 8, 2, 3, 7, 2, 11, 13, 10};

struct fund {
    std::string wo;    // "G0 Cyrillic2", "G2 Latin", "NOS 13"
    int code;
    char32_t unser, zvbi;
};

// Differences one at a time: both characters are named, so that a change on either
// side shows.
struct einzeln {
    const char* wo;
    int code;
    char32_t unser, zvbi;
    const char* grund;
};
constexpr einzeln einzelne[] = {
    {"G2 Latin", 0x50, U'\u2015', U'\u2014', "the bar fills the cell: horizontal bar, not em dash"},
    {"G2 Cyrillic", 0x50, U'\u2015', U'\u2014', "the bar fills the cell: horizontal bar, not em dash"},
    {"NOS 0", 0x60, U'\u2015', U'\u2014', "English: the same bar"},
    {"NOS 7", 0x60, U'\u2015', U'\u2014', "reserved subset: English"},
    {"NOS 9", 0x60, U'\u2015', U'\u2014', "unused subset: English"},
    {"NOS 12", 0x60, U'\u2015', U'\u2014', "unused subset: English"},
    {"G2 Latin", 0x60, U'Ω', U'\u2126', "the Ohm sign's canonical form, Greek capital omega"},
    {"G2 Latin", 0x62, U'Đ', U'Ð', "D with stroke, as Croatian writes it (eth looks the same)"},
    {"NOS 13", 0x5D, U'Đ', U'Ð', "Serbian/Croatian/Slovenian D with stroke"},
    {"NOS 13", 0x7D, U'đ', U'ð', "Serbian/Croatian/Slovenian d with stroke, not eth: another shape"},
    {"NOS 11", 0x5C, U'ę', U'ȩ', "Lithuanian e with ogonek, not with cedilla"},
    {"NOS 14", 0x23, U'₺', U'\uE800', "Turkish lira sign, where libzvbi has a private code"},
    {"NOS 15", 0x5D, U'Ă', U'Ǎ', "Rumanian A with breve, not caron"},
    {"NOS 15", 0x5E, U'Î', U'Í', "Rumanian I with circumflex, not acute"},
    {"NOS 15", 0x7D, U'ă', U'ǎ', "Rumanian a with breve, not caron"},
    {"G0 Cyrillic2", 0x4A, U'Й', U'Ѝ', "Russian/Bulgarian short I, not I with grave"},
    {"G0 Cyrillic2", 0x6A, U'й', U'ѝ', "Russian/Bulgarian short i, not i with grave"},
    {"G0 Cyrillic3", 0x4A, U'Й', U'Ѝ', "Ukrainian short I, not I with grave"},
    {"G0 Cyrillic3", 0x6A, U'й', U'ѝ', "Ukrainian short i, not i with grave"},
    {"G0 Cyrillic3", 0x26, U'ї', U'ï', "Ukrainian yi, the Cyrillic letter, not Latin i with diaeresis"},
    {"G0 Hebrew", 0x23, U'£', U'#', "the Hebrew set has the pound sign at 0x23"},
};

// Differences by kind, over whole columns.
struct art {
    const char* name;
    bool (*trifft)(const fund&);
};
bool in(char32_t c, char32_t von, char32_t bis) { return c >= von && c <= bis; }
constexpr art arten[] = {
    {"an empty position: we draw nothing, libzvbi a space",
     [](const fund& f) { return f.unser == kein_zeichen && f.zvbi == U' '; }},
    {"the G2 space: a space, libzvbi a no-break space",
     [](const fund& f) { return f.wo.starts_with("G2") && f.code == 0x20 && f.unser == U' ' && f.zvbi == U'\u00A0'; }},
    {"the diacritical marks of G2 column 4: combining marks that join the letter, libzvbi spacing ones",
     [](const fund& f) {
         return f.wo.starts_with("G2") && in(f.code, 0x41, 0x4F) && in(f.unser, 0x0300, 0x036F) &&
                (in(f.zvbi, 0x02B0, 0x02FF) || f.zvbi == U'\u00A8' || f.zvbi == U'.');
     }},
    {"Arabic: Unicode's presentation forms, libzvbi private codes",
     [](const fund& f) {
         return f.wo.ends_with("Arabic") && in(f.zvbi, 0xE600, 0xE7FF) &&
                (in(f.unser, 0x0600, 0x06FF) || in(f.unser, 0xFB50, 0xFDFF) || in(f.unser, 0xFE70, 0xFEFF) ||
                 f.unser == U' ');
     }},
};

#ifdef ORVENDO_MIT_ZVBI
std::vector<fund> unterschiede() {
    std::vector<fund> funde;
    auto vergleichen = [&](const std::string& wo, int satz, int untersatz, int code, char32_t unser) {
        const char32_t zvbi = vbi_teletext_unicode(satz, untersatz, static_cast<unsigned>(code));
        if (zvbi != unser) funde.push_back({wo, code, unser, zvbi});
    };
    for (std::size_t f = 0; f < g0_saetze.size(); ++f)
        for (int c = 0x20; c < 0x80; ++c) {
            // The national positions of the Latin set are compared subset by subset below.
            const bool national = f == 0 && std::find(nationale_positionen.begin(), nationale_positionen.end(), c) !=
                                                 nationale_positionen.end();
            if (!national)
                vergleichen("G0 " + std::string(g0_saetze[f].name), zvbi_g0[f], 0, c,
                            g0_saetze[f].zeichen[static_cast<std::size_t>(c - 0x20)]);
        }
    for (std::size_t f = 0; f < g2_saetze.size(); ++f)
        for (int c = 0x20; c < 0x80; ++c)
            vergleichen("G2 " + std::string(g2_saetze[f].name), zvbi_g2[f], 0, c,
                        g2_saetze[f].zeichen[static_cast<std::size_t>(c - 0x20)]);
    for (std::size_t n = 0; n < nationale_zeichen.size(); ++n)
        for (std::size_t k = 0; k < nationale_positionen.size(); ++k)
            vergleichen("NOS " + std::to_string(n), 1, zvbi_untersatz[n], nationale_positionen[k],
                        nationale_zeichen[n][k]);
    return funde;
}
#endif

TEST(zeichensatz_zvbi, jeder_unterschied_ist_gewollt) {
#ifndef ORVENDO_MIT_ZVBI
    GTEST_SKIP() << "libzvbi is not installed here: the character sets were not compared with it";
#else
    std::vector<bool> getroffen(std::size(einzelne), false);
    for (const fund& f : unterschiede()) {
        bool erklaert = false;
        for (std::size_t i = 0; i < std::size(einzelne); ++i)
            if (f.wo == einzelne[i].wo && f.code == einzelne[i].code && f.unser == einzelne[i].unser &&
                f.zvbi == einzelne[i].zvbi)
                erklaert = getroffen[i] = true;
        for (const art& a : arten) erklaert = erklaert || a.trifft(f);
        char text[96];
        std::snprintf(text, sizeof text, "%s 0x%02X: ours U+%04X, libzvbi U+%04X", f.wo.c_str(), f.code,
                      static_cast<unsigned>(f.unser), static_cast<unsigned>(f.zvbi));
        EXPECT_TRUE(erklaert) << text << " is no difference we chose";
    }
    // A row of the table that no longer differs is stale: one side changed.
    for (std::size_t i = 0; i < std::size(einzelne); ++i)
        EXPECT_TRUE(getroffen[i]) << einzelne[i].wo << " " << einzelne[i].code << " (" << einzelne[i].grund
                                  << ") no longer differs as the table says";
#endif
}

}  // namespace
