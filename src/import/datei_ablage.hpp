#pragma once
// The file operations the page writer builds on, one small function each, with a
// POSIX and a Windows form: a file is written under a fresh name of its own,
// created exclusively (a name that exists, a symlink included, is never opened),
// and then put in place by one rename, so that no reader ever sees half a page and
// an old page stays whole until the new one is complete on disk.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "common/datei_ersetzen.hpp"

namespace orvendo::einlesen {

// Writes the bytes to a new file under a fresh temporary name in the folder (see
// common/datei_ersetzen.hpp); on failure nothing is left. The bytes reach the disk
// with inhalte_sichern, once for all the files of a run.
common::neue_datei temporaer_schreiben(const std::filesystem::path& ordner, std::span<const std::uint8_t> bytes);

// Flushes the files written into the folder to the disk before they are renamed
// into place, so that a name never stands for a page whose bytes are not yet
// there. Only these files: other data of the file system is not waited for. A
// file that cannot be opened or flushed is an error.
std::error_code inhalte_sichern(const std::filesystem::path& ordner, const std::vector<std::filesystem::path>& dateien);

enum class einsetz_stand { ok, vorhanden, fehler };

// Renames von to nach. ersetzen: an existing nach (a symlink itself, never its
// target) is replaced in one step; otherwise an existing nach stays and the result
// is vorhanden, also when it appeared a moment before.
einsetz_stand einsetzen(const std::filesystem::path& von, const std::filesystem::path& nach, bool ersetzen,
                        std::error_code& fehler);

// Removes a file (a symlink itself, never its target); a missing file is no error.
std::error_code entfernen(const std::filesystem::path& datei);

// The first bytes of a regular file, without following a symlink and without
// waiting on a FIFO; nothing when the name is no regular file or cannot be read.
std::optional<std::vector<std::uint8_t>> anfang_lesen(const std::filesystem::path& datei, std::size_t hoechstens);

// Makes the renames in the folder durable (POSIX; nothing to do on Windows).
void ordner_sichern(const std::filesystem::path& ordner);

// The operations as the writer calls them; the tests replace single ones to
// inject faults (a full disk, a file that appears between two steps).
struct datei_werkzeug {
    std::function<common::neue_datei(const std::filesystem::path&, std::span<const std::uint8_t>)> schreiben =
        temporaer_schreiben;
    std::function<einsetz_stand(const std::filesystem::path&, const std::filesystem::path&, bool, std::error_code&)>
        einsetzen = einlesen::einsetzen;
    std::function<std::error_code(const std::filesystem::path&)> entfernen = einlesen::entfernen;
    std::function<std::error_code(const std::filesystem::path&, const std::vector<std::filesystem::path>&)> sichern =
        einlesen::inhalte_sichern;
};

}  // namespace orvendo::einlesen
