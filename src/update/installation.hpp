#pragma once
// Putting a new program file in place of the running one without ever leaving the
// user without a program.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace orvendo::update {

// The running executable, with every link resolved; empty if the system does not say.
std::filesystem::path programm_datei_ermitteln();

// Where the old program file is kept: "Orvendo_" + its version + its own extension,
// in its folder ("Orvendo_1.44.1029.exe" on Windows, "Orvendo_1.44.1029" on Linux).
std::filesystem::path sicherungs_name(const std::filesystem::path& programm_datei,
                                      std::string_view version);

// The name the new file is written under before it takes the program file's place.
std::filesystem::path neuer_name(const std::filesystem::path& programm_datei);

using umbenenner = std::function<void(const std::filesystem::path& von,
                                      const std::filesystem::path& nach, std::error_code&)>;

void umbenennen(const std::filesystem::path& von, const std::filesystem::path& nach,
                std::error_code& fehler);

// Writes `inhalt` beside the program file, reads it back, gives the program file its
// backup name and moves the new file in its place with the old file's permissions.
// Returns the system's text of the first failing step, or nothing on success; after a
// failure the program file is the old one again and no new file is left behind.
// `umbenennen_mit` is the one file operation a test can make fail on purpose.
std::string installieren(const std::filesystem::path& programm_datei, std::string_view inhalt,
                         std::string_view version,
                         const umbenenner& umbenennen_mit = umbenennen);

}  // namespace orvendo::update
