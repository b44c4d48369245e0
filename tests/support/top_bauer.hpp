#pragma once
// Page files of the archive tests and benchmarks, on top of the shared page-file
// builder: plain pages, page tables (BTT) and title tables (AIT).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::test {

inline std::uint8_t h84(int nibble) { return static_cast<std::uint8_t>(bauer::hamming84_kodieren(nibble & 15)); }

// Page table (BTT): type codes per decimal page 100..899 in rows 1..20, and the
// title-table pages as type-2 links in row 21.
inline bauer::seitendatei btt_datei(int seitennummer, const std::map<int, int>& typen,
                                    const std::vector<int>& ait_seiten) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    bauer::seitendatei d(k);
    for (int y = 1; y <= 20; ++y) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (int j = 0; j < 40; ++j) {
            const int dezimal = 100 + (y - 1) * 40 + j;
            const int seite = (dezimal / 100) << 8 | (dezimal / 10 % 10) << 4 | dezimal % 10;
            if (auto it = typen.find(seite); it != typen.end()) zeile[static_cast<std::size_t>(j)] = h84(it->second);
        }
        d.roh(y, zeile);
    }
    for (std::size_t block = 0; block * 5 < ait_seiten.size(); ++block) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (std::size_t l = 0; l < 5 && block * 5 + l < ait_seiten.size(); ++l) {
            const int s = ait_seiten[block * 5 + l];
            const std::size_t b = 8 * l;
            zeile[b] = h84(s >> 8);
            zeile[b + 1] = h84(s >> 4);
            zeile[b + 2] = h84(s);
            zeile[b + 7] = h84(2);
        }
        d.roh(21 + static_cast<int>(block), zeile);
    }
    return d;
}

// Title table (AIT): two titles per row, rows 1..22; the page digits m, t, u are
// given as a page number (m may be 0..15 to make broken entries).
inline bauer::seitendatei ait_datei(int seitennummer, const std::vector<std::pair<int, std::string>>& titel) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    bauer::seitendatei d(k);
    for (std::size_t i = 0; i < titel.size(); i += 2) {
        std::vector<std::uint8_t> zeile(40, h84(0));
        for (std::size_t e = 0; e < 2 && i + e < titel.size(); ++e) {
            const auto& [seite, text] = titel[i + e];
            const std::size_t b = 20 * e;
            zeile[b] = h84(seite >> 8);
            zeile[b + 1] = h84(seite >> 4);
            zeile[b + 2] = h84(seite);
            for (std::size_t c = 0; c < 12; ++c)
                zeile[b + 8 + c] = static_cast<std::uint8_t>(bauer::paritaet(c < text.size() ? text[c] : ' '));
        }
        d.roh(1 + static_cast<int>(i / 2), zeile);
    }
    return d;
}

inline bauer::seitendatei seite(int seitennummer, int s1 = 0, int s2 = 0) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    k.s1 = s1;
    k.s2 = s2;
    bauer::seitendatei d(k);
    d.zeile(1, "Seite");
    return d;
}

}  // namespace orvendo::test
