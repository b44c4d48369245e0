#pragma once
// Fixture of the archive tests: a fresh program on the recording fake, a private
// temporary tree (program folder, page folders, per-user data folder) and
// builders for the TOP tables on top of the shared page-file builder.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/programm.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "support/fake_oberflaeche.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orvendo::test {

namespace fs = std::filesystem;

inline std::uint8_t h84(int nibble) { return static_cast<std::uint8_t>(bauer::hamming84_kodieren(nibble & 15)); }

// Page table (BTT): type codes per decimal page 100..899 in rows 1..20, and the
// title-table pages as type-2 links in row 21.
inline bauer::seitendatei btt_datei(int seitennummer, const std::map<int, int>& typen,
                                    const std::vector<int>& ait_seiten) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    bauer::seitendatei d(k);
    for (int y = 1; y <= 20; ++y) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (int j = 0; j < 40; ++j) {
            const int dezimal = 100 + (y - 1) * 40 + j;
            const int seite = (dezimal / 100) << 8 | (dezimal / 10 % 10) << 4 | dezimal % 10;
            if (auto it = typen.find(seite); it != typen.end()) zeile[static_cast<std::size_t>(j)] = h84(it->second);
        }
        d.roh(y, zeile);
    }
    for (std::size_t block = 0; block * 5 < ait_seiten.size(); ++block) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (std::size_t l = 0; l < 5 && block * 5 + l < ait_seiten.size(); ++l) {
            const int s = ait_seiten[block * 5 + l];
            const std::size_t b = 8 * l;
            zeile[b] = h84(s >> 8);
            zeile[b + 1] = h84(s >> 4);
            zeile[b + 2] = h84(s);
            zeile[b + 7] = h84(2);
        }
        d.roh(21 + static_cast<int>(block), zeile);
    }
    return d;
}

// Title table (AIT): two titles per row, rows 1..22; the page digits m, t, u are
// given as a page number (m may be 0..15 to make broken entries).
inline bauer::seitendatei ait_datei(int seitennummer, const std::vector<std::pair<int, std::string>>& titel) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    bauer::seitendatei d(k);
    for (std::size_t i = 0; i < titel.size(); i += 2) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (std::size_t e = 0; e < 2 && i + e < titel.size(); ++e) {
            const auto& [seite, text] = titel[i + e];
            const std::size_t b = 20 * e;
            zeile[b] = h84(seite >> 8);
            zeile[b + 1] = h84(seite >> 4);
            zeile[b + 2] = h84(seite);
            for (std::size_t c = 0; c < 12; ++c)
                zeile[b + 8 + c] = static_cast<std::uint8_t>(bauer::paritaet(c < text.size() ? text[c] : ' '));
        }
        d.roh(1 + static_cast<int>(i / 2), zeile);
    }
    return d;
}

inline bauer::seitendatei seite(int seitennummer, int s1 = 0, int s2 = 0) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    k.s1 = s1;
    k.s2 = s2;
    bauer::seitendatei d(k);
    d.zeile(1, "Seite");
    return d;
}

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
#ifdef _WIN32
        _putenv_s("APPDATA", (wurzel / "daten").string().c_str());
#else
        setenv("XDG_DATA_HOME", (wurzel / "daten").c_str(), 1);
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
