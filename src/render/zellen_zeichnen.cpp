// One cell of the level 1 page: background, glyph, mosaic separation, underline,
// flashing, concealment, visible control codes, double sizes, national options.
#include "render/zellen_zeichnen.hpp"

#include <algorithm>

#include "render/blinken.hpp"
#include "render/schriftstil.hpp"

namespace orvendo::render {

namespace {

void farben_setzen(zeichenflaeche& z, farbe vg, farbe hg) {
    vordergrund_setzen(z, vg);
    hintergrund_setzen(z, hg);
}

void flaeche_malen(zeichenflaeche& z, int x1, int y1, int x2, int y2, farbe f) {
    const farbe alt = z.vordergrund;
    z.vordergrund = f;
    rechteck_fuellen(z, x1, y1, x2, y2);
    z.vordergrund = alt;
}

// A Double Height or Double Size code makes the next row the lower half of its row,
// also when no character follows the code (one in column 39, or one cancelled by
// Normal Size at once): the row below is not drawn and shows the backgrounds the
// cells of this row fill it with, never the background pass's. Row 23 marks nothing,
// so row 24 keeps its own background.
void doppelhoch_code(zeichenlauf& lauf, int r) {
    lauf.letzte_doppelhoch_zeile = r;
    if (r < 23) lauf.zeile_belegt[static_cast<std::size_t>(r + 1)] = true;
}

struct zellgroesse {
    bool breit = false, hoch = false;
};

// The size a resolved cell is drawn at (level 1.0 has no double width), and what its
// size and its double-height codes tell the rows below. Drawn or not, every cell of a
// row goes through here, in the cell loop and in the rows a flash redraw passes over.
zellgroesse groesse_folgen(zeichenlauf& lauf, const compose::aufgeloeste_zelle& a, int level, int r) {
    const zellgroesse g{a.doppelbreit == 1 && level != level_10, a.doppelhoch == 1};
    if (g.hoch && r < 23) lauf.zeile_belegt[static_cast<std::size_t>(r + 1)] = true;
    if (a.zeichen == 0x0D || a.zeichen == 0x0F) doppelhoch_code(lauf, r);
    return g;
}

// After a cell, drawn or not: the stored codes that act from the next cell on, and
// the width the next cell's double-width pairing reads.
void nach_der_zelle(zeichenlauf& lauf, std::uint8_t danach, bool breit) {
    if (danach <= 0x07) {
        lauf.mosaik = false;
        lauf.gehalten = 0x20;
        lauf.zelle.verdeckt = false;
    } else if (danach >= 0x10 && danach <= 0x17) {
        lauf.mosaik = true;
        lauf.zelle.verdeckt = false;
    } else if (danach == 0x1F) {
        lauf.halten = false;
    }
    lauf.breit_schrift = breit;
}

}  // namespace

void unterzeile::fuellen(zeichenflaeche& z, int x, farbe f) {
    if (!gebraucht) return;
    if (!offen) {
        offen = true;
        offen_ab = x;
    } else if (x >= offen_ab) {
        if (f == offen_farbe) return;  // the open fill already covers it in this colour
        malen_bis(z, x - 1);
        offen_ab = x;
    } else {
        // Starts left of what is painted already: paint over it now, as a fill would.
        flaeche_malen(z, x, y1, std::min(offen_ab - 1, x_ende), y2, f);
    }
    offen_farbe = f;
}

void unterzeile::malen_bis(zeichenflaeche& z, int x) {
    if (!offen) return;
    if (x > x_ende) x = x_ende;
    if (x < offen_ab) return;
    flaeche_malen(z, offen_ab, y1, x, y2, offen_farbe);
    offen_ab = x + 1;
}

void zelle_zeichnen(zeichen_kontext& k, unterzeile& unten, int c, int r) {
    zeichenflaeche& z = k.bild;
    zeichenlauf& lauf = k.lauf;
    zeichenzellen& zellen = k.zellen;
    const darstellung& ansicht = k.e.ansicht;
    const std::uint8_t* gespeichert = k.seite.zeilen[static_cast<std::size_t>(r)].data();

    const compose::aufgeloeste_zelle a =
        compose::zelle_aufloesen(zellen, lauf.zelle, k.rahmen, gespeichert, c, r, lauf.breit_schrift);
    if (a.verdeckt_gefunden) lauf.verdeckt_gefunden = true;
    int vg = a.vordergrund, hg = a.hintergrund;
    std::uint8_t code = a.zeichen;
    const int x = k.x0 + 8 * c, y = 10 * r;
    const bool roh = k.rahmen.roh;
    const bool rechte_haelfte = a.breit_lauf % 2 == 1;
    int blink = 0;
    bool breit = false, hoch = false;

    if (!roh) {
        // Every cell fills its part of the row below in its own background, for the
        // lower half of a double-height row; flashing cells too, or the fill of the
        // cell before them would run on to the end of the row.
        if (k.voll && r < 24) {
            const bool stufe1_farben = zellen.adaptiv_zeichen(c, r) || zellen.passiv_zeichen(c, r);
            unten.fuellen(z, x + (lauf.breit_schrift ? 8 : 0), k.farbe_von(stufe1_farben ? zellen.hg_stufe1(c, r) : hg));
        }
        if (k.voll && !lauf.blink_aktiv) {
            if (zellen.adaptiv_zeichen(c, r)) {
                vg = zellen.vg_stufe1(c, r);
                hg = zellen.hg_stufe1(c, r);
            }
            // An active object's character run reaching down into the row below a
            // double-height row.
            if (r > 0 && zellen.aktiv_zeichen(c, r - 1) && lauf.vorscan_zeile >= 0 &&
                r - 1 == lauf.vorscan_zeile + 1) {
                vg = zellen.vg_stufe1(c, r);
                hg = zellen.hg_stufe1(c, r);
                farben_setzen(z, k.farbe_von(vg), k.farbe_von(hg));
                unten.malen_bis(z, x + 15);
                zeichen_zeichnen(z, x - lauf.versatz, y, code);
            }
        }

        blink = zellen.blinken(c, r);
        if (blink > 0) lauf.blink_aktiv = true;

        const zellgroesse g = groesse_folgen(lauf, a, k.level, r);
        breit = g.breit;
        hoch = g.hoch;
        schrift_setzen(z, lauf.g0g1.fuer(breit, hoch));
        if (code == 0x1E) lauf.halten = true;
    }

    // Pages whose number is not decimal keep all 8 bits of their bytes: the code
    // shown comes from the stored byte, so parity goes before the mosaic mapping.
    if (k.hex_seite) code = sonderseite_code(code, r, c, k.art);

    if (!roh) {
        if (lauf.mosaik) {
            if (code == 0x20) {
                lauf.gehalten = 0x20;
            } else if ((code >= 0x21 && code <= 0x3F) || (code >= 0x60 && code <= 0x7F)) {
                code = mosaik_code(code);
                lauf.gehalten = code;
            }
        }
        lauf.blink_zaehler = blink_zaehler_weiter(lauf.blink_zaehler, blink);
    }

    const bool zeichnen = (zellen.zeichen_rang(c, r) == 0.0 || blink == 0 || zellen.aktiv_zeichen(c, r)) &&
                          (blink > 0 || k.voll) &&
                          !(r > 0 && r - 1 != lauf.bedeckte_zeile &&
                            (zellen.doppelhoch(c, r - 1) == 1 || zellen.doppelhoch_x26(c, r - 1) == 1));
    // The escape code switches the national subset for the rest of the row, whether
    // or not its cell is drawn, so that a flash redraw sees the same subsets.
    bool esc = code == 0x1B;
    if (zeichnen) {
        const int unterstrich = zellen.unterstrich(c, r);
        const bool alpha = !lauf.mosaik || (code >= 0x40 && code <= 0x5F);
        bool unterstreichen = unterstrich == 1 && alpha;
        const int getrennt = unterstrich == 0 ? 0 : zellen.getrennt(c, r);

        farbe vg_farbe = k.farbe_von(vg);
        const farbe hg_farbe = k.farbe_von(hg);
        if (lauf.blink_aktiv) {
            const blink_farbe b = blink_anwenden(blink, ansicht.blink_phase, lauf.blink_zaehler, vg);
            vg_farbe = b.versteckt ? hg_farbe : k.farbe_von(b.vordergrund);
        }

        const bool steuerzeichen = ansicht.steuerzeichen;
        const bool sichtbare_steuerung = steuerzeichen && code < 0x20;
        farbe zeichen_vg = vg_farbe, zeichen_hg = hg_farbe;
        if (sichtbare_steuerung) {
            if (code <= 0x07) {
                zeichen_vg = k.farbe_von(code), zeichen_hg = k.farbe_von(27);
            } else if (code >= 0x10 && code <= 0x17) {
                zeichen_vg = k.farbe_von(code - 16), zeichen_hg = k.farbe_von(27);
            } else {
                zeichen_vg = k.farbe_von(7), zeichen_hg = k.farbe_von(15);
            }
        }
        farben_setzen(z, zeichen_vg, zeichen_hg);

        bool gehalten = false;
        if (lauf.mosaik && lauf.halten && !steuerzeichen && code >= 0x01 && code <= 0x1F && !rechte_haelfte) {
            code = lauf.gehalten;
            gehalten = true;
            esc = false;
        }
        const bool spalte39_breit = breit && !compose::breit_moeglich(c);
        const bool stil_an = k.level == level_35 && !roh;
        if ((code >= 0x20 || steuerzeichen) && !rechte_haelfte && stil_an)
            schriftstil_vorher(z, k.e.zellen, lauf, stil_zelle{c, r, x, y, code, breit, hoch, zeichen_hg});

        if (sichtbare_steuerung) unterstreichen = false;
        const std::uint8_t code_offen = code;  // what a concealed cell holds
        if (a.verdeckt && code >= 0x20 && ansicht.verdecken) code = 0x20;
        unterstrich_setzen(z, unterstreichen);

        // A double-width cell has no room in column 39: it is drawn at normal width and
        // its own height, with what it holds.
        const bool zelle_hoch = hoch;
        const bool zelle_breit = breit && !spalte39_breit;
        if (spalte39_breit) schrift_setzen(z, lauf.g0g1.fuer(false, zelle_hoch));
        const int gx = x - lauf.versatz;
        const int rechts = gx + (zelle_breit ? 15 : 7);
        if (zelle_hoch) unten.malen_bis(z, rechts);

        bool gezeichnet = false;
        if (code >= 0x20 || steuerzeichen) {
            if (!rechte_haelfte) {
                zeichen_zeichnen(z, gx, y, code);
                gezeichnet = true;
            }
        } else if (!rechte_haelfte) {
            zeichen_zeichnen(z, gx, y, 0x20);
        }

        if (gezeichnet && lauf.mosaik && (getrennt == 1 || unterstrich == 1) && (code > 0x80 || gehalten)) {
            transparenz_setzen(z, true);
            vordergrund_setzen(z, zeichen_hg);
            zeichen_zeichnen(z, gx, y, trennmaske);
            transparenz_setzen(z, false);
            vordergrund_setzen(z, zeichen_vg);
        }

        if (k.g0_nos != -1) {
            if (esc) lauf.subset = esc_umschalten(lauf.subset, k.g0_nos, k.zweit_nos);
            esc = false;
            const int national = noss_code(code, lauf.subset);
            if (national >= 0 && gezeichnet) {
                schrift_setzen(z, lauf.noss.fuer(zelle_breit, zelle_hoch));
                zeichen_zeichnen(z, gx, y, static_cast<std::uint8_t>(national));
                schrift_setzen(z, lauf.g0g1.fuer(zelle_breit, zelle_hoch));
                unterstrich_setzen(z, false);
                if (unterstreichen) {
                    // The national glyph is drawn without underline; add only the line.
                    unterstrich_setzen(z, true);
                    transparenz_setzen(z, true);
                    zeichen_zeichnen(z, gx, y, 0x20);
                    transparenz_setzen(z, false);
                }
            }
        }
        if (k.voll) {
            ebenen_zelle& e = k.ebene(c, r);
            e = ebenen_zelle{};
            e.vordergrund = static_cast<std::int8_t>(vg);
            e.hintergrund = static_cast<std::int8_t>(hg);
            e.blinkt = blink > 0;
            if (gezeichnet) {
                e.doppelhoch = zelle_hoch;
                e.doppelbreit = zelle_breit;
                e.verdeckt = a.verdeckt && code_offen >= 0x20;
                const int national = k.g0_nos != -1 ? noss_code(code_offen, lauf.subset) : -1;
                if (code_offen < 0x20) {
                    e.satz = zeichen_satz::steuerzeichen;
                } else if (code_offen >= 0x80 && code_offen < trennmaske) {
                    e.satz = zeichen_satz::mosaik;
                    e.code = mosaik_muster_aus_glyphe(code_offen);
                    e.getrennt = getrennt == 1 || unterstrich == 1;
                    if (e.code == 0) e.satz = zeichen_satz::leer;
                } else if (code_offen == 0x20) {
                    e.satz = zeichen_satz::leer;
                } else if (national >= 0) {
                    e.satz = zeichen_satz::national;
                    e.code = static_cast<std::uint8_t>(national);
                } else {
                    e.satz = zeichen_satz::g0;
                }
                if (e.satz != zeichen_satz::mosaik && e.satz != zeichen_satz::national) e.code = code_offen;
            } else {
                e.rechte_haelfte = rechte_haelfte;
            }
        }
        if (gezeichnet && stil_an) schriftstil_nachher(z, lauf, stil_zelle{c, r, x, y, code, breit, hoch, zeichen_hg});
        farben_setzen(z, k.farbe_von(vg), hg_farbe);
    }
    if (esc && k.g0_nos != -1) lauf.subset = esc_umschalten(lauf.subset, k.g0_nos, k.zweit_nos);
    if (!zeichnen && k.voll) {
        ebenen_zelle& e = k.ebene(c, r);
        e = ebenen_zelle{};
        e.untere_haelfte = r > 0 && (zellen.doppelhoch(c, r - 1) == 1 || zellen.doppelhoch_x26(c, r - 1) == 1);
        e.hintergrund = static_cast<std::int8_t>(hg);
    }

    nach_der_zelle(lauf, gespeichert[c], breit);
}

bool zeile_blinkt(const zeichen_kontext& k, int r) {
    if (k.rahmen.roh) return false;
    for (int c = 0; c < 40; ++c)
        if (k.zellen.blinken(c, r) > 0) return true;
    return false;
}

// What zelle_zeichnen does for a cell it does not draw, through the same steps: the
// cell resolution (with what it resolves into the draw's planes), the conceal mark,
// the size and what it tells the rows below (groesse_folgen), the flash counter (back
// to 2 at a steady cell), the codes acting after the cell (nach_der_zelle) and the
// font of the last cell. Hold substitution and the national subset only matter for
// drawn glyphs and start anew with the next row.
void stille_zeile(zeichen_kontext& k, int r) {
    zeichenlauf& lauf = k.lauf;
    zeichenzellen& zellen = k.zellen;
    const std::uint8_t* gespeichert = k.seite.zeilen[static_cast<std::size_t>(r)].data();
    const bool roh = k.rahmen.roh;
    bool breit = false, hoch = false;
    for (int c = 0; c < 40; ++c) {
        const compose::aufgeloeste_zelle a =
            compose::zelle_aufloesen(zellen, lauf.zelle, k.rahmen, gespeichert, c, r, lauf.breit_schrift);
        if (a.verdeckt_gefunden) lauf.verdeckt_gefunden = true;
        if (!roh) {
            const zellgroesse g = groesse_folgen(lauf, a, k.level, r);
            breit = g.breit;
            hoch = g.hoch;
            lauf.blink_zaehler = blink_zaehler_weiter(lauf.blink_zaehler, 0);
        }
        nach_der_zelle(lauf, gespeichert[c], breit);
    }
    if (!roh) schrift_setzen(k.bild, lauf.g0g1.fuer(breit, hoch));
}

}  // namespace orvendo::render
