#pragma once
// Page files as the viewer reads them: one record of 45 bytes per packet (three
// prefix bytes, written as zeros, the two address bytes and the 40 data bytes),
// every byte with its bits in reverse order, the header first.
//
// File names: characters 1-4 and 7-10 are the same for all subpages of a page,
// 5-6 are the subpage number and 11-12 the dwell time in watch ticks, so that
// the viewer can find the next subpage by building its name.
#include <cstdint>
#include <string>
#include <vector>

#include "import/seiten_sammlung.hpp"

namespace orvendo::einlesen {

inline constexpr int satz_laenge = 45;

std::vector<std::uint8_t> htt_bytes(const fertige_seite& s);

// "P" + the three page digits, the subpage as two decimal digits, the four
// characters of kennung, the dwell ticks as two digits, ".htt".
std::string datei_name(const fertige_seite& s, const std::string& kennung);

// A kennung must be four characters that are safe in a file name everywhere.
bool kennung_gueltig(const std::string& kennung);

}  // namespace orvendo::einlesen
