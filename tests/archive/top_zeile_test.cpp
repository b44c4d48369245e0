// The TOP navigation row built into row 24 from the TOP tables.
#include "store/top_zeile.hpp"

#include <map>

#include "archiv_hilfe.hpp"

namespace orvendo::test {
namespace {

// Fixture for calling the row builder directly on tables filled by hand, with no files and no
// scan. It starts on page 100 with a page table marked as read.
struct top_zeile_test : ::testing::Test {
    fake_oberflaeche ui;
    // Constructed from ui, so ui has to be declared first; it then also outlives the program
    // object.
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);

    void SetUp() override {
        p->top.top_btt_seite = "1F0";
        // Index 0 is page 100 and index 799 is page 899; each title defaults to its own page
        // number.
        for (int i = 0; i < 800; ++i) p->top.top_titel[static_cast<std::size_t>(i)] = std::to_string(100 + i);
        p->seite.kopf.seitennummer = 0x100;
        p->seite.zeile_bis = 3;
    }
    // Takes the page as a decimal number from 100 to 899, so 150 lands at index 50; there is no
    // range check.
    void typ(int dezimal, int t) { p->top.top_btt[static_cast<std::size_t>(dezimal - 100)] = t; }
    // Both column bounds are inclusive. Control codes, including 0, are kept as characters.
    std::string spalten(int von, int bis) const {
        std::string s;
        for (int c = von; c <= bis; ++c) s.push_back(static_cast<char>(p->seite.zeilen[24][static_cast<std::size_t>(c)]));
        return s;
    }
};

TEST_F(top_zeile_test, LinksFollowTheTypeCodesAroundTheCurrentPage) {
    // Red searches backwards and green forwards for any non-zero code; yellow searches forwards
    // for 6 or 7, blue for 2 to 5. From page 850 with 110 and 120 coded, red steps down to 120,
    // while green passes 899 and wraps to 110. A search without a hit ends at 899 for red and at
    // 100 for the others.
    const struct {
        const char* name;
        int seite;
        std::map<int, int> typen;  // decimal page -> type code
        int rot, gruen, gelb, blau;
    } faelle[] = {
        {"no page in service", 0x100, {}, 0x899, 0x100, 0x100, 0x100},
        {"only page 150 in service", 0x100, {{150, 1}}, 0x150, 0x150, 0x100, 0x100},
        {"neighbours in both directions", 0x300, {{250, 1}, {300, 2}, {301, 8}, {420, 6}, {500, 3}},
         0x250, 0x301, 0x420, 0x500},
        {"searches wrap at the ends", 0x850, {{120, 7}, {110, 4}}, 0x120, 0x110, 0x120, 0x110},
        {"the page itself only after a full round", 0x123, {{123, 5}}, 0x123, 0x123, 0x100, 0x123},
        {"block and group codes only", 0x100, {{199, 2}, {201, 6}, {202, 7}}, 0x202, 0x199, 0x201, 0x199},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Codes left from the previous case would be found as link targets.
        p->top.top_btt.fill(0);
        for (const auto& [seite, t] : f.typen) typ(seite, t);
        p->seite.kopf.seitennummer = f.seite;
        store::top_zeile_bauen(p->seite, p->top, p->anzeige);
        EXPECT_EQ(p->anzeige.link_rot, f.rot);
        EXPECT_EQ(p->anzeige.link_gruen, f.gruen);
        EXPECT_EQ(p->anzeige.link_gelb, f.gelb);
        EXPECT_EQ(p->anzeige.link_blau, f.blau);
    }
}

TEST_F(top_zeile_test, RowHoldsFourFieldsWithPaddedTitles) {
    const struct {
        const char* name;
        int level;
        std::uint8_t trenner;
    } faelle[] = {{"level 1.0: blue", level_10, 4}, {"level 2.5: black", level_25, 0}};
    // Code 6 makes 150 the yellow target and code 3 makes 160 the blue one; only these two fields
    // show titles.
    typ(150, 6);
    typ(160, 3);
    p->top.top_titel[50] = "Wetter";
    p->top.top_titel[60] = "Sportergebnisse";
    p->anzeige.link_index = 0x777;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p->anzeige.ttx_level = f.level;
        p->seite.zeilen[24].fill('#');
        store::top_zeile_bauen(p->seite, p->top, p->anzeige);
        // A string of length one, because a separator of 0 would end a C string early.
        const std::string t(1, static_cast<char>(f.trenner));
        EXPECT_EQ(spalten(0, 12), "\x01\x1d\x07- \x02\x1d" + t + "+ \x03\x1d" + t);
        EXPECT_EQ(spalten(13, 24), "Wetter      ");
        EXPECT_EQ(spalten(25, 27), "\x04\x1d\x07");
        EXPECT_EQ(spalten(28, 39), "Sportergebni");
        EXPECT_EQ(p->seite.zeilen[24][40], '#');  // beyond the row: untouched
        EXPECT_EQ(p->seite.zeile_bis, 24);
        EXPECT_EQ(p->anzeige.link_index, 0x777);
    }
    // the default title, the page number, ends in blanks
    p->top.top_btt.fill(0);
    typ(170, 7);
    store::top_zeile_bauen(p->seite, p->top, p->anzeige);
    EXPECT_EQ(spalten(13, 24), "170         ");
}

TEST_F(top_zeile_test, NoRowForLinkedPagesServicePagesOrWithoutPageTable) {
    const struct {
        const char* name;
        bool fasttext, hex;
        const char* btt_seite;
    } faelle[] = {
        {"page with X/27/0 links", true, false, "1F0"},
        {"page number not decimal", false, true, "1F0"},
        {"no page table read", false, false, "000"},
    };
    // With this code a built row would move yellow to 150, so an unchanged 0x100 shows that the
    // links were not touched either.
    typ(150, 6);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p->seite.zeilen[24].fill('#');
        p->seite.zeile_bis = 3;
        p->anzeige.link_gelb = 0x100;
        p->seite.art.fasttext_da = f.fasttext;
        // The flag alone decides here: the page number stays 0x100 in all three cases.
        p->seite.art.hex_seite = f.hex;
        p->top.top_btt_seite = f.btt_seite;
        store::top_zeile_bauen(p->seite, p->top, p->anzeige);
        EXPECT_EQ(spalten(0, 39), std::string(40, '#'));
        EXPECT_EQ(p->seite.zeile_bis, 3);
        EXPECT_EQ(p->anzeige.link_gelb, 0x100);
    }
}

}  // namespace
}  // namespace orvendo::test
