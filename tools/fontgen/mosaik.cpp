#include "mosaik.hpp"

#include <array>

namespace orvendo::schriftbau {

glyphe block_mosaik(int code) {
    glyphe g;
    constexpr int bits[6] = {0, 1, 2, 3, 4, 6};
    for (int s = 0; s < 6; ++s) {
        if (!((code >> bits[s]) & 1)) continue;
        const int sp = s % 2, ze = s / 2;
        for (int y = sixel_zeile[ze]; y < sixel_zeile[ze + 1]; ++y)
            for (int x = sixel_spalte[sp]; x < sixel_spalte[sp + 1]; ++x) g.setzen(x, y);
    }
    return g;
}

glyphe trennmaske() {
    glyphe g;
    for (int y = 0; y < 10; ++y) {
        g.setzen(0, y);
        g.setzen(4, y);
    }
    for (int y : {2, 6, 9})
        for (int x = 0; x < 8; ++x) g.setzen(x, y);
    return g;
}

namespace {

// Points on the cell edge, in pixel units: the corners, the centre of the top and
// bottom edges and the sixel row edges on the left and right.
struct punkt {
    double x, y;
};
constexpr punkt ol{0, 0}, oz{4, 0}, or_{8, 0};       // upper left, upper centre, upper right
constexpr punkt om_l{0, 3}, um_l{0, 7};               // upper and lower middle left
constexpr punkt om_r{8, 3}, um_r{8, 7};               // upper and lower middle right
constexpr punkt ul{0, 10}, uz{4, 10}, ur{8, 10};      // lower left, centre, right

// The part of the cell on the side of the line a-b where the corner lies.
struct keil {
    punkt a, b, ecke;
};

glyphe keil_fuellen(const keil& k) {
    glyphe g;
    auto seite = [&](double x, double y) {
        return (k.b.x - k.a.x) * (y - k.a.y) - (k.b.y - k.a.y) * (x - k.a.x);
    };
    const double ecke = seite(k.ecke.x, k.ecke.y);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) {
            // The pixel centre, nudged so that it never lies on a line: a wedge and
            // its complement then tile the cell exactly.
            const double s = seite(x + 0.5 + 1e-3, y + 0.5 + 7e-4);
            if ((s > 0) == (ecke > 0)) g.setzen(x, y);
        }
    return g;
}

// Columns 2, 3, 6 and 7 of the set: twelve wedges each. Columns 6 and 7 fill the
// other side of the same lines as columns 2 and 3.
constexpr std::array<keil, 48> keile{{
    // 0x20-0x2B: lower left fills, then lower right fills
    {um_l, uz, ul}, {um_l, ur, ul}, {om_l, uz, ul}, {om_l, ur, ul}, {ol, uz, ul}, {ol, ur, ul},
    {om_l, oz, ur}, {om_l, or_, ur}, {um_l, oz, ur}, {um_l, or_, ur}, {ul, oz, ur}, {um_l, om_r, ur},
    // 0x30-0x3B: lower right fills from the bottom edge, then lower left fills from the top
    {uz, um_r, ur}, {ul, um_r, ur}, {uz, om_r, ur}, {ul, om_r, ur}, {uz, or_, ur}, {ul, or_, ur},
    {oz, om_r, ul}, {ol, om_r, ul}, {oz, um_r, ul}, {ol, um_r, ul}, {oz, ur, ul}, {om_l, um_r, ul},
    // 0x60-0x6B: upper right fills, then upper left fills
    {um_l, uz, or_}, {um_l, ur, or_}, {om_l, uz, or_}, {om_l, ur, or_}, {ol, uz, or_}, {ol, ur, or_},
    {om_l, oz, ol}, {om_l, or_, ol}, {um_l, oz, ol}, {um_l, or_, ol}, {ul, oz, ol}, {um_l, om_r, ol},
    // 0x70-0x7B: upper left fills from the bottom edge, then upper right fills from the top
    {uz, um_r, ol}, {ul, um_r, ol}, {uz, om_r, ol}, {ul, om_r, ol}, {uz, or_, ol}, {ul, or_, ol},
    {oz, om_r, or_}, {ol, om_r, or_}, {oz, um_r, or_}, {ol, um_r, or_}, {oz, ur, or_}, {om_l, um_r, or_},
}};

glyphe rechteck(int x1, int y1, int x2, int y2) {  // inclusive corners
    glyphe g;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) g.setzen(x, y);
    return g;
}

