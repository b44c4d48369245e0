// File names, writing without overwriting, and the tool's exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "ausgabe.hpp"
#include "import_hilfe.hpp"
#include "support/befehl.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
namespace fs = std::filesystem;

fertige_seite seite(int nummer, int unterseite, int takte) {
    fertige_seite f;
    f.seitennummer = nummer;
    f.unterseite = unterseite;
    f.verweil_takte = takte;
    f.pakete = als_pakete(bauer::seitendatei(kopf(nummer, unterseite)).zeile(1, "Text"));
    return f;
}

struct ImportAusgabe : ::testing::Test {
    fs::path ordner;
    void SetUp() override {
        ordner = fs::path(::testing::TempDir()) /
                 (std::string("orvendo_import_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                  "_" + std::to_string(std::random_device{}()));
        fs::remove_all(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
};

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
    for (const char* schlecht : {"abc", "abcde", "a/bc", "a.bc", "ab c"}) EXPECT_FALSE(kennung_gueltig(schlecht)) << schlecht;
}

TEST_F(ImportAusgabe, RecordsAreTheBuildersBytes) {
    const auto d = bauer::seitendatei(kopf(0x345, 3)).zeile(1, "Zeile").zeile(2, "zwei");
    fertige_seite f;
    f.pakete = als_pakete(d);
    EXPECT_EQ(htt_bytes(f), d.bytes());
}

TEST_F(ImportAusgabe, ExistingFilesAreNeverOverwrittenUnlessAsked) {
    const std::vector<fertige_seite> seiten = {seite(0x100, 1, 0), seite(0x100, 2, 0)};
    ASSERT_EQ(seiten_schreiben(seiten, ordner, "_ovd", false).kode, ende_kode::ok);
    const fs::path erste = ordner / datei_name(seiten[0], "_ovd");
    { std::ofstream(erste, std::ios::binary) << "alt"; }

    const auto zweiter = seiten_schreiben(seiten, ordner, "_ovd", false);
    EXPECT_EQ(zweiter.kode, ende_kode::vorhanden);
    EXPECT_EQ(zweiter.geschrieben, 0);
    EXPECT_EQ(zweiter.vorhanden.size(), 2u);
    EXPECT_EQ(fs::file_size(erste), 3u) << "nothing was touched";

    EXPECT_EQ(seiten_schreiben(seiten, ordner, "_ovd", true).kode, ende_kode::ok);
    EXPECT_EQ(fs::file_size(erste), seiten[0].pakete.size() * satz_laenge);
}

TEST_F(ImportAusgabe, AFileInPlaceOfTheFolderIsReported) {
    fs::create_directories(ordner);
    { std::ofstream(ordner / "datei") << "x"; }
    const auto r = seiten_schreiben({seite(0x100, 0, 0)}, ordner / "datei", "_ovd", false);
    EXPECT_EQ(r.kode, ende_kode::ausgabe);
    EXPECT_NE(r.fehler.find("kein Ordner"), std::string::npos);
    EXPECT_EQ(seiten_schreiben({seite(0x100, 0, 0)}, ordner / "datei" / "unter", "_ovd", false).kode, ende_kode::ausgabe);
}

int aufrufen(const std::string& argumente) {
    return befehl_ausfuehren(std::string("\"") + ORVENDO_IMPORT_PROGRAMM + "\" --quiet " + argumente + " 2>" + nirgendwo)
        .status;
}

TEST_F(ImportAusgabe, ExitCodesOfTheTool) {
    fs::create_directories(ordner);
    const auto t42 = als_t42(als_pakete(bauer::seitendatei(kopf(0x100)).zeile(1, "Text")));
    {
        std::ofstream o(ordner / "ein.t42", std::ios::binary);
        o.write(reinterpret_cast<const char*>(t42.data()), static_cast<std::streamsize>(t42.size()));
        std::ofstream(ordner / "kaputt.tti") << "PN,1X000\nOL,1,x\n";
        std::ofstream(ordner / "leer.bin") << "";
    }
    const std::string ein = argument(ordner / "ein.t42");
    const std::string aus = argument(ordner / "aus");
    struct fall {
        const char* name;
        std::string argumente;
        int kode;
    } faelle[] = {
        {"no arguments", "", ende_kode::aufruf},
        {"unknown option", "--bunt " + ein + " " + aus, ende_kode::aufruf},
        {"bad tag", "--tag ab " + ein + " " + aus, ende_kode::aufruf},
        {"bad pid", "--pid 9000 " + ein + " " + aus, ende_kode::aufruf},
        {"an input that does not exist", argument(ordner / "fehlt.t42") + " " + aus, ende_kode::eingabe_fehler},
        {"an input of unknown kind", argument(ordner / "leer.bin") + " " + aus, ende_kode::eingabe_fehler},
        {"a TTI with a rejected page", argument(ordner / "kaputt.tti") + " " + aus, ende_kode::eingabe_fehler},
        {"a good input", ein + " " + aus, ende_kode::ok},
        {"the same again: the file exists", ein + " " + aus, ende_kode::vorhanden},
        {"the same with --overwrite", "--overwrite " + ein + " " + aus, ende_kode::ok},
        {"a file as output folder", ein + " " + ein, ende_kode::ausgabe},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(aufrufen(f.argumente), f.kode);
    }
    EXPECT_TRUE(fs::exists(ordner / "aus" / "P10000_ovd00.htt"));
}

}  // namespace
}  // namespace orvendo::test
