#pragma once
// The manifest of a published program file: a few lines of text, signed by the
// maker, that say which file it is. The signature covers the manifest, and the
// manifest names the file's size and SHA-256, so one signature covers both. That a
// file is the maker's is not enough: it must also be the version offered, newer
// than the running one, built for this platform and published under this name.
// Otherwise whoever controls the answers of the service could install an older
// signed release, or one for another system.
//
//   version 1.45.0101
//   plattform linux-x86_64
//   datei orvendo
//   groesse 4815162
//   sha256 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvendo::update {

// The platform this program was built for, as the manifest names it.
#if defined(_WIN32) && (defined(_M_X64) || defined(__x86_64__))
inline constexpr std::string_view eigene_plattform = "windows-x86_64";
#elif defined(_WIN32) && (defined(_M_ARM64) || defined(__aarch64__))
inline constexpr std::string_view eigene_plattform = "windows-arm64";
#elif defined(_WIN32)
inline constexpr std::string_view eigene_plattform = "windows-x86";
#elif defined(__linux__) && defined(__x86_64__)
inline constexpr std::string_view eigene_plattform = "linux-x86_64";
#elif defined(__linux__) && defined(__aarch64__)
inline constexpr std::string_view eigene_plattform = "linux-arm64";
#elif defined(__APPLE__)
inline constexpr std::string_view eigene_plattform = "macos";
#else
inline constexpr std::string_view eigene_plattform = "unbekannt";
#endif

struct manifest {
    std::string version;
    std::string plattform;
    std::string datei;  // the file name the program is published under
    std::uint64_t groesse = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

// The manifest as text, one "name value" line each, ended by LF.
std::string manifest_text(const manifest& m);

// The fields of a manifest text; nothing unless every field is there exactly once
// and nothing else is (a CR before an LF is allowed).
std::optional<manifest> manifest_lesen(std::string_view text);

std::string sha256_hex(std::string_view daten);

// The last part of a location's path: "https://x.example/a/orvendo?x" -> "orvendo".
std::string datei_name_von(std::string_view ort);

struct erwartung {
    std::string_view version;    // the version text offered to the user
    std::string_view eigene;     // the running program's version
    std::string_view plattform;  // eigene_plattform
    std::string_view datei;      // datei_name_von(the program location)
};

// The manifest when `signatur` signs `manifest_text` under `schluessel_hex` and the
// manifest meets `e`; otherwise the reason, for the download error message.
struct manifest_ergebnis {
    std::optional<manifest> m;
    std::string grund;
};
manifest_ergebnis manifest_pruefen(std::string_view manifest_text, std::string_view signatur,
                                   std::string_view schluessel_hex, const erwartung& e);

// Empty when `datei` is the file the manifest describes (size and SHA-256).
std::string datei_pruefen(const manifest& m, std::string_view datei);

}  // namespace orvendo::update
