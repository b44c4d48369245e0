// File names, writing without overwriting, and the tool's exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

#include "import/ausgabe.hpp"
#include "import_hilfe.hpp"
#include "support/befehl.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
namespace fs = std::filesystem;

// Builds a page with a single text row, "Text". The packets come from the shared builder under the
// same number and subpage as the fields, so the two agree. The dwell time goes only into
// verweil_takte; the header handed to the builder doesn't get it.
fertige_seite seite(int nummer, int unterseite, int takte) {
    fertige_seite f;
    f.seitennummer = nummer;
    f.unterseite = unterseite;
    f.verweil_takte = takte;
    f.pakete = als_pakete(bauer::seitendatei(kopf(nummer, unterseite)).zeile(1, "Text"));
    return f;
}

// Gives each test a folder path of its own and removes the tree afterwards. SetUp doesn't create
// the folder: tests that put input files there call create_directories first, while others leave
// that to seiten_schreiben.
struct ImportAusgabe : ::testing::Test {
    fs::path ordner;
    void SetUp() override {
        // The random number keeps two runs of the same test apart when they share the temporary
        // directory.
        ordner = fs::path(::testing::TempDir()) /
                 (std::string("orvendo_import_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                  "_" + std::to_string(std::random_device{}()));
        fs::remove_all(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
};

// The expected names come from the shared builder, so the importer and the builder must agree on
// number, subpage, dwell time and tag.
TEST_F(ImportAusgabe, FileNamesFollowTheViewersConvention) {
    struct fall {
        int nummer, unterseite, takte;
        const char* kennung;
    } faelle[] = {{0x100, 0, 0, "_ovd"}, {0x1F0, 12, 20, "-abc"}, {0x8FF, 79, 99, "TV01"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kennung);
        EXPECT_EQ(datei_name(seite(f.nummer, f.unterseite, f.takte), f.kennung),
                  bauer::dateiname(f.nummer, f.unterseite, f.takte, f.kennung));
    }
    EXPECT_TRUE(kennung_gueltig("a_Z-"));
    // Three and five characters break the length of four; the others have that length but contain
    // a slash, a dot or a space.
    for (const char* schlecht : {"abc", "abcde", "a/bc", "a.bc", "ab c"}) EXPECT_FALSE(kennung_gueltig(schlecht)) << schlecht;
}

// Only pakete is filled in, so the record bytes must come from the packets alone, not from the
// number or subpage fields.
TEST_F(ImportAusgabe, RecordsAreTheBuildersBytes) {
    const auto d = bauer::seitendatei(kopf(0x345, 3)).zeile(1, "Zeile").zeile(2, "zwei");
    fertige_seite f;
    f.pakete = als_pakete(d);
    EXPECT_EQ(htt_bytes(f), d.bytes());
}

// Writes two pages to a fresh folder, then repeats the call without and with permission to
// overwrite.
TEST_F(ImportAusgabe, ExistingFilesAreNeverOverwrittenUnlessAsked) {
    const std::vector<fertige_seite> seiten = {seite(0x100, 1, 0), seite(0x100, 2, 0)};
    ASSERT_EQ(seiten_schreiben(seiten, ordner, "_ovd", false).kode, ende_kode::ok);
    // Replaces the first page with three bytes, so that its size tells whether a later call wrote
    // to it.
    const fs::path erste = ordner / datei_name(seiten[0], "_ovd");
    { std::ofstream(erste, std::ios::binary) << "alt"; }

    // Both names are taken, so the call must list both and write neither.
    const auto zweiter = seiten_schreiben(seiten, ordner, "_ovd", false);
    EXPECT_EQ(zweiter.kode, ende_kode::vorhanden);
    EXPECT_EQ(zweiter.geschrieben, 0);
    EXPECT_EQ(zweiter.vorhanden.size(), 2u);
    EXPECT_EQ(fs::file_size(erste), 3u) << "nothing was touched";

    EXPECT_EQ(seiten_schreiben(seiten, ordner, "_ovd", true).kode, ende_kode::ok);
    EXPECT_EQ(fs::file_size(erste), seiten[0].pakete.size() * satz_laenge);
}

// Covers the two ways a file can block the output: the target path is itself a file, or one of its
// parent folders is.
TEST_F(ImportAusgabe, AFileInPlaceOfTheFolderIsReported) {
    fs::create_directories(ordner);
    { std::ofstream(ordner / "datei") << "x"; }
    const auto r = seiten_schreiben({seite(0x100, 0, 0)}, ordner / "datei", "_ovd", false);
    EXPECT_EQ(r.kode, ende_kode::ausgabe);
    EXPECT_NE(r.fehler.find("kein Ordner"), std::string::npos);
    EXPECT_EQ(seiten_schreiben({seite(0x100, 0, 0)}, ordner / "datei" / "unter", "_ovd", false).kode, ende_kode::ausgabe);
}

// vorspann: shell commands before the call (POSIX only), such as a limit.
int aufrufen(const std::string& argumente, const std::string& vorspann = "") {
    // The prefix runs in the same shell as the tool, so a limit set there is inherited by the tool
    // but doesn't reach the test process. Only the exit status is returned; the messages on
    // standard error are discarded.
    return befehl_ausfuehren(vorspann + "\"" + ORVENDO_IMPORT_PROGRAMM + "\" --quiet " + argumente + " 2>" + nirgendwo)
        .status;
}

TEST_F(ImportAusgabe, ExitCodesOfTheTool) {
    fs::create_directories(ordner);
    const auto t42 = als_t42(als_pakete(bauer::seitendatei(kopf(0x100)).zeile(1, "Text")));
    {
        // The streams live in this inner block so that they are flushed and closed before the tool
        // reads the files.
        std::ofstream o(ordner / "ein.t42", std::ios::binary);
        o.write(reinterpret_cast<const char*>(t42.data()), static_cast<std::streamsize>(t42.size()));
        // The X is no hexadecimal digit, which makes the page number unreadable.
        std::ofstream(ordner / "kaputt.tti") << "PN,1X000\nOL,1,x\n";
        std::ofstream(ordner / "leer.bin") << "";
        std::ofstream k(ordner / "kurz.t42", std::ios::binary);
        // Leaving off the last five bytes cuts into the final packet.
        k.write(reinterpret_cast<const char*>(t42.data()), static_cast<std::streamsize>(t42.size() - 5));
        // Index 1 picks the text row and leaves out the header at index 0, so the row belongs to
        // no page.
        const auto zeilen = als_t42({als_pakete(bauer::seitendatei(kopf(0x100)).zeile(1, "Text"))[1]});
        std::ofstream o2(ordner / "ohne_kopf.t42", std::ios::binary);
        o2.write(reinterpret_cast<const char*>(zeilen.data()), static_cast<std::streamsize>(zeilen.size()));
    }
    const std::string ein = "\"" + (ordner / "ein.t42").string() + "\"";
    const std::string aus = "\"" + (ordner / "aus").string() + "\"";
    const std::string aus2 = "\"" + (ordner / "aus2").string() + "\"";
    // The order matters, because the cases share the folder aus: the good input has to find it
    // without its page file, the repeat has to find that file, and --overwrite then replaces it.
    // The cut and headerless captures go to aus2, so whatever they might leave there can't disturb
    // this sequence.
    struct fall {
        const char* name;
        std::string argumente;
        int kode;
    } faelle[] = {
        {"no arguments", "", ende_kode::aufruf},
        {"unknown option", "--bunt " + ein + " " + aus, ende_kode::aufruf},
        {"bad tag", "--tag ab " + ein + " " + aus, ende_kode::aufruf},
        {"bad pid", "--pid 9000 " + ein + " " + aus, ende_kode::aufruf},
        {"an input that does not exist", "\"" + (ordner / "fehlt.t42").string() + "\" " + aus, ende_kode::eingabe_fehler},
        {"an input of unknown kind", "\"" + (ordner / "leer.bin").string() + "\" " + aus, ende_kode::eingabe_fehler},
        {"a TTI with a rejected page", "\"" + (ordner / "kaputt.tti").string() + "\" " + aus, ende_kode::eingabe_fehler},
        {"a t42 that ends inside a packet", "\"" + (ordner / "kurz.t42").string() + "\" " + aus2, ende_kode::eingabe_fehler},
        {"a t42 without any page", "\"" + (ordner / "ohne_kopf.t42").string() + "\" " + aus2, ende_kode::eingabe_fehler},
        {"a good input", ein + " " + aus, ende_kode::ok},
        {"the same again: the file exists", ein + " " + aus, ende_kode::vorhanden},
        {"the same with --overwrite", "--overwrite " + ein + " " + aus, ende_kode::ok},
        {"a file as output folder", ein + " " + ein, ende_kode::ausgabe},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(aufrufen(f.argumente), f.kode);
    }
    // No successful case passes --tag, so the file carries the tag _ovd.
    EXPECT_TRUE(fs::exists(ordner / "aus" / "P10000_ovd00.htt"));
}

#ifndef _WIN32
// A limit on the file size fails write() like a full disk does: the old pages stay
// whole, and no empty or temporary file is left behind.
TEST_F(ImportAusgabe, AFullDiskLeavesTheOldPagesWhole) {
    fs::create_directories(ordner);
    // Writes a capture of pages 100, 101 and 102 and returns its path, quoted for the command
    // line. The row count applies only to page 101; the other two have one row each.
    auto eingabe = [&](const std::string& name, const std::string& text, int zeilen) {
        std::vector<paket> strom;
        for (int s = 0; s < 3; ++s) {
            bauer::seitendatei d(kopf(0x100 + s));
            for (int y = 1; y <= (s == 1 ? zeilen : 1); ++y) d.zeile(y, text);
            anhaengen(strom, als_pakete(d));
        }
        const auto t42 = als_t42(strom);
        std::ofstream o(ordner / name, std::ios::binary);
        o.write(reinterpret_cast<const char*>(t42.data()), static_cast<std::streamsize>(t42.size()));
        return "\"" + (ordner / name).string() + "\"";
    };
    const std::string aus = "\"" + (ordner / "aus").string() + "\"";
    ASSERT_EQ(aufrufen(eingabe("alt.t42", "alt", 1) + " " + aus), ende_kode::ok);
    // Maps each file name to its content, so the later comparison notices changed, missing and
    // additional files alike.
    std::map<std::string, std::string> vorher;
    for (const auto& e : fs::directory_iterator(ordner / "aus")) {
        std::ifstream ein(e.path(), std::ios::binary);
        vorher[e.path().filename().string()] = {std::istreambuf_iterator<char>(ein), {}};
    }
    ASSERT_EQ(vorher.size(), 3u);
    // The middle page of the new capture has 24 rows, more than 1,125 bytes; a limit
    // of two blocks (1,024 or 2,048 bytes, by the shell) lets the others through.
    const std::string neu = eingabe("neu.t42", "neu", 24);
    // Page 100 fits within the limit and comes before the page that fails, yet it must keep its
    // old text too. This holds only if no old file is replaced before all new ones have been
    // written.
    EXPECT_EQ(aufrufen("--overwrite " + neu + " " + aus, "ulimit -f 2; "), ende_kode::ausgabe);
    std::map<std::string, std::string> nachher;
    for (const auto& e : fs::directory_iterator(ordner / "aus")) {
        std::ifstream ein(e.path(), std::ios::binary);
        nachher[e.path().filename().string()] = {std::istreambuf_iterator<char>(ein), {}};
    }
    EXPECT_EQ(nachher, vorher);
}

// The link sits in the output folder and points to a file outside it. Opening that name for
// writing would go through the link and change the target.
TEST_F(ImportAusgabe, NoProbeFileIsOpenedThroughASymlink) {
    fs::create_directories(ordner / "aus");
    std::ofstream(ordner / "opfer", std::ios::binary) << "unversehrt";
    fs::create_symlink(ordner / "opfer", ordner / "aus" / ".orvendo-import-probe");
    // This input has a description line but no page, which leads to the input error expected
    // below.
    std::ofstream(ordner / "leer.tti") << "DE,nichts\n";
    const std::string aus = "\"" + (ordner / "aus").string() + "\"";
    // One run with pages, one without: neither touches what the link points to.
    const auto t42 = als_t42(als_pakete(bauer::seitendatei(kopf(0x100)).zeile(1, "Text")));
    {
        std::ofstream o(ordner / "ein.t42", std::ios::binary);
        o.write(reinterpret_cast<const char*>(t42.data()), static_cast<std::streamsize>(t42.size()));
    }
    EXPECT_EQ(aufrufen("\"" + (ordner / "ein.t42").string() + "\" " + aus), ende_kode::ok);
    EXPECT_EQ(aufrufen("\"" + (ordner / "leer.tti").string() + "\" " + aus), ende_kode::eingabe_fehler);
    std::ifstream ein(ordner / "opfer", std::ios::binary);
    // A single check after both runs covers the successful path and the failing one.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), "unversehrt");
}
#endif

}  // namespace
}  // namespace orvendo::test
