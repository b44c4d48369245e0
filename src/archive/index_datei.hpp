#pragma once
// The page index file dir_rivuvid.$$$: one full path per line, CR LF, in sort
// order. It is a cache of the last scan: it lives in the program folder, or in
// the per-user data folder when the program folder cannot be written, and a
// copy of the lines stays in memory so that losing the file loses nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "archive/archiv.hpp"

namespace orvendo::archive {

inline constexpr const char* index_name = "dir_rivuvid.$$$";

// Longest line taken from the index file; a longer one cannot name a file.
inline constexpr std::size_t index_zeile_max = 32768;

// The per-user data folder of the program (XDG_DATA_HOME or ~/.local/share,
// %APPDATA% on Windows, each with "Orvendo"); empty when none is known.
std::filesystem::path benutzer_ordner();

// Writes the new index in the place of the old one, in the program folder or else
// in the per-user folder; records where it went and keeps the copy. The file is
// written under a fresh name and renamed into place: when writing fails, the old
// index stays as it was. With nur_im_speicher only the copy is kept.
void index_schreiben(archiv_tafeln& archiv, const std::vector<std::string>& zeilen);

// Deletes the index file in both places and forgets the copy (only the copy with
// nur_im_speicher).
void index_loeschen(archiv_tafeln& archiv);

// The lines of a text file, each ended at LF with a CR before it dropped. A last
// line without LF counts; lines longer than index_zeile_max or holding a NUL are
// left out. Nothing when the file does not exist, cannot be read or is no regular
// file (a FIFO put in its place is never waited on).
std::optional<std::vector<std::string>> zeilen_lesen(const std::filesystem::path& datei);

// The folders of a folder list as the prefixes the scan writes before each name,
// split once: a line is looked up by its own folder part, not tested against
// every entry of the list.
struct ordner_menge {
    struct text_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, text_hash, std::equal_to<>> praefixe;
};
ordner_menge ordner_menge_von(std::string_view pfadliste);

// True when `zeile` names a page file straight inside one of the folders of
// `pfadliste`, written as the scan writes it: the folder entry, then a name
// without separators that ends in ".htt".
bool in_den_ordnern(std::string_view zeile, const ordner_menge& ordner);
bool in_den_ordnern(std::string_view zeile, std::string_view pfadliste);

// The index as the scan and the TOP reader read it back: the lines of the file
// that pass in_den_ordnern when it can be read, else the copy of the last index
// written; nothing when there is no index.
std::optional<std::vector<std::string>> index_lesen(const archiv_tafeln& archiv);

}  // namespace orvendo::archive
