#include "store/dateiname.hpp"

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
    return a >= text.size() ? std::string() : text.substr(a, n);
}

std::string zwei_stellen(int n) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d", n);
    return t;
}

}  // namespace

std::string unterseiten_name(const std::string& pfad, int unterseite, int intervall) {
    const std::size_t a = name_anfang(pfad);
    return pfad.substr(0, std::min(pfad.size(), a + 4)) + zwei_stellen(unterseite) + mitte(pfad, a, 7, 4) +
           zwei_stellen(intervall) + ".htt";
}

int intervall_aus_name(const std::string& pfad) {
    const std::string z = mitte(pfad, name_anfang(pfad), 11, 2);
    std::size_t i = 0;
    while (i < z.size() && z[i] == ' ') ++i;
    int n = 0;
    for (; i < z.size() && z[i] >= '0' && z[i] <= '9'; ++i) n = n * 10 + (z[i] - '0');
    return n;
}

such_ergebnis unterseite_suchen(const std::string& pfad, int unterseite,
                                const std::function<bool(const std::string&)>& existiert) {
    const int start = unterseite < 0 ? 0 : unterseite;
    for (int u = start; u <= 79 || u == start; ++u)
        for (int i = 0; i <= 99; ++i) {
            std::string name = unterseiten_name(pfad, u, i);
            if (existiert(name)) return {u, i, std::move(name)};
        }
    return {0, 100, unterseiten_name(pfad, 0, 100)};
}

}  // namespace orvendo::store
