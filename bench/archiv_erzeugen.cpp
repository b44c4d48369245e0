// Makes a large archive for the scale benchmarks and the window probe from real
// imported pages, in one command:
//
//     build/bench/archiv_erzeugen ZIEL 100000 [KORPUS]
//     build/bench/archiv_erzeugen ZIEL 1000000 [KORPUS]
//
// (KORPUS also from the environment, ORVENDO_KORPUS.)
// The captures of the corpus (default ../shared/corpus beside the checkout) are
// read through the importer, one service per capture stream or per folder of
// single pages, into ZIEL/.quellen/SERVICE. Then ZIEL/SERVICE/YYYY-MM-DD folders
// are filled with copies of a service's page files, about 317 per folder (as a
// receiver that keeps one folder per day holds them): 316 folders for 100,000
// files, 3,158 for 1,000,000. Each file keeps the bytes of its imported page; its
// time is set to noon of the folder's day. ZIEL/pfadliste.txt gets the folder
// list naming every date folder, as the viewer stores it. A ZIEL that already
// holds the same count is left as it is.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "import/ausgabe.hpp"
#include "common/pfad_text.hpp"
#include "import/einlesen.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orvendo;

struct dienst {
    std::string name;
    std::vector<fs::path> eingaben;
    std::vector<fs::path> seiten;  // the imported page files, sorted
};

bool ist_aufnahme(const fs::path& p) {
    std::string e = p.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == ".t42" || e == ".ts" || e == ".tti" || e == ".ttix";
}

