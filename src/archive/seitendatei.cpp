#include "archive/seitendatei.hpp"

#include <algorithm>
#include <span>

namespace orvendo::archive {

namespace {
// Up to n bytes from the start of the file; fewer when it is shorter or unreadable.
std::string anfang_lesen(const std::filesystem::path& datei, std::size_t n) {
    std::string bytes(n, '\0');
    store::dateiquelle f(datei, n);
    // Cuts off the zero fill that was not overwritten, so it cannot pass for file content.
    bytes.resize(f.lesen(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), n)));
    return bytes;
}
}  // namespace

std::string kopf_anfang(const std::filesystem::path& datei) { return anfang_lesen(datei, kopf_anfang_laenge); }

std::string sortier_kodes_aus(std::string_view bytes) {
    std::string kodes;
    for (std::size_t stelle : {5u, 6u, 7u, 9u, 10u, 11u, 12u}) {
        if (stelle >= bytes.size()) break;
        kodes.push_back(static_cast<char>(static_cast<unsigned char>(bytes[stelle]) & 0x7F));
    }
    return kodes;
}

std::string sortier_kodes(const std::filesystem::path& datei) { return sortier_kodes_aus(kopf_anfang(datei)); }

std::optional<kopf_werte> kopf_aus(std::string_view bytes) {
    if (bytes.size() < 11) return std::nullopt;
    auto h = [&](std::size_t stelle) {
        return store::hamming84_gespeichert(static_cast<std::uint8_t>(bytes[stelle]));
    };
    kopf_werte k;
    k.magazin = store::adresse_lesen(static_cast<std::uint8_t>(bytes[3]), static_cast<std::uint8_t>(bytes[4])).magazin;
    k.einer = h(5);
    k.zehner = h(6);
    k.s1 = h(7);
    k.s2 = h(8) & 7;
    k.s3 = h(9);
    k.s4 = h(10) & 3;
    return k;
}

std::optional<kopf_werte> kopf_lesen(const std::filesystem::path& datei) { return kopf_aus(anfang_lesen(datei, 11)); }

satz_leser::satz_leser(const std::filesystem::path& datei)
    : datei_(datei, store::saetze_hoechstens * store::satz_laenge) {}

satz_leser::ergebnis satz_leser::naechster(satz& s) {
    if (!datei_.offen()) return ergebnis::abgeschnitten;
    const std::size_t gelesen = datei_.lesen(s);
    if (gelesen == s.size()) return ergebnis::satz;
    // Only zero bytes without an error are a proper end; a partial record counts as cut off.
    return gelesen == 0 && !datei_.fehler() ? ergebnis::ende : ergebnis::abgeschnitten;
}

}  // namespace orvendo::archive
