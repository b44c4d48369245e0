// Default screen and row colours, black background substitution, enhancement pass A
// (full screen colour, full row colour, address display row 0) and the side-panel
// colours.
#include <algorithm>
#include <array>

#include "compose/erweiterung.hpp"
#include "compose/tripel_lauf.hpp"

namespace orvendo::compose {

namespace {

// The side panels as the steps leave them, one palette index per row (-1 none).
// Every step paints whole rows and only the last paint of a row shows, so the
// rendering paints each row once, in the colour the last step left.
void panels_malen(zellmodell& z, int index, int r1, int r2) {
    for (int r = std::max(r1, 0); r <= std::min(r2, 24); ++r) z.panel_farbe[static_cast<std::size_t>(r)] = index;
}

// Background of columns 0..71 of rows r1..r2 (black background substitution).
void hintergrund_fuellen(zellmodell& z, int r1, int r2, int farbe) {
    for (int r = r1; r <= r2; ++r)
        for (int c = 0; c < 72; ++c) z.hintergrund(c, r) = static_cast<std::int8_t>(farbe);
}

struct pass_a : lauf_haken {
    zellmodell& z;
    bool ersatz;  // black background colour substitution
    pass_a(zellmodell& z_, bool ersatz_) : z(z_), ersatz(ersatz_) {}

    void nach_zeile(const tripel_teile& v, const tripel_lauf& l) {
        // Inside an object only an active object may set screen and row colours.
        const bool erlaubt = !l.im_objekt || l.stand.definition_typ == 1;
        const int farbe = farbindex(v.daten);
        const int umfang = (v.daten >> 5) & 3;  // 0 this row, 3 this row and all below
        const auto f8 = static_cast<std::int8_t>(farbe);

        switch (v.modus) {
            case 0x00:  // Full Screen Colour
                if (farbe_gueltig(v.daten) && erlaubt) {
                    z.zeilenfarbe.fill(f8);
                    if (ersatz) hintergrund_fuellen(z, 0, 24, farbe);
                    z.kopf_hintergrund = farbe;
                    panels_malen(z, farbe, 0, 24);
                } else {
                    z.kopf_hintergrund = 0;
                    z.zeilenfarbe[24] = 0;
                }
                break;
            case 0x01: {  // Full Row Colour
                if (!erlaubt) break;
                const int R = l.ursprung.zeile + l.aktiv.zeile;
                if (R < 0 || R > 24) break;
                if (umfang == 3 || umfang == 0) {
                    const int bis = umfang == 3 ? 24 : R;
                    for (int r = R; r <= bis; ++r) z.zeilenfarbe[static_cast<std::size_t>(r)] = f8;
                    if (ersatz) hintergrund_fuellen(z, R, bis, farbe);
                }
                panels_malen(z, z.zeilenfarbe[static_cast<std::size_t>(R)], R, umfang == 3 ? 24 : R);
                break;
            }
            case 0x07: {  // Address Display Row 0
                if (umfang == 3) {
                    z.zeilenfarbe.fill(f8);
                    if (ersatz && erlaubt) hintergrund_fuellen(z, 0, 24, farbe);
                } else if (umfang == 0) {
                    z.zeilenfarbe[0] = f8;
                    if (ersatz && erlaubt) hintergrund_fuellen(z, 0, 0, farbe);
                }
                z.kopf_hintergrund = z.zeilenfarbe[0];
                const int R = l.ursprung.zeile + l.aktiv.zeile;
                if (R >= 0 && R <= 24)
                    panels_malen(z, z.zeilenfarbe[static_cast<std::size_t>(R)], 0, umfang == 3 ? 24 : 0);
                break;
            }
            default:
                break;
        }
    }
};

}  // namespace

void farben_und_panels(zellmodell& z, const store::seitenspeicher& seite, int ttx_level, bool blink_aktiv) {
    const int vorgabe = seite.werte.zeilenfarbe_vorgabe;

    if (!seite.art.objekt_seite && !seite.art.top_seite && seite.art.drcs_kennung == 0) {
        z.kopf_hintergrund = vorgabe;
        z.zeilenfarbe.fill(static_cast<std::int8_t>(vorgabe));
        if (!blink_aktiv) panels_malen(z, vorgabe, 0, 24);
        if (seite.werte.schwarzersatz != 0) {
            // The header row keeps its first eight columns (page number and status).
            for (int c = 8; c < 72; ++c) z.hintergrund(c, 0) = static_cast<std::int8_t>(vorgabe);
            hintergrund_fuellen(z, 1, 24, vorgabe);
        }
    }

    // Pass A runs in the flash redraw too: it redraws flashing cells, and their
    // backgrounds must keep the row colours that X/26 gave them in the full draw.
    // The panels stay as the full draw painted them.
    if (ttx_level >= level_25 && (seite.erweiterung_da || seite.art.objekt_seite || seite.vorspann > 0)) {
        tripel_lauf l;
        l.stufe = ttx_level;
        l.stand = z.erweiterung_lauf;
        pass_a haken(z, seite.werte.schwarzersatz != 0);
        tripel_laufen(seite, l, haken);
        z.erweiterung_lauf = l.stand;
    }
}

}  // namespace orvendo::compose
