#include "update/installation.hpp"

#include <gtest/gtest.h>

#include "update_hilfe.hpp"

namespace orvendo::update {
namespace {

namespace fs = std::filesystem;
using test::datei_lesen;
using test::datei_schreiben;

TEST(installation, sicherungsname_behaelt_die_endung) {
    struct fall {
        const char* programm;
        const char* sicherung;
    };
    const fall faelle[] = {
        {"ordner/Orvendo.exe", "ordner/Orvendo_1.44.1029.exe"},
        {"ordner/orvendo", "ordner/Orvendo_1.44.1029"},
        {"Orvendo.EXE", "Orvendo_1.44.1029.EXE"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.programm);
        EXPECT_EQ(sicherungs_name(f.programm, "1.44.1029"), fs::path(f.sicherung));
    }
}

TEST(installation, programm_datei_ist_die_laufende) {
    const fs::path p = programm_datei_ermitteln();
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(p.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(p));
    EXPECT_EQ(p.stem(), "update_test");
}

// The last step fails: the new file cannot take the program's place. The old file must
// get its name back, whatever the reason.
TEST(installation, scheitert_der_letzte_schritt_kommt_die_alte_datei_zurueck) {
    test::temp_ordner ordner;
    const fs::path programm = ordner.pfad / "Orvendo.exe";
    datei_schreiben(programm, "alt");
    const auto rechte = fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec;
    fs::permissions(programm, rechte);

    std::vector<std::pair<fs::path, fs::path>> schritte;
    const umbenenner an_den_platz_scheitert = [&](const fs::path& von, const fs::path& nach,
                                                   std::error_code& fehler) {
        schritte.emplace_back(von, nach);
        if (von == neuer_name(programm)) {
            fehler = std::make_error_code(std::errc::permission_denied);
            return;
        }
        umbenennen(von, nach, fehler);
    };

    const std::string grund = installieren(programm, "NEU", "1.44.1029", an_den_platz_scheitert);

    EXPECT_EQ(grund, std::make_error_code(std::errc::permission_denied).message());
    const fs::path sicherung = ordner.pfad / "Orvendo_1.44.1029.exe";
    const std::vector<std::pair<fs::path, fs::path>> erwartet = {
        {programm, sicherung}, {neuer_name(programm), programm}, {sicherung, programm}};
    EXPECT_EQ(schritte, erwartet);
    EXPECT_EQ(datei_lesen(programm), "alt");
#ifndef _WIN32
    EXPECT_EQ(fs::status(programm).permissions(), rechte);
#endif
    EXPECT_FALSE(fs::exists(sicherung));
    EXPECT_FALSE(fs::exists(neuer_name(programm)));
}

TEST(installation, fehlende_programmdatei_legt_nichts_an) {
    test::temp_ordner ordner;
    const fs::path programm = ordner.pfad / "orvendo";

    EXPECT_FALSE(installieren(programm, "NEU", "1.44.1029").empty());
    EXPECT_TRUE(fs::is_empty(ordner.pfad));
}

}  // namespace
}  // namespace orvendo::update
