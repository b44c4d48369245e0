/*
 * Makes a field printable in one pass: feld_maskiert asks utf8_folge for the sequence length at
 * each position, then copies or escapes that many bytes, or a single byte when the length is 0.
 */
#include "katalog/ausgabe.hpp"

#include <cstdint>
#include <cstdio>

namespace orvendo::katalog {

std::size_t utf8_folge(std::string_view bytes, std::size_t i) {
    if (i >= bytes.size()) return 0;
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) return 1;
    std::size_t folge = 0;
    std::uint32_t wert = 0;
    // C0 and C1 could only begin overlong forms; leaving them out here spares two-byte sequences
    // the range check below.
    if (b >= 0xC2 && b <= 0xDF)
        folge = 1, wert = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        folge = 2, wert = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        folge = 3, wert = b & 0x07;
    else
        return 0;
    // Refuses a sequence cut off by the end before reading past it: E2 82 alone gives 0 + 2 >= 2.
    if (i + folge >= bytes.size()) return 0;
    for (std::size_t k = 1; k <= folge; ++k) {
        const auto f = static_cast<unsigned char>(bytes[i + k]);
        if ((f & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A4 starts with 3 and becomes 3 << 6 | 0x24 =
        // 0xE4.
        wert = (wert << 6) | (f & 0x3F);
    }
    if (folge == 2 && (wert < 0x800 || (wert >= 0xD800 && wert <= 0xDFFF))) return 0;
    if (folge == 3 && (wert < 0x10000 || wert > 0x10FFFF)) return 0;
    return folge + 1;
}

std::string feld_maskiert(std::string_view bytes) {
    std::string aus;
    aus.reserve(bytes.size());
    auto hex = [&](unsigned char b) {
        char t[5];
        std::snprintf(t, sizeof t, "\\x%02X", b);
        aus += t;
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = utf8_folge(bytes, i);
        if (n == 0) {
            hex(b);
            // Skips one byte only, so a valid character right behind it survives: C3 41 becomes
            // \xC3A.
            ++i;
            continue;
        }
        if (n == 1) {
            switch (b) {
                case '\\': aus += "\\\\"; break;
                case '\t': aus += "\\t"; break;
                case '\n': aus += "\\n"; break;
                case '\r': aus += "\\r"; break;
                default:
                    if (b < 0x20 || b == 0x7F)
                        hex(b);
                    else
                        aus += static_cast<char>(b);
            }
        } else if (n == 2 && b == 0xC2 && static_cast<unsigned char>(bytes[i + 1]) < 0xA0) {
            // C1 controls (U+0085 is a line break to some readers)
            hex(b);
            // Both bytes are escaped, so U+0085 comes out as \xC2\x85.
            hex(static_cast<unsigned char>(bytes[i + 1]));
        } else {
            aus.append(bytes.substr(i, n));
        }
        i += n;
    }
    return aus;
}

}  // namespace orvendo::katalog
