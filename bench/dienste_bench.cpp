// Services, days and versions at archive scale: a catalogue of 1,000,000 page
// files in 3,000 service/day folders (10 services of 300 days, about 333 pages a
// day; page 199 of service 0 with 13 copies a day, about 4,000 versions), written
// straight into the catalogue's tables once and kept in the temporary folder.
// Measured: opening a day of the archive tree, the history of the page with 4,000
// versions grouped, the cell comparison of two versions read from their files, and
// one changed-only step over ten copies that show the same.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "katalog/aenderungen.hpp"
#include "katalog/dienste.hpp"
#include "katalog/fassungsvergleich.hpp"
#include "katalog/suche.hpp"
#include "seitenbauer/seitenbauer.hpp"

namespace orvendo {
namespace {

namespace fs = std::filesystem;
using namespace katalog;

constexpr int dienste_anzahl = 10, tage = 300, seiten_je_tag = 333, kopien_199 = 13;

std::string tag_text(int t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", 1990 + t / 336, 1 + t / 28 % 12, 1 + t % 28);
    return text;
}

int tag_zahl(int t) { return (1990 + t / 336) * 10000 + (1 + t / 28 % 12) * 100 + 1 + t % 28; }

fs::path grosser_katalog() {
    const fs::path datei = fs::temp_directory_path() / "orvendo_dienste_bench_1m.sqlite";
    const fs::path fertig = fs::temp_directory_path() / "orvendo_dienste_bench_1m.fertig";
    if (fs::exists(fertig)) return datei;
    katalog_entfernen(datei);
    datenbank db(datei);
    schreib_vorgang v(db);
    anweisung neu(db,
                  "INSERT INTO seiten(pfad, quelle, unterordner, groesse, dateizeit, seite, unterseite, kopf, titel, "
                  "inhalt, sendezeit, text_id, dienst, tag) VALUES(?1, '/archiv', ?2, 1000, 0, ?3, 0, 'CEEFAX', '', ?4, ?5, ?6, ?7, ?8)");
    std::int64_t id = 0;
    for (int d = 0; d < dienste_anzahl; ++d)
        for (int t = 0; t < tage; ++t) {
            const std::string dienst = "sender" + std::to_string(d), ordner = dienst + "/" + tag_text(t);
            for (int s = 0; s < seiten_je_tag; ++s) {
                const int dezimal = 100 + s;
                const int seite = (dezimal / 100) << 8 | (dezimal / 10 % 10) << 4 | dezimal % 10;
                const int kopien = d == 0 && dezimal == 199 ? kopien_199 : 1;
                for (int k = 0; k < kopien; ++k) {
                    const std::string pfad = "/archiv/" + ordner + "/P" + std::to_string(dezimal) + "_" + std::to_string(k) + ".htt";
                    const std::int64_t zeit = static_cast<std::int64_t>(tag_zahl(t)) * 1000000 + 120000 + k;
                    neu.binden_blob(1, pfad)
                        .binden_blob(2, ordner)
                        .binden(3, static_cast<std::int64_t>(seite))
                        .binden(4, std::string_view(k % 4 == 0 ? "anders" : "gleich"))
                        .binden(5, zeit)
                        .binden(6, ++id)
                        .binden(7, std::string_view(dienst))
                        .binden(8, static_cast<std::int64_t>(tag_zahl(t)));
                    if (!neu.fertig()) return {};
                }
            }
        }
    if (!v.abschliessen()) return {};
    std::FILE* f = std::fopen(fertig.string().c_str(), "w");
    if (f) std::fclose(f);
    return datei;
}

void BM_tag_oeffnen(benchmark::State& state) {
    const fs::path datei = grosser_katalog();
    datenbank db(datei, zugriff::lesen);
    const auto alle = dienste(db);
    if (alle.size() != dienste_anzahl) {
        state.SkipWithError("catalogue not built");
        return;
    }
    int t = 0;
    for (auto _ : state) {
        const tages_inhalt inhalt = tag_oeffnen(db, alle[3], tag_zahl(t++ % tage));
        benchmark::DoNotOptimize(inhalt.seiten.data());
    }
}
BENCHMARK(BM_tag_oeffnen)->Unit(benchmark::kMillisecond);

// What the archive tree reads when it is shown: every service with its days.
void BM_dienste_lesen(benchmark::State& state) {
    const fs::path datei = grosser_katalog();
    datenbank db(datei, zugriff::lesen);
    for (auto _ : state) benchmark::DoNotOptimize(dienste(db).size());
}
BENCHMARK(BM_dienste_lesen)->Unit(benchmark::kMillisecond);

void BM_geschichte_4000_fassungen(benchmark::State& state) {
    const fs::path datei = grosser_katalog();
    datenbank db(datei, zugriff::lesen);
    std::size_t n = 0;
    for (auto _ : state) {
        const auto fassungen = geschichte(db, 0x199, std::string("sender0"));
        const auto gruppen = gleiche_je_dienst(fassungen);
        n = fassungen.size();
        benchmark::DoNotOptimize(gruppen.data());
    }
    state.counters["fassungen"] = static_cast<double>(n);
}
BENCHMARK(BM_geschichte_4000_fassungen)->Unit(benchmark::kMillisecond);

// Ten copies that show the same, then a change: the files of one page.
struct fassungs_dateien {
    fs::path ordner = fs::temp_directory_path() / "orvendo_dienste_bench_fassungen";
    std::vector<katalog_seite> fassungen;
    fassungs_dateien() {
        fs::create_directories(ordner);
        for (int i = 0; i < 40; ++i) {
            bauer::kopf k;
            k.seitennummer = 0x302;
            k.text = "CEEFAX 302 Fri 18 Feb 22:22/" + std::to_string(10 + i % 50);
            bauer::seitendatei d(k);
            d.zeile(1, "\x0d\x03" "WEATHER");
            for (int y = 3; y < 23; ++y) d.zeile(y, "\x02" "Rain in the north, sun in the south " + std::to_string(y));
            d.zeile(12, "\x01" "Temperature " + std::to_string(i / 10) + " degrees");
            const fs::path datei = ordner / ("F" + std::to_string(i) + ".htt");
            bauer::datei_schreiben(datei, d);
            katalog_seite s;
            s.pfad = datei.string();
            fassungen.push_back(s);
        }
    }
};

void BM_vergleich_zweier_fassungen(benchmark::State& state) {
    static const fassungs_dateien f;
    bild_leser leser(ORVENDO_FONTS_DIR);
    for (auto _ : state) {
        const seitenbild a = leser.lesen(f.fassungen[9].pfad);
        const seitenbild b = leser.lesen(f.fassungen[10].pfad);
        benchmark::DoNotOptimize(vergleichen(a, b).size());
    }
}
BENCHMARK(BM_vergleich_zweier_fassungen)->Unit(benchmark::kMillisecond);

void BM_schritt_nur_aenderungen(benchmark::State& state) {
    static const fassungs_dateien f;
    bild_leser leser(ORVENDO_FONTS_DIR);
    for (auto _ : state) {
        // from the first version of a run of ten to the change after it
        const auto ziel = naechste_aenderung(f.fassungen, 10, 1, leser);
        benchmark::DoNotOptimize(ziel);
    }
}
BENCHMARK(BM_schritt_nur_aenderungen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvendo

BENCHMARK_MAIN();
