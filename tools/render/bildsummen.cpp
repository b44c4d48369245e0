// orvendo-bildsummen FOLDER [--fonts DIR] [--vergleich FILE]
// Shows every page file of an archive folder through the page operation, as a click
// in the page list would, at each presentation level, with and without control codes,
// at flash phase 3 (the full draw) and 0 (one flash redraw later), and prints one
// pixel hash of the page area per picture:
//     FILE LEVEL steuerzeichen|normal PHASE HASH
// The folder is refreshed first, so DRCS and magazine data of the other pages are
// known. Each picture starts from the state the refresh left and a black
// framebuffer, so a change to one page changes its own lines only. With --vergleich
// the lines are compared with FILE instead of printed: the differing ones are
// listed and the exit code is 1.
// The index file of the scan goes to a temporary folder of the user's own, never beside the pages.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "befehl.hpp"
#include "ablauf/auffrischen.hpp"
#include "archive/refresh.hpp"
#include "common/eigener_ordner.hpp"
#include "ablauf/programm.hpp"
#include "common/stille_oberflaeche.hpp"
#include "render/zeichenflaeche.hpp"
#include "store/dauerspeicher.hpp"
#include "seitenwert/seitenwert.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orvendo;

constexpr const char* level_namen[] = {"1.0", "1.5", "2.5", "3.5"};

// FNV-1a over the page area, x 184-631, y 0-249: what the window shows.
std::uint64_t bild_summe(const render::zeichenflaeche& z) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (int y = seite_y0; y <= seite_y1; ++y)
        for (int x = seite_x0; x <= seite_x1; ++x) {
            const farbe f = render::pixel_lesen(z, x, y);
            for (int b = 0; b < 3; ++b) {
                h ^= (f >> (8 * b)) & 0xFF;
                h *= 0x100000001b3ULL;
            }
        }
    return h;
}

// What a display call reads and writes besides the files, as the refresh left it.
struct ausgangslage {
    anzeige_zustand anzeige;
    store::seitenspeicher seite;
    std::array<std::array<int, 10>, 9> drcs_links{};
    std::array<int, seiten_anzahl> mot_drcs{};
    std::array<store::magazin_daten, 9> magazine{};

    explicit ausgangslage(const programm& p)
        : anzeige(p.anzeige), seite(p.seite), drcs_links(p.caches.drcs_links), mot_drcs(p.caches.mot_drcs),
          magazine(p.caches.magazine) {}

    void herstellen(programm& p) const {
        p.anzeige = anzeige;
        p.seite = seite;
        p.caches.drcs_links = drcs_links;
        p.caches.mot_drcs = mot_drcs;
        p.caches.magazine = magazine;
        p.lauf = render::zeichenlauf{};
        std::fill(p.bild.pixel.begin(), p.bild.pixel.end(), farbe{0});
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Zeigt jede Seitendatei eines Ordners wie ein Klick in der Tafelliste, auf jeder\n"
                 "Stufe, mit und ohne Steuerzeichen, in Blinkphase 3 und 0, und gibt je Bild eine\n"
                 "Pixel-Prüfsumme aus: DATEI STUFE steuerzeichen|normal PHASE SUMME. Mit --vergleich\n"
                 "werden die Zeilen mit DATEI verglichen und die abweichenden genannt."};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-bildsummen");
    app.footer("Rückgabewerte: 0 gleich (oder geschrieben); 1 Bilder anders, Ordner leer oder Liste\n"
               "unlesbar; 2 Aufruf fehlerhaft.");
    std::string ordner_text, schriften_text, vergleich_text;
    app.add_option("ORDNER", ordner_text, "der Ordner der Seitendateien")->type_name("");
    app.add_option("--fonts", schriften_text, "Ordner der Schriften (Vorgabe: fonts neben dem Programm)")
        ->type_name("ORDNER");
    app.add_option("--vergleich", vergleich_text, "die frühere Liste, mit der verglichen wird")->type_name("DATEI");
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    if (ordner_text.empty()) return orvendo::werkzeug::aufruf_fehler(app, "kein ORDNER genannt");
    fs::path ordner = ordner_text, schriften = schriften_text, vergleich = vergleich_text;

