#pragma once
// The update check behind the menu item "nach Updates suchen": fetch the newest version
// text, offer the update, download and verify the new program file, install it.
// Every outcome ends in a message box.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/oberflaeche.hpp"
#include "common/uebersetzbar.hpp"
#include "common/version.hpp"
#include "update/abruf.hpp"
#include "update/manifest.hpp"
#include "update/signatur.hpp"
#include "update/update_zustand.hpp"

namespace orvendo::update {

// The messages of the update check that carry a value: %1 the reason, or %1 the new
// and %2 the own version. The shell shows them translated with the values in place.
inline constexpr const char* fehler_beim_herunterladen =
    ORVENDO_TEXT("Beim Herunterladen des Updates ist ein Fehler (%1) aufgetreten.\rBitte versuchen Sie es später noch einmal.");
inline constexpr const char* dienst_nicht_erreicht =
    ORVENDO_TEXT("Der Update-Dienst konnte nicht erreicht werden (%1).\rBitte versuchen Sie es später noch einmal.");
inline constexpr const char* neue_version_frage =
    ORVENDO_TEXT("Der neue Orvendo Version %1 ist verfügbar.\rIhre momentane Version ist %2.\r\rWollen Sie das Update jetzt durchführen?");
inline constexpr const char* texte_mit_werten[] = {fehler_beim_herunterladen, dienst_nicht_erreicht, neue_version_frage};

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
