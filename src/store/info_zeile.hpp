#pragma once
// The page information line, caption of frSettings: page number, subcode,
// national option subset, where the designation came from, file time.
#include <array>

#include "common/uebersetzbar.hpp"
#include <chrono>
#include <optional>
#include <string>

#include "common/typen.hpp"
#include "store/bezeichnung.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

// Last-write time of a file in local time; nullopt when it cannot be read.
std::optional<uhrzeit> datei_zeit(const std::string& pfad);
// A moment in local time; nullopt when the system cannot convert it.
std::optional<uhrzeit> ortszeit(std::chrono::system_clock::time_point moment);

// "dd.mm.yy hh:nn:ss"
std::string zeit_text(const uhrzeit& t);

// The fixed words of the information line, marked for translation: the shell shows
// the line with each of them translated.
inline constexpr const char* info_tafel = ORVENDO_TEXT(" Tafel ");
inline constexpr const char* info_aenderung = ORVENDO_TEXT("| letzte Änderung: ");
inline constexpr std::array<const char*, 2> info_zeile_woerter{info_tafel, info_aenderung};

// The parts after " Tafel " and the page number, in order: subcode, default set,
// second set, source, file time (empty when the time cannot be read).
std::string info_zeile_rest(const seitenspeicher& s, const zeichensatz_wahl& w, int level,
                            int magazin_g0, const std::optional<uhrzeit>& zeit);

}  // namespace orvendo::store
