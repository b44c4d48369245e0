/*
 * Opens a bitmap font with FreeType and copies single glyphs into the 8 x 10 cell. The owning
 * pointer comes first and the handles are filled in afterwards, so an early return releases
 * whatever was opened.
 */
#include "quelle.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace orvendo::schriftbau {

struct quellschrift {
    FT_Library bibliothek = nullptr;
    FT_Face gesicht = nullptr;
};

void quellschrift_loeschen::operator()(quellschrift* q) const {
    // The face belongs to the library and goes first; a null handle means opening stopped before
    // that step.
    if (q->gesicht) FT_Done_Face(q->gesicht);
    if (q->bibliothek) FT_Done_FreeType(q->bibliothek);
    delete q;
}

quellschrift_zeiger quelle_oeffnen(const std::filesystem::path& datei) {
    quellschrift_zeiger q(new quellschrift);
    if (FT_Init_FreeType(&q->bibliothek)) return nullptr;
    if (FT_New_Face(q->bibliothek, datei.string().c_str(), 0, &q->gesicht)) return nullptr;
    if (q->gesicht->num_fixed_sizes != 1 || q->gesicht->available_sizes[0].width != 6 ||
        q->gesicht->available_sizes[0].height != 10)
        return nullptr;
    if (FT_Select_Charmap(q->gesicht, FT_ENCODING_UNICODE)) return nullptr;
    return q;
}

std::optional<glyphe> quellglyphe(quellschrift& q, char32_t zeichen) {
    const FT_UInt index = FT_Get_Char_Index(q.gesicht, zeichen);
    // Index 0 is FreeType's missing glyph, not a character.
    if (index == 0) return std::nullopt;
    if (FT_Load_Glyph(q.gesicht, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return std::nullopt;
    const FT_GlyphSlot s = q.gesicht->glyph;
    const FT_Bitmap& b = s->bitmap;
    // bitmap_top counts upwards from the baseline: a glyph with bitmap_top 7 starts in row 8 - 7 =
    // 1.
    glyphe g;
    // The 6x10 cells have their baseline 8 rows below the top.
    const int oben = 8 - s->bitmap_top, links = 1 + s->bitmap_left;
    for (unsigned y = 0; y < b.rows; ++y)
        for (unsigned x = 0; x < b.width; ++x)
            if ((b.buffer[y * static_cast<unsigned>(b.pitch) + x / 8] >> (7 - x % 8)) & 1)
                g.setzen(links + static_cast<int>(x), oben + static_cast<int>(y));
    return g;
}

}  // namespace orvendo::schriftbau
