#pragma once
// Does a page's header date agree with the day of its folder? Recovered archives
// hold grabs filed under the wrong day, or the wrong year (a capture dated two
// years early). The header row shows the broadcast date in many forms ("Fri 18
// Feb", "Mo 17.03.", "18.02.94", "Lun 23/09"); where it names a weekday, the
// weekday tells the year even when the header gives none.
#include <optional>
#include <string>
#include <string_view>

namespace orvendo::katalog {

struct kopf_datum {
    int tag = 0, monat = 0;  // 1..31, 1..12
    int jahr = 0;            // four digits; 0 when the header gives none
    int wochentag = -1;      // 0 Sunday .. 6 Saturday; -1 none
};

// The date in the header text (columns 8..39), when it holds one.
std::optional<kopf_datum> datum_aus_kopf(std::string_view kopf);

// Why the header date disagrees with the folder's day (YYYYMMDD), in German;
// nothing when they agree, when the header holds no date or the folder no day.
// A capture that ran past midnight is filed under the day it began: the header
// may say the day after.
std::optional<std::string> datum_abweichung(std::string_view kopf, int ordner_tag);

// 0 Sunday .. 6 Saturday.
int wochentag_von(int jahr, int monat, int tag);

}  // namespace orvendo::katalog
