/*
 * Keeps the names of one folder in a set, so that a missing file is refused without asking the
 * file system. ordner_aktualisieren rebuilds the set when folder or time stamp differ, and
 * datei_im_ordner looks names up in it. The refresh has to come first, as a lookup does not notice
 * a changed folder.
 */
#include "store/ordner_namen.hpp"

#include <system_error>

#include "common/pfad_text.hpp"
#include "store/datei_lesen.hpp"

namespace orvendo::store {

namespace {

// File names compare as the file system does: without case on Windows.
std::string schluessel(std::string name) {
#ifdef _WIN32
    // Folds ASCII letters only; stored and looked-up names both pass through here and must be
    // folded alike.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
#endif
    return name;
}

void lesen(ordner_namen& n, const std::string& ordner, std::filesystem::file_time_type stand) {
    n.ordner = ordner;
    n.stand = stand;
    n.namen.clear();
    n.gelesen = true;
    std::error_code f;
    const std::filesystem::path pfad = ordner.empty() ? std::filesystem::path(".") : pfad_aus_text(ordner);
    for (auto it = std::filesystem::directory_iterator(pfad, f); !f && it != std::filesystem::directory_iterator();
         it.increment(f))
        n.namen.insert(schluessel(text_aus_pfad(it->path().filename())));
}

std::size_t name_anfang(const std::string& pfad) {
    const std::size_t trenner = pfad.find_last_of("\\/");
    return trenner == std::string::npos ? 0 : trenner + 1;
}

}  // namespace

void ordner_aktualisieren(ordner_namen& n, const std::string& pfad) {
    const std::string ordner = pfad.substr(0, name_anfang(pfad));
    std::error_code f;
    const auto stand =
        std::filesystem::last_write_time(ordner.empty() ? std::filesystem::path(".") : pfad_aus_text(ordner), f);
    if (f) {
        // Sends lookups to the file system and forces a new read at the next refresh that
        // succeeds.
        n.gelesen = false;
        n.ordner = ordner;
        return;
    }
    if (!n.gelesen || n.ordner != ordner || n.stand != stand) lesen(n, ordner, stand);
}

bool datei_im_ordner(const ordner_namen& n, const std::string& pfad) {
    const std::size_t anfang = name_anfang(pfad);
    if (!n.gelesen || pfad.compare(0, anfang, n.ordner) != 0 || n.ordner.size() != anfang) return datei_existiert(pfad);
    if (!n.namen.count(schluessel(pfad.substr(anfang)))) return false;
    // The set also holds subfolders and may be older than the disk, so a hit is confirmed.
    return datei_existiert(pfad);
}

}  // namespace orvendo::store
