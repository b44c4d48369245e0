#include "render/seitengrund.hpp"

#include <algorithm>

namespace orvendo::render {

void seite_loeschen(zeichenflaeche& bild, const std::array<farbe, palette_groesse>& palette, int level,
                    int magazin_zeilenfarbe, bool loeschen) {
    const farbe fuellung = level >= level_25
                               ? palette[static_cast<std::size_t>(std::clamp(magazin_zeilenfarbe, 0, palette_groesse - 1))]
                               : palette[0];
    if (loeschen) {
        // Owed until the panels are drawn (or anything else is), so that the panel
        // areas are written once.
        vordergrund_setzen(bild, fuellung);
        rechteck_vormerken(bild, seite_x0, seite_y0, seite_x1, seite_y1);
    }
    vordergrund_setzen(bild, palette[7]);
    hintergrund_setzen(bild, fuellung);
}

void panels_zeichnen(zeichenflaeche& bild, const compose::zellmodell& zellen, const store::seitenspeicher& seite,
                     const std::array<farbe, palette_groesse>& palette) {
    const auto& kopf = seite.kopf;
    const auto& panels = zellen.panel_farbe;
    const int L = std::clamp(seite.werte.panel_spalten, 0, 16);
    // The erase fill of the canvas, when it is still owed, goes where no panel does:
    // whole rows without panels, the middle of rows with them.
    const offene_fuellung grund = bild.offen;
    const bool grund_offen = grund.offen && grund.flaeche.x1 == seite_x0 && grund.flaeche.x2 == seite_x1 &&
                             grund.flaeche.y1 == seite_y0 && grund.flaeche.y2 == seite_y1;
    if (grund_offen) bild.offen.offen = false;
    offenes_schreiben(bild);
    auto grund_fuellen = [&](int x1, int y1, int x2, int y2) {
        if (!grund_offen) return;
        vordergrund_setzen(bild, grund.f);
        rechteck_fuellen(bild, x1, y1, x2, y2);
    };
    farbe schluss = bild.vordergrund;  // as painting the panels alone leaves it
    // In runs of rows of equal colour.
    for (int r = 0; r < 25;) {
        const int index = panels[static_cast<std::size_t>(r)];
        int bis = r;
        while (bis + 1 < 25 && panels[static_cast<std::size_t>(bis + 1)] == index) ++bis;
        const int y1 = 10 * r, y2 = 10 * bis + 9;
        if (index >= 0) {
            const int f = kopf.eilmeldung || kopf.untertitel ? farbe_aussen : std::clamp(index, 0, palette_groesse - 1);
            grund_fuellen(seite_x0 + 8 * L, y1, 503 + 8 * L, y2);
            schluss = palette[static_cast<std::size_t>(f)];
            vordergrund_setzen(bild, schluss);
            if (L > 0) rechteck_fuellen(bild, seite_x0, y1, seite_x0 - 1 + 8 * L, y2);
            if (L < 16) rechteck_fuellen(bild, 504 + 8 * L, y1, seite_x1, y2);
        } else {
            grund_fuellen(seite_x0, y1, seite_x1, y2);
        }
        r = bis + 1;
    }
    vordergrund_setzen(bild, schluss);
}

}  // namespace orvendo::render
