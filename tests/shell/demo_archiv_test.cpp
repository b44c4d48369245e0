// The committed demo archive is what the generator writes, and the program reads it
// as intended: page 100 first, the TOP tables of 1F0/1F2, the rotating page 150.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "ablauf/auffrischen.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "demo_archiv.hpp"
#include "support/fake_oberflaeche.hpp"

namespace orvendo::test {
namespace {

namespace fs = std::filesystem;

// Maps each file name to its bytes. The map sorts by name, which matters because
// directory_iterator promises no order, and binary mode keeps line ends from being translated on
// reading.
std::map<std::string, std::vector<char>> dateien(const fs::path& ordner) {
    std::map<std::string, std::vector<char>> r;
    for (const auto& e : fs::directory_iterator(ordner)) {
        std::ifstream f(e.path(), std::ios::binary);
        r[e.path().filename().string()] = {std::istreambuf_iterator<char>(f), {}};
    }
    return r;
}

// Every test gets a new fixture object and with it a new random folder name, so runs side by side
// do not mix their files. The folder is removed with all its contents afterwards.
struct demo_archiv_test : ::testing::Test {
    fs::path ordner = fs::path(::testing::TempDir()) / ("orvendo_demo_" + std::to_string(std::random_device{}()));
    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override { fs::remove_all(ordner); }
};

// Names are compared before contents, so a missing or surplus file shows up as a difference in the
// lists.
TEST_F(demo_archiv_test, eingecheckt_gleich_frisch_erzeugt) {
    demo::archiv_schreiber a{ordner, {}};
    demo::demo_erzeugen(a);
    const auto frisch = dateien(ordner);
    const auto eingecheckt = dateien(fs::path(ORVENDO_SOURCE_DIR) / "RivuvidData");
    // A second page under the same name would overwrite the first, leaving fewer files on disk
    // than the generator recorded.
    ASSERT_EQ(frisch.size(), a.geschrieben.size()) << "two pages under one file name";
    std::vector<std::string> namen_frisch, namen_eingecheckt;
    for (const auto& [n, _] : frisch) namen_frisch.push_back(n);
    for (const auto& [n, _] : eingecheckt) namen_eingecheckt.push_back(n);
    // This has to be an ASSERT: the loop below looks up each fresh name with at(), which throws
    // for a name that was not checked in.
    ASSERT_EQ(namen_eingecheckt, namen_frisch) << "run: cmake --build build --target demo_archiv";
    for (const auto& [n, bytes] : frisch) {
        SCOPED_TRACE(n);
        EXPECT_EQ(eingecheckt.at(n), bytes) << "run: cmake --build build --target demo_archiv";
    }
}

TEST_F(demo_archiv_test, das_programm_liest_das_demo_archiv) {
    demo::archiv_schreiber a{ordner, {}};
    demo::demo_erzeugen(a);
    fake_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    // The program folder lies inside the archive folder, yet the entry count below must equal the
    // number of pages written, so it must not be listed as a page.
    p->archiv.programm_ordner = ordner / "programm";
    fs::create_directories(p->archiv.programm_ordner);
    p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    // Appending an empty path adds the trailing separator, and the semicolon ends the entry.
    p->archiv.pfadliste = (ordner / "").string() + ";";
    ablauf::auffrischen(*p);

    EXPECT_EQ(p->archiv.eintrag_anzahl, static_cast<int>(a.geschrieben.size()));
    EXPECT_EQ(ui.liste.size(), a.geschrieben.size());
    for (int seite : {0x100, 0x101, 0x110, 0x120, 0x130, 0x150, 0x160, 0x1F0, 0x1F2, 0x1FE, 0x300, 0x321}) {
        SCOPED_TRACE(seite);
        EXPECT_NE(p->archiv.tafel_eintrag[static_cast<std::size_t>(seite)], kein_eintrag);
    }
    EXPECT_EQ(p->archiv.tafel_unterseiten[0x150], 3);
    EXPECT_TRUE(p->archiv.eintrag_mot[static_cast<std::size_t>(p->archiv.tafel_eintrag[0x1FE])]);
    // The TOP tables: the page table was found, and the title table named the pages.
    EXPECT_EQ(p->top.top_btt_seite, "1F0");
    // The TOP tables count decimal pages from 100, so page 300 is at index 300 - 100 = 200,
    // whereas tafel_eintrag is indexed by the hexadecimal page number.
    EXPECT_EQ(p->top.top_btt[200], 2);  // page 300 is a subject
    EXPECT_EQ(p->top.top_titel[200].substr(0, 5), "Sport");
    // The refresh ends on page 100 with the index's FastText links.
    EXPECT_EQ(p->anzeige.angezeigter_eintrag, p->archiv.tafel_eintrag[0x100]);
    EXPECT_EQ(p->anzeige.link_rot, 0x101);
    EXPECT_EQ(p->anzeige.link_blau, 0x130);
    EXPECT_TRUE(ui.meldungen.empty());

    // Page 130 hides its answer in row 13 while concealment is on.
    auto zeile_13 = [&] {
        // Redraws page 130 with the current settings on every call and returns a copy of the
        // pixels; a reference into the picture would change with the next drawing.
        p->anzeige.aktueller_eintrag = p->archiv.tafel_eintrag[0x130];
        ablauf::liste_mausklick(*p, modus::neu_zeichnen);
        const auto von = p->bild.pixel.begin() + 130 * p->bild.breite;
        return std::vector<farbe>(von, von + 10 * p->bild.breite);
    };
    const auto gezeigt = zeile_13();
    p->anzeige.verdecken = true;
    EXPECT_NE(zeile_13(), gezeigt);
    p->anzeige.verdecken = false;
    // Switching concealment off again must restore exactly the first picture, so hiding leaves no
    // trace in the page.
    EXPECT_EQ(zeile_13(), gezeigt);
}

}  // namespace
}  // namespace orvendo::test
