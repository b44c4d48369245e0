#pragma once
// The page archive: folder list, per-entry and per-page tables of the last scan,
// the TOP tables and the state of the change watch.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "archive/ordner_pruefung.hpp"
#include "common/top_tafeln.hpp"
#include "common/typen.hpp"

namespace orvendo::archive {

inline constexpr std::size_t suchlauf_dateien_max = 65536;  // files one scan collects

// One slot behind the listed entries: a page file shown from the catalogue that
// the list does not hold (a full list, or a file outside the folder list). The
// display driver shows it like any entry; the scan never fills it.
inline constexpr int fremd_eintrag = eintraege_max;

struct archiv_tafeln {
    std::string pfadliste;   // each folder with its trailing separator, followed by ";"
    std::filesystem::path programm_ordner;  // where the index file goes

    std::vector<std::string> eintrag_datei = std::vector<std::string>(eintraege_max + 1);
    std::vector<std::string> eintrag_tafel = std::vector<std::string>(eintraege_max + 1);
    std::vector<bool> eintrag_mot = std::vector<bool>(eintraege_max + 1);
    int eintrag_anzahl = 0;
    std::array<int, seiten_anzahl> tafel_eintrag = [] {
        std::array<int, seiten_anzahl> a{};
        a.fill(kein_eintrag);
        return a;
    }();
    std::array<int, seiten_anzahl> tafel_unterseiten{};
    int start_eintrag = kein_eintrag;
    // Page files the last scan found in the folders, also those beyond what the
    // scan collects and the tables hold: the list is full when it shows fewer.
    std::size_t dateien_gefunden = 0;
    unsigned suchlaeufe = 0;  // scans run so far: the catalogue follows each one
    // The page file names of each folder (by its prefix in the folder list) as the
    // last scan found them, sorted for store::unterseite_unter_namen: the display
    // finds subpage files here instead of asking for up to a hundred names per
    // subpage. A folder whose listing broke off is not here.
    std::map<std::string, std::vector<std::string>> ordner_dateien;

    // Where the last scan wrote the index file, and the lines it wrote; the copy
    // alone serves when no folder could take the file (nur_kopie).
    std::filesystem::path index_datei;
    std::vector<std::string> index_kopie;
    bool nur_kopie = false;
    // The index of this run alone: kept in memory only, no file written, read or
    // deleted, so that runs over other archives at the same time cannot mix in
    // their pages (the command-line tools).
    bool nur_im_speicher = false;
};

using orvendo::top_tafeln;  // defined below the page decoder, which reads it too

// Time stamps are YYYYMMDDhhmmss in UTC read as a decimal number, so that they keep
// growing across the turn of the year and when the clocks go back.
struct wacht_zustand {
    bool begonnen = false;            // the first tick has taken its stamps
    std::int64_t neuester_stempel = 0;
    std::int64_t stempel_geladen = 0;
    int wacht_takte = 0;

    // The folder check runs on a worker and learns from the file system's
    // notifications which folders to look at; folders without a watch are looked
    // at in every check.
    bool meldungen_nutzen = true;   // false: every check looks at every folder
    bool im_takt_abwarten = false;  // the tick waits for the check it started (ticks stepped by hand)
    std::string liste;              // the folder list the watches below belong to
    std::vector<std::filesystem::path> ordner;  // its folders, in list order
    std::vector<std::string> praefixe;          // and their prefixes, as the scan keys them
    std::optional<ordner_meldungen> meldungen;  // the watches, once a check has begun them
    pruef_lauf lauf;                            // the check on the worker
    std::size_t zuletzt_angesehen = 0;          // folders the last finished check looked at
};
}  // namespace orvendo::archive
