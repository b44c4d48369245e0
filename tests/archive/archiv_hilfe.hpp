#pragma once
// Fixture of the archive tests: a fresh program on the recording fake and a
// private temporary tree (program folder, page folders, per-user data folder).
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ablauf/programm.hpp"
#include "support/top_bauer.hpp"
#include "support/fake_oberflaeche.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orvendo::test {

namespace fs = std::filesystem;

struct archiv_test : ::testing::Test {
    fake_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);
    fs::path wurzel;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
#ifndef _WIN32
        name += "_" + std::to_string(::getpid());
#endif
        wurzel = fs::temp_directory_path() / ("orvendo_" + name);
        fs::remove_all(wurzel);
        fs::create_directories(wurzel / "programm");
        fs::create_directories(wurzel / "daten");
        p->archiv.programm_ordner = wurzel / "programm";
        benutzer_daten_setzen(wurzel / "daten");
    }
    // The per-user data folder the index falls back to: %APPDATA% or $XDG_DATA_HOME.
    static void benutzer_daten_setzen(const fs::path& ordner) {
#ifdef _WIN32
        _wputenv_s(L"APPDATA", ordner.c_str());
#else
        setenv("XDG_DATA_HOME", ordner.c_str(), 1);
#endif
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(wurzel, ec);
    }

    fs::path ordner(const std::string& name) {
        fs::create_directories(wurzel / name);
        return wurzel / name;
    }
    // The folder entry as the folder dialog writes it: path, separator, ";".
    static std::string eintrag(const fs::path& o) { return (o / "").string() + ";"; }

    fs::path schreiben(const fs::path& o, const bauer::seitendatei& d, const std::string& name = {}) {
        const auto& k = d.kopfdaten();
        const fs::path pfad = o / (name.empty() ? bauer::dateiname(k.seitennummer, k.s1 + 16 * k.s2, 0) : name);
        bauer::datei_schreiben(pfad, d);
        return pfad;
    }

    fs::path index_pfad() const { return p->archiv.programm_ordner / "dir_rivuvid.$$$"; }
};

}  // namespace orvendo::test
