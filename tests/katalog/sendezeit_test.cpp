/*
 * Checks how a page's broadcast time is put together from a date in the folder name and a clock in
 * the header text. The two parsers are tested alone first, then joined into one decimal number of
 * the form yyyymmddhhmmss. The date decides: without one the file time is used, whatever the
 * header says.
 */
#include "katalog/sendezeit.hpp"

#include <gtest/gtest.h>

namespace orvendo::katalog {
namespace {

TEST(sendezeit, DatesFromFolderNames) {
    struct fall {
        const char* ordner;
        int datum;
    };
    const fall faelle[] = {
        {"1997/1997-03-17/CH4", 19970317},
        {"bbc1_1995_03_01", 19950301},
        {"ard/19991231", 19991231},
        {"zdf/31.12.1999", 19991231},
        {"2001.02.03", 20010203},
        {"ch4/1997-03-17/later/1998-01-02", 19980102},  // the last one counts
        {"ch4", 0},
        {"1997", 0},                 // a year alone is no date
        {"1997-13-01", 0},           // no month 13
        {"123456789", 0},            // nine digits are no date
        {"x19970317x", 19970317},
        {"1997-03-1", 0},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.ordner);
        EXPECT_EQ(datum_aus_ordner(f.ordner), f.datum);
    }
}

TEST(sendezeit, ClockFromTheHeaderText) {
    struct fall {
        const char* kopf;
        // The time as hhmmss. A missing clock is -1 and not 0, because 0 would be midnight.
        int uhr;
    };
    const fall faelle[] = {
        {"CEEFAX 1 100 Mon 17 Mar 16:37/05", 163705},
        {"ARD Text 100 Mo 17.03.97 16:37:05", 163705},
        {"4-Tel 114 17 Mar  16.37", 163700},
        {"ZDF 100 12.03.", -1},   // a date, no time
        {"25:61:00", -1},
        {"no clock", -1},
        {"1234:56", -1},
        {"ORVENDO 12:00:00", 120000},  // minutes and seconds are no second clock
        {"12:34 and later 18:05", 180500},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.kopf);
        EXPECT_EQ(uhrzeit_aus_kopf(f.kopf), f.uhr);
    }
}

TEST(sendezeit, FolderDateWithHeaderClockElseTheFileTime) {
    EXPECT_EQ(sendezeit("1997-03-17/CH4", "4-Tel 114 16:37:05", 0), 19970317163705);
    // A date without a clock is kept and counts as midnight.
    EXPECT_EQ(sendezeit("1997-03-17/CH4", "no clock", 0), 19970317000000);
    const std::int64_t datei = 1'000'000'000LL * 1'000'000'000LL;  // some file time
    // The header has a valid clock here, but without a folder date it is ignored.
    EXPECT_EQ(sendezeit("ch4", "4-Tel 114 16:37:05", datei), dateizeit_als_stempel(datei));
}

}  // namespace
}  // namespace orvendo::katalog
