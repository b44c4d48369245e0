// The committed font files are exactly what the generator makes from misc-fixed
// 6x10 and the drawings. Skipped where the source font is not installed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "quelle.hpp"
#include "schriften.hpp"
#include "zeichnungen.hpp"

namespace orvendo::schriftbau {
namespace {

constexpr const char* quelle_pfad = "/usr/share/fonts/X11/misc/6x10.pcf.gz";

TEST(schrift_erzeugung, schriftdateien_sind_aktuell) {
    if (!std::filesystem::exists(quelle_pfad)) GTEST_SKIP() << "misc-fixed 6x10 is not installed";
    auto quelle = quelle_oeffnen(quelle_pfad);
    ASSERT_TRUE(quelle);
    std::vector<std::string> fehler;
    const std::filesystem::path fonts = ORVENDO_FONTS_DIR;
    const auto bilder = zeichnungen_laden(fonts / "zeichnungen", fehler);
    auto ergebnis = schriften_bauen(*quelle, bilder);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    EXPECT_TRUE(ergebnis.fehler.empty()) << ergebnis.fehler.front();
    const auto schnitte = alle_schnitte(ergebnis.schriften);
    EXPECT_EQ(schnitte.size(), 14u * 4u);
    for (const auto& d : schnitte) {
        SCOPED_TRACE(d.dateiname);
        std::ifstream ein(fonts / d.dateiname, std::ios::binary);
        ASSERT_TRUE(ein) << "missing; run orvendo-fontgen";
        std::ostringstream inhalt;
        inhalt << ein.rdbuf();
        EXPECT_TRUE(inhalt.str() == d.inhalt) << "differs from the generator's output; run orvendo-fontgen";
    }
}

}  // namespace
}  // namespace orvendo::schriftbau
