#include "katalog/dienst.hpp"

#include <gtest/gtest.h>

namespace orvendo::katalog {
namespace {

TEST(dienst, ServiceAndDayFromTheFolderPatterns) {
    struct fall {
        const char* pfad;
        const char* dienst;
        int tag;
    };
    const fall faelle[] = {
        {"/archiv/BBC1/1994-02-18/P302.htt", "BBC1", 19940218},
        {"/archiv/BBC1/19940218/P302.htt", "BBC1", 19940218},
        {"/archiv/BBC1/1994_02_18/P302.htt", "BBC1", 19940218},
        {"/archiv/BBC1/1994.02.18/P302.htt", "BBC1", 19940218},
        {"/archiv/ARD/18.02.1994/P302.htt", "ARD", 19940218},
        // year and month folders above the day are date folders too
        {"/archiv/ITV/1989/1989-01-14/P100.htt", "ITV", 19890114},
        {"/archiv/ITV/1989/01/14/P100.htt", "ITV", 19890114},
        {"/archiv/ITV/1989/1989-01/1989-01-14/P100.htt", "ITV", 19890114},
        // folders below the day (one per recording) belong to the day
        {"/archiv/CH4/1998-09-19/1903-1956/P142.htt", "CH4", 19980919},
        // the nearest date folder counts
        {"/archiv/2020-05-01/ZDF/2021-06-02/P100.htt", "ZDF", 20210602},
        // no date folder: the folder holding the file is the service
        {"/archiv/teefax/P100.htt", "teefax", 0},
        {"/archiv/BBC1-19940218/P100.htt", "BBC1-19940218", 0},
        // a year alone, an impossible date or digits of another length name no day
        {"/archiv/1994/P100.htt", "1994", 0},
        {"/archiv/BBC1/1994-13-18/P100.htt", "1994-13-18", 0},
        {"/archiv/BBC1/199402180/P100.htt", "199402180", 0},
        {"/archiv/BBC1/x1994-02-1/P100.htt", "x1994-02-1", 0},
        // a year folder of another year is a service folder
        {"/archiv/1993/1994-02-18/P100.htt", "1993", 19940218},
        // a date folder at the top: itself
        {"/1994-02-18/P100.htt", "1994-02-18", 19940218},
        {"P100.htt", "", 0},
        // names are bytes as the file system spells them
        {"/archiv/S\xe4nder/1994-02-18/P100.htt", "S\xe4nder", 19940218},
    };
    for (const fall& f : faelle) {
        const dienst_tag d = dienst_aus_pfad(f.pfad);
        EXPECT_EQ(d.dienst, f.dienst) << f.pfad;
        EXPECT_EQ(d.tag, f.tag) << f.pfad;
    }
}

TEST(dienst, AFolderIsADateFolderOnlyWhenItsWholeNameIsADate) {
    EXPECT_EQ(datum_aus_name("1994-02-18"), 19940218);
    EXPECT_EQ(datum_aus_name("18.02.1994"), 19940218);
    EXPECT_EQ(datum_aus_name("19940218"), 19940218);
    EXPECT_EQ(datum_aus_name("1994-02_18"), 0);
    EXPECT_EQ(datum_aus_name("ab19940218"), 0);
    EXPECT_EQ(datum_aus_name("BBC1_1994-02-18"), 0);
    EXPECT_EQ(datum_aus_name("1994021"), 0);
}

}  // namespace
}  // namespace orvendo::katalog
