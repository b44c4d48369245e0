/*
 * Builds and parses the text that describes a published program file, and checks a download in two
 * stages. manifest_pruefen settles signature, version, platform and file name from the manifest
 * alone; datei_pruefen then compares the downloaded bytes with the size and hash of the manifest
 * it handed back. Both report the first failure as a reason, and an empty reason means success.
 */
#include "update/manifest.hpp"

#include <sodium.h>

#include <array>
#include <charconv>

#include "update/signatur.hpp"
#include "update/versionsvergleich.hpp"

namespace orvendo::update {

std::string manifest_text(const manifest& m) {
    return "version " + m.version + "\nplattform " + m.plattform + "\ndatei " + m.datei + "\ngroesse " +
           std::to_string(m.groesse) + "\nsha256 " + m.sha256 + "\n";
}

std::optional<manifest> manifest_lesen(std::string_view text) {
    manifest m;
    bool version = false, plattform = false, datei = false, groesse = false, sha = false;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;  // every line ends with LF
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende + 1);
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        // The first space splits the line, so a value may hold spaces itself: "datei a b" gives "a
        // b". A blank line has none and is refused.
        const std::size_t leer = zeile.find(' ');
        if (leer == std::string_view::npos) return std::nullopt;
        const std::string_view name = zeile.substr(0, leer), wert = zeile.substr(leer + 1);
        if (wert.empty()) return std::nullopt;
        // A second line of the same name fails here, before it can replace the value already
        // stored.
        const auto einmal = [&](bool& gesehen, std::string& feld) {
            if (gesehen) return false;
            gesehen = true;
            feld = std::string(wert);
            return true;
        };
        if (name == "version") {
            if (!einmal(version, m.version)) return std::nullopt;
        } else if (name == "plattform") {
            if (!einmal(plattform, m.plattform)) return std::nullopt;
        } else if (name == "datei") {
            if (!einmal(datei, m.datei)) return std::nullopt;
        } else if (name == "sha256") {
            // Lower case only, because datei_pruefen compares this text with the digits from
            // sodium_bin2hex, which are lower case.
            if (!einmal(sha, m.sha256) || m.sha256.size() != 64 ||
                m.sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
                return std::nullopt;
        } else if (name == "groesse") {
            if (groesse) return std::nullopt;
            groesse = true;
            // from_chars stops at the first character that is no digit, so p must reach the end:
            // "12x" leaves it at the x and fails. A number beyond 64 bits sets f.
            const auto [p, f] = std::from_chars(wert.data(), wert.data() + wert.size(), m.groesse);
            if (f != std::errc() || p != wert.data() + wert.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!version || !plattform || !datei || !groesse || !sha) return std::nullopt;
    return m;
}

std::string sha256_hex(std::string_view daten) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> wert{};
    // A repeated sodium_init returns 1, so only a negative value is a failure. The empty text then
    // matches no hash that manifest_lesen accepted.
    if (sodium_init() < 0) return {};
    crypto_hash_sha256(wert.data(), reinterpret_cast<const unsigned char*>(daten.data()), daten.size());
    std::array<char, 2 * crypto_hash_sha256_BYTES + 1> text{};
    sodium_bin2hex(text.data(), text.size(), wert.data(), wert.size());
    return text.data();
}

std::string datei_name_von(std::string_view ort) {
    // The query is cut before the slash is looked for, since it may hold slashes too:
    // "a/orvendo?x=b/c" would otherwise give "c".
    if (const std::size_t frage = ort.find_first_of("?#"); frage != std::string_view::npos) ort = ort.substr(0, frage);
    if (const std::size_t trenner = ort.find_last_of("/\\"); trenner != std::string_view::npos)
        ort.remove_prefix(trenner + 1);
    return std::string(ort);
}

manifest_ergebnis manifest_pruefen(std::string_view text, std::string_view signatur,
                                   std::string_view schluessel_hex, const erwartung& e) {
    // The signature covers the exact bytes, so it is checked on the raw text before anything is
    // parsed from it.
    if (std::string grund = signatur_pruefen(text, signatur, schluessel_hex); !grund.empty()) return {{}, grund};
    auto m = manifest_lesen(text);
    if (!m) return {{}, "Manifest unlesbar"};
    if (m->version != e.version) return {{}, "Manifest nennt Version " + m->version + " statt " + std::string(e.version)};
    if (!ist_neuer(m->version, e.eigene)) return {{}, "Version " + m->version + " ist nicht neuer"};
    if (m->plattform != e.plattform)
        return {{}, "Programm für " + m->plattform + ", nicht für " + std::string(e.plattform)};
    if (m->datei != e.datei) return {{}, "Manifest für die Datei " + m->datei + ", nicht " + std::string(e.datei)};
    return {std::move(m), {}};
}

std::string datei_pruefen(const manifest& m, std::string_view datei) {
    // The size is compared first, so a file of the wrong length is refused without being hashed.
    if (m.groesse != datei.size()) return "Größe der Datei stimmt nicht mit dem Manifest überein";
    if (m.sha256 != sha256_hex(datei)) return "Prüfsumme der Datei stimmt nicht mit dem Manifest überein";
    return {};
}

}  // namespace orvendo::update
