// The tools' command line: options begin with "-" on every platform, so that a path
// beginning with "/" is an argument on Windows as well (Windows and Wine open it).
#include <gtest/gtest.h>

#include <string>

#include "befehl.hpp"

namespace orvendo::werkzeug {
namespace {

TEST(befehl, APathBeginningWithASlashIsAnArgumentOnEveryPlatform) {
    CLI::App app;
    befehl_einrichten(app, "orvendo-test");
    std::string datei, ziel;
    app.add_option("datei", datei);
    app.add_option("-o", ziel);
    char name[] = "orvendo-test", pfad[] = "/archiv/P10000000000.htt", o[] = "-o", bild[] = "/bilder/seite.png";
    char* argv[] = {name, pfad, o, bild};
    EXPECT_EQ(befehl_lesen(app, 4, argv), std::nullopt);
    EXPECT_EQ(datei, "/archiv/P10000000000.htt");
    EXPECT_EQ(ziel, "/bilder/seite.png");
}

}  // namespace
}  // namespace orvendo::werkzeug
