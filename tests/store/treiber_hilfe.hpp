#pragma once
// A program with the recording window and a folder of page files made by the
// builder; entries are added like the scan adds them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "ablauf/programm.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "support/fake_oberflaeche.hpp"

namespace orvendo::test {

inline long prozess_nummer() {
#ifdef _WIN32
    return static_cast<long>(_getpid());
#else
    return static_cast<long>(getpid());
#endif
}

struct treiber_test : ::testing::Test {
    fake_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);
    std::filesystem::path ordner;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Several checkouts may run these tests at once: the process id keeps them apart.
        ordner = std::filesystem::path(::testing::TempDir()) /
                 (std::string("orvendo_") + info->test_suite_name() + "_" + info->name() + "_" +
                  std::to_string(prozess_nummer()));
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
        store::magazine_zuruecksetzen(p->caches.magazine);
        // The header row shows the clock: a fixed time keeps two drawings of one
        // page equal even when a second ticks over between them.
        p->uhr = [] { return uhrzeit{2026, 12, 18, 12, 0, 0, 5}; };
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    std::string pfad(const std::string& name) const { return (ordner / name).string(); }

    // Writes the file under its conventional name (or the one given) and adds an entry.
    int eintrag(const bauer::seitendatei& d, std::string name = "") {
        if (name.empty()) name = bauer::dateiname(d.kopfdaten().seitennummer, 0, 0);
        bauer::datei_schreiben(ordner / name, d);
        return eintrag_fuer(pfad(name), d.kopfdaten().seitennummer);
    }
    int eintrag_fuer(const std::string& datei, int seitennummer) {
        auto& a = p->archiv;
        const int n = a.eintrag_anzahl++;
        char tafel[8];
        std::snprintf(tafel, sizeof tafel, "%03X", seitennummer & 0xFFF);
        a.eintrag_datei[static_cast<std::size_t>(n)] = datei;
        a.eintrag_tafel[static_cast<std::size_t>(n)] = std::string(tafel) + "/01";
        return n;
    }
    void zeigen(int e, int modus) {
        p->anzeige.aktueller_eintrag = e;
        ablauf::liste_mausklick(*p, static_cast<orvendo::modus>(modus));
    }
    // One page shown in mode 1 at the given level.
    void lesen(const bauer::seitendatei& d, int level = level_35, int modus = 1) {
        p->anzeige.ttx_level = level;
        zeigen(eintrag(d), modus);
    }
};

inline bauer::kopf kopf_fuer(int seitennummer) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    return k;
}

}  // namespace orvendo::test
