#include "store/ordner_namen.hpp"

#include <chrono>
#include <system_error>

#include "common/pfad_text.hpp"
#include "store/datei_lesen.hpp"

namespace orvendo::store {

namespace {

// Coarser than any time stamp resolution a page folder may have (FAT's two seconds).
constexpr auto stand_aufloesung = std::chrono::seconds(2);

std::filesystem::path ordner_pfad(const std::string& ordner) {
    return ordner.empty() ? std::filesystem::path(".") : pfad_aus_text(ordner);
}

void lesen(ordner_namen& n, const std::string& ordner, std::filesystem::file_time_type stand) {
    const auto beginn = std::filesystem::file_time_type::clock::now();
    n.ordner = ordner;
    n.stand = stand;
    n.namen.clear();
    n.gelesen = false;
    std::error_code f;
    std::filesystem::directory_iterator it(ordner_pfad(ordner), f);
    for (; !f && it != std::filesystem::directory_iterator(); it.increment(f)) {
        // The type comes with the listing; only a link costs a look at what it names.
        std::error_code art;
        if (!it->is_regular_file(art)) continue;
        std::string name = text_aus_pfad(it->path().filename());
        if (!name.empty()) n.namen.push_back(std::move(name));
    }
    if (f) {  // a listing that broke off knows too little: ask for each name instead
        n.namen.clear();
        return;
    }
    namen_ordnen(n.namen);
    n.gelesen = true;
    n.stand_sicher = stand < beginn - stand_aufloesung;
}

std::size_t name_anfang(const std::string& pfad) {
    const std::size_t trenner = pfad.find_last_of("\\/");
    return trenner == std::string::npos ? 0 : trenner + 1;
}

}  // namespace

void ordner_aktualisieren(ordner_namen& n, const std::string& pfad) {
    const std::string ordner = pfad.substr(0, name_anfang(pfad));
    std::error_code f;
    const auto stand = std::filesystem::last_write_time(ordner_pfad(ordner), f);
    if (f) {
        n.gelesen = false;
        n.ordner = ordner;
        n.namen.clear();
        return;
    }
    if (!n.gelesen || !n.stand_sicher || n.ordner != ordner || n.stand != stand) lesen(n, ordner, stand);
}

such_ergebnis unterseite_im_ordner(const ordner_namen& n, const std::string& pfad, int unterseite) {
    if (n.gelesen && pfad.size() >= n.ordner.size() && name_anfang(pfad) == n.ordner.size() &&
        pfad.compare(0, n.ordner.size(), n.ordner) == 0)
        return unterseite_unter_namen(pfad, unterseite, n.namen);
    return unterseite_suchen(pfad, unterseite, [](const std::string& name) { return datei_existiert(name); });
}

}  // namespace orvendo::store
