// Orvendo's display side by side with libzvbi 0.2, the reference C decoder, on the
// same page files, in one process.
//
//   zvbi_vergleich_bench [--korpus=DIR] [benchmark flags]
//   (or ORVENDO_KORPUS=DIR; without either the benchmarks are skipped)
//
// DIR holds page files written by orvendo-import, in DIR itself or in folders
// below it (one folder per imported capture). Each folder is one archive: it is
// refreshed as the program does at start-up, so the DRCS and magazine data of its
// other pages are known, and libzvbi gets one decoder per folder for the same
// reason.
//
// For each page both sides run in turn, a few rounds (interleaved, so that the
// load of the machine falls on both alike); a page's time on each side is the
// fastest of its rounds, and its ratio Orvendo / libzvbi. The benchmark reports the
// median and the 90th percentile of the ratios over the pages, and the median
// times. libzvbi's side of every ratio is the full display of the page file Orvendo
// shows: open, read and close the file, turn its records into sliced teletext
// lines, vbi_decode, vbi_fetch_vt_page at the matching level, vbi_draw_vt_page into
// an RGBA canvas. Orvendo's side:
//   volle_anzeige/1.0, /3.5  a click in the page list (the driver in mode 1): file
//                            read, decoding, composition and drawing of the page;
//   blinken                  one flash-timer redraw (mode 3) of a page that
//                            flashes, at level 3.5;
//   tasteneingabe            the page number typed on the keypad (three keys into
//                            the key handler, which calls the driver), at level 3.5,
//                            for pages with more than one subpage file; the page
//                            shown is the lowest subpage found.
#include <benchmark/benchmark.h>

#include <libzvbi.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "ablauf/auffrischen.hpp"
#include "archive/refresh.hpp"
#include "common/eigener_ordner.hpp"
#include "ablauf/programm.hpp"
#include "common/stille_oberflaeche.hpp"
#include "ablauf/bedienung.hpp"
#include "navigation/tasten.hpp"
#include "store/dateiname.hpp"
#include "store/dauerspeicher.hpp"
#include "ablauf/liste_mausklick.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orvendo;
using uhr = std::chrono::steady_clock;

constexpr int runden = 5;

// ---- libzvbi's side -------------------------------------------------------------

// Hamming 8/4 code words in transmission order (bit 0 goes first).
constexpr std::array<std::uint8_t, 16> hamming84_wort = {0x15, 0x02, 0x49, 0x5E, 0x64, 0x73, 0x38, 0x2F,
                                                         0xD0, 0xC7, 0x8C, 0x9B, 0xA1, 0xB6, 0xFD, 0xEA};

std::uint8_t spiegeln(std::uint8_t b) {
    b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

struct zvbi_dekoder {
    vbi_decoder* vbi = vbi_decoder_new();
    std::vector<std::uint8_t> datei;
    std::vector<vbi_sliced> zeilen;
    std::vector<std::uint32_t> leinwand = std::vector<std::uint32_t>(41 * 12 * 25 * 10);
    double zeitpunkt = 0;

    // libzvbi decodes teletext only while someone listens for its page events.
    zvbi_dekoder() { vbi_event_handler_register(vbi, VBI_EVENT_TTX_PAGE, [](vbi_event*, void*) {}, nullptr); }
    zvbi_dekoder(const zvbi_dekoder&) = delete;
    zvbi_dekoder& operator=(const zvbi_dekoder&) = delete;
    ~zvbi_dekoder() {
        if (vbi) vbi_decoder_delete(vbi);
    }

    bool lesen(const std::string& pfad) {
        datei.resize(1024 * 45);
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        std::size_t n = 0;
        for (ssize_t r; n < datei.size() && (r = ::read(fd, datei.data() + n, datei.size() - n)) > 0;)
            n += static_cast<std::size_t>(r);
        ::close(fd);
        datei.resize(n - n % 45);
        return !datei.empty();
    }

    // Each 45-byte record is one packet: 3 prefix bytes, then the two address bytes
    // and 40 data bytes as received, each byte stored with its bits reversed. After
    // the page a header of page xFF of its magazine ends the page's transmission,
    // which is when libzvbi files the page in its cache.
    void zeilen_bauen() {
        zeilen.clear();
        for (std::size_t pos = 0; pos + 45 <= datei.size(); pos += 45) {
            vbi_sliced s{};
            s.id = VBI_SLICED_TELETEXT_B;
            s.line = 0;
            for (int i = 0; i < 42; ++i) s.data[i] = spiegeln(datei[pos + 3 + static_cast<std::size_t>(i)]);
            zeilen.push_back(s);
        }
        vbi_sliced ende{};
        ende.id = VBI_SLICED_TELETEXT_B;
        ende.data[0] = zeilen.front().data[0];  // same magazine, row 0
        ende.data[1] = hamming84_wort[0];
        ende.data[2] = ende.data[3] = hamming84_wort[15];
        for (int i = 4; i < 10; ++i) ende.data[i] = hamming84_wort[0];
        for (int i = 10; i < 42; ++i) ende.data[i] = 0x20;
        zeilen.push_back(ende);
    }

    // The full display; false when libzvbi did not file the page.
    bool anzeigen(const std::string& pfad, int seite, vbi_wst_level level) {
        if (!lesen(pfad)) return false;
        zeilen_bauen();
        zeitpunkt += 0.04;
        vbi_decode(vbi, zeilen.data(), static_cast<int>(zeilen.size()), zeitpunkt);
        vbi_page pg;
        if (!vbi_fetch_vt_page(vbi, &pg, seite, VBI_ANY_SUBNO, level, 25, false)) return false;
        vbi_draw_vt_page(&pg, VBI_PIXFMT_RGBA32_LE, leinwand.data(), false, true);
        vbi_unref_page(&pg);
        benchmark::DoNotOptimize(leinwand.data());
        return true;
    }
};

// ---- Orvendo's side -------------------------------------------------------------

struct seite {
    int eintrag;
    std::string pfad;
    int nummer;  // page number, 0x100..0x8FF
};

struct archiv {
    fs::path ordner;
    stille_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);
    zvbi_dekoder zvbi;
    std::vector<seite> seiten;
    std::map<int, int> dateien_je_seite;
};

