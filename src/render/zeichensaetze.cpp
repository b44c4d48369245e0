/*
 * Holds the tables that turn a teletext code into a Unicode character. A 96-character set is
 * indexed by code minus 0x20, so 0x41 is entry 33, the A of the Latin G0 set. National option
 * characters are kept apart, by subset and by position within the 13 replaceable codes. The public
 * arrays at the end only hold views of the literals above them, so changing a literal changes each
 * array entry that uses it.
 */
#include "render/zeichensaetze.hpp"

// Written from the character set tables of the teletext standard. Each literal is
// one column of 16 codes (0x20, 0x30, ... 0x70), so a position is easy to find.
namespace orvendo::render {

namespace {

constexpr bool sechsundneunzig(std::u32string_view s) { return s.size() == 96; }

constexpr std::u32string_view latin_g0 =
    U" !\"#$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"§ABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZÄÖÜ^_"
    U"°abcdefghijklmno"
    U"pqrstuvwxyzäöüß■";

constexpr std::u32string_view cyrillic1_g0 =  // Serbian/Croatian
    U" !\"#$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"ЧАБЦДЕФГХИЈКЛМНО"
    U"ПЌРСТУВЃЉЊЗЋЖЂШЏ"
    U"чабцдефгхијклмно"
    U"пќрстувѓљњзћжђш■";

// Small letters sit 0x20 above their capitals, except that 0x7F is the solid block, so the partner
// of Ы at 0x5F is at 0x26.
constexpr std::u32string_view cyrillic2_g0 =  // Russian/Bulgarian
    U" !\"#$%ы'()*+,-./"
    U"0123456789:;<=>?"
    U"ЮАБЦДЕФГХИЙКЛМНО"
    U"ПЯРСТУЖВЬЪЗШЭЩЧЫ"
    U"юабцдефгхийклмно"
    U"пярстужвьъзшэщч■";

// Differs from the Russian/Bulgarian set only at 0x26, 0x59, 0x5C, 0x5F, 0x79 and 0x7C.
constexpr std::u32string_view cyrillic3_g0 =  // Ukrainian
    U" !\"#$%ї'()*+,-./"
    U"0123456789:;<=>?"
    U"ЮАБЦДЕФГХИЙКЛМНО"
    U"ПЯРСТУЖВЬІЗШЄЩЧЇ"
    U"юабцдефгхийклмно"
    U"пярстужвьізшєщч■";

// Final sigma at 0x72 has no capital, so 0x52 holds a numeral sign instead.
constexpr std::u32string_view greek_g0 =
    U" !\"#$%&'()*+,-./"
    U"0123456789:;«=»?"
    U"ΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟ"
    U"ΠΡ\u0374ΣΤΥΦΧΨΩΪΫάέήί"
    U"ΰαβγδεζηθικλμνξο"
    U"πρςστυφχψωϊϋόύώ■";

// Arabic letters in their positional forms (isolated, final, initial, medial).
constexpr std::u32string_view arabic_g0 =
    U" !\"£$%\uFEF0\uFEF2)(*+،-./"
    U"0123456789:؛>=<؟"
    U"\uFE94\u0621\uFE92\u0628\uFE98\u062A\uFE8E\u0627\uFE91\uFE93\uFE97\uFE9B\uFE9F\uFEA3\uFEA7\uFEA9"
    U"\uFEAB\uFEAD\uFEAF\uFEB3\uFEB7\uFEBB\uFEBF\uFEC3\uFEC7\uFECB\uFECF\uFE9C\uFEA0\uFEA4\uFEA8#"
    U"\u0640\uFED3\uFED7\uFEDB\uFEDF\uFEE3\uFEE7\uFEEB\uFEED\uFEEF\uFEF3\uFE99\uFE9E\uFEA2\uFEA6\uFEF4"
    U"\uFEF1\uFECC\uFED0\uFED4\uFED1\uFED8\uFED5\uFED9\uFEE0\uFEDD\uFEE4\uFEE1\uFEE8\uFEE5\uFEFB■";

// The Hebrew letters are stored in code order, א at 0x60 first; an editor may display these two
// literals from right to left.
constexpr std::u32string_view hebrew_g0 =
    U" !\"£$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZ←½→↑#"
    U"אבגדהוזחטיךכלםמן"
    U"נסעףפץצקרשת₪‖¾÷■";

// Column 4 of every G2 set holds the non-spacing diacritical marks.
constexpr std::u32string_view latin_g2 =
    U" ¡¢£$¥#§¤‘“«←↑→↓"
    U"°±²³×µ¶·÷’”»¼½¾¿"
    U"\uFFFF\u0300\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u0323\u030A\u0327\u0332\u030B\u0328\u030C"  // the marks
    U"―¹®©™♪₠‰ɑ\uFFFF\uFFFF\uFFFF⅛⅜⅝⅞"
    U"ΩÆĐªĦ\uFFFFĲĿŁØŒºÞŦŊŉ"
    U"ĸæđðħıĳŀłøœßþŧŋ■";

// Capital and small letters are 0x10 apart here, not 0x20: D is 0x60 and d is 0x70. The last code
// is z, not the solid block.
constexpr std::u32string_view cyrillic_g2 =
    U" ¡¢£\uFFFF¥#§\uFFFF‘“«←↑→↓"
    U"°±²³×µ¶·÷’”»¼½¾¿"
    U"\uFFFF\u0300\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u0323\u030A\u0327\u0332\u030B\u0328\u030C"  // the marks
    U"―¹®©™♪₠‰ɑŁłß⅛⅜⅝⅞"
    U"DEFGIJKLNQRSUVWZ"
    U"defgijklnqrsuvwz";

constexpr std::u32string_view greek_g2 =
    U" ab£ehi§:‘“k←↑→↓"
    U"°±²³xmnp÷’”t¼½¾x"
    U"\uFFFF\u0300\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u0323\u030A\u0327\u0332\u030B\u0328\u030C"  // the marks
    U"?¹®©™♪₠‰ɑΊΎΏ⅛⅜⅝⅞"
    U"CDFGJLQRSUVWYZΆΉ"
    U"cdfgjlqrsuvwyzΈ■";

// Unlike in the other G2 sets, 0x40-0x4F are letters here: 0x48 is H, where the Latin set has the
// diaeresis, so marks cannot be read from this table.
constexpr std::u32string_view arabic_g2 =
    U" \u0639\uFE81\uFE83\uFE85\uFE87\uFE8B\uFE8A\uFB7C\uFB7D\uFB7B\uFB58\uFB59\uFB56\uFB8A\uFB90"
    U"٠١٢٣٤٥٦٧٨٩\uFECE\uFECD\uFEFC\uFEEC\uFEEA\uFEE9"
    U"àABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZëêùî\uFEB8"
    U"éabcdefghijklmno"
    U"pqrstuvwxyzâôûç\uFFFF";

// Stops the build when an edit drops or adds a character, which would shift the codes after it.
// Empty positions count too, so they must stay written as U+FFFF. Two swapped characters still
// pass.
static_assert(sechsundneunzig(latin_g0) && sechsundneunzig(cyrillic1_g0) && sechsundneunzig(cyrillic2_g0) &&
              sechsundneunzig(cyrillic3_g0) && sechsundneunzig(greek_g0) && sechsundneunzig(arabic_g0) &&
              sechsundneunzig(hebrew_g0));
static_assert(sechsundneunzig(latin_g2) && sechsundneunzig(cyrillic_g2) && sechsundneunzig(greek_g2) &&
              sechsundneunzig(arabic_g2));

// Shared by the four English entries of nationale_zeichen, so an edit here changes all of them.
constexpr std::u32string_view englisch = U"£$@←½→↑#―¼‖¾÷";

}  // namespace

const std::array<zeichensatz, 7> g0_saetze{{
    {"Latin", latin_g0},
    {"Cyrillic1", cyrillic1_g0},
    {"Cyrillic2", cyrillic2_g0},
    {"Cyrillic3", cyrillic3_g0},
    {"Greek", greek_g0},
    {"Arabic", arabic_g0},
    {"Hebrew", hebrew_g0},
}};

// The three Cyrillic G0 families share one entry here and Hebrew has none, so a G0 family name
// cannot simply be reused to find the G2 set.
const std::array<zeichensatz, 4> g2_saetze{{
    {"Latin", latin_g2},
    {"Cyrillic", cyrillic_g2},
    {"Greek", greek_g2},
    {"Arabic", arabic_g2},
}};

// The index is the subset number, so the order is fixed and unused numbers need an entry. For
// German, code 0x5B is position 3 in nationale_positionen, and entry 1, character 3 is Ä; the
// character plane stores it as 16 * 1 + 3 = 19.
const std::array<std::u32string_view, 16> nationale_zeichen{
    englisch,            // 0 English
    U"#$§ÄÖÜ^_°äöüß",    // 1 German
    U"#¤ÉÄÖÅÜ_éäöåü",    // 2 Swedish/Finnish/Hungarian
    U"£$é°ç→↑#ùàòèì",    // 3 Italian
    U"éïàëêùî#èâôûç",    // 4 French
    U"ç$¡áéíóú¿üñèà",    // 5 Portuguese/Spanish
    U"#ůčťžýířéáěúš",    // 6 Czech/Slovak
    englisch,            // 7 reserved
    U"#ńąƵŚŁćóężśłź",    // 8 Polish
    englisch,            // 9 unused
    U"#õŠÄÖŽÜÕšäöžü",    // 10 Estonian
    U"#$ŠėęŽčūšąųžį",    // 11 Lettish/Lithuanian
    englisch,            // 12 unused
    U"#ËČĆŽĐŠëčćžđš",    // 13 Serbian/Croatian/Slovenian
    U"₺ğİŞÖÇÜĞışöçü",    // 14 Turkish
    U"#¤ŢÂŞĂÎıţâşăî",    // 15 Rumanian
};

}  // namespace orvendo::render
