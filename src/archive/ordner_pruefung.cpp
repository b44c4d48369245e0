#include "archive/ordner_pruefung.hpp"

#include <system_error>

namespace orvendo::archive {

namespace fs = std::filesystem;

namespace {

pruef_ergebnis pruefen(const std::vector<fs::path>& ordner, const std::vector<std::size_t>& welche, bool beginnen,
                       bool meldungen_nutzen, const std::atomic<bool>& abbruch) {
    pruef_ergebnis e;
    if (beginnen) {
        if (meldungen_nutzen) {
            e.meldungen = meldungen_beginnen(ordner);
        } else {
            e.meldungen.emplace();
            e.meldungen->beobachtet.assign(ordner.size(), false);
        }
    }
    e.ansichten.reserve(welche.size());
    for (const std::size_t i : welche) {
        if (abbruch.load()) break;
        if (i < ordner.size()) e.ansichten.emplace_back(i, ordner_ansehen(ordner[i]));
    }
    return e;
}

}  // namespace

pruef_lauf pruefung_starten(std::string liste, std::vector<fs::path> ordner, std::vector<std::size_t> welche,
                            bool beginnen, bool meldungen_nutzen) {
    pruef_lauf l;
    l.liste = std::move(liste);
    l.abbruch = std::make_shared<std::atomic<bool>>(false);
    try {
        l.ergebnis = std::async(std::launch::async, [ordner = std::move(ordner), welche = std::move(welche), beginnen,
                                                     meldungen_nutzen, abbruch = l.abbruch] {
            return pruefen(ordner, welche, beginnen, meldungen_nutzen, *abbruch);
        });
    } catch (const std::system_error&) {
        // no thread to be had: nothing looked at this time, the next check tries again
        l.abbruch.reset();
    }
    return l;
}

}  // namespace orvendo::archive