std::string sauber(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

// One service per capture stream of at least 256 KB (a whole broadcast), and one
// per top folder for its small captures together (single pages, TTI services).
std::vector<dienst> dienste_finden(const fs::path& korpus) {
    std::vector<fs::path> ordner;
    for (const auto& e : fs::directory_iterator(korpus))
        if (e.is_directory()) ordner.push_back(e.path());
    std::sort(ordner.begin(), ordner.end());
    std::vector<dienst> dienste;
    for (const fs::path& o : ordner) {
        std::vector<fs::path> klein;
        std::vector<fs::path> alle;
        for (const auto& e : fs::recursive_directory_iterator(o))
            if (e.is_regular_file() && ist_aufnahme(e.path())) alle.push_back(e.path());
        std::sort(alle.begin(), alle.end());
        for (const fs::path& d : alle) {
            // the t42 streams derived from the TS files of the same folder would double them
            if (d.parent_path().filename() == "derived-t42") continue;
            if (fs::file_size(d) >= 256 * 1024)
                dienste.push_back({sauber(o.filename().string() + "_" + d.stem().string()), {d}, {}});
            else
                klein.push_back(d);
        }
        if (!klein.empty()) dienste.push_back({sauber(o.filename().string()), klein, {}});
    }
    return dienste;
}

// The service's pages through the importer, as `orvendo-import` writes them.
bool importieren(dienst& d, const fs::path& ziel) {
    if (!fs::exists(ziel / ".fertig")) {
        fs::remove_all(ziel);
        fs::create_directories(ziel);
        einlesen::importeur imp({}, [](const std::string&) {});
        for (const fs::path& e : d.eingaben) imp.datei_lesen(e);
        const auto s = einlesen::seiten_schreiben(imp.sammlung().ergebnis(), ziel, "_ovd", false);
        if (s.kode == einlesen::ende_kode::ausgabe) {
            std::cerr << "archiv_erzeugen: " << d.name << ": " << s.fehler << "\n";
            return false;
        }
        std::ofstream(ziel / ".fertig") << s.geschrieben << "\n";
    }
    for (const auto& e : fs::directory_iterator(ziel))
        if (e.path().extension() == ".htt") d.seiten.push_back(e.path());
    std::sort(d.seiten.begin(), d.seiten.end());
    return true;
}

std::string datum(int tag) {
    using namespace std::chrono;
    const year_month_day t{sys_days{year{2019} / 1 / 1} + days{tag}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(t.year()), static_cast<unsigned>(t.month()),
                  static_cast<unsigned>(t.day()));
    return text;
}

fs::file_time_type mittag(int tag) {
    using namespace std::chrono;
    const sys_seconds t = sys_days{year{2019} / 1 / 1} + days{tag} + hours{12};
    return file_clock::from_sys(t);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: archiv_erzeugen ZIEL ANZAHL [KORPUS]\n";
        return 2;
    }
    const fs::path ziel = pfad_aus_text(argv[1]);
    const long anzahl = std::strtol(argv[2], nullptr, 10);
    const char* umgebung = std::getenv("ORVENDO_KORPUS");
    const fs::path korpus = argc > 3                ? pfad_aus_text(argv[3])
                            : umgebung && *umgebung ? pfad_aus_text(umgebung)
                                                    : fs::path(ORVENDO_SOURCE_DIR) / ".." / "shared" / "corpus";
    if (!fs::is_directory(korpus)) {
        std::cerr << "archiv_erzeugen: no corpus at " << korpus.string() << " (give KORPUS or ORVENDO_KORPUS)\n";
        return 2;
    }
    if (anzahl <= 0) {
        std::cerr << "archiv_erzeugen: ANZAHL must be a positive number\n";
        return 2;
    }
    const fs::path fertig = ziel / ".fertig";
    if (std::ifstream f(fertig); f) {
        long vorhanden = 0;
        if (f >> vorhanden && vorhanden == anzahl) {
            std::cout << "archiv_erzeugen: " << ziel.string() << " already holds " << anzahl << " files\n";
            return 0;
        }
    }

    std::vector<dienst> dienste = dienste_finden(korpus);
    std::vector<dienst> brauchbar;
    for (dienst& d : dienste) {
        if (!importieren(d, ziel / ".quellen" / d.name)) return 1;
        // a service of a handful of pages is no day of a broadcast
        if (d.seiten.size() >= 50) brauchbar.push_back(std::move(d));
    }
    if (brauchbar.empty()) {
        std::cerr << "archiv_erzeugen: no service with 50 pages or more in " << korpus.string() << "\n";
        return 1;
    }
    for (const dienst& d : brauchbar) std::cout << d.name << ": " << d.seiten.size() << " pages\n";

    // The day folders, the old ones first removed so that the count is exact.
    for (const dienst& d : brauchbar) fs::remove_all(ziel / d.name);
    fs::remove(fertig);
    const long ordner_anzahl = std::max<long>(1, (anzahl * 100 + 31666 / 2) / 31666);  // about 316.66 files each
    std::string pfadliste;
    std::map<std::string, long> je_dienst;
    for (long j = 0; j < ordner_anzahl; ++j) {
        const dienst& d = brauchbar[static_cast<std::size_t>(j) % brauchbar.size()];
        const int tag = static_cast<int>(j / static_cast<long>(brauchbar.size()));
        const fs::path o = ziel / d.name / datum(tag);
        fs::create_directories(o);
        pfadliste += text_aus_pfad(o) + "/;";
        const long von = anzahl * j / ordner_anzahl, bis = anzahl * (j + 1) / ordner_anzahl;
        // The day's pages: the service's files from where the day before stopped;
        // past the end of the pool the names take another tag, so that every name in
        // the folder is one of its own.
        long& stand = je_dienst[d.name];
        const std::size_t pool = d.seiten.size();
        for (long i = von; i < bis; ++i, ++stand) {
            const std::size_t k = static_cast<std::size_t>(stand) % pool;
            const std::size_t innen = static_cast<std::size_t>(i - von) / pool;
            std::string name = d.seiten[k].filename().string();
            if (innen > 0 && name.size() >= 11) {
                char tag_text[8];
                std::snprintf(tag_text, sizeof tag_text, "w%03zu", innen % 1000);
                name.replace(6, 4, tag_text);
            }
            const fs::path datei = o / name;
            fs::copy_file(d.seiten[k], datei, fs::copy_options::overwrite_existing);
            fs::last_write_time(datei, mittag(tag));
        }
        if (j % 100 == 99) std::cout << "\r" << (j + 1) << " of " << ordner_anzahl << " folders" << std::flush;
    }
    std::cout << "\n";
    std::ofstream(ziel / "pfadliste.txt") << pfadliste << "\n";
    std::ofstream(fertig) << anzahl << "\n";
    std::cout << "archiv_erzeugen: " << anzahl << " files in " << ordner_anzahl << " folders under " << ziel.string()
              << "\n";
    return 0;
}
