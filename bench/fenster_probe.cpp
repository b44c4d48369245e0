// The window at archive scale, offscreen (QT_QPA_PLATFORM=offscreen) or under Xvfb:
// how long from the start to the first page on screen, and the longest time the
// event loop went without turning (a 1 ms timer notes every gap between its
// ticks) while the catalogue is brought up to date, during watch checks, and
// during the refresh a newer page file starts. Also the window's peak memory.
//
//     build/bench/archiv_erzeugen /tmp/gross 1000000
//     QT_QPA_PLATFORM=offscreen build/bench/fenster_probe /tmp/gross
//
// Its settings, index and catalogue live in ARCHIV/.probe (or the folder named by
// ORVENDO_PROBE_STAND), so that a second run starts with index and catalogue
// present (the first builds the catalogue).
// The watch timer is sped up to ten ticks a second: a folder check each second.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "settings/einstellungen.hpp"
#include "shell/haupt_fenster.hpp"
#include "shell/katalog_dienst.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orvendo;

// The longest gap between two turns of the event loop since the last reset.
struct luecken_messer {
    QTimer takt;
    QElapsedTimer uhr;
    qint64 letzte = 0, laengste = 0;
    luecken_messer() {
        takt.setTimerType(Qt::PreciseTimer);
        takt.setInterval(1);
        QObject::connect(&takt, &QTimer::timeout, [this] {
            const qint64 jetzt = uhr.nsecsElapsed();
            laengste = std::max(laengste, jetzt - letzte);
            letzte = jetzt;
        });
        uhr.start();
        takt.start();
    }
    void neu() {
        letzte = uhr.nsecsElapsed();
        laengste = 0;
    }
    double ms() const { return static_cast<double>(laengste) / 1e6; }
};

// Turns the event loop until the condition holds or the time is up; false then.
bool warten_bis(const std::function<bool()>& bedingung, int sekunden) {
    QElapsedTimer t;
    t.start();
    while (!bedingung()) {
        if (t.elapsed() > sekunden * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void warten(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    warten_bis([ende] { return std::chrono::steady_clock::now() >= ende; }, ms / 1000 + 2);
}

long speicher_kb(const char* feld) {
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind(feld, 0) == 0) return std::stol(zeile.substr(std::string(feld).size()));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: fenster_probe ARCHIV (made by archiv_erzeugen)\n";
        return 2;
    }
    const fs::path archiv = argv[1];
    std::string pfadliste;
    std::getline(std::ifstream(archiv / "pfadliste.txt"), pfadliste);
    if (pfadliste.empty()) {
        std::cerr << "fenster_probe: no pfadliste.txt in " << archiv.string() << "\n";
        return 2;
    }
    QApplication app(argc, argv);
    const char* stand_umgebung = std::getenv("ORVENDO_PROBE_STAND");
    const fs::path stand = stand_umgebung && *stand_umgebung ? fs::path(stand_umgebung) : archiv / ".probe";
    fs::create_directories(stand / "benutzer");
    fs::create_directories(stand / "programm");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((stand / "benutzer").string()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, QString::fromStdString((stand / "system").string()));
    settings::organisation_setzen(QStringLiteral("OrvendoProbe"));
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OrvendoProbe"), QStringLiteral("Pfade"));
        s.setValue(QStringLiteral("HTT"), QString::fromStdString(pfadliste));
        s.sync();
    }
    const bool katalog_da = fs::exists(stand / "katalog.sqlite");
    const bool index_da = fs::exists(stand / "programm" / "dir_rivuvid.$$$");
    luecken_messer messer;

    // Start: the window built, its first scan, the first page on screen.
    QElapsedTimer start;
    start.start();
    shell::start_ordner ordner;
    ordner.programm = stand / "programm";
    ordner.schriften = fs::path(ORVENDO_FONTS_DIR);
    ordner.katalog = stand / "katalog.sqlite";
    auto fenster = std::make_unique<shell::haupt_fenster>(ordner);
    fenster->show();
    fenster->starten();
    programm& p = fenster->prog();
    const bool gezeigt = warten_bis([&] { return p.anzeige.angezeigter_eintrag != kein_eintrag; }, 120);
    const double start_ms = static_cast<double>(start.nsecsElapsed()) / 1e6;
    std::printf("start to first page: %.0f ms%s (index %s, catalogue %s), %d entries listed\n", start_ms,
                gezeigt ? "" : " (no page shown)", index_da ? "present" : "absent", katalog_da ? "present" : "absent",
                p.archiv.eintrag_anzahl);
    std::printf("RSS after start: %ld MB\n", speicher_kb("VmRSS:") / 1024);

    auto* katalog = fenster->findChild<shell::katalog_dienst*>();
    auto katalog_messen = [&](const char* was) {
        if (!katalog) return;
        messer.neu();
        QElapsedTimer t;
        t.start();
        warten(200);  // the update is started from the event loop
        const bool fertig = warten_bis([&] { return !katalog->laeuft(); }, 600);
        std::printf("catalogue update (%s): %.1f s%s, longest event-loop block %.1f ms\n", was,
                    static_cast<double>(t.elapsed()) / 1000.0, fertig ? "" : " (not done)", messer.ms());
    };
    katalog_messen(katalog_da ? "after start, catalogue present" : "after start, empty catalogue");

    // Watch checks with nothing changed: three of them.
    auto* tmr2 = fenster->findChild<QTimer*>(QStringLiteral("tmr2"));
    if (tmr2) tmr2->setInterval(100);
    messer.neu();
    warten(3500);
    std::printf("watch checks, nothing changed: longest event-loop block %.1f ms\n", messer.ms());

    // A newer page file in the first folder: the watch's refresh.
    const std::string erster = pfadliste.substr(0, pfadliste.find(';'));
    fs::path quelle;
    for (const auto& e : fs::directory_iterator(erster))
        if (e.path().extension() == ".htt") {
            quelle = e.path();
            break;
        }
    const unsigned vorher = p.archiv.suchlaeufe;
    const fs::path neu = fs::path(erster) / "P89900_prb00.htt";
    fs::copy_file(quelle, neu, fs::copy_options::overwrite_existing);
    messer.neu();
    QElapsedTimer t;
    t.start();
    const bool aufgefrischt = warten_bis([&] { return p.archiv.suchlaeufe != vorher; }, 120);
    warten(300);
    std::printf("refresh after a new file: %s after %.1f s, longest event-loop block %.1f ms\n",
                aufgefrischt ? "done" : "not seen", static_cast<double>(t.elapsed()) / 1000.0, messer.ms());
    katalog_messen("after the refresh, one file new");
    fs::remove(neu);

    std::printf("window RSS: now %ld MB, peak %ld MB\n", speicher_kb("VmRSS:") / 1024, speicher_kb("VmHWM:") / 1024);
    fenster.reset();
    return 0;
}
