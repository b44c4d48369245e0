#pragma once
// Page files: the record layout, and the reading pass
// that fills the page store record by record.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/programm.hpp"

namespace orvendo::store {

// A record: 3 prefix bytes, two address bytes (Hamming 8/4), 40 data bytes.
inline constexpr std::size_t satz_laenge = 45;
inline constexpr std::size_t satz_daten = 5;  // offset of the first data byte
using datensatz = std::span<const std::uint8_t, satz_laenge>;

struct adresse {
    int magazin;  // 1..8 (a transmitted 0 is magazine 8)
    int zeile;    // 0..31
};

// The row number's low bit is bit 3 of the first address byte; its four high bits
// are the second address byte.
adresse adresse_lesen(datensatz satz);

// Entry paths are UTF-8 text; this gives the file-system path for them.
std::filesystem::path pfad_aus_text(std::string_view text);
bool datei_existiert(const std::string& pfad);

// Reads the header record and every further record into p.seite and the caches,
// decoding header and service packets as they come; records after the first
// saetze_hoechstens are not part of the page. False when the file is shorter
// than one record or ends inside a record (a read failure); what was read before
// that stays in the store.
bool seite_lesen(programm& p, std::span<const std::uint8_t> datei, int modus);

// The same straight from the file, a block of records at a time; also false when
// the file cannot be opened or read, or is no regular file. The file is closed on
// every way out.
bool seite_aus_datei_lesen(programm& p, const std::string& pfad, int modus);

class dateiquelle;
// The same from a file the caller opened (and closes).
bool seite_aus_quelle_lesen(programm& p, dateiquelle& datei, int modus);

}  // namespace orvendo::store
