/*
 * Draws filled rectangles into the framebuffer, reads pixels back and finds fonts. Fills are
 * clipped first, then written row by row or kept as the one owed fill in z.offen. A later fill or
 * reservation settles that debt before doing its own work, so overlapping fills land in call
 * order. Font look-ups go from the list of earlier requests to the map of loaded fonts and only
 * then to disk.
 */
#include "render/zeichenflaeche.hpp"

#include <algorithm>

namespace orvendo::render {

namespace {

// The glyph box a Kestrin font of this name and size must have: the " breit" cut is
// twice as wide, size 18 two rows high.
schrift leere_schrift(std::string_view name, int groesse) {
    schrift s;
    constexpr std::string_view breit = " breit";
    // The length test must come first: for a shorter name the unsigned subtraction would wrap and
    // substr would throw.
    s.breite = name.size() >= breit.size() && name.substr(name.size() - breit.size()) == breit ? 16 : 8;
    s.hoehe = groesse >= 18 ? 20 : 10;
    return s;
}

}  // namespace

const schrift* schrift_suchen(zeichenflaeche& z, std::string_view name, int groesse) {
    auto& gefragte = z.schriften.gefragte;
    for (const auto& g : gefragte)
        if (g.groesse == groesse && g.name == name && *g.eintrag) return g.eintrag->get();
    std::string datei = schrift_dateiname(name, groesse);
    auto& geladen = z.schriften.geladen;
    auto it = geladen.find(datei);
    if (it == geladen.end() || !it->second) {
        std::optional<schrift> s;
        if (!z.schriften.ordner.empty()) s = bdf_lesen(z.schriften.ordner / datei);
        auto eintrag = std::make_unique<schrift>(s ? *s : leere_schrift(name, groesse));
        // An existing empty slot is refilled in place, so pointers to it held in gefragte stay
        // valid.
        if (it == geladen.end())
            it = geladen.emplace(std::move(datei), std::move(eintrag)).first;
        else
            it->second = std::move(eintrag);
    }
    // Inserting into a std::map moves no existing element, so this address survives later loads.
    gefragte.push_back({std::string(name), groesse, &it->second});
    return it->second.get();
}

void schrift_setzen(zeichenflaeche& z, std::string_view name, int groesse) {
    if (z.aktuelle_schrift && z.schrift_groesse == groesse && z.schrift_name == name) return;
    z.aktuelle_schrift = schrift_suchen(z, name, groesse);
    z.schrift_name = name;
    z.schrift_groesse = groesse;
}

// A rectangle wholly outside comes back with crossed corners: at width 8, x 10..12 becomes 10..7,
// which leer() reports.
rechteck rechteck_beschneiden(const zeichenflaeche& z, rechteck r) {
    r.x1 = std::max(r.x1, 0);
    r.y1 = std::max(r.y1, 0);
    r.x2 = std::min(r.x2, z.breite - 1);
    r.y2 = std::min(r.y2, z.hoehe - 1);
    return r;
}

void rechteck_fuellen(zeichenflaeche& z, int x1, int y1, int x2, int y2) {
    offenes_schreiben(z);
    const rechteck r = rechteck_beschneiden(z, {x1, y1, x2, y2});
    if (r.leer()) return;
    const std::size_t schritt = static_cast<std::size_t>(z.breite);
    zeilen_fuellen(z.pixel.data() + static_cast<std::size_t>(r.y1) * schritt + static_cast<std::size_t>(r.x1), schritt,
                   r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, z.vordergrund, z.weg);
}

void rechteck_vormerken(zeichenflaeche& z, int x1, int y1, int x2, int y2) {
    offenes_schreiben(z);
    const rechteck r = rechteck_beschneiden(z, {x1, y1, x2, y2});
    if (r.leer()) return;
    // Area and colour are fixed here, already clipped; later changes of the foreground do not
    // affect the owed fill.
    z.offen = {true, r, z.vordergrund};
}

void offenes_fuellen(zeichenflaeche& z) {
    if (!z.offen.offen) return;
    z.offen.offen = false;
    const rechteck& r = z.offen.flaeche;
    const std::size_t schritt = static_cast<std::size_t>(z.breite);
    zeilen_fuellen(z.pixel.data() + static_cast<std::size_t>(r.y1) * schritt + static_cast<std::size_t>(r.x1), schritt,
                   r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, z.offen.f, z.weg);
}

farbe pixel_lesen(const zeichenflaeche& z, int x, int y) {
    if (rechteck_beschneiden(z, {x, y, x, y}).leer()) return 0;
    // The buffer still holds old pixels under an owed fill, and z is const, so the colour is
    // answered from the debt.
    if (const offene_fuellung& o = z.offen;
        o.offen && x >= o.flaeche.x1 && x <= o.flaeche.x2 && y >= o.flaeche.y1 && y <= o.flaeche.y2)
        return o.f;
    return z.pixel[static_cast<std::size_t>(y) * z.breite + x];
}

void pixel_setzen(zeichenflaeche& z, int x, int y) { rechteck_fuellen(z, x, y, x, y); }

}  // namespace orvendo::render
