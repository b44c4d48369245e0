#include "store/hamming.hpp"

#include <gtest/gtest.h>

#include <bitset>
#include <string>

#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::store {
namespace {

// The sixteen Hamming 8/4 code bytes of the teletext standard, in transmission order.
constexpr int standard_codes[16] = {0x15, 0x02, 0x49, 0x5E, 0x64, 0x73, 0x38, 0x2F,
                                    0xD0, 0xC7, 0x8C, 0x9B, 0xA1, 0xB6, 0xFD, 0xEA};

// Bit string of a byte, b1 first (transmission order: bit 0 first).
std::string gesendet(int x) {
    std::string s;
    for (int i = 0; i < 8; ++i) s += ((x >> i) & 1) ? '1' : '0';
    return s;
}

TEST(Hamming84, DecodesTheStandardCodesAndIgnoresTheProtectionBits) {
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(hamming84(standard_codes[n]), n);
        EXPECT_EQ(bauer::hamming84_kodieren(n), standard_codes[n]);
        // Flipping any protection bit b1, b3, b5, b7 changes nothing: no correction, no detection.
        for (int p : {0, 2, 4, 6}) EXPECT_EQ(hamming84(standard_codes[n] ^ (1 << p)), n);
    }
}

TEST(Hamming84, WholeDomainAgainstTheBitString) {
    for (int x = 0; x < 256; ++x) {
        SCOPED_TRACE(x);
        const std::string b = gesendet(x);  // b[0] is b1
        const int erwartet = (b[1] - '0') | (b[3] - '0') << 1 | (b[5] - '0') << 2 | (b[7] - '0') << 3;
        EXPECT_EQ(hamming84(x), erwartet);
        // Reversed: the string b1..b8 read as a number with b1 as the high bit.
        EXPECT_EQ(bits_spiegeln(x), static_cast<int>(std::bitset<8>(b).to_ulong()));
        EXPECT_EQ(bits_spiegeln(bits_spiegeln(x)), x);
        EXPECT_EQ(hamming84_gespeichert(x), hamming84(bits_spiegeln(x)));
    }
}

TEST(Hamming84, KnownValues) {
    struct fall {
        const char* name;
        int wert, erwartet;
    } faelle[] = {
        {"0x15 is 0", hamming84(0x15), 0},
        {"0xD0 is 8", hamming84(0xD0), 8},
        {"damaged 0x14 still 0", hamming84(0x14), 0},
        {"stored 0xA8 is 0", hamming84_gespeichert(0xA8), 0},
        {"0x01 reversed", bits_spiegeln(0x01), 0x80},
        {"0xA8 reversed", bits_spiegeln(0xA8), 0x15},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.wert, f.erwartet);
    }
}

// Odd parity over the bit positions 1..24 that the check bit k covers.
bool pruefgruppe_ungerade(std::uint32_t wort, int k) {
    int n = 0;
    for (int pos = 1; pos <= 24; ++pos) {
        const bool in_gruppe = (k == 5) ? true : ((pos & (1 << k)) != 0 && pos != 24);
        if (in_gruppe) n += (wort >> (pos - 1)) & 1;
    }
    return n % 2 == 1;
}

TEST(Hamming2418, WholeDomainRoundTripWithValidProtection) {
    for (int v = 0; v < (1 << 18); ++v) {
        const auto b = bauer::hamming2418_kodieren(v);
        const std::uint32_t wort = b[0] | b[1] << 8 | b[2] << 16;
        ASSERT_EQ(hamming2418(b[0], b[1], b[2]), v) << v;
        for (int k = 0; k < 6; ++k) ASSERT_TRUE(pruefgruppe_ungerade(wort, k)) << v << " group " << k;
        // Protection bits b1, b2, b4, b8, b16, b24 are ignored.
        for (int p : {1, 2, 4, 8, 16, 24}) {
            const std::uint32_t w = wort ^ (1u << (p - 1));
            ASSERT_EQ(hamming2418(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF), v);
        }
    }
}

TEST(Hamming2418, KnownTriplets) {
    EXPECT_EQ(hamming2418(0x74, 0x7F, 0xFF), 0x3FFFF);
    EXPECT_EQ(hamming2418(0x02, 0x90, 0x00), 0x100);
    const auto fuell = bauer::hamming2418_kodieren(0x100);
    EXPECT_EQ(fuell[0], 0x02);
    EXPECT_EQ(fuell[1], 0x90);
    EXPECT_EQ(fuell[2], 0x00);
    const auto alle = bauer::hamming2418_kodieren(0x3FFFF);
    EXPECT_EQ(alle[0], 0x74);
    EXPECT_EQ(alle[1], 0x7F);
    EXPECT_EQ(alle[2], 0xFF);
}

}  // namespace
}  // namespace orvendo::store
