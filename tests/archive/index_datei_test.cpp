// Reading the index file back: lines up to LF, CR dropped, and garbage that
// must neither crash nor hang nor hide the good lines.
#include <fstream>

#ifndef _WIN32
#include "support/dateigroesse_grenze.hpp"
#endif

#include "archive/index_datei.hpp"
#include "archive/pfade.hpp"
#include "archive/refresh.hpp"
#include "archiv_hilfe.hpp"

namespace orvendo::test {
namespace {

using archive::zeilen_lesen;

TEST_F(archiv_test, IndexLinesAreReadUpToLf) {
    const std::string lang(archive::index_zeile_max + 1, 'x');
    const struct {
        const char* name;
        std::string inhalt;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF alone keeps the last character", "ab\ncd\n", {"ab", "cd"}},
        {"last line without LF", "a\r\nb", {"a", "b"}},
        {"empty lines stay lines", "\r\n\r\na\r\n", {"", "", "a"}},
        {"CR inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"line longer than any path is left out", "a\r\n" + lang + "\r\nb\r\n", {"a", "b"}},
        {"overlong last line", "a\r\n" + lang, {"a"}},
        {"line with a NUL is left out", std::string("a\r\nx\0y\r\nb\r\n", 10), {"a", "b"}},
        {"binary garbage", std::string("\xff\xfe\x01\n\x80", 5), {"\xff\xfe\x01", "\x80"}},
        {"empty file", "", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            std::ofstream o(index_pfad(), std::ios::binary | std::ios::trunc);
            o << f.inhalt;
        }
        const auto zeilen = zeilen_lesen(index_pfad());
        ASSERT_TRUE(zeilen.has_value());
        EXPECT_EQ(*zeilen, f.erwartet);
    }
    EXPECT_FALSE(zeilen_lesen(wurzel / "fehlt").has_value());
}

TEST_F(archiv_test, TheCopyInMemoryServesWhenTheIndexFileIsGone) {
    archive::index_schreiben(p->archiv, {"x/a.htt", "y/b.htt"});
    EXPECT_EQ(p->archiv.index_datei, index_pfad());
    fs::remove(index_pfad());
    const auto zeilen = archive::index_lesen(p->archiv);
    ASSERT_TRUE(zeilen.has_value());
    EXPECT_EQ(*zeilen, (std::vector<std::string>{"x/a.htt", "y/b.htt"}));
    archive::index_loeschen(p->archiv);
    EXPECT_FALSE(archive::index_lesen(p->archiv).has_value());
}

// A run of its own (the command-line tools) keeps its index in memory: it writes
// no file, reads none that another run left where its index would go, and
// deleting its index leaves the other run's file alone.
TEST_F(archiv_test, AnIndexInMemoryOnlyTouchesNoFile) {
    const std::vector<std::string> fremd = {"fremd/P10000000000.htt"};
    archive::index_schreiben(p->archiv, fremd);  // another run's index, where ours would go
    ASSERT_EQ(archive::zeilen_lesen(index_pfad()), fremd);

    archive::archiv_tafeln eigen;
    eigen.programm_ordner = p->archiv.programm_ordner;
    eigen.pfadliste = p->archiv.pfadliste;
    eigen.nur_im_speicher = true;
    EXPECT_FALSE(archive::index_lesen(eigen).has_value()) << "the file of another run is not ours";
    const std::vector<std::string> unser = {"a/P20000000000.htt"};
    archive::index_schreiben(eigen, unser);
    EXPECT_TRUE(eigen.index_datei.empty());
    EXPECT_EQ(archive::index_lesen(eigen), unser);
    EXPECT_EQ(archive::zeilen_lesen(index_pfad()), fremd) << "the other run's file is left as it was";

    archive::index_loeschen(eigen);
    EXPECT_FALSE(archive::index_lesen(eigen).has_value());
    EXPECT_EQ(archive::zeilen_lesen(index_pfad()), fremd);
}

#ifndef _WIN32
// Writing the new index fails half way (a file size limit that holds for root
// too, and no per-user folder to fall back on): the index file of the last scan
// stays whole, and the new lines serve from memory.
TEST_F(archiv_test, AFailedIndexWriteLeavesTheLastIndexWhole) {
    const std::vector<std::string> alt = {"a/P10000000000.htt"};
    archive::index_schreiben(p->archiv, alt);
    ASSERT_EQ(p->archiv.index_datei, index_pfad());
    bauer::datei_schreiben(wurzel / "keinordner", seite(0x100));
    setenv("XDG_DATA_HOME", (wurzel / "keinordner" / "daten").c_str(), 1);
    const std::vector<std::string> neu(200, std::string(60, 'n'));
    {
        test::dateigroesse_grenze grenze(1024);
        ASSERT_TRUE(grenze.gesetzt());
        archive::index_schreiben(p->archiv, neu);
    }
    EXPECT_EQ(archive::zeilen_lesen(index_pfad()), alt);
    EXPECT_EQ(std::distance(fs::directory_iterator(p->archiv.programm_ordner), fs::directory_iterator()), 1);
    EXPECT_TRUE(p->archiv.nur_kopie);
    EXPECT_EQ(archive::index_lesen(p->archiv), neu);
}
#endif

// The index file is a cache that anyone who may write its folder can edit. Read
// back, it names only page files straight inside the folders of the list.
TEST_F(archiv_test, IndexLinesOutsideTheListedFoldersAreSkipped) {
    const fs::path a = ordner("a"), b = ordner("b"), fremd = ordner("fremd");
    ordner("a/unter");
    const std::string sep(1, fs::path::preferred_separator);
    p->archiv.pfadliste = eintrag(a) + eintrag(b);
    const struct {
        std::string zeile;
        bool bleibt;
    } faelle[] = {
        {(a / "P10000000000.htt").string(), true},
        {(b / "P20000000000.HTT").string(), true},
        {(fremd / "P10000000000.htt").string(), false},
        {(a / "unter" / "P10000000000.htt").string(), false},
        {(a / ".." / "fremd" / "P10000000000.htt").string(), false},
        {(a / "geheim.txt").string(), false},
        {a.string() + "P10000000000.htt", false},  // the folder a without its separator
        {a.string() + sep, false},
        {"P10000000000.htt", false},  // the working folder is not in the list
        {"/etc/passwd", false},
        {"", false},
    };
    std::vector<std::string> erwartet;
    {
        std::ofstream f(index_pfad(), std::ios::binary | std::ios::trunc);
        for (const auto& fall : faelle) {
            f << fall.zeile << "\r\n";
            if (fall.bleibt) erwartet.push_back(fall.zeile);
        }
    }
    const auto zeilen = archive::index_lesen(p->archiv);
    ASSERT_TRUE(zeilen.has_value());
    EXPECT_EQ(*zeilen, erwartet);

    // The working folder, an empty entry, takes bare names only.
    p->archiv.pfadliste = ";";
    EXPECT_TRUE(archive::in_den_ordnern("P10000000000.htt", p->archiv.pfadliste));
    EXPECT_FALSE(archive::in_den_ordnern("unter" + sep + "P10000000000.htt", p->archiv.pfadliste));
}

}  // namespace
}  // namespace orvendo::test

namespace orvendo::test {
namespace {

// The rule as it stood before the folder list was split once: every entry of the
// list tried as the prefix of the line. The look-up by the line's own folder part
// must keep every line this kept and drop every line this dropped.
bool jedes_praefix_versucht(std::string_view zeile, std::string_view pfadliste) {
    for (const std::string& eintrag : archive::ordner_eintraege(pfadliste)) {
        const std::string praefix = archive::ordner_praefix(eintrag);
        if (!zeile.starts_with(praefix)) continue;
        const std::string_view name = zeile.substr(praefix.size());
#ifdef _WIN32
        if (name.find_first_of("/\\:") != std::string_view::npos) continue;
#else
        if (name.find('/') != std::string_view::npos) continue;
#endif
        if (archive::ist_seitendatei_name(name)) return true;
    }
    return false;
}

// A scan over the demo archive and over two folders where one name is the start
// of the other's ("archiv" and "archiv2"): the index read back keeps the same
// lines, and the scan lists the same entries, as trying every prefix did.
TEST_F(archiv_test, IndexReadByFolderLookUpKeepsTheLinesOfThePrefixRule) {
    const fs::path demo = fs::path(ORVENDO_SOURCE_DIR) / "RivuvidData";
    const fs::path kurz = ordner("archiv"), lang = ordner("archiv2");
    ordner("archiv/2");
    schreiben(kurz, seite(0x100));
    schreiben(kurz, seite(0x101));
    schreiben(lang, seite(0x200));
    schreiben(lang, seite(0x100));
    const std::string sep(1, fs::path::preferred_separator);
    const struct {
        const char* name;
        std::string pfadliste;
        std::size_t eintraege;
    } faelle[] = {
        {"demo archive", eintrag(demo), 0},
        {"both folders", eintrag(kurz) + eintrag(lang), 4},
        {"the longer name alone", eintrag(lang), 2},
        {"the shorter name alone", eintrag(kurz), 2},
        {"the shorter name without its separator", kurz.string() + ";", 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p = std::make_unique<programm>(ui);
        p->archiv.programm_ordner = wurzel / "programm";
        p->archiv.pfadliste = f.pfadliste;
        archive::suchen_und_auflisten(p->archiv, p->top, ui);
        const auto gelesen = archive::index_lesen(p->archiv);
        ASSERT_TRUE(gelesen.has_value());
        if (f.eintraege) {
            EXPECT_EQ(p->archiv.eintrag_anzahl, static_cast<int>(f.eintraege));
        } else {
            EXPECT_GT(p->archiv.eintrag_anzahl, 20);
        }
        EXPECT_EQ(static_cast<int>(gelesen->size()), p->archiv.eintrag_anzahl);

        // Lines the index could be edited to hold, in and around the folders.
        std::vector<std::string> zeilen = *gelesen;
        for (const fs::path& o : {kurz, lang, demo}) {
            const std::string text = o.string();
            zeilen.push_back(text + sep + "P30000000000.htt");
            zeilen.push_back(text + "2" + sep + "P30000000000.htt");
            zeilen.push_back(text + sep + "2" + sep + "P30000000000.htt");
            zeilen.push_back(text + "P30000000000.htt");
            zeilen.push_back(text.substr(0, text.size() - 1) + sep + "P30000000000.htt");
            zeilen.push_back(text + sep + "P30000000000.txt");
            zeilen.push_back(text + sep + ".." + sep + "archiv" + sep + "P30000000000.htt");
        }
        zeilen.push_back("P30000000000.htt");
        const archive::ordner_menge menge = archive::ordner_menge_von(f.pfadliste);
        for (const std::string& z : zeilen) {
            SCOPED_TRACE(z);
            EXPECT_EQ(archive::in_den_ordnern(z, menge), jedes_praefix_versucht(z, f.pfadliste));
        }
        for (const std::string& z : *gelesen) EXPECT_TRUE(jedes_praefix_versucht(z, f.pfadliste));
    }
}

}  // namespace
}  // namespace orvendo::test
