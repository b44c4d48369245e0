#pragma once
// Packet streams for the importer's tests, made from builder pages: a page file's
// records become packets in transmission order, as a capture would carry them.
#include <cstdint>
#include <string>
#include <vector>

#include "import/paket.hpp"
#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::test {

using einlesen::paket;

inline std::vector<paket> als_pakete(const bauer::seitendatei& d) {
    const auto bytes = d.bytes();
    std::vector<paket> r;
    for (std::size_t i = 0; i + 45 <= bytes.size(); i += 45) {
        paket p;
        for (int b = 0; b < 42; ++b) p[b] = einlesen::bits_spiegeln(bytes[i + 3 + b]);
        r.push_back(p);
    }
    return r;
}

inline std::vector<std::uint8_t> als_t42(const std::vector<paket>& pakete) {
    std::vector<std::uint8_t> r;
    for (const auto& p : pakete) r.insert(r.end(), p.begin(), p.end());
    return r;
}

inline void anhaengen(std::vector<paket>& strom, const std::vector<paket>& mehr) {
    strom.insert(strom.end(), mehr.begin(), mehr.end());
}

// Display text of a row packet: parity bits cleared, trailing blanks dropped.
inline std::string text_von(const paket& p) {
    std::string s;
    for (int i = 2; i < 42; ++i) s += static_cast<char>(p[i] & 0x7F);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

inline bauer::kopf kopf(int seitennummer, int unterseite = 0, bool seriell = false) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    k.s1 = unterseite % 10;
    k.s2 = unterseite / 10;
    k.c11 = seriell;
    return k;
}

}  // namespace orvendo::test