int seitennummer(const std::string& tafel) { return static_cast<int>(std::strtol(tafel.substr(0, 3).c_str(), nullptr, 16)); }

std::unique_ptr<archiv> archiv_laden(const fs::path& ordner, const fs::path& index_ordner) {
    auto a = std::make_unique<archiv>();
    a->ordner = ordner;
    auto& p = *a->p;
    p.uhr = [] { return uhrzeit{2024, 3, 9, 21, 45, 30, 6}; };
    p.bild.schriften.ordner = ORVENDO_FONTS_DIR;
    store::magazine_zuruecksetzen(p.caches.magazine);
    p.archiv.programm_ordner = index_ordner;
    p.archiv.pfadliste = (ordner / "").string() + ";";
    ablauf::auffrischen(p);
    for (int n = 0; n < p.archiv.eintrag_anzahl; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const int nummer = seitennummer(p.archiv.eintrag_tafel[i]);
        a->seiten.push_back({n, p.archiv.eintrag_datei[i], nummer});
        ++a->dateien_je_seite[nummer];
    }
    return a;
}

void zeigen(programm& p, int eintrag, int level, modus m) {
    p.anzeige.ttx_level = level;
    p.anzeige.aktueller_eintrag = p.anzeige.gewaehlter_eintrag = eintrag;
    ablauf::liste_mausklick(p, m);
}

void tippen(programm& p, int nummer) {
    p.anzeige.ttx_level = level_35;
    for (const int ziffer : {nummer >> 8, (nummer >> 4) & 15, nummer & 15}) {
        int taste = 0x30 + ziffer;
        ablauf::Liste_KeyDown(p, taste, 0);
    }
}

// ---- the comparison ---------------------------------------------------------------

std::vector<std::unique_ptr<archiv>>& korpus() {
    static std::vector<std::unique_ptr<archiv>> k;
    return k;
}

template <class F>
double schnellste(F&& f) {
    const auto a = uhr::now();
    f();
    return std::chrono::duration<double>(uhr::now() - a).count();
}

double anteil(std::vector<double> werte, double q) {
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(werte.size() - 1) + 0.5);
    return werte[std::min(i, werte.size() - 1)];
}

enum class messung { volle_anzeige_10, volle_anzeige_35, blinken, tasteneingabe };

// One round of Orvendo's side for page s, or nothing when the page does not take
// part in this measurement. `pfad` becomes the file Orvendo showed.
struct orvendo_lauf {
    bool dabei = false;
    double sekunden = 0;
};

orvendo_lauf orvendo_messen(archiv& a, const seite& s, messung m, std::string& pfad) {
    auto& p = *a.p;
    orvendo_lauf l;
    pfad = s.pfad;
    switch (m) {
        case messung::volle_anzeige_10:
        case messung::volle_anzeige_35: {
            const int level = m == messung::volle_anzeige_10 ? level_10 : level_35;
            l.sekunden = schnellste([&] { zeigen(p, s.eintrag, level, modus::klick); });
            l.dabei = p.anzeige.angezeigter_eintrag == s.eintrag;
            break;
        }
        case messung::blinken:
            zeigen(p, s.eintrag, level_35, modus::klick);
            if (!p.anzeige.blink_aktiv) return l;
            l.sekunden = schnellste([&] { ablauf::liste_mausklick(p, modus::blinken); });
            l.dabei = true;
            break;
        case messung::tasteneingabe: {
            // the page's entry is the one of tafel_eintrag: only once per page number
            if (p.archiv.tafel_eintrag[static_cast<std::size_t>(s.nummer)] != s.eintrag) return l;
            if (a.dateien_je_seite[s.nummer] < 2) return l;
            l.sekunden = schnellste([&] { tippen(p, s.nummer); });
            if (p.anzeige.aktueller_eintrag != s.eintrag) return l;
            pfad = store::unterseiten_name(s.pfad, p.anzeige.unterseite_zaehler, p.anzeige.rotation_intervall);
            l.dabei = p.anzeige.rotation_intervall < 100;
            break;
        }
    }
    benchmark::DoNotOptimize(p.bild.pixel.data());
    return l;
}

