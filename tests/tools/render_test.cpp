// orvendo-render on a page file the driver shows and on files it rejects.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include "archive/pfade.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "support/befehl.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orvendo::bauer;
using orvendo::test::argument;

struct ergebnis {
    std::string meldung;  // what the program wrote to stderr
    int status;
};

struct Render : ::testing::Test {
    // The process id keeps concurrent runs from several checkouts apart.
    fs::path ordner = fs::path(::testing::TempDir()) / ("orvendo_render_test_" + std::to_string(static_cast<long>(getpid())));
    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override { fs::remove_all(ordner); }

    // Runs at the same time need stderr files of their own: Windows lets only one
    // process write a file at a time.
    ergebnis ausfuehren(const fs::path& datei, const fs::path& bild, const std::string& mehr = "",
                        const std::string& fehler_datei = "stderr.txt") const {
        const fs::path fehler = ordner / fehler_datei;
        const auto r = orvendo::test::befehl_ausfuehren(std::string("\"") + ORVENDO_RENDER + "\" " + argument(datei) +
                                                        " -o " + argument(bild) + " " + mehr + " 2>" + argument(fehler));
        std::string text;
        char puffer[256];
        if (FILE* f = std::fopen(fehler.string().c_str(), "rb")) {
            std::size_t n;
            while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
            std::fclose(f);
        }
        return {text, r.status};
    }
};

