// The importer's correcting decoders over their whole domain, against the
// builder's encoders as the independent oracle.
#include <gtest/gtest.h>

#include "import/hamming_korrektur.hpp"
#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;

// For each of the 16 values this tries the code word, its 8 single and its 28 double bit errors.
// Code words and single errors make 16 + 128 = 144 different bytes; the double errors reach the
// other 112, so every byte value is decoded at least once.
TEST(ImportHamming84, CodeWordsSingleAndDoubleBitErrors) {
    for (int d = 0; d < 16; ++d) {
        SCOPED_TRACE(d);
        const auto wort = static_cast<std::uint8_t>(bauer::hamming84_kodieren(d));
        ASSERT_EQ(hamming84_kodieren(d), wort);
        EXPECT_EQ(hamming84_pruefen(wort).wert, d);
        EXPECT_EQ(hamming84_pruefen(wort).stand, pruefung::fehlerfrei);
        for (int i = 0; i < 8; ++i) {
            const wert84 w = hamming84_pruefen(static_cast<std::uint8_t>(wort ^ (1 << i)));
            EXPECT_EQ(w.wert, d) << "bit " << i;
            EXPECT_EQ(w.stand, pruefung::korrigiert) << "bit " << i;
            // Starting at i + 1 takes each pair once and never flips the same bit twice, which
            // would restore the code word.
            for (int j = i + 1; j < 8; ++j)
                EXPECT_EQ(hamming84_pruefen(static_cast<std::uint8_t>(wort ^ (1 << i) ^ (1 << j))).stand,
                          pruefung::unkorrigierbar)
                    << "bits " << i << ", " << j;
        }
    }
}

TEST(ImportHamming2418, EveryValueEncodesLikeTheBuilderAndDecodesBack) {
    for (int v = 0; v < (1 << 18); ++v) {
        const auto b = bauer::hamming2418_kodieren(v);
        const auto e = hamming2418_kodieren(v);
        // ASSERT ends the test at the first mismatch; with 262144 values a systematic error would
        // otherwise flood the output.
        ASSERT_EQ(e, b) << v;
        const wert2418 w = hamming2418_pruefen(b[0], b[1], b[2]);
        ASSERT_EQ(w.wert, v);
        ASSERT_EQ(w.stand, pruefung::fehlerfrei) << v;
    }
}

TEST(ImportHamming2418, SingleErrorsAreCorrectedDoubleErrorsDetected) {
    // A sample of all zeros, all ones, both alternating patterns and a few mixed values. Each
    // takes 24 single and 276 double errors; doing that for every 18-bit value would need over 78
    // million decodings.
    for (int v : {0, 1, 0x100, 0x2AAAA, 0x15555, 0x3FFFF, 0x12345}) {
        SCOPED_TRACE(v);
        const auto b = bauer::hamming2418_kodieren(v);
        // The first byte sent lies lowest, so bit i of the word is bit i % 8 of byte i / 8: bit 13
        // is bit 5 of the second byte. The lambda below must split it in the same order.
        const std::uint32_t wort = b[0] | b[1] << 8 | b[2] << 16;
        auto pruefen = [](std::uint32_t x) {
            return hamming2418_pruefen(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                                       static_cast<std::uint8_t>(x >> 16));
        };
        for (int i = 0; i < 24; ++i) {
            const wert2418 w = pruefen(wort ^ (1u << i));
            EXPECT_EQ(w.wert, v) << "bit " << i;
            EXPECT_EQ(w.stand, pruefung::korrigiert) << "bit " << i;
            for (int j = i + 1; j < 24; ++j)
                EXPECT_EQ(pruefen(wort ^ (1u << i) ^ (1u << j)).stand, pruefung::unkorrigierbar)
                    << "bits " << i << ", " << j;
        }
    }
}

TEST(ImportParitaet, OddParityLikeTheBuilder) {
    for (int c = 0; c < 128; ++c) {
        EXPECT_EQ(mit_paritaet(c), bauer::paritaet(c)) << c;
        EXPECT_TRUE(paritaet_ungerade(mit_paritaet(c)));
        // Flipping the parity bit alone makes the number of ones even. 0x41 has two ones and is
        // sent as 0xC1; 0x41 itself must be refused.
        EXPECT_FALSE(paritaet_ungerade(static_cast<std::uint8_t>(mit_paritaet(c) ^ 0x80)));
    }
}

}  // namespace
}  // namespace orvendo::test
