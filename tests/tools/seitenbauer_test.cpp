// The builder writes what the format says; checked here with the decoders alone.
#include "seitenbauer/seitenbauer.hpp"

#include <gtest/gtest.h>

#include "store/hamming.hpp"

namespace orvendo::bauer {
namespace {

using store::bits_spiegeln;
using store::hamming2418;
using store::hamming84;
using store::hamming84_gespeichert;

int zeile_von(const std::vector<std::uint8_t>& b, std::size_t satz) {
    const int a = hamming84_gespeichert(b[satz * 45 + 3]), c = hamming84_gespeichert(b[satz * 45 + 4]);
    return (a >> 3) | c << 1;
}
int magazin_von(const std::vector<std::uint8_t>& b, std::size_t satz) { return hamming84_gespeichert(b[satz * 45 + 3]) & 7; }
int daten(const std::vector<std::uint8_t>& b, std::size_t satz, int pos) { return bits_spiegeln(b[satz * 45 + 5 + pos]); }

TEST(Seitenbauer, HeaderFieldsAndRecordsInOrder) {
    kopf k;
    k.seitennummer = seite(8, 0xF, 0xE);
    k.s1 = 0xA; k.s2 = 5; k.s3 = 0x3; k.s4 = 2;
    k.c4 = true; k.c6 = true; k.c7 = true; k.c13 = true;
    k.text = "AB";
    seitendatei d(k);
    d.zeile(31, "x").zeile(1, "\x81\x01");
    const auto b = d.bytes();
    ASSERT_EQ(b.size(), 3u * 45);
    EXPECT_EQ(b[0] | b[1] | b[2], 0);
    EXPECT_EQ(magazin_von(b, 0), 0);  // magazine 8 is sent as 0
    EXPECT_EQ(zeile_von(b, 0), 0);
    EXPECT_EQ(zeile_von(b, 1), 31);
    EXPECT_EQ(zeile_von(b, 2), 1);
    EXPECT_EQ(hamming84_gespeichert(b[5]), 0xE);
    EXPECT_EQ(hamming84_gespeichert(b[6]), 0xF);
    EXPECT_EQ(hamming84_gespeichert(b[7]), 0xA);
    EXPECT_EQ(hamming84_gespeichert(b[8]), 5 | 8);
    EXPECT_EQ(hamming84_gespeichert(b[9]), 3);
    EXPECT_EQ(hamming84_gespeichert(b[10]), 2 | 8);
    EXPECT_EQ(hamming84_gespeichert(b[11]), 1);
    EXPECT_EQ(hamming84_gespeichert(b[12]), 4);
    // Header characters: odd parity, padded with spaces.
    EXPECT_EQ(daten(b, 0, 8), 0xC1);   // 'A' has two bits set: parity bit added
    EXPECT_EQ(daten(b, 0, 9), 0xC2);
    EXPECT_EQ(daten(b, 0, 10), 0x20);  // space has one bit set
    EXPECT_EQ(daten(b, 2, 0), 0x81);   // a code from 0x80 is written as given
    EXPECT_EQ(daten(b, 2, 1), 0x01);
    EXPECT_EQ(daten(b, 2, 39), 0x20);
}

TEST(Seitenbauer, TripletPacketsAndLinks) {
    kopf k;
    k.seitennummer = 0x123;
    seitendatei d(k);
    d.x26(3, {tripel(41, 0x04, 0x7F)}).links({0x800, 0x123, 0x1FF, 0x250, 0x777, 0x8FF}, true);
    const auto b = d.bytes();
    ASSERT_EQ(b.size(), 3u * 45);
    EXPECT_EQ(zeile_von(b, 1), 26);
    EXPECT_EQ(hamming84(daten(b, 1, 0)), 3);
    EXPECT_EQ(hamming2418(daten(b, 1, 1), daten(b, 1, 2), daten(b, 1, 3)), 41 | 4 << 6 | 0x7F << 11);
    EXPECT_EQ(hamming2418(daten(b, 1, 4), daten(b, 1, 5), daten(b, 1, 6)), fuell_tripel);
    EXPECT_EQ(zeile_von(b, 2), 27);
    // Link 0 to page 800 from magazine 1: M1..M3 = 000 xor 001.
    EXPECT_EQ(hamming84(daten(b, 2, 1)), 0);
    EXPECT_EQ(hamming84(daten(b, 2, 2)), 0);
    EXPECT_EQ(hamming84(daten(b, 2, 4)) >> 3, 1);
    EXPECT_EQ(hamming84(daten(b, 2, 6)) >> 2, 0);
    // Link 5 to page 8FF: units F, tens F.
    EXPECT_EQ(hamming84(daten(b, 2, 31)), 0xF);
    EXPECT_EQ(hamming84(daten(b, 2, 32)), 0xF);
    EXPECT_EQ(hamming84(daten(b, 2, 37)) >> 3, 1);  // row-24 bit
}

TEST(Seitenbauer, PresentationTripletsPlaceEveryField) {
    darstellung dd;
    dd.seitenfunktion = 6; dd.seitenkodierung = 1; dd.g0_code = 0x21; dd.zweit_code = 0x55;
    dd.panel_links = true; dd.panel_spalten = 5;
    for (int i = 0; i < 16; ++i) dd.farben[i] = 0x123 * (i + 1) & 0xFFF;
    dd.bildfarbe = 13; dd.zeilenfarbe = 31; dd.schwarzersatz = true; dd.umbelegung = 7;
    const auto t = darstellung_tripel(dd);
    EXPECT_EQ(t[0] & 15, 6);
    EXPECT_EQ(t[0] >> 4 & 7, 1);
    EXPECT_EQ(t[0] >> 7 & 0x7F, 0x21);
    EXPECT_EQ((t[0] >> 14 & 15) | (t[1] & 7) << 4, 0x55);
    EXPECT_EQ(t[1] >> 3 & 1, 1);
    EXPECT_EQ(t[1] >> 4 & 1, 0);
    EXPECT_EQ(t[1] >> 6 & 15, 5);
    // C[0] red and green at the top of triplet 2, C[0] blue at the bottom of triplet 3.
    EXPECT_EQ(t[1] >> 10 & 15, 0x1);
    EXPECT_EQ(t[1] >> 14 & 15, 0x2);
    EXPECT_EQ(t[2] & 15, 0x3);
    // C[2] red straddles triplets 3 and 4.
    EXPECT_EQ((t[2] >> 16 & 3) | (t[3] & 3) << 2, (0x369 >> 8) & 15);
    EXPECT_EQ(t[12] & 15, (0x123 * 16 & 0xFFF) & 15);  // C[15] blue
    EXPECT_EQ(t[12] >> 4 & 31, 13);
    EXPECT_EQ(t[12] >> 9 & 31, 31);
    EXPECT_EQ(t[12] >> 14 & 1, 1);
    EXPECT_EQ(t[12] >> 15 & 7, 7);
    for (int v : t) EXPECT_LT(v, 1 << 18);
}

TEST(Seitenbauer, FileNamesAndTruncation) {
    EXPECT_EQ(dateiname(0x100, 1, 20), "P10001000020.htt");
    EXPECT_EQ(dateiname(0x1F0, 12, 5, "abcd"), "P1F012abcd05.htt");
    kopf k;
    seitendatei d(k);
    d.zeile(1, "").abschneiden(60);
    EXPECT_EQ(d.bytes().size(), 60u);
}

}  // namespace
}  // namespace orvendo::bauer
