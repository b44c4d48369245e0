#pragma once
// When a page was broadcast, as well as the archive tells: archives name their
// folders by capture date ("1997-03-17", "19970317"), and the header row shows
// the clock of the broadcast ("16:37:05", "16.37/05"). Where the folders give no
// date, the file's own time stands in. The result is YYYYMMDDhhmmss read as a
// number, so that it sorts.
#include <cstdint>
#include <string_view>

namespace orvendo::katalog {

// The date YYYYMMDD of the last folder name part that holds one, 0 when none.
int datum_aus_ordner(std::string_view ordner);

// The time of day hhmmss of the last clock in the header text, -1 when none.
int uhrzeit_aus_kopf(std::string_view kopf);

// dateizeit: last write of the file as YYYYMMDDhhmmss (local time).
std::int64_t sendezeit(std::string_view ordner, std::string_view kopf, std::int64_t dateizeit);

// The same with the date already known (YYYYMMDD; 0: none, the file time stands in).
std::int64_t sendezeit_am(int datum, std::string_view kopf, std::int64_t dateizeit);

// A file time of the file clock (nanoseconds) as YYYYMMDDhhmmss, local time.
std::int64_t dateizeit_als_stempel(std::int64_t dateizeit_ns);

}  // namespace orvendo::katalog
