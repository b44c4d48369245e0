#pragma once
// The update check behind the menu item "nach Updates suchen": fetch the newest version
// text, offer the update, download and verify the new program file, install it.
// Every outcome ends in a message box.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/oberflaeche.hpp"
#include "common/version.hpp"
#include "update/abruf.hpp"
#include "update/manifest.hpp"
#include "update/signatur.hpp"
#include "update/update_zustand.hpp"

namespace orvendo::update {

// Built-in locations of the update service, used until the settings name others.
inline constexpr std::string_view standard_version_ort = "https://orvendo.example/version.txt";
#ifdef _WIN32
inline constexpr std::string_view standard_programm_ort = "https://orvendo.example/Orvendo.exe";
#else
inline constexpr std::string_view standard_programm_ort = "https://orvendo.example/orvendo";
#endif

struct update_einstellungen {
    std::string version_ort{standard_version_ort};    // empty: not set
    // The manifest of the program file is at the same place + ".manifest", its signature
    // at + ".manifest.sig".
    std::string programm_ort{standard_programm_ort};
    std::string schluessel{standard_schluessel};      // Ed25519 public key, hexadecimal
    std::filesystem::path programm_datei;             // the running executable
    std::string eigene_version{programm_version};
    std::string plattform{eigene_plattform};          // the manifest must name this one
    abruf_grenzen version_grenzen{4096, 20000};
    abruf_grenzen programm_grenzen{std::size_t{256} << 20, 600000};
};

void update_pruefen(update_zustand& zustand, oberflaeche& ui, const update_einstellungen& e);

}  // namespace orvendo::update
