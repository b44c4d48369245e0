/*
 * Splits the folder list at its semicolons and turns an entry into a string prefix for file names
 * or into a path to open. ordner_pfad builds on ordner_praefix, so both forms of one entry settle
 * the separator the same way.
 */
#include "archive/pfade.hpp"

#include <algorithm>

namespace orvendo::archive {

std::vector<std::string> ordner_eintraege(std::string_view pfadliste) {
    std::vector<std::string> eintraege;
    // "a/;;b/" gives "a/", "" and "b/". A closing ";" adds no entry, because anfang then equals
    // the size and the loop ends.
    std::size_t anfang = 0;
    while (anfang < pfadliste.size()) {
        const std::size_t ende = pfadliste.find(';', anfang);
        if (ende == std::string_view::npos) {
            // a last entry without its ";" still names a folder
            eintraege.emplace_back(pfadliste.substr(anfang));
            break;
        }
        eintraege.emplace_back(pfadliste.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return eintraege;
}

namespace {
constexpr bool ist_trenner(char c) { return c == '/' || c == '\\'; }
#ifdef _WIN32
constexpr char nativer_trenner = '\\';
#else
constexpr char nativer_trenner = '/';
#endif
}  // namespace

std::string ordner_praefix(std::string_view eintrag) {
    std::string praefix(eintrag);
    if (praefix.empty()) return praefix;  // the working folder
    if (ist_trenner(praefix.back()))
        praefix.back() = praefix.back() == '/' ? '/' : nativer_trenner;
    else
        praefix.push_back(nativer_trenner);
    return praefix;
}

std::filesystem::path ordner_pfad(std::string_view eintrag) {
    std::string ordner = ordner_praefix(eintrag);
    // keep a lone root separator: "/" is a folder, "" is not
    const bool wurzel = ordner.size() == 1 || (ordner.size() == 3 && ordner[1] == ':');
    // Three characters with a colon second are a drive root: "C:\" cut to "C:" would mean the
    // current folder of that drive.
    if (!wurzel && !ordner.empty() && ist_trenner(ordner.back())) ordner.pop_back();
    if (ordner.empty()) return std::filesystem::path(".");
    return pfad_aus_text(ordner);
}

bool ist_seitendatei_name(std::string_view name) {
    // Keeps size() - 4 from wrapping below zero; the bare name ".htt" passes.
    if (name.size() < 4) return false;
    const std::string_view endung = name.substr(name.size() - 4);
    return std::equal(endung.begin(), endung.end(), ".htt", [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace orvendo::archive
