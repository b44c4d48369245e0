// orvendo-render on a page file the driver shows and on files it rejects.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#define popen _popen
#define pclose _pclose
#define getpid _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "seitenbauer/seitenbauer.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orvendo::bauer;

struct ergebnis {
    std::string meldung;  // what the program wrote to stderr
    int status;
};

struct Render : ::testing::Test {
    // The process id keeps concurrent runs from several checkouts apart.
    fs::path ordner = fs::path(::testing::TempDir()) / ("orvendo_render_test_" + std::to_string(static_cast<long>(getpid())));
    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override { fs::remove_all(ordner); }

    ergebnis ausfuehren(const fs::path& datei, const fs::path& bild) const {
        const fs::path fehler = ordner / "stderr.txt";
        const std::string befehl = std::string("\"") + ORVENDO_RENDER + "\" \"" + datei.string() + "\" -o \"" +
                                   bild.string() + "\" 2>\"" + fehler.string() + "\"";
        FILE* rohr = popen(befehl.c_str(), "r");
        if (rohr == nullptr) return {"", -1};
        char puffer[256];
        while (std::fread(puffer, 1, sizeof puffer, rohr) > 0) {
        }
        const int status = pclose(rohr);
        std::string text;
        if (FILE* f = std::fopen(fehler.string().c_str(), "rb")) {
            std::size_t n;
            while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
            std::fclose(f);
        }
#ifdef _WIN32
        return {text, status};
#else
        return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
#endif
    }
};

TEST_F(Render, WritesThePictureOfAPageFile) {
    kopf k;
    k.seitennummer = 0x123;
    seitendatei d(k);
    d.zeile(3, "\x01" "Rot");
    const fs::path datei = ordner / dateiname(0x123, 0, 0), bild = ordner / "seite.png";
    datei_schreiben(datei, d);
    const ergebnis e = ausfuehren(datei, bild);
    EXPECT_EQ(e.status, 0) << e.meldung;
    EXPECT_TRUE(fs::is_regular_file(bild));
    EXPECT_GT(fs::file_size(bild), 0u);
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
        const fs::path datei = ordner / dateiname(0x123, 0, 0), bild = ordner / "seite.png";
        fs::remove(bild);
        datei_schreiben(datei, d);
        const ergebnis e = ausfuehren(datei, bild);
        EXPECT_NE(e.status, 0);
        EXPECT_NE(e.meldung.find(datei.filename().string()), std::string::npos) << e.meldung;
        EXPECT_FALSE(fs::exists(bild));
    }
}

}  // namespace