void vergleichen(benchmark::State& state, messung m) {
    if (korpus().empty()) {
        state.SkipWithError("no corpus: give --korpus=DIR or ORVENDO_KORPUS");
        return;
    }
    const vbi_wst_level zvbi_level = m == messung::volle_anzeige_10 ? VBI_WST_LEVEL_1 : VBI_WST_LEVEL_3p5;
    std::vector<double> verhaeltnisse, unsere, ihre;
    std::size_t ohne_zvbi = 0;
    for (auto _ : state) {
        double summe = 0;
        for (auto& a : korpus())
            for (const auto& s : a->seiten) {
                std::string pfad;
                double wir = 1e9, sie = 1e9;
                bool dabei = true;
                for (int r = 0; r < runden && dabei; ++r) {
                    const auto l = orvendo_messen(*a, s, m, pfad);
                    dabei = l.dabei;
                    wir = std::min(wir, l.sekunden);
                    bool gefunden = false;
                    sie = std::min(sie, schnellste([&] { gefunden = a->zvbi.anzeigen(pfad, s.nummer, zvbi_level); }));
                    if (!gefunden && dabei) {
                        ++ohne_zvbi;
                        dabei = false;
                    }
                }
                if (!dabei) continue;
                summe += wir;
                unsere.push_back(wir);
                ihre.push_back(sie);
                verhaeltnisse.push_back(wir / sie);
            }
        state.SetIterationTime(summe);
    }
    state.counters["seiten"] = static_cast<double>(verhaeltnisse.size());
    state.counters["ohne_zvbi"] = static_cast<double>(ohne_zvbi);
    state.counters["verhaeltnis_median"] = anteil(verhaeltnisse, 0.5);
    state.counters["verhaeltnis_p90"] = anteil(verhaeltnisse, 0.9);
    state.counters["orvendo_us_median"] = anteil(unsere, 0.5) * 1e6;
    state.counters["orvendo_us_p90"] = anteil(unsere, 0.9) * 1e6;
    state.counters["zvbi_us_median"] = anteil(ihre, 0.5) * 1e6;
}

// The corpus folder from --korpus=DIR (taken out of argv) or ORVENDO_KORPUS.
fs::path korpus_ordner(int& argc, char** argv) {
    fs::path ordner;
    int aus = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--korpus=")) ordner = std::string(arg.substr(9));
        else argv[aus++] = argv[i];
    }
    argc = aus;
    if (ordner.empty())
        if (const char* e = std::getenv("ORVENDO_KORPUS")) ordner = e;
    return ordner;
}

void korpus_laden(const fs::path& wurzel) {
    std::error_code f;
    if (wurzel.empty() || !fs::is_directory(wurzel, f)) return;
    const auto eigen = common::eigener_ordner();
    if (!eigen) return;
    // The page index of each scan goes to a folder of our own, never beside the pages.
    const fs::path index = *eigen / ("zvbi-vergleich-" + std::to_string(std::random_device{}()));
    fs::create_directories(index, f);
    std::vector<fs::path> ordner{wurzel};
    for (const auto& e : fs::directory_iterator(wurzel, f))
        if (e.is_directory(f)) ordner.push_back(e.path());
    std::sort(ordner.begin() + 1, ordner.end());
    for (const auto& o : ordner) {
        auto a = archiv_laden(o, index);
        if (!a->seiten.empty()) korpus().push_back(std::move(a));
    }
    fs::remove_all(index, f);
}

}  // namespace

int main(int argc, char** argv) {
    korpus_laden(korpus_ordner(argc, argv));
    const std::pair<const char*, messung> messungen[] = {{"volle_anzeige/1.0", messung::volle_anzeige_10},
                                                         {"volle_anzeige/3.5", messung::volle_anzeige_35},
                                                         {"blinken", messung::blinken},
                                                         {"tasteneingabe", messung::tasteneingabe}};
    for (const auto& [name, m] : messungen)
        benchmark::RegisterBenchmark(name, vergleichen, m)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
