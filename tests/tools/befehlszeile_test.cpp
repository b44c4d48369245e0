// Every program answers --help and --version and refuses what it does not know, the
// same way: what a user and a script expect of a command line.
#include <gtest/gtest.h>

#include <string>

#include "befehlszeile_programme.hpp"
#include "common/version.hpp"
#include "support/befehl.hpp"

namespace {

using orvendo::test::befehl_ausfuehren;

std::string aufruf(const programm_pfad& p, const std::string& argumente) {
    return std::string("\"") + p.pfad + "\" " + argumente;
}

std::size_t zeilen(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(befehlszeile, hilfe_endet_mit_null_und_zeigt_den_aufruf) {
    for (const auto& p : befehlszeile_programme) {
        SCOPED_TRACE(p.name);
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(option);
            const auto r = befehl_ausfuehren(aufruf(p, option));
            EXPECT_EQ(r.status, 0);
            EXPECT_NE(r.ausgabe.find(std::string("Aufruf: ") + p.name), std::string::npos) << r.ausgabe;
            EXPECT_NE(r.ausgabe.find("--version"), std::string::npos) << r.ausgabe;
        }
    }
}

// German like the window: none of the parsers' English headings or phrases is left.
TEST(befehlszeile, hilfe_ist_deutsch) {
    for (const auto& p : befehlszeile_programme) {
        SCOPED_TRACE(p.name);
        const auto r = befehl_ausfuehren(aufruf(p, "--help"));
        for (const char* englisch : {"Usage", "Options", "Positionals", "Subcommands", "REQUIRED", "Displays",
                                     "Display", "Print this help", "help message", "version information",
                                     "Arguments:", " TEXT", " INT"}) {
            EXPECT_EQ(r.ausgabe.find(englisch), std::string::npos) << englisch << " in\n" << r.ausgabe;
        }
    }
}

TEST(befehlszeile, version_ist_die_des_fensters) {
    for (const auto& p : befehlszeile_programme) {
        SCOPED_TRACE(p.name);
        const auto r = befehl_ausfuehren(aufruf(p, "--version"));
        EXPECT_EQ(r.status, 0);
        // One line; Windows ends it with CR LF.
        std::string zeile = r.ausgabe;
        std::erase(zeile, '\r');
        EXPECT_EQ(zeile, std::string(p.name) + " " + orvendo::programm_version + "\n");
    }
}

// An unknown option ends with 2 and one line on stderr that names it and points to
// --help; nothing is done and nothing written to stdout.
TEST(befehlszeile, unbekannte_option_endet_mit_zwei_und_einer_zeile) {
    for (const auto& p : befehlszeile_programme) {
        SCOPED_TRACE(p.name);
        const auto nur_stdout = befehl_ausfuehren(aufruf(p, std::string("--gibt-es-nicht 2>") + orvendo::test::nirgendwo));
        EXPECT_EQ(nur_stdout.status, 2);
        EXPECT_EQ(nur_stdout.ausgabe, "");
        const auto r = befehl_ausfuehren(aufruf(p, "--gibt-es-nicht 2>&1"));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(zeilen(r.ausgabe), 1u) << r.ausgabe;
        EXPECT_NE(r.ausgabe.find("--gibt-es-nicht"), std::string::npos) << r.ausgabe;
        EXPECT_NE(r.ausgabe.find("--help"), std::string::npos) << r.ausgabe;
    }
}

}  // namespace
