/*
 * Finds a date in a folder name and a clock in a header text and joins them into one sortable
 * number. sendezeit hands the date to sendezeit_am, which looks for a clock only when there is a
 * date; otherwise the whole stamp comes from the file time. Both scanners go from left to right
 * and let a later find replace an earlier one.
 */
#include "katalog/sendezeit.hpp"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace orvendo::katalog {

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Checks nothing itself: alle_ziffern must have accepted the same range first, or other signs
// would be counted as digits.
int zahl(std::string_view s, std::size_t ab, std::size_t n) {
    int w = 0;
    for (std::size_t i = ab; i < ab + n; ++i) w = w * 10 + (s[i] - '0');
    return w;
}

bool alle_ziffern(std::string_view s, std::size_t ab, std::size_t n) {
    if (ab + n > s.size()) return false;
    for (std::size_t i = ab; i < ab + n; ++i)
        if (!ziffer(s[i])) return false;
    return true;
}

int gueltiges_datum(int jahr, int monat, int tag) {
    if (jahr < 1970 || jahr > 2099 || monat < 1 || monat > 12 || tag < 1 || tag > 31) return 0;
    return jahr * 10000 + monat * 100 + tag;
}

bool trenner(char c) { return c == '-' || c == '_' || c == '.'; }

}  // namespace

int datum_aus_ordner(std::string_view ordner) {
    int gefunden = 0;
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        // a number standing alone: not part of a longer run of digits
        if (!ziffer(ordner[i]) || (i > 0 && ziffer(ordner[i - 1]))) continue;
        int d = 0;
        // YYYY-MM-DD, YYYY_MM_DD, YYYY.MM.DD
        if (alle_ziffern(ordner, i, 4) && i + 10 <= ordner.size() && trenner(ordner[i + 4]) &&
            ordner[i + 7] == ordner[i + 4] && alle_ziffern(ordner, i + 5, 2) && alle_ziffern(ordner, i + 8, 2) &&
            (i + 10 == ordner.size() || !ziffer(ordner[i + 10])))
            d = gueltiges_datum(zahl(ordner, i, 4), zahl(ordner, i + 5, 2), zahl(ordner, i + 8, 2));
        // DD.MM.YYYY
        else if (alle_ziffern(ordner, i, 2) && i + 10 <= ordner.size() && ordner[i + 2] == '.' &&
                 ordner[i + 5] == '.' && alle_ziffern(ordner, i + 3, 2) && alle_ziffern(ordner, i + 6, 4) &&
                 (i + 10 == ordner.size() || !ziffer(ordner[i + 10])))
            d = gueltiges_datum(zahl(ordner, i + 6, 4), zahl(ordner, i + 3, 2), zahl(ordner, i, 2));
        // YYYYMMDD, exactly eight digits
        else if (alle_ziffern(ordner, i, 8) && (i + 8 == ordner.size() || !ziffer(ordner[i + 8])))
            d = gueltiges_datum(zahl(ordner, i, 4), zahl(ordner, i + 4, 2), zahl(ordner, i + 6, 2));
        // A number that fails the range check leaves an earlier date standing:
        // "1997-03-17/19971399" still gives 19970317.
        if (d) gefunden = d;
    }
    return gefunden;
}

int uhrzeit_aus_kopf(std::string_view kopf) {
    // -1 and not 0, because 0 is midnight.
    int gefunden = -1;
    for (std::size_t i = 0; i + 5 <= kopf.size(); ++i) {
        if ((i > 0 && ziffer(kopf[i - 1])) || !alle_ziffern(kopf, i, 2) || (kopf[i + 2] != ':' && kopf[i + 2] != '.') ||
            !alle_ziffern(kopf, i + 3, 2))
            continue;
        const int h = zahl(kopf, i, 2), m = zahl(kopf, i + 3, 2);
        int s = 0;
        std::size_t ende = i + 5;
        if (ende + 3 <= kopf.size() && (kopf[ende] == ':' || kopf[ende] == '.' || kopf[ende] == '/') &&
            alle_ziffern(kopf, ende + 1, 2)) {
            s = zahl(kopf, ende + 1, 2);
            ende += 3;
        }
        // "12.03.1997" gets this far with 19 as its seconds; the 9 that follows rules it out.
        if (ende < kopf.size() && ziffer(kopf[ende])) continue;  // part of a longer number
        if (ende < kopf.size() && kopf[i + 2] == '.' && kopf[ende] == '.') continue;  // a date "12.03."
        if (h > 23 || m > 59 || s > 59) continue;
        gefunden = h * 10000 + m * 100 + s;
        // Without this step "10:07:05" would be read again from its minutes as 07:05 and give
        // 70500 in place of 100705.
        i = ende - 1;  // the minutes and seconds of this clock start no other
    }
    return gefunden;
}

std::int64_t dateizeit_als_stempel(std::int64_t dateizeit_ns) {
    using namespace std::chrono;
    const std::filesystem::file_time_type ft{duration_cast<std::filesystem::file_time_type::duration>(nanoseconds(dateizeit_ns))};
    const auto sys = time_point_cast<seconds>(file_clock::to_sys(ft));
    const std::time_t t = system_clock::to_time_t(sys);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so 97 and 2 stand for March 1997. The long long
    // factors are needed because fourteen digits do not fit a 32-bit int.
    return (tm.tm_year + 1900LL) * 10000000000LL + (tm.tm_mon + 1LL) * 100000000LL + tm.tm_mday * 1000000LL +
           tm.tm_hour * 10000LL + tm.tm_min * 100LL + tm.tm_sec;
}

std::int64_t sendezeit(std::string_view ordner, std::string_view kopf, std::int64_t dateizeit) {
    return sendezeit_am(datum_aus_ordner(ordner), kopf, dateizeit);
}

std::int64_t sendezeit_am(int datum, std::string_view kopf, std::int64_t dateizeit) {
    // dateizeit is in nanoseconds of the file clock here and becomes a stamp only now.
    if (datum == 0) return dateizeit_als_stempel(dateizeit);
    const int uhr = uhrzeit_aus_kopf(kopf);
    // 19970317 and 163705 make 19970317163705. A date without a clock counts as midnight and sorts
    // ahead of that day's later pages.
    return static_cast<std::int64_t>(datum) * 1000000 + (uhr < 0 ? 0 : uhr);
}

}  // namespace orvendo::katalog