// Every build writes BMP and PPM; folder and file names in any script work.
TEST_F(Render, WritesThePictureOfAPageFile) {
    kopf k;
    k.seitennummer = 0x123;
    seitendatei d(k);
    d.zeile(3, "\x01" "Rot");
    struct fall {
        const char* name;
        fs::path datei, bild;
    } faelle[] = {
        {"BMP", ordner / dateiname(0x123, 0, 0), ordner / "seite.bmp"},
        {"PPM", ordner / dateiname(0x123, 0, 0), ordner / "seite.ppm"},
        {"names outside ASCII", ordner / orvendo::pfad_aus_text("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC") /
                                    orvendo::pfad_aus_text("\xD0\xA1\xD1\x82\xD1\x80") / dateiname(0x123, 0, 0),
         ordner / orvendo::pfad_aus_text("\xE9\xA0\x81 \xC3\xA6.bmp")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::create_directories(f.datei.parent_path());
        datei_schreiben(f.datei, d);
        const ergebnis e = ausfuehren(f.datei, f.bild);
        EXPECT_EQ(e.status, 0) << e.meldung;
        EXPECT_TRUE(fs::is_regular_file(f.bild));
        EXPECT_GT(fs::file_size(f.bild), 448u * 250u * 3u);
    }
}

// The header row shows the clock: with --time the picture is the same in every run.
TEST_F(Render, TheTimeOptionSetsTheHeaderClock) {
    kopf k;
    k.seitennummer = 0x123;
    k.text = "Uhr %h:%n:%s";
    const fs::path datei = ordner / dateiname(0x123, 0, 0);
    datei_schreiben(datei, seitendatei(k));
    const auto bild = [&](const std::string& zeit, const char* name) {
        const ergebnis e = ausfuehren(datei, ordner / name, "--time " + zeit + " --fonts " + argument(ORVENDO_FONTS_DIR));
        EXPECT_EQ(e.status, 0) << zeit << ": " << e.meldung;
        std::ifstream ein(ordner / name, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    };
    const std::string a = bild("2024-03-09T21:45:30", "a.ppm"), b = bild("2024-03-09T21:45:30", "b.ppm"),
                      c = bild("2024-03-09T21:45:31", "c.ppm");
    // compared as booleans: a failure should not print two pictures
    EXPECT_GT(a.size(), 448u * 250u * 3u);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    for (const char* falsch : {"2024-02-30T12:00:00", "2024-03-09 21:45:30", "2024-03-09T24:00:00", "gestern"}) {
        SCOPED_TRACE(falsch);
        EXPECT_EQ(ausfuehren(datei, ordner / "d.ppm", std::string("--time \"") + falsch + "\"").status, 2);
    }
}

// A file the display driver does not show must not pass for a black page.
TEST_F(Render, RefusesAFileTheDriverRejects) {
    kopf k;
    k.seitennummer = 0x123;
    struct fall {
        const char* name;
        int laenge;  // bytes kept of the built file
    } faelle[] = {
        {"30 bytes, less than one record", 30},
        {"ends inside the second record", 60},
        {"empty", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seitendatei d(k);
        d.zeile(3, "Text").abschneiden(f.laenge);
        const fs::path datei = ordner / dateiname(0x123, 0, 0), bild = ordner / "seite.bmp";
        fs::remove(bild);
        datei_schreiben(datei, d);
        const ergebnis e = ausfuehren(datei, bild);
        EXPECT_NE(e.status, 0);
        EXPECT_NE(e.meldung.find(datei.filename().string()), std::string::npos) << e.meldung;
        EXPECT_FALSE(fs::exists(bild));
    }
}

// The text of a page writes separated mosaics as the separated sextants of
// Unicode 16; --separated-as-contiguous writes contiguous ones, and --help says so.
TEST_F(Render, TextWritesSeparatedMosaicsSeparatedUnlessAskedForContiguous) {
    kopf k;
    k.seitennummer = 0x123;
    const fs::path datei = ordner / dateiname(0x123, 0, 0), text = ordner / "seite.txt";
    datei_schreiben(datei, seitendatei(k).zeile(1, "\x17\x1a\x7f\x19\x7f"));
    const struct {
        const char* option;
        const char* zeile;
    } faelle[] = {{"", "  \U0001CE8F █"}, {"--separated-as-contiguous", "  █ █"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.option);
        const ergebnis e = ausfuehren(datei, text, f.option);
        ASSERT_EQ(e.status, 0) << e.meldung;
        std::ifstream ein(text, std::ios::binary);
        std::string zeile;
        std::getline(ein, zeile);
        std::getline(ein, zeile);
        EXPECT_EQ(zeile, f.zeile);
    }
    const auto hilfe = orvendo::test::befehl_ausfuehren(std::string("\"") + ORVENDO_RENDER + "\" --help");
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.ausgabe.find("--separated-as-contiguous getrennte Mosaike im Text als zusammenh\xC3\xA4ngende"),
              std::string::npos)
        << hilfe.ausgabe;
}

// Each run with --archive keeps the index of its own archive: two renders of
// different archives at once draw each with its own magazine data. Each archive
// has page 300 with M/29 (a default row colour of its own for magazine 3), page
// 301 to draw, and enough other pages that the scans overlap in time.
TEST_F(Render, ConcurrentRendersOfTwoArchivesKeepTheirOwnIndex) {
    struct archiv {
        fs::path ordner, bild_allein;
        int zeilenfarbe;
    };
    std::vector<archiv> archive = {{ordner / "a", ordner / "a_allein.ppm", 1}, {ordner / "b", ordner / "b_allein.ppm", 4}};
    for (const archiv& a : archive) {
        fs::create_directories(a.ordner);
        darstellung m29;
        m29.zeilenfarbe = a.zeilenfarbe;
        kopf k;
        k.seitennummer = 0x300;
        datei_schreiben(a.ordner / dateiname(0x300, 0, 0), seitendatei(k).m29(0, darstellung_tripel(m29)));
        k.seitennummer = 0x301;
        datei_schreiben(a.ordner / dateiname(0x301, 0, 0), seitendatei(k).zeile(3, "Seite"));
        for (int n = 0; n < 300; ++n) {
            k.seitennummer = 0x400 + (n / 100) * 0x100 + (n / 10 % 10) * 0x10 + n % 10;
            datei_schreiben(a.ordner / dateiname(k.seitennummer, 0, 0), seitendatei(k).zeile(1, "fuell"));
        }
    }
    const std::string fest = "--level 2.5 --time 2024-03-09T21:45:30 --fonts " + argument(ORVENDO_FONTS_DIR);
    const auto lesen = [](const fs::path& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    };
    const auto zeichnen = [&](const archiv& a, const fs::path& bild) {
        return ausfuehren(a.ordner / dateiname(0x301, 0, 0), bild, fest + " --archive " + argument(a.ordner),
                          orvendo::text_aus_pfad(a.ordner.filename()) + "_stderr.txt")
            .status;
    };
    for (const archiv& a : archive) ASSERT_EQ(zeichnen(a, a.bild_allein), 0);
    const std::string allein_a = lesen(archive[0].bild_allein), allein_b = lesen(archive[1].bild_allein);
    ASSERT_GT(allein_a.size(), 448u * 250u * 3u);
    ASSERT_EQ(ausfuehren(archive[0].ordner / dateiname(0x301, 0, 0), ordner / "ohne.ppm", fest).status, 0);
    // compared as booleans: a failure should not print two pictures
    EXPECT_TRUE(allein_a != lesen(ordner / "ohne.ppm")) << "the magazine data of page 300 reaches page 301";
    EXPECT_TRUE(allein_a != allein_b);

    for (int runde = 0; runde < 6; ++runde) {
        SCOPED_TRACE(runde);
        int status[2] = {-1, -1};
        const fs::path bilder[2] = {ordner / "a_zugleich.ppm", ordner / "b_zugleich.ppm"};
        std::thread zweiter([&] { status[1] = zeichnen(archive[1], bilder[1]); });
        status[0] = zeichnen(archive[0], bilder[0]);
        zweiter.join();
        EXPECT_EQ(status[0], 0);
        EXPECT_EQ(status[1], 0);
        EXPECT_TRUE(lesen(bilder[0]) == allein_a);
        EXPECT_TRUE(lesen(bilder[1]) == allein_b);
    }
}

}  // namespace
