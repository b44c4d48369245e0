// TTI pages: the escape conventions of the row text, the commands, and what the
// viewer's driver reads from the page files made of them.
#include <gtest/gtest.h>

#include "import/ausgabe.hpp"
#include "import/seiten_sammlung.hpp"
#include "store/treiber_hilfe.hpp"
#include "import/tti_leser.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
using bytes = std::vector<std::uint8_t>;

bytes b(std::string_view s) { return {s.begin(), s.end()}; }

TEST(ImportTti, EscapeConventions) {
    // ESC takes 0x40 off the next character: A (0x41) becomes 0x01 and ] (0x5D) becomes 0x1D. A
    // raw byte just loses bit 7, so 0xF4 becomes 0x74. In the Windows-1252 case the dagger, byte
    // 0x86 there, stands for control code 0x06. Some literals are split because a hex escape would
    // otherwise swallow a following hex digit such as A.
    struct fall {
        const char* name;
        std::string_view roh;
        bool utf8;
        std::vector<int> codes;
    } faelle[] = {
        {"ESC and the code plus 0x40", "\x1b" "AHi\x1b]", false, {0x01, 'H', 'i', 0x1D}},
        {"the code plus 0x80", "\x81Hi\x9d", false, {0x01, 'H', 'i', 0x1D}},
        {"the code itself", "\x01Hi", false, {0x01, 'H', 'i'}},
        {"a mosaic byte with bit 7 set", "\xf4\xff", false, {0x74, 0x7F}},
        {"UTF-8 pound sign", "\xc2\xa3" "5", true, {0x23, '5'}},
        {"UTF-8 arrows and fractions", "\xe2\x86\x90\xc2\xbd", true, {0x5B, 0x5C}},
        {"control codes that went through Windows-1252", "\xe2\x80\xa0\xe2\x80\x9a\xc2\x81", true, {0x06, 0x02, 0x01}},
        {"a lone ESC at the end is dropped", "A\x1b", false, {'A'}},
        {"outside UTF-8 the same bytes are raw", "\xc2\xa3", false, {0x42, 0x23}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(tti_text_dekodieren(b(f.roh), f.utf8), f.codes);
    }
}

struct tti_ergebnis {
    std::vector<seiten_kopie> kopien;
    std::vector<std::string> meldungen;
    tti_bilanz bilanz;
};

tti_ergebnis lesen(std::string_view text) {
    tti_ergebnis r;
    r.bilanz = tti_lesen(b(text), "t.tti", [&](seiten_kopie&& k) { r.kopien.push_back(std::move(k)); },
                         [&](const std::string& m) { r.meldungen.push_back(m); });
    return r;
}

TEST(ImportTti, UnreadableLinesAreRejectedNamingFileAndLine) {
    struct fall {
        const char* name;
        std::string text;
        // A bad PN costs the whole block, since its rows have no page to go to: 0 subpages. The
        // other bad lines in this table cost just themselves, and the subpage is still delivered.
        int unterseiten;
        std::string meldung;   // start of the only message; empty: none
    } faelle[] = {
        {"a clean page", "DE,x\r\nPN,10000\r\nOL,1,abc\r\n", 1, ""},
        {"lines ending in CR only", "PN,10000\rOL,1,abc\rPN,10100\rOL,1,x\r", 2, ""},
        {"page number not hex", "PN,1X000\nOL,1,abc\n", 0, "t.tti:1: Seitennummer"},
        {"magazine 9 does not exist", "PN,90000\nOL,1,abc\n", 0, "t.tti:1: Magazin 9 wird nicht gesendet"},
        {"a row before any PN", "OL,1,abc\nPN,10000\n", 1, "t.tti:1: OL vor dem ersten PN"},
        {"row number out of range", "PN,10000\nOL,30,abc\n", 1, "t.tti:2: Zeilennummer"},
        {"FastText links incomplete", "PN,10000\nOL,1,a\nFL,100,200\n", 1, "t.tti:3: FL braucht"},
        {"subcode not hex", "PN,10000\nSC,00-1\n", 1, "t.tti:2: Subcode"},
        {"a page number with a sign", "DE,x\nPN,-2104\nOL,1,abc\n", 0, "t.tti:2: Seitennummer nicht lesbar (PN,-2104)"},
        {"a subcode with a sign", "PN,10000\nSC,-1\n", 1, "t.tti:2: Subcode nicht lesbar (SC,-1)"},
        {"a row number with a sign", "PN,10000\nOL,-1,abc\n", 1, "t.tti:2: Zeilennummer"},
        {"a cycle time with a sign", "CT,-8,T\nPN,10000\n", 1, "t.tti:1: CT-Wert"},
        {"a line too long for any TTI command", "PN,10000\nDE," + std::string(70000, 'x') + "\nOL,1,a\n", 1,
         "t.tti:2: Zeile länger als"},
        {"a byte order mark before the first command", "\xef\xbb\xbfPN,10000\nOL,1,abc\n", 1, ""},
        {"an enhancement packet without designation code", "PN,10000\nOL,28, This is level 2.5\n", 1, "t.tti:2: OL,28 ohne"},
        {"not a command at all", "PN,10000\n\x1b@\n", 1, "t.tti:2: Zeile ist kein TTI-Befehl"},
        {"blank lines and editor commands are fine", "\n  \nPN,10000\nMS,0\nDT,,\nOL,1,a\n", 1, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = lesen(f.text);
        EXPECT_EQ(static_cast<int>(r.kopien.size()), f.unterseiten);
        EXPECT_EQ(r.bilanz.unterseiten, f.unterseiten);
        if (f.meldung.empty()) {
            EXPECT_TRUE(r.meldungen.empty()) << r.meldungen.front();
        } else {
            ASSERT_EQ(r.meldungen.size(), 1u);
            // rfind with start 0 matches only at the front, so the message must begin with the
            // expected file, line and reason; its tail is free.
            EXPECT_EQ(r.meldungen[0].rfind(f.meldung, 0), 0u) << r.meldungen[0];
        }
    }
}

// The magazine is three bits on air (magazine 8 is sent as 0): inserters and
// editors take PN magazines 1 to 8 only, and editors park pages they do not send
// in magazine 9. Such a block is rejected once, with the reason; its other lines
// say nothing more, and the next block reads as usual.
TEST(ImportTti, PagesOutsideMagazinesOneToEightAreRejectedWithTheReason) {
    struct fall {
        const char* pn;
        // The first PN digit is the magazine, the next two the page, the last two the subpage:
        // 91101 is magazine 9, page 11, subpage 01. 00000 gives 0x800, as 0 stands for 8.
        int seitennummer;       // 0: rejected
        const char* meldung;    // the message of a rejected block
    } faelle[] = {
        {"90000", 0, "t.tti:1: Magazin 9 wird nicht gesendet, es gibt nur die Magazine 1 bis 8 (PN,90000), Unterseite abgelehnt"},
        {"91101", 0, "t.tti:1: Magazin 9 wird nicht gesendet, es gibt nur die Magazine 1 bis 8 (PN,91101), Unterseite abgelehnt"},
        {"A1200", 0, "t.tti:1: Magazin A wird nicht gesendet, es gibt nur die Magazine 1 bis 8 (PN,A1200), Unterseite abgelehnt"},
        {"F0000", 0, "t.tti:1: Magazin F wird nicht gesendet, es gibt nur die Magazine 1 bis 8 (PN,F0000), Unterseite abgelehnt"},
        {"80000", 0x800, ""},
        {"00000", 0x800, ""},   // magazine 0 is how magazine 8 is sent
        {"1FF00", 0x1FF, ""},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.pn);
        // The lines SC, OL and FL of a rejected block must give no messages of their own, which
        // the comparison with a single message checks. The block for page 100 after it shows that
        // the rejection ends at the next PN.
        const auto r = lesen(std::string("PN,") + f.pn + "\nSC,0000\nOL,1,abc\nFL,100,100,100,100,100,100\nPN,10000\nOL,1,x\n");
        ASSERT_EQ(r.kopien.size(), f.seitennummer ? 2u : 1u);
        EXPECT_EQ(r.kopien.back().seitennummer, 0x100) << "the next block reads as usual";
        if (f.seitennummer) {
            EXPECT_EQ(r.kopien.front().seitennummer, f.seitennummer);
            EXPECT_TRUE(r.meldungen.empty());
        } else {
            EXPECT_EQ(r.meldungen, std::vector<std::string>{f.meldung});
            EXPECT_EQ(r.bilanz.abgelehnt, 1);
        }
    }
}

// Each TTI block is one subpage of its own. Blocks whose subcodes end up as one
// stored subcode (the same SC twice; S2 above 7 or S4 above 3, which the subcode
// fields cannot hold) become one subpage: the import names the blocks and the
// one kept (the best copy, ties to the later one), or says voting merged them.
TEST(ImportTti, BlocksSharingAStoredSubcodeAreNamedWithTheOneKept) {
    struct fall {
        const char* name;
        // S2 has three bits and S4 two: SC 0081 has S2 8, which leaves 0, and SC 4001 has S4 4,
        // which leaves 0 too, so both are stored as 0001. In the S4 case the first block has rows
        // 1 and 2 and the later one lacks row 2, so there is no tie and the first is kept.
        std::string text;
        bool abstimmen;
        std::vector<std::string> meldungen;   // one per subpage made of several blocks
    } faelle[] = {
        {"distinct subcodes", "PN,10001\nSC,0001\nOL,1,a\nPN,10002\nSC,0002\nOL,1,b\n", false, {}},
        {"a repeated SC, the later block kept",
         "PN,10001\nSC,0001\nOL,1,a\nPN,10001\nSC,0001\nOL,1,b\n", false,
         {"Seite 100 Subcode 0001: 2 TTI-Unterseiten teilen sich einen gespeicherten Subcode (t.tti:1 (PN,10001 SC,0001), "
          "t.tti:4 (PN,10001 SC,0001)), behalten: t.tti:4 (PN,10001 SC,0001)"}},
        {"S2 above 7 falls on the subcode below",
         "PN,52101\nSC,0001\nOL,1,a\nPN,52181\nSC,0081\nOL,1,b\nPN,52102\nSC,0002\nOL,1,c\n", false,
         {"Seite 521 Subcode 0001: 2 TTI-Unterseiten teilen sich einen gespeicherten Subcode (t.tti:1 (PN,52101 SC,0001), "
          "t.tti:4 (PN,52181 SC,0081)), behalten: t.tti:4 (PN,52181 SC,0081)"}},
        {"S4 above 3, the block with every row kept over a later one that lacks one",
         "PN,10000\nSC,0001\nOL,1,a\nOL,2,b\nPN,10000\nSC,4001\nOL,1,c\n", false,
         {"Seite 100 Subcode 0001: 2 TTI-Unterseiten teilen sich einen gespeicherten Subcode (t.tti:1 (PN,10000 SC,0001), "
          "t.tti:5 (PN,10000 SC,4001)), behalten: t.tti:1 (PN,10000 SC,0001)"}},
        {"no SC: the subcode from the PN",
         "PN,10003\nOL,1,a\nPN,10003\nOL,1,b\n", false,
         {"Seite 100 Subcode 0003: 2 TTI-Unterseiten teilen sich einen gespeicherten Subcode (t.tti:1 (PN,10003), "
          "t.tti:3 (PN,10003)), behalten: t.tti:3 (PN,10003)"}},
        {"voting merges them",
         "PN,10001\nSC,0001\nOL,1,a\nPN,10001\nSC,0001\nOL,1,b\nPN,10001\nSC,0001\nOL,1,b\n", true,
         {"Seite 100 Subcode 0001: 3 TTI-Unterseiten teilen sich einen gespeicherten Subcode (t.tti:1 (PN,10001 SC,0001), "
          "t.tti:4 (PN,10001 SC,0001), t.tti:7 (PN,10001 SC,0001)), durch Abstimmung zu einer zusammengelegt"}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        seiten_sammlung sammlung(f.abstimmen);
        const auto r = lesen(f.text);
        EXPECT_TRUE(r.meldungen.empty());
        for (auto k : r.kopien) sammlung.kopie_aufnehmen(std::move(k));
        std::vector<std::string> meldungen;
        for (const fertige_seite& s : sammlung.ergebnis())
            if (const std::string t = geteilter_subcode_text(s); !t.empty()) meldungen.push_back(t);
        EXPECT_EQ(meldungen, f.meldungen);
    }
}

// A file of endless blocks on one subcode names a few of them and counts the rest.
TEST(ImportTti, ManyBlocksOnOneSubcodeNameTheFirstFew) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += "PN,10001\nOL,1,x\n";
    seiten_sammlung sammlung;
    for (auto k : lesen(text).kopien) sammlung.kopie_aufnehmen(std::move(k));
    const auto seiten = sammlung.ergebnis();
    ASSERT_EQ(seiten.size(), 1u);
    const std::string t = geteilter_subcode_text(seiten[0]);
    EXPECT_NE(t.find("50 TTI-Unterseiten"), std::string::npos) << t;
    EXPECT_NE(t.find("t.tti:15 (PN,10001), 42 weitere), behalten: t.tti:99 (PN,10001)"), std::string::npos) << t;
    // The page stores no more blocks than the text names, so the list stays short however often a
    // subcode repeats.
    EXPECT_EQ(seiten[0].tti_bloecke.size(), tti_bloecke_genannt);
}

// Row text of the only subpage read, as character codes.
std::vector<int> zeilen_codes(const seiten_kopie& k, int y) {
    // The first two of the 42 bytes are the address, so the 40 columns are bytes 2 to 41; bit 7,
    // the parity bit, is masked out. Trailing blanks are cut. A missing row and a blank one both
    // give an empty list.
    for (const auto& p : k.pakete)
        if (p.schluessel == schluessel_von(y, 0)) {
            std::vector<int> r;
            for (int i = 2; i < 42; ++i) r.push_back(p.daten[i] & 0x7F);
            while (!r.empty() && r.back() == ' ') r.pop_back();
            return r;
        }
    return {};
}

TEST(ImportTti, EachLineIsJudgedUtf8OnItsOwn) {
    // One stray byte that is no UTF-8 (0xFF) must not turn the pound signs of the other lines into two characters.
    const auto r = lesen("PN,10000\nOL,1,\xc2\xa3" "5\nOL,2,\xff\x9d" "a\nOL,3,\xc2\xbd\n");
    ASSERT_EQ(r.kopien.size(), 1u);
    EXPECT_EQ(zeilen_codes(r.kopien[0], 1), (std::vector<int>{0x23, '5'}));
    // Row 2 has to fall back to raw bytes, 0xFF to 0x7F and 0x9D to 0x1D, while rows 1 and 3 are
    // still decoded as UTF-8.
    EXPECT_EQ(zeilen_codes(r.kopien[0], 2), (std::vector<int>{0x7F, 0x1D, 'a'})) << "raw bytes with bit 7 set";
    EXPECT_EQ(zeilen_codes(r.kopien[0], 3), (std::vector<int>{0x5C}));
}

TEST(ImportTti, ARepeatedEnhancementPacketReplacesTheEarlierOne) {
    std::string text = "PN,10000\nOL,1,a\n";
    // The first character after OL,26 is the designation: @ is 0, A is 1. These thousand lines all
    // have designation 0 and must collapse into one packet instead of piling up.
    for (int i = 0; i < 1000; ++i) text += "OL,26,@" + std::string(39, static_cast<char>('@' + i % 32)) + "\n";
    text += "OL,26,A" + std::string(39, 'B') + "\nOL,26,@" + std::string(39, 'C') + "\n";
    const auto r = lesen(text);
    ASSERT_EQ(r.kopien.size(), 1u);
    std::vector<int> bezeichnungen;
    for (const auto& p : r.kopien[0].pakete)
        if (zeile_von_schluessel(p.schluessel) == 26) bezeichnungen.push_back(p.schluessel % 16);
    // The line with A comes after the thousand but before the last @ line, so designation 0,
    // though seen first, ends up behind 1.
    EXPECT_EQ(bezeichnungen, (std::vector<int>{1, 0})) << "one packet per designation, in the order of their last line";
    const auto letzte = std::find_if(r.kopien[0].pakete.begin(), r.kopien[0].pakete.end(),
                                     [](const auto& p) { return p.schluessel == schluessel_von(26, 0); });
    ASSERT_NE(letzte, r.kopien[0].pakete.end());
    // Byte 2 is the designation, so the first triplet is in bytes 3 to 5. It joins three
    // characters of six bits, low bits first: C is 0x43, which leaves 3, and 3 + 192 + 12288 =
    // 12483.
    const wert2418 erstes = hamming2418_pruefen(letzte->daten[3], letzte->daten[4], letzte->daten[5]);
    EXPECT_EQ(erstes.wert, ('C' & 63) | (('C' & 63) << 6) | (('C' & 63) << 12)) << "the last line wins";
}

TEST(ImportTti, AnEndlessLineKeepsTheReaderSmall) {
    std::vector<std::string> meldungen;
    std::vector<seiten_kopie> kopien;
    tti_zerleger t("t.tti", '\n', [&](seiten_kopie&& k) { kopien.push_back(std::move(k)); },
                   [&](const std::string& m) { meldungen.push_back(m); });
    // Row 2 is left open here; the bytes fed next all belong to it until the line feed that opens
    // the last call.
    t.fuettern(b("PN,10000\nOL,1,vorher\nOL,2,"));
    const std::vector<std::uint8_t> stueck(1 << 16, 'x');
    std::size_t am_meisten = 0;
    for (int i = 0; i < 128; ++i) {   // 8 MiB without a line end
        t.fuettern(stueck);
        // Measured after every piece, because a buffer that grew and was emptied later would not
        // show at the end.
        am_meisten = std::max(am_meisten, t.gepuffert());
    }
    t.fuettern(b("\nPN,10100\nOL,1,nachher\n"));
    const tti_bilanz bilanz = t.ende();
    EXPECT_LE(am_meisten, tti_zeile_hoechstens);
    ASSERT_EQ(meldungen.size(), 1u);
    // The long line is the third, and it must be reported once, not once for each of the 128
    // pieces.
    EXPECT_EQ(meldungen[0].rfind("t.tti:3: Zeile länger", 0), 0u) << meldungen[0];
    EXPECT_EQ(bilanz.unterseiten, 2) << "the pages around the long line are read";
    ASSERT_EQ(kopien.size(), 2u);
    EXPECT_EQ(zeilen_codes(kopien[1], 1), (std::vector<int>{'n', 'a', 'c', 'h', 'h', 'e', 'r'}));
}

TEST(ImportTti, RowCodingFollowsThePageFunction) {
    const auto h = [](int d) { return hamming84_kodieren(d); };
    struct fall {
        const char* name;
        std::string_view text;
        // With odd parity c, 0x63 with four bits set, is sent as 0xE3. Under Hamming 8/4 only the
        // low four bits count: blank, A and O give 0, 1 and 15. In the X/28/0 case v leaves 0x36
        // in six bits, which is function 6 in the low four and coding 3 above them, the same as
        // PF,6,3; the third byte is the blank that fills the row after HH.
        std::vector<std::uint8_t> erwartet;   // row 3, data bytes 1..3
    } faelle[] = {
        {"text rows get odd parity", "PN,10000\nOL,3,abc\n", {mit_paritaet('a'), mit_paritaet('b'), mit_paritaet('c')}},
        {"PF coding 3: Hamming 8/4 of the low four bits", "PN,1FE00\nPF,6,3\nOL,3, AO\n", {h(0), h(1), h(15)}},
        {"a MOT page without PF is Hamming coded too", "PN,2FE00\nOL,3,A A\n", {h(1), h(0), h(1)}},
        {"the coding of an X/28/0 in the page", "PN,1FE00\nOL,28,@v@@\nOL,3,HH\n", {h(8), h(8), h(0)}},
        {"PF coding 1: eight-bit bytes as written", "PN,1B000\nPF,4,1\nOL,3,\x1b" "Aab\n", {0x01, 'a', 'b'}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = lesen(f.text);
        ASSERT_EQ(r.kopien.size(), 1u);
        const auto& k = r.kopien[0];
        const auto zeile3 = std::find_if(k.pakete.begin(), k.pakete.end(),
                                         [](const gepruefter_paket& g) { return g.schluessel == schluessel_von(3, 0); });
        ASSERT_NE(zeile3, k.pakete.end());
        EXPECT_EQ(std::vector<std::uint8_t>(zeile3->daten.begin() + 2, zeile3->daten.begin() + 5), f.erwartet);
    }
}

// The 32 header characters of the page read from one TTI block.
std::string kopf_von(const seiten_kopie& k) {
    // The first ten bytes are the address and the eight coded header bytes, so the text is bytes
    // 10 to 41, with parity removed. Without a header packet the result is a text that no
    // 32-character header can equal.
    const auto kopf = std::find_if(k.pakete.begin(), k.pakete.end(),
                                   [](const gepruefter_paket& g) { return g.schluessel == schluessel_von(0, 0); });
    if (kopf == k.pakete.end()) return "(kein Kopf)";
    std::string s;
    for (int i = 10; i < 42; ++i) s += static_cast<char>(kopf->daten[static_cast<std::size_t>(i)] & 0x7F);
    return s;
}

TEST(ImportTti, InserterHeaderPlaceholdersBecomeTheViewersOwn) {
    // Every replacement is as wide as what it replaces, so later columns do not move: mpp becomes
    // %kk, DAY becomes %a and a blank, MTH becomes %ll. That is why two blanks follow %a where the
    // template had one. In the letter family a placeholder must be a word of its own; DAY alone is
    // left as it is, while a full time is enough by itself.
    struct fall {
        const char* name;
        // The first eight columns are dropped whatever they hold: in the AARTFAX case jk, five
        // blanks and the first A go, and ARTFAX is left.
        std::string_view ol0;        // columns 0..39 as written after "OL,0,"
        std::string_view erwartet;   // columns 8..39 as stored, without the trailing blanks
    } faelle[] = {
        {"the common template", "XXXXXXXXTEEFAX mpp DAY dd MTH \x1b" "C hh:nn.ss",
         "TEEFAX %kk %a  %d %ll \x03 %h:%n.%s"},
        {"percent placeholders", "        \x1b" "E%%# \x1b" "G Nemetext   \x1b" "E%H:%M:%S",
         "\x05%kk \x07 Nemetext   \x05%h:%n:%s"},
        {"weekday and month name with two percent signs", "        \x1b" "D%%a %%b%d \x1b" "C%H:%M:%S",
         "\x04%a  %ll%d \x03%h:%n:%s"},
        {"day, month and year mean the same to the viewer", "        TrekkieText %y%m.%d", "TrekkieText %y%m.%d"},
        {"both families in one header", "XXXXXXXXTEEFAX mpp DAY dd MTH C\x1b" "C%H:%M.%S",
         "TEEFAX %kk %a  %d %ll C\x03%h:%n.%s"},
        {"a blank after the point of the time", "XXXXXXXXTEEFAX mpp DAY dd MTH hh:nn. ss",
         "TEEFAX %kk %a  %d %ll %h:%n. %s"},
        {"the time alone is still a template", "jk     AARTFAX                 \x1b" "Chh:nn:ss",
         "ARTFAX                 \x03%h:%n:%s"},
        {"a lone DAY is an English word", "        ON THIS DAY 13/11", "ON THIS DAY 13/11"},
        {"placeholders inside words stay", "        Teletext mpp\x1b" "GMTHdd \x1b" "Chh_nnmss",
         "Teletext mpp\x07MTHdd \x03hh_nnmss"},
        {"a time group needs all three parts", "XXXXXXXXTEEFAX mpp DAY dd MTH hh:nn. sss",
         "TEEFAX %kk %a  %d %ll hh:nn. sss"},
        {"single letters are too narrow for two digits", "        TRAINTEXT               H:M.S", "TRAINTEXT               H:M.S"},
        {"the viewer's own placeholders pass", "        ORVENDO %kk %a %d.%m. %h:%n", "ORVENDO %kk %a %d.%m. %h:%n"},
        {"a percent sign that names nothing stays", "        100% %%x %Q", "100% %%x %Q"},
        {"concrete values are no template", "XXXXXXXX100 TELEVIDEO Me 24 Lug 23:07:59", "100 TELEVIDEO Me 24 Lug 23:07:59"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = lesen("PN,12300\nOL,0," + std::string(f.ol0) + "\n");
        ASSERT_EQ(r.kopien.size(), 1u);
        std::string erwartet(f.erwartet);
        ASSERT_LE(erwartet.size(), 32u);
        // The packet has 32 characters of text, filled with blanks, so the expected text is filled
        // as well. The check before it keeps resize from cutting a text that is too long.
        erwartet.resize(32, ' ');
        EXPECT_EQ(kopf_von(r.kopien[0]), erwartet);
    }
}

TEST(ImportTti, HeaderPlaceholdersCanBeKeptAsWritten) {
    const std::string_view text = "PN,12300\nOL,0,XXXXXXXXTEEFAX mpp DAY dd MTH \x1b" "C hh:nn.ss\nPN,12400\nOL,1,x\n";
    std::vector<std::string> umgesetzt, gelesen;
    for (bool platzhalter : {true, false}) {
        // Page 123 brings its own row 0, while page 124 has none and takes the header passed in,
        // so each run adds two texts in that order. ESC C becomes 0x03 in both runs, as the flag
        // concerns the placeholders only.
        auto& ziel = platzhalter ? umgesetzt : gelesen;
        tti_lesen(b(text), "t.tti", [&](seiten_kopie&& k) { ziel.push_back(kopf_von(k)); },
                  [](const std::string& m) { ADD_FAILURE() << m; }, "TEEFAX mpp DAY dd MTH", platzhalter);
    }
    EXPECT_EQ(umgesetzt, (std::vector<std::string>{"TEEFAX %kk %a  %d %ll \x03 %h:%n.%s",
                                                   "TEEFAX %kk %a  %d %ll           "}))
        << "the header given for pages without row 0 is a template too";
    EXPECT_EQ(gelesen, (std::vector<std::string>{"TEEFAX mpp DAY dd MTH \x03 hh:nn.ss",
                                                 "TEEFAX mpp DAY dd MTH           "}));
}

TEST(ImportTti, TheHeaderFromTheCommandLineIsReadLikeARow) {
    const std::string text = "Gr\xc3\xbc\xc3\x9f" "e \xc2\xa3";   // UTF-8, as a terminal passes it
    std::string aus_zeile, aus_vorgabe;
    tti_lesen(b("PN,10000\nOL,0,XXXXXXXX" + text + "\n"), "t.tti", [&](seiten_kopie&& k) { aus_zeile = kopf_von(k); },
              [](const std::string& m) { ADD_FAILURE() << m; });
    // The passed header starts at column 8, whereas in OL,0 eight filler characters stand for the
    // columns before it; after that both ways must decode alike.
    tti_lesen(b("PN,10000\nOL,1,x\n"), "t.tti", [&](seiten_kopie&& k) { aus_vorgabe = kopf_von(k); },
              [](const std::string& m) { ADD_FAILURE() << m; }, text);
    EXPECT_EQ(aus_vorgabe, aus_zeile);
    // The UTF-8 characters turn into single codes: ü 0x7C, ß 0x5F, £ 0x23, so seven characters and
    // a filling blank make eight.
    EXPECT_EQ(aus_vorgabe.substr(0, 8), std::string("Gr\x7c\x5f" "e \x23 "));
    for (char c : aus_vorgabe) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << "no control code in the header";
}

struct TtiSeiten : treiber_test {
    // Reads TTI text, writes its pages into the folder and adds an entry per file.
    std::vector<int> importieren(std::string_view text, bool platzhalter = true) {
        // A message from the reader fails the test. The result holds one driver entry for each
        // page, in the order of ergebnis(). Since nothing may be replaced, a test that calls this
        // twice has to use different pages.
        seiten_sammlung s;
        tti_lesen(b(text), "t.tti", [&](seiten_kopie&& k) { s.kopie_aufnehmen(std::move(k)); },
                  [](const std::string& m) { ADD_FAILURE() << m; }, "VORGABE", platzhalter);
        const auto seiten = s.ergebnis();
        EXPECT_EQ(seiten_schreiben(seiten, ordner, "_ovd", false).kode, ende_kode::ok);
        std::vector<int> e;
        for (const auto& x : seiten) e.push_back(eintrag_fuer(pfad(datei_name(x, "_ovd")), x.seitennummer));
        return e;
    }
    // Reads the page the driver has loaded, so zeigen has to come first; p->seite changes with the
    // page shown.
    std::string zeile(int y) const {
        std::string s;
        for (int c = 0; c < 40; ++c) s += static_cast<char>(p->seite.zeilen[y][c]);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // The pixels of the header row as the driver drew it.
    std::vector<farbe> kopfbild(int e) {
        // Returns a copy of the first ten pixel lines, as the next zeigen draws into the same
        // picture.
        zeigen(e, 1);
        return {p->bild.pixel.begin(), p->bild.pixel.begin() + bild_breite * 10};
    }
};

TEST_F(TtiSeiten, RowsHeaderLinksAndEnhancementsReachTheViewer) {
    // CT and PS come before the first PN and still reach page 123: the 8 shows up as the last two
    // digits of the file name, and the PS bits as erase and national option.
    const auto e = importieren(
        "DE,Testseite\r\n"
        "CT,8,T\r\n"
        "PS,C200\r\n"                 // transmit, erase, national option 4 (German)
        "PN,12301\r\nSC,0001\r\n"
        "OL,0,XXXXXXXXKopfzeile\r\n"
        "OL,1,\x1b" "ARot\x1b" "BGr\xfcn\r\n"   // 0xFC is not UTF-8 here: the raw byte 0x7C
        "OL,24,\x81" "Index\r\n"
        "OL,26,@idA\r\n"              // X/26/0 triplet 0: row 1 (41), mode 4, data 3
        "FL,199,2a0,300,400,8ff,100\r\n"
        "PN,12302\r\nSC,0002\r\n"
        "OL,1,zweite\r\n");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(p->archiv.eintrag_datei[e[0]].substr(p->archiv.eintrag_datei[e[0]].size() - 16), "P12301_ovd08.htt");

    p->anzeige.ttx_level = level_25;
    zeigen(e[0], 1);
    EXPECT_EQ(zeile(1), "\x01Rot\x02Gr|n");
    EXPECT_EQ(zeile(24), "\x01Index");
    EXPECT_EQ(p->seite.kopf.tafel_nummer, "123");
    EXPECT_EQ(std::string(p->seite.kopf.kopfzeile.begin(), p->seite.kopf.kopfzeile.begin() + 9), "Kopfzeile");
    EXPECT_EQ(p->seite.kopf.unterseite_code, "0001");
    EXPECT_TRUE(p->seite.kopf.loeschen);
    EXPECT_EQ(p->seite.kopf.c12 + 2 * p->seite.kopf.c13 + 4 * p->seite.kopf.c14, 4);
    EXPECT_EQ(p->anzeige.rotation_intervall, 8);
    const auto& a = p->anzeige;
    // FL gives red, green, yellow, blue, a fifth link and index; the fifth, 8ff, is not compared.
    EXPECT_EQ(std::vector<int>({a.link_rot, a.link_gruen, a.link_gelb, a.link_blau, a.link_index}),
              std::vector<int>({0x199, 0x2A0, 0x300, 0x400, 0x100}));
    EXPECT_TRUE(p->seite.art.zeile24_zeigen);
    // @ is designation 0. i, d and A leave 41, 36 and 1 in six bits each: address 41, then 36 is
    // mode 4 with the lowest data bit set, and A adds the next data bit, so the data is 3.
    EXPECT_EQ(p->seite.tripel[21][0], bauer::tripel(41, 4, 3));
    EXPECT_EQ(p->seite.tripel[21][1], 0x7FF) << "missing triplets end the enhancement data";

    zeigen(e[1], 1);
    EXPECT_EQ(zeile(1), "zweite");
    EXPECT_EQ(std::string(p->seite.kopf.kopfzeile.begin(), p->seite.kopf.kopfzeile.begin() + 8), "VORGABE ")
        << "a page without row 0 takes the header given";
    EXPECT_EQ(p->seite.kopf.unterseite_code, "0002");
}

TEST_F(TtiSeiten, AnInserterTemplateShowsTheLiveValues) {
    // The clock of the fixture stands at Friday 18 December 2026, 12:00:00.
    const auto umgesetzt = importieren("PN,12300\nOL,0,XXXXXXXXTEEFAX mpp DAY dd MTH \x1b" "C hh:nn.ss\nOL,1,x\n");
    // This import uses page 124 because importieren does not replace files and 12300 is already
    // written.
    const auto gelesen = importieren("PN,12400\nOL,0,XXXXXXXXTEEFAX mpp DAY dd MTH \x1b" "C hh:nn.ss\nOL,1,x\n", false);
    auto k = kopf_fuer(0x123);
    // Column for column what the template gives at the fixture's time: the day name is filled to
    // three places and the control code keeps its own.
    k.text = "TEEFAX 123 Fr  18 Dez \x03 12:00.00";
    bauer::seitendatei von_hand(k);
    von_hand.zeile(1, "x");
    ASSERT_EQ(umgesetzt.size(), 1u);
    ASSERT_EQ(gelesen.size(), 1u);
    // The comparison is made on drawn pixels, so the driver needs the fonts.
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    p->anzeige.ttx_level = level_10;
    const auto soll = kopfbild(eintrag(von_hand, "P123_von_hand.htt"));
    EXPECT_EQ(std::string(p->seite.kopf.kopfzeile.begin(), p->seite.kopf.kopfzeile.begin() + 10), "TEEFAX 123");
    EXPECT_TRUE(kopfbild(umgesetzt[0]) == soll) << "the header row reads as if it had been sent at that time";
    EXPECT_FALSE(kopfbild(gelesen[0]) == soll) << "kept as written, the placeholders show as letters";
}

TEST_F(TtiSeiten, RegionNamesTheCharacterSetWithoutTouchingTheColours) {
    // Region 6 with national option 7 (C12-C14 all set) is the Greek set, code 0x37.
    const auto e = importieren("PN,74200\nPS,8380\nRE,6\nOL,1,abc\n");
    ASSERT_EQ(e.size(), 1u);
    p->anzeige.ttx_level = level_25;
    zeigen(e[0], 1);
    // PS 8380 contains the bits 0x380, the three national option bits, which make 7; the region
    // counts in steps of eight, so 6 * 8 + 7 = 55 = 0x37.
    EXPECT_EQ(p->seite.bez.g0_code, 0x37);
    EXPECT_EQ(p->anzeige.palette[30], rgb(255, 0, 85)) << "colour table 2 keeps its first colour";
    EXPECT_EQ(p->anzeige.palette[47], rgb(221, 221, 221)) << "colour table 3 keeps its last colour";
}

}  // namespace
}  // namespace orvendo::test
