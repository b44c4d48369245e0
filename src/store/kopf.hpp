#pragma once
// The page header, packet X/0: page number, subcode, control bits, header text.
#include <array>
#include <cstdint>
#include <span>

#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

// Decodes the header record into s.kopf, the page-kind flags by page number and
// the start of the designation (magazine store at levels 2.5 and 3.5, then C12-C14).
void kopf_lesen(seitenspeicher& s, std::span<const std::uint8_t, 45> satz, int level,
                const std::array<magazin_daten, 9>& magazine);

// The subpage number: the last two characters of unterseite_code (S2, S1) read as
// a decimal number up to the first character that is not a digit.
int unterseite_nummer(const kopf_daten& k);

}  // namespace orvendo::store
