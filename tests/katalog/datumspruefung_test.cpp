/*
 * Checks how a date is read from a teletext header line and how it is compared with the day of a
 * folder. The reader gives day, month, year and weekday, with 0 for a missing year and -1 for a
 * missing weekday; the comparison works with whatever the header offers.
 */
#include "katalog/datumspruefung.hpp"

#include <gtest/gtest.h>

namespace orvendo::katalog {
namespace {

TEST(datumspruefung, HeaderDatesInTheFormsServicesSend) {
    struct fall {
        const char* kopf;
        int tag, monat, jahr, wochentag;
    };
    const fall faelle[] = {
        {"CEEFAX 302 Fri 18 Feb 22:22/42", 18, 2, 0, 5},
        {"ARD-Text 100 Mo 17.03.97 12:00:00", 17, 3, 1997, 1},
        {"ZDF 100  Di 18.03.  16:37:05", 18, 3, 0, 2},
        {"100ARTE-TNTLun 23/09 21:33:18", 23, 9, 0, -1},  // the weekday runs into the name
        {"ARTE Lun 23/09 21:33:18", 23, 9, 0, 1},
        {"ORACLE 100 Sat 14 JAN 1989 12:00", 14, 1, 1989, 6},
        {"SAT.1 Text 17.03. 12:00", 17, 3, 0, -1},  // SAT names the service, not the day
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.kopf);
        const auto d = datum_aus_kopf(f.kopf);
        // This assertion ends the test on failure, because the lines below dereference the
        // optional.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->tag, f.tag);
        EXPECT_EQ(d->monat, f.monat);
        EXPECT_EQ(d->jahr, f.jahr);
        EXPECT_EQ(d->wochentag, f.wochentag);
    }
    // clocks, page numbers and garbled digits are no date
    for (const char* kopf : {"CEEFAX 100 12:00:00", "TEXT 16.37/05", "10.05/30", "b1:!4/3g", "P100 21:18/1*", ""}) {
        SCOPED_TRACE(kopf);
        EXPECT_FALSE(datum_aus_kopf(kopf).has_value());
    }
}

TEST(datumspruefung, AHeaderDateThatDisagreesWithTheFolderIsFlagged) {
    struct fall {
        const char* name;
        const char* kopf;
        // Year, month and day as one number, such as 19940218; 0 stands for no date folder and is
        // not flagged.
        int ordner_tag;
        bool abweichend;
    };
    // A header one day ahead of the folder passes, even across the year's end; two days behind
    // does not. Without a year in the header the weekday decides: 18 February 1996 was a Sunday,
    // so Friday does not fit although day and month agree.
    const fall faelle[] = {
        {"the same day", "CEEFAX 302 Fri 18 Feb 22:22/42", 19940218, false},
        {"another day", "CEEFAX 302 Fri 18 Feb 22:22/42", 19940220, true},
        {"the day after: past midnight", "CEEFAX 302 Sat 19 Feb 00:10/00", 19940218, false},
        {"two years early: the weekday tells", "CEEFAX 302 Fri 18 Feb 22:22/42", 19960218, true},
        {"a year in the header", "ARD 100 17.03.95 12:00", 19970317, true},
        {"the year agrees", "ARD 100 17.03.97 12:00", 19970317, false},
        {"New Year's night", "ARD 100 01.01.98 00:05", 19971231, false},
        {"no date in the header", "CEEFAX 100 12:00:00", 19940218, false},
        {"no date folder", "CEEFAX 302 Fri 18 Feb", 0, false},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(datum_abweichung(f.kopf, f.ordner_tag).has_value(), f.abweichend);
    }
    EXPECT_EQ(datum_abweichung("CEEFAX 302 Fri 18 Feb", 19960218).value_or(""),
              "Kopfzeile nennt Freitag 18.02., im Jahr 1996 ein Sonntag");
    // Monday counts as 1, so Friday is 5, Thursday 4 and Tuesday 2.
    EXPECT_EQ(wochentag_von(1994, 2, 18), 5);
    EXPECT_EQ(wochentag_von(1970, 1, 1), 4);
    EXPECT_EQ(wochentag_von(2000, 2, 29), 2);
}

}  // namespace
}  // namespace orvendo::katalog
