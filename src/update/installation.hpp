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

// How the new file's fresh name begins ("orvendo.neu" + "." + random + ".tmp").
std::string neuer_name_anfang(const std::filesystem::path& programm_datei);

using datei_schritt = std::function<void(const std::filesystem::path& von,
                                         const std::filesystem::path& nach, std::error_code&)>;

void umbenennen(const std::filesystem::path& von, const std::filesystem::path& nach,
                std::error_code& fehler);
void hart_verknuepfen(const std::filesystem::path& von, const std::filesystem::path& nach,
                      std::error_code& fehler);

// The file operations of an installation that a test can make fail on purpose.
struct datei_schritte {
    datei_schritt umbenennen = update::umbenennen;
    datei_schritt verknuepfen = hart_verknuepfen;
};

// Writes `inhalt` beside the program file under a fresh exclusive name, with the old
// file's permissions, and reads it back. Then, on POSIX, the old file gets its backup
// name as a second name (a hard link, or a copy where links are not to be had) and
// the new file is renamed over the program in one step, so that a program stands at
// the path all the time; on Windows, where a running program cannot be replaced, the
// old file is renamed to its backup name first. Last the file at the program's path
// is read back and compared. Returns the reason of the first failing step, or nothing
// on success. After a failure the program file is the old one again and nothing new
// is left behind, except where no program could be put back: then the downloaded
// file stays, and the reason names it.
std::string installieren(const std::filesystem::path& programm_datei, std::string_view inhalt,
                         std::string_view version, const datei_schritte& schritte = {});

}  // namespace orvendo::update
