#pragma once
// What the archive reads from page files itself: the raw header codes of the sort
// key, the decoded page number and subpage, and records one by one for the TOP
// reader (the record layout: store/seitensatz.hpp).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/dateiquelle.hpp"
#include "store/seitensatz.hpp"

namespace orvendo::archive {

using satz = std::array<std::uint8_t, store::satz_laenge>;

// The seven sort characters: the stored codes at offsets 5, 6, 7 (units, tens,
// S1) and 9..12 (S3, S4, two control bytes), bit 7 cleared, not decoded. A file
// that cannot be read gives the characters that could be read, maybe none; only
// the first 13 bytes are read.
std::string sortier_kodes(const std::filesystem::path& datei);

// The first bytes of a page file, as far as the scan needs them: the sort
// characters, the page number and the subcode all lie within them. The scan reads
// them once per file and derives the rest from them.
inline constexpr std::size_t kopf_anfang_laenge = 13;
std::string kopf_anfang(const std::filesystem::path& datei);
std::string sortier_kodes_aus(std::string_view bytes);

struct kopf_werte {
    int magazin = 8, einer = 0, zehner = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    int seite() const { return magazin * 256 + zehner * 16 + einer; }
    int unterseite() const { return s1 + 16 * s2; }
};

// The decoded header of a page file; nothing when the file cannot be opened or
// is too short to hold the fields.
std::optional<kopf_werte> kopf_lesen(const std::filesystem::path& datei);
std::optional<kopf_werte> kopf_aus(std::string_view bytes);  // from kopf_anfang

// Reads a page file record by record, up to store::saetze_hoechstens records; a
// file that is no regular file is not opened.
class satz_leser {
public:
    enum class ergebnis { satz, ende, abgeschnitten };
    explicit satz_leser(const std::filesystem::path& datei);
    bool offen() const { return datei_.offen(); }
    ergebnis naechster(satz& s);

private:
    store::dateiquelle datei_;
};

}  // namespace orvendo::archive
