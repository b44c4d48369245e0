/*
 * Builds and takes apart the file names of one page's subpages, and finds the first subpage file
 * that exists from a given number upwards. Both searches compose candidates with unterseiten_name
 * and must give the same result: one asks a callback for each name, the other looks in a folder
 * listing. That listing has to go through namen_ordnen first, since the lookup relies on its
 * folding and order. No state is kept between calls.
 */
#include "store/dateiname.hpp"

#include <algorithm>
#include <cstdio>


namespace orvendo::store {

namespace {

// Start of the file name: after the last backslash or slash.
std::size_t name_anfang(const std::string& pfad) {
    const auto p = pfad.find_last_of("\\/");
    return p == std::string::npos ? 0 : p + 1;
}

// Characters von..von+n-1 (1-based) of text from start, cut at the end of the text.
std::string mitte(const std::string& text, std::size_t start, std::size_t von, std::size_t n) {
    const std::size_t a = start + von - 1;
    // The check comes first because substr throws when its start lies beyond the end; a short name
    // yields an empty piece instead.
    return a >= text.size() ? std::string() : text.substr(a, n);
}

// Pads but never cuts: 7 gives "07", 100 gives "100".
std::string zwei_stellen(int n) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d", n);
    return t;
}

// Names compare as the file system compares them: on Windows without case.
std::string gefaltet(std::string name) {
#ifdef _WIN32
    // Only ASCII letters are folded; other bytes keep their case.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
#endif
    return name;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// With subpage 5 and number 12, "x/P100030001.htt" becomes "x/P100050112.htt".
std::string unterseiten_name(const std::string& pfad, int unterseite, int intervall) {
    const std::size_t a = name_anfang(pfad);
    return pfad.substr(0, std::min(pfad.size(), a + 4)) + zwei_stellen(unterseite) + mitte(pfad, a, 7, 4) +
           zwei_stellen(intervall) + ".htt";
}

int intervall_aus_name(const std::string& pfad) {
    const std::string z = mitte(pfad, name_anfang(pfad), 11, 2);
    std::size_t i = 0;
    while (i < z.size() && z[i] == ' ') ++i;
    // At most two characters are read, so n stays below 100: " 7" gives 7, "7x" gives 7, "x7"
    // gives 0.
    int n = 0;
    for (; i < z.size() && z[i] >= '0' && z[i] <= '9'; ++i) n = n * 10 + (z[i] - '0');
    return n;
}

such_ergebnis unterseite_suchen(const std::string& pfad, int unterseite,
                                const std::function<bool(const std::string&)>& existiert) {
    const int start = unterseite < 0 ? 0 : unterseite;
    // The second condition lets a start above 79 have one round of its own; a start of 0 can cost
    // 8000 calls of existiert.
    for (int u = start; u <= 79 || u == start; ++u)
        for (int i = 0; i <= 99; ++i) {
            std::string name = unterseiten_name(pfad, u, i);
            if (existiert(name)) return {u, i, std::move(name)};
        }
    return {0, 100, unterseiten_name(pfad, 0, 100)};
}

std::string ordner_teil(const std::string& pfad) { return pfad.substr(0, name_anfang(pfad)); }

void namen_ordnen(std::vector<std::string>& namen) {
    // Folding must precede sorting, or the binary searches would meet a different order.
    for (auto& n : namen) n = gefaltet(std::move(n));
    std::sort(namen.begin(), namen.end());
}

such_ergebnis unterseite_unter_namen(const std::string& pfad, int unterseite, const std::vector<std::string>& namen) {
    const std::size_t a = name_anfang(pfad);
    const int start = unterseite < 0 ? 0 : unterseite;
    auto vorhanden = [&](const std::string& name) {
        // The listing holds bare names, so the folder part is cut off; a fits here too because the
        // built name keeps the path's beginning.
        return std::binary_search(namen.begin(), namen.end(), gefaltet(name.substr(a)));
    };
    if (start > 79) {  // only this subpage is tried, and its number may have three digits
        for (int i = 0; i <= 99; ++i) {
            std::string name = unterseiten_name(pfad, start, i);
            if (vorhanden(name)) return {start, i, std::move(name)};
        }
        return {0, 100, unterseiten_name(pfad, 0, 100)};
    }
    // Every name the search builds for subpages 0..79 is vorn, two digits, hinten,
    // two digits, ".htt": the files of this page sit together in the sorted names.
    const std::string vorn = gefaltet(mitte(pfad, a, 1, 4));
    const std::string hinten = gefaltet(mitte(pfad, a, 7, 4));
    const std::size_t laenge = vorn.size() + 2 + hinten.size() + 2 + 4;
    // Both start one above the largest valid value, so 80 still standing after the loop means
    // nothing matched.
    int beste_u = 80, beste_i = 100;
    for (auto it = std::lower_bound(namen.begin(), namen.end(), vorn);
         it != namen.end() && it->compare(0, vorn.size(), vorn) == 0; ++it) {
        const std::string& n = *it;
        const std::size_t u_ab = vorn.size(), i_ab = u_ab + 2 + hinten.size();
        if (n.size() != laenge || !ziffer(n[u_ab]) || !ziffer(n[u_ab + 1]) || !ziffer(n[i_ab]) ||
            !ziffer(n[i_ab + 1]) || n.compare(u_ab + 2, hinten.size(), hinten) != 0 ||
            n.compare(i_ab + 2, 4, ".htt") != 0)
            continue;
        const int u = (n[u_ab] - '0') * 10 + (n[u_ab + 1] - '0');
        const int i = (n[i_ab] - '0') * 10 + (n[i_ab + 1] - '0');
        if (u < start || u > 79) continue;
        if (u < beste_u || (u == beste_u && i < beste_i)) beste_u = u, beste_i = i;
    }
    // The path is rebuilt from pfad, which keeps its original case rather than the folded one.
    if (beste_u <= 79) return {beste_u, beste_i, unterseiten_name(pfad, beste_u, beste_i)};
    return {0, 100, unterseiten_name(pfad, 0, 100)};
}

}  // namespace orvendo::store
