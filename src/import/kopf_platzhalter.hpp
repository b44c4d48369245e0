#pragma once
// Header templates of teletext inserters. An inserter fills the 32 header
// characters with the clock, the date and the page number as it sends them; the
// stored template carries its placeholders for these, and the viewer has its own
// ("%h", "%kk", ...). Turning the one into the other keeps every column where it
// was, so a placeholder is only replaced by one of the same width.
#include <array>
#include <cstdint>

namespace orvendo::einlesen {

// Two families are recognised, each only where it cannot be ordinary text:
// - "%%#" page, "%%a" weekday, "%%b" month name, "%H" "%M" "%S" time; "%d", "%m"
//   and "%y" mean the same to the viewer and stay;
// - whole words: "hh", "nn", "ss" as one time group with one or two separators
//   from " :./" between them ("hh:nn.ss"), and "mpp" page, "DAY" weekday, "dd"
//   day, "MTH" month name, but these only when at least two of them are there
//   (a lone "DAY" is an English word).
// The viewer's weekday has two characters: "DAY" and "%%a" become "%a" and a blank.
void kopf_platzhalter_umsetzen(std::array<std::uint8_t, 32>& kopf);

}  // namespace orvendo::einlesen