glyphe dreieck_block(int seite) {  // 0 left, 1 upper, 2 right, 3 lower quarter triangle
    glyphe g;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) {
            const double u = (x + 0.5) / 8.0, v = (y + 0.5) / 10.0;
            const bool links = u < v && u < 1 - v, oben = v < u && v < 1 - u;
            const bool rechts = u > v && u > 1 - v, unten = v > u && v > 1 - u;
            if ((seite == 0 && links) || (seite == 1 && oben) || (seite == 2 && rechts) || (seite == 3 && unten))
                g.setzen(x, y);
        }
    return g;
}

glyphe invertiert(glyphe g) {
    for (int y = 0; y < 10; ++y) g.zeilen[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(~g.zeilen[static_cast<std::size_t>(y)] & 0xFF);
    return g;
}

glyphe schachbrett() {  // the halftone
    glyphe g;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2 == 0) g.setzen(x, y);
    return g;
}

// Line drawing, columns 4 and 5: lines two pixels wide through the cell centre
// (columns 3-4, rows 4-5) so that they join across cells; the broad bar is the
// middle sixel row. Arcs, discs and arrows are drawings (nothing here).
std::optional<glyphe> linie(int code) {
    const glyphe waag = rechteck(0, 4, 7, 5), senk = rechteck(3, 0, 4, 9), balken = rechteck(0, 3, 7, 6);
    const glyphe links = rechteck(0, 4, 4, 5), rechts = rechteck(3, 4, 7, 5);
    const glyphe oben = rechteck(3, 0, 4, 5), unten = rechteck(3, 4, 4, 9);
    switch (code) {
    case 0x40: return ueberlagern(balken, rechteck(3, 0, 4, 2));              // bar, line up
    case 0x41: return ueberlagern(balken, rechteck(3, 7, 4, 9));              // bar, line down
    case 0x42: return ueberlagern(senk, rechteck(3, 3, 7, 6));                // line, bar right
    case 0x43: return ueberlagern(senk, rechteck(0, 3, 4, 6));                // line, bar left
    case 0x4C: return ueberlagern(balken, senk);                              // bar crossed by a line
    case 0x50: return senk;
    case 0x51: return waag;
    case 0x52: return ueberlagern(rechts, unten);
    case 0x53: return ueberlagern(links, unten);
    case 0x54: return ueberlagern(rechts, oben);
    case 0x55: return ueberlagern(links, oben);
    case 0x56: return ueberlagern(senk, rechts);
    case 0x57: return ueberlagern(senk, links);
    case 0x58: return ueberlagern(waag, unten);
    case 0x59: return ueberlagern(waag, oben);
    case 0x5A: return ueberlagern(waag, senk);
    case 0x5F: return glyphe{};
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<glyphe> g3_zeichen(int code) {
    if (code < 0x20 || code > 0x7F) return std::nullopt;
    const int spalte = code >> 4, zeile = code & 0x0F;
    if (spalte == 4 || spalte == 5) return linie(code);
    if (zeile < 12) {
        const int block = spalte <= 3 ? spalte - 2 : spalte - 4;  // 0, 1 lower fills; 2, 3 upper fills
        return keil_fuellen(keile[static_cast<std::size_t>(block * 12 + zeile)]);
    }
    switch (code) {
    // three-quarter triangular blocks (the complement of a quarter) and quarter triangles
    case 0x2C: return invertiert(dreieck_block(0));
    case 0x2D: return invertiert(dreieck_block(1));
    case 0x3C: return invertiert(dreieck_block(2));
    case 0x3D: return invertiert(dreieck_block(3));
    case 0x6C: return dreieck_block(0);
    case 0x6D: return dreieck_block(1);
    case 0x7C: return dreieck_block(2);
    case 0x7D: return dreieck_block(3);
    // one-eighth vertical bars at the second to seventh eighth, a halftone, the full block
    case 0x2E: return rechteck(1, 0, 1, 9);
    case 0x6E: return rechteck(2, 0, 2, 9);
    case 0x6F: return rechteck(3, 0, 3, 9);
    case 0x7E: return rechteck(4, 0, 4, 9);
    case 0x7F: return rechteck(5, 0, 5, 9);
    case 0x3E: return rechteck(6, 0, 6, 9);
    case 0x2F: return schachbrett();
    default: return rechteck(0, 0, 7, 9);  // 0x3F
    }
}

}  // namespace orvendo::schriftbau