    std::error_code f;
    ordner = fs::weakly_canonical(fs::absolute(ordner, f), f);
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(ordner, f))
        if (e.is_regular_file(f) && e.path().extension() == ".htt") dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    if (dateien.empty()) {
        std::fprintf(stderr, "orvendo-bildsummen: keine Seitendateien in %s\n", ordner.string().c_str());
        return 1;
    }

    stille_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    // The header row shows the clock: one fixed time for every picture.
    p->uhr = [] { return uhrzeit{2024, 3, 9, 21, 45, 30, 6}; };
    const fs::path programm_ordner = fs::weakly_canonical(fs::path(argv[0]), f).parent_path();
    p->bild.schriften.ordner = schriften.empty() ? programm_ordner / "fonts" : schriften;
    store::magazine_zuruecksetzen(p->caches.magazine);
    // A folder of the user's own: in the shared temporary folder another user could
    // have put a link at the name.
    const auto eigen = common::eigener_ordner();
    if (!eigen) {
        std::fputs("orvendo-bildsummen: kein eigener Ordner für den Seitenindex\n", stderr);
        return 1;
    }
    const fs::path index = *eigen / ("bildsummen-" + std::to_string(std::random_device{}()));
    fs::create_directories(index, f);
    p->archiv.programm_ordner = index;
    p->archiv.pfadliste = (ordner / "").string() + ";";
    ablauf::auffrischen(*p);
    fs::remove_all(index, f);

    const ausgangslage start(*p);

    std::vector<std::string> zeilen;
    for (const fs::path& datei : dateien) {
        for (int level = level_10; level <= level_35; ++level)
            for (const bool steuerzeichen : {false, true}) {
                // Phase 3 is the full draw, phase 0 one flash redraw after it; without
                // flashing cells the timer is off and the picture stays.
                const std::string kopf =
                    datei.filename().string() + " " + level_namen[level] + (steuerzeichen ? " steuerzeichen" : " normal");
                char summe[32];
                for (const int phase : {-1, 0}) {
                    start.herstellen(*p);
                    p->anzeige.ttx_level = level;
                    p->anzeige.steuerzeichen = steuerzeichen;
                    const seitenwert::bild_wunsch bild{p->bild, p->lauf, p->archiv.tafel_unterseiten, p->uhr,
                                                       p->anzeige.lbl1, phase};
                    seitenwert::seite_zeigen(p->wert, datei.string(), p->anzeige, {p->caches, p->top}, &bild);
                    std::snprintf(summe, sizeof summe, "%016llx", static_cast<unsigned long long>(bild_summe(p->bild)));
                    zeilen.push_back(kopf + (phase < 0 ? " 3 " : " 0 ") + summe);
                }
            }
    }

    if (vergleich.empty()) {
        for (const auto& z : zeilen) std::printf("%s\n", z.c_str());
        return 0;
    }
    std::ifstream ein(vergleich);
    if (!ein) {
        std::fprintf(stderr, "orvendo-bildsummen: %s ist nicht lesbar\n", vergleich.string().c_str());
        return 1;
    }
    std::vector<std::string> erwartet;
    for (std::string z; std::getline(ein, z);)
        if (!z.empty()) erwartet.push_back(z);
    // Lines are "FILE LEVEL MODE PHASE HASH": compare by everything before the hash.
    auto schluessel = [](const std::string& z) { return z.substr(0, z.rfind(' ')); };
    std::map<std::string, std::string> soll, ist;
    for (const auto& z : erwartet) soll[schluessel(z)] = z;
    for (const auto& z : zeilen) ist[schluessel(z)] = z;
    int abweichungen = 0;
    for (const auto& [k, z] : soll) {
        const auto i = ist.find(k);
        if (i == ist.end()) std::printf("fehlt:   %s\n", z.c_str());
        else if (i->second != z) std::printf("anders:  %s (jetzt %s)\n", z.c_str(), i->second.substr(i->second.rfind(' ') + 1).c_str());
        else continue;
        ++abweichungen;
    }
    for (const auto& [k, z] : ist)
        if (!soll.count(k)) {
            std::printf("neu:     %s\n", z.c_str());
            ++abweichungen;
        }
    if (abweichungen == 0) std::printf("%zu Bilder wie zuvor\n", zeilen.size());
    return abweichungen == 0 ? 0 : 1;
}
