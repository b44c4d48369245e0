#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "compose/zellmodell.hpp"

namespace orvendo::compose {

namespace {

// The bytes of the reset model in stretches: long runs of one byte value (most
// planes, and neighbouring planes of the same value together) are set, whatever
// lies between them is copied. Setting writes the model without reading a second
// one.
struct abschnitt {
    std::size_t anfang, laenge;
    int wert;  // the byte of a run; -1: copied
};

// The stretches of bytes [von, bis) of the model.
void abschnitte_von(std::vector<abschnitt>& a, const unsigned char* p, std::size_t von, std::size_t bis) {
    constexpr std::size_t lauf_mindestens = 256;
    std::size_t kopie_ab = von;
    for (std::size_t i = von; i < bis;) {
        std::size_t j = i + 1;
        while (j < bis && p[j] == p[i]) ++j;
        if (j - i >= lauf_mindestens) {
            if (kopie_ab < i) a.push_back({kopie_ab, i - kopie_ab, -1});
            a.push_back({i, j - i, p[i]});
            kopie_ab = j;
        }
        i = j;
    }
    if (kopie_ab < bis) a.push_back({kopie_ab, bis - kopie_ab, -1});
}

// The planes only the enhancement passes write, as byte ranges of the model.
std::vector<std::pair<std::size_t, std::size_t>> erweiterungsebenen(const zellebenen& z) {
    const auto* anfang = reinterpret_cast<const unsigned char*>(&z);
    std::vector<std::pair<std::size_t, std::size_t>> b;
    auto dazu = [&](const auto& e) {
        const auto* p = reinterpret_cast<const unsigned char*>(e.werte.data());
        b.emplace_back(static_cast<std::size_t>(p - anfang), static_cast<std::size_t>(p - anfang) + sizeof e.werte);
    };
    dazu(z.verdeckt_x26);
    dazu(z.doppelhoch_x26);
    dazu(z.doppelbreit_x26);
    dazu(z.unterstrich);
    dazu(z.invers);
    dazu(z.kasten);
    dazu(z.fett);
    dazu(z.kursiv);
    dazu(z.proportional);
    dazu(z.aktiv_zeichen);
    dazu(z.seiten_zeichen);
    dazu(z.adaptiv_zeichen);
    dazu(z.passiv_zeichen);
    std::sort(b.begin(), b.end());
    return b;
}

// All of the model, or all but the ranges given (sorted, apart).
std::vector<abschnitt> abschnitte_ohne(const unsigned char* p, std::size_t n,
                                       const std::vector<std::pair<std::size_t, std::size_t>>& auslassen) {
    std::vector<abschnitt> a;
    std::size_t ab = 0;
    for (const auto& [von, bis] : auslassen) {
        abschnitte_von(a, p, ab, von);
        ab = bis;
    }
    abschnitte_von(a, p, ab, n);
    return a;
}

}  // namespace

void zellen_zuruecksetzen(zellmodell& zellen) {
    // One constant model holds every reset value; a reset reproduces its bytes.
    // The character plan is not reset: its pass writes all of it. The planes only
    // enhancement passes write still hold their reset values when no such pass ran
    // since the last reset; only the mark's exact byte vouches for that.
    static_assert(std::is_trivially_copyable_v<zellebenen>);
    static const zellebenen grundzustand{};
    const auto* quelle = reinterpret_cast<const unsigned char*>(&grundzustand);
    static const std::vector<abschnitt> alle = abschnitte_ohne(quelle, sizeof grundzustand, {});
    static const std::vector<abschnitt> ohne_erweiterung =
        abschnitte_ohne(quelle, sizeof grundzustand, erweiterungsebenen(grundzustand));
    unsigned char marke = 0;
    std::memcpy(&marke, &zellen.ohne_erweiterung, 1);
    auto* ziel = reinterpret_cast<unsigned char*>(static_cast<zellebenen*>(&zellen));
    for (const abschnitt& a : marke == 1 ? ohne_erweiterung : alle) {
        if (a.wert < 0)
            std::memcpy(ziel + a.anfang, quelle + a.anfang, a.laenge);
        else
            std::memset(ziel + a.anfang, a.wert, a.laenge);
    }
}

void zellen_zuruecksetzen(zellmodell& zellen, store::seitenspeicher& seite) {
    zellen_zuruecksetzen(zellen);
    for (int zeile = 0; zeile < 25; ++zeile)
        std::fill_n(seite.zeilen[static_cast<std::size_t>(zeile)].begin(), 72, std::uint8_t{0x20});
    for (auto& satz : seite.tripel) satz.fill(fuell_tripel);
}

}  // namespace orvendo::compose
