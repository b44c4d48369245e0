// Object definition pages: data packets become triplet sets 0..20.
#include <gtest/gtest.h>

#include "compose/erweiterung_hilfe.hpp"
#include "compose/komposition.hpp"

namespace orvendo::test {
namespace {

using O = erweiterung_seite;

// Row `paket` of the page store as packet X/paket: designation code, then 13 triplets.
void paket_legen(programm& p, int paket, int bezeichnung, std::initializer_list<int> werte) {
    auto& zeile = p.seite.zeilen[static_cast<std::size_t>(paket)];
    zeile.fill(0x20);
    zeile[0] = static_cast<std::uint8_t>(bauer::hamming84_kodieren(bezeichnung));
    std::size_t t = 0;
    for (int v : werte) {
        const auto b = bauer::hamming2418_kodieren(v);
        for (std::size_t k = 0; k < 3; ++k) zeile[1 + 3 * t + k] = b[k];
        ++t;
    }
}

TEST_F(O, DatenpaketeWerdenTripelsaetze) {
    p->seite.art.objekt_seite = true;
    const int zeichen = tripel(3, 0x0F, 0x41);
    paket_legen(*p, 1, 0, {tripel(5, 0x09, 0x42)});      // pointer packet
    paket_legen(*p, 3, 1, {zeichen});                     // odd code: pointers
    paket_legen(*p, 4, 2, {zeichen, tripel(7, 0x09, 0x43)});  // even code: data
    paket_legen(*p, 6, 0, {zeichen, zeichen, zeichen, zeichen, tripel(41, 0x16, 0), zeichen, tripel(63, 0x1F, 0),
                           tripel(41, 0x11, 3), tripel(7, 0x15, 0)});
    compose::objektseite_dekodieren(p->seite);
    const auto& tr = p->seite.tripel;
    EXPECT_EQ(tr[0][0], fuell_tripel);
    EXPECT_EQ(tr[1][0], zeichen);
    EXPECT_EQ(tr[1][1], tripel(7, 0x09, 0x43));
    EXPECT_EQ(tr[3][3], zeichen);
    EXPECT_EQ(tr[3][4], fuell_tripel);       // definition
    EXPECT_EQ(tr[3][5], zeichen);
    EXPECT_EQ(tr[3][6], fuell_tripel);       // termination
    EXPECT_EQ(tr[3][7], tripel(41, 0x11, 3));  // invocations stay
    EXPECT_EQ(tr[3][8], tripel(7, 0x15, 0));   // a column triplet of mode 0x15 is no definition
    EXPECT_EQ(p->seite.tripel_ende_satz, 37);
    EXPECT_EQ(p->seite.tripel_ende_tripel, 12);
}

// A packet never sent is spaces, whose triplets would read as character set
// designations: it gives triplets that only move the column, as the spaces would.
TEST_F(O, FehlendesPaketBezeichnetNichts) {
    p->seite.art.objekt_seite = true;
    for (auto& zeile : p->seite.zeilen) zeile.fill(0x20);
    paket_legen(*p, 5, 0, {tripel(3, 0x0F, 0x41)});
    compose::objektseite_dekodieren(p->seite);
    for (const int satz : {1, 3, 20})
        for (const int v : p->seite.tripel[static_cast<std::size_t>(satz)]) {
            EXPECT_EQ(v & 0x3F, 4) << satz;
            EXPECT_NE((v >> 6) & 0x1F, 0x08) << satz;
        }
    EXPECT_EQ(p->seite.tripel[2][0], tripel(3, 0x0F, 0x41));
}

TEST_F(O, GewoehnlicheSeiteBleibtUnberuehrt) {
    paket_legen(*p, 6, 0, {tripel(3, 0x0F, 0x41)});
    const auto vorher = p->seite.tripel;
    compose::objektseite_dekodieren(p->seite);
    EXPECT_EQ(p->seite.tripel, vorher);
    EXPECT_EQ(p->seite.tripel_ende_satz, kein_eintrag);
}

// The object bodies walk as the page's own enhancements, from where the previous
// body left the Active Position.
TEST_F(O, ObjektkoerperWirkenWieSeitendaten) {
    p->seite.art.objekt_seite = true;
    paket_legen(*p, 5, 0, {tripel(41, 0x15, 0), tripel(45, 0x04, 0), tripel(3, 0x0F, 0x41), tripel(63, 0x1F, 0)});
    paket_legen(*p, 6, 0, {tripel(42, 0x17, 0), tripel(9, 0x0F, 0x42), tripel(63, 0x1F, 0)});
    compose::objektseite_dekodieren(p->seite);
    komponieren();
    EXPECT_TRUE(z->seiten_zeichen(3, 5));
    EXPECT_TRUE(z->seiten_zeichen(9, 5));
    EXPECT_EQ(z->zeichen_rang(9, 5), 1.5);
}

}  // namespace
}  // namespace orvendo::test
