// Enhancement passes B..F: object extents, active objects, the page's own
// enhancements, adaptive and passive objects. Each pass is one walk over the
// triplet table; the order of the passes is the order of priority, a later pass
// overwriting what an earlier one wrote.
#include <algorithm>

#include "compose/erweiterung.hpp"
#include "compose/tripel_lauf.hpp"

namespace orvendo::compose {

namespace {

using i8 = std::int8_t;

// The attribute run of a column triplet: its row from the target column to column 39
// (to 71 when the target lies in the side-panel columns). Empty outside the model.
struct lauf_strecke {
    int zeile = 0, von = 0, bis = -1;
};
lauf_strecke strecke(position ziel) {
    if (!im_zellmodell(ziel)) return {};
    return {ziel.zeile, ziel.spalte, ziel.spalte <= 39 ? 39 : 71};
}

void planes_leeren(ebene<bool>& e) { e.werte.fill(false); }

// Font style on rows R..R+k (at most row 23) of a run. `halt(c, R)` stops the run of
// every row before column c, judged on the first row.
template <class Halt>
void schrift_stil(zellmodell& z, const lauf_strecke& s, int daten, Halt halt) {
    const int zeilen = (daten >> 4) & 7;
    for (int k = 0; k <= zeilen && s.zeile + k <= 23; ++k) {
        const int r = s.zeile + k;
        for (int c = s.von; c <= s.bis; ++c) {
            if (halt(c, s.zeile)) break;
            z.proportional(c, r) = (daten & 0x01) != 0;
            z.fett(c, r) = (daten & 0x02) != 0;
            z.kursiv(c, r) = (daten & 0x04) != 0;
        }
    }
}

void anzeige_attribute(zellmodell& z, int c, int r, int daten, bool breite_erlaubt) {
    z.doppelhoch_x26(c, r) = static_cast<i8>(daten & 1);
    z.kasten(c, r) = static_cast<i8>((daten >> 1) & 1);
    z.verdeckt_x26(c, r) = static_cast<i8>((daten >> 2) & 1);
    z.invers(c, r) = (daten & 0x10) != 0;
    z.unterstrich(c, r) = static_cast<i8>((daten >> 5) & 1);
    if (breite_erlaubt) z.doppelbreit_x26(c, r) = static_cast<i8>((daten >> 6) & 1);
}

// Pass B: the extent of every active and adaptive object, as the highest type over it.
struct pass_b : lauf_haken {
    zellmodell& z;
    explicit pass_b(zellmodell& z_) : z(z_) {}
    void objekt_schluss(const tripel_lauf& l) {
        const int typ = l.stand.aufruf_typ;
        const position a = l.stand.objekt_anfang, e = l.ziel();
        if (typ != 1 && typ != 2) return;
        for (int r = std::max(a.zeile, 0); r <= std::min(e.zeile, 24); ++r)
            for (int c = std::max(a.spalte, 0); c <= std::min(e.spalte, 71); ++c)
                if (z.objekt_art(c, r) < typ) z.objekt_art(c, r) = static_cast<i8>(typ);
    }
};

// Pass C: active objects, applied while the most recent invocation is of an active
// object (also after that object has returned, until the next invocation).
struct pass_c : lauf_haken {
    zellmodell& z;
    store::seitenspeicher& seite;
    bool stil;
    pass_c(zellmodell& z_, store::seitenspeicher& s_, bool stil_) : z(z_), seite(s_), stil(stil_) {}

    void spalte(const tripel_teile& v, const tripel_lauf& l) {
        if (l.stand.aufruf_typ != 1) return;
        const lauf_strecke s = strecke(l.ziel());
        if (s.bis < s.von) return;
        const int r = s.zeile;
        switch (v.modus) {
            case 0x00:
                if (!farbe_gueltig(v.daten)) return;
                for (int c = s.von; c <= s.bis; ++c) {
                    z.vordergrund(c, r) = static_cast<i8>(farbindex(v.daten));
                    if (c + 1 <= 71 && z.vg_wechsel(c + 1, r)) break;
                }
                return;
            case 0x03:
                if (!farbe_gueltig(v.daten)) return;
                for (int c = s.von; c <= s.bis; ++c) {
                    z.hintergrund(c, r) = static_cast<i8>(farbindex(v.daten));
                    if (c + 1 <= 71 && z.hg_wechsel(c + 1, r)) break;
                }
                return;
            case 0x07:
                for (int c = s.von; c <= s.bis; ++c) z.blinken(c, r) = static_cast<i8>(v.daten & 0x1F);
                return;
            case 0x0C:
                for (int c = s.von; c <= s.bis; ++c) anzeige_attribute(z, c, r, v.daten, true);
                return;
            case 0x0E:
                if (stil) schrift_stil(z, s, v.daten, [](int, int) { return false; });
                return;
            default:
                break;
        }
        if (!zeichen_modus(v.modus)) return;
        // The level 1 character under an active object's character gives way.
        seite.zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(s.von)] = 0x20;
        for (int c = s.von; c <= s.bis; ++c) {
            z.aktiv_zeichen(c, r) = true;
            z.zeichen_rang(c, r) = 1.0;
            if (z.doppelhoch_x26(c, r) == 1 && r < 24) z.hintergrund(c, r + 1) = z.hintergrund(c, r);
        }
    }
};

// Pass D: the page's own enhancements, outside every object. They keep out of the
// character runs of active objects.
struct pass_d : lauf_haken {
    zellmodell& z;
    bool stil;
    pass_d(zellmodell& z_, bool stil_) : z(z_), stil(stil_) {}

    void spalte(const tripel_teile& v, const tripel_lauf& l) {
        if (l.im_objekt) return;
        const position ziel = l.ziel();
        const lauf_strecke s = strecke(ziel);
        if (s.bis < s.von) return;
        const int r = s.zeile;
        switch (v.modus) {
            case 0x00:
                if (!farbe_gueltig(v.daten)) return;
                for (int c = s.von; c <= s.bis; ++c) {
                    if (z.aktiv_zeichen(c, r) && z.invers(c, r)) break;
                    z.vordergrund(c, r) = static_cast<i8>(farbindex(v.daten));
                    if (c != 0 && z.vg_wechsel(c, r)) break;
                }
                return;
            case 0x03:
                if (!farbe_gueltig(v.daten)) return;
                for (int c = s.von; c <= s.bis; ++c) {
                    if (z.aktiv_zeichen(c, r) && z.invers(c, r)) break;
                    z.hintergrund(c, r) = static_cast<i8>(farbindex(v.daten));
                    if (c + 1 <= 71 && z.hg_wechsel(c + 1, r)) break;
                }
                return;
            case 0x07:
                for (int c = s.von; c <= s.bis && !z.aktiv_zeichen(c, r); ++c)
                    z.blinken(c, r) = static_cast<i8>(v.daten & 0x1F);
                return;
            case 0x0C:
                for (int c = s.von; c <= s.bis && !z.aktiv_zeichen(c, r); ++c)
                    anzeige_attribute(z, c, r, v.daten, c <= 38);
                return;
            case 0x0E:
                if (stil)
                    schrift_stil(z, s, v.daten, [this](int c, int r0) { return z.aktiv_zeichen(c, r0); });
                return;
            default:
                break;
        }
        if (!zeichen_modus(v.modus)) return;
        z.seiten_zeichen(ziel.spalte, ziel.zeile) = true;
        z.zeichen_rang(ziel.spalte, ziel.zeile) = 1.5;
    }
};

// Pass E: adaptive objects; their runs stay inside the object extents of pass B.
struct pass_e : lauf_haken {
    zellmodell& z;
    bool stil;
    pass_e(zellmodell& z_, bool stil_) : z(z_), stil(stil_) {}

    void spalte(const tripel_teile& v, const tripel_lauf& l) {
        if (!l.im_objekt || l.stand.aufruf_typ != 2) return;
        const position ziel = l.ziel();
        const lauf_strecke s = strecke(ziel);
        if (s.bis < s.von) return;
        const int r = s.zeile;
        auto ausserhalb = [this](int c, int r0) { return z.objekt_art(c, r0) < 1; };
        switch (v.modus) {
            case 0x00:
            case 0x03:
                if (!farbe_gueltig(v.daten)) return;
                for (int c = s.von; c <= s.bis && !ausserhalb(c, r); ++c) {
                    if (z.objekt_art(c, r) != 2) continue;
                    auto& e = v.modus == 0x00 ? z.vordergrund : z.hintergrund;
                    e(c, r) = static_cast<i8>(farbindex(v.daten));
                }
                return;
            case 0x07:
                for (int c = s.von; c <= s.bis && !ausserhalb(c, r); ++c)
                    z.blinken(c, r) = static_cast<i8>(v.daten & 0x1F);
                return;
            case 0x0C:
                for (int c = s.von; c <= s.bis && !ausserhalb(c, r); ++c)
                    anzeige_attribute(z, c, r, v.daten, c <= 38);
                return;
            case 0x0E:
                if (stil) schrift_stil(z, s, v.daten, ausserhalb);
                return;
            default:
                break;
        }
        if (!zeichen_modus(v.modus)) return;
        z.adaptiv_zeichen(ziel.spalte, ziel.zeile) = true;
        z.zeichen_rang(ziel.spalte, ziel.zeile) = 2.0;
    }
};

// Pass F: passive objects. Their attributes reach only the characters they place,
// so the pass keeps them as state.
struct pass_f : lauf_haken {
    zellmodell& z;
    bool stil;
    int vg = 7, hg = 0, blinken = 0, kasten = 0;
    int breit = 0, unterstrich = 0, invers = 0, verdeckt = 0, hoch = 0;
    int stil_bits = 0, stil_zeilen = 0;
    pass_f(zellmodell& z_, bool stil_) : z(z_), stil(stil_) {}

    void vor_zeile(const tripel_teile& v, const tripel_lauf&) {
        if (v.modus == 0x17) {  // a passive object starts afresh; flash and box carry on
            vg = 7;
            hg = 0;
            breit = unterstrich = invers = verdeckt = hoch = 0;
            stil_bits = stil_zeilen = 0;
        }
    }

    void spalte(const tripel_teile& v, const tripel_lauf& l) {
        if (!l.im_objekt || l.stand.aufruf_typ != 3) return;
        const int d = v.daten;
        switch (v.modus) {
            case 0x00:
                if (farbe_gueltig(d)) vg = farbindex(d);
                return;
            case 0x03:
                if (farbe_gueltig(d)) hg = farbindex(d);
                return;
            case 0x07:
                blinken = d & 0x1F;
                return;
            case 0x0C:
                breit = (d >> 6) & 1;
                unterstrich = (d >> 5) & 1;
                invers = (d >> 4) & 1;
                verdeckt = (d >> 2) & 1;
                kasten = (d >> 1) & 1;
                hoch = d & 1;
                return;
            case 0x0E:
                if (stil) {
                    stil_bits = d & 7;
                    stil_zeilen = (d >> 4) & 7;
                }
                return;
            default:
                break;
        }
        const position ziel = l.ziel();
        if (!zeichen_modus(v.modus) || !im_zellmodell(ziel)) return;
        const int c = ziel.spalte, r = ziel.zeile;
        z.passiv_zeichen(c, r) = true;
        z.zeichen_rang(c, r) = 3.0;
        z.blinken(c, r) = static_cast<i8>(blinken);
        if (c <= 38) z.doppelbreit_x26(c, r) = static_cast<i8>(breit);
        z.unterstrich(c, r) = static_cast<i8>(unterstrich);
        z.invers(c, r) = invers != 0;
        z.verdeckt_x26(c, r) = static_cast<i8>(verdeckt);
        z.kasten(c, r) = static_cast<i8>(kasten);
        z.doppelhoch_x26(c, r) = static_cast<i8>(hoch);
        z.vordergrund(c, r) = static_cast<i8>(vg);
        z.hintergrund(c, r) = static_cast<i8>(hg);
        if (stil)
            for (int k = 0; k <= stil_zeilen && r + k <= 23; ++k) {
                z.kursiv(c, r + k) = (stil_bits & 4) != 0;
                z.fett(c, r + k) = (stil_bits & 2) != 0;
                z.proportional(c, r + k) = (stil_bits & 1) != 0;
            }
    }
};

// One pass: a fresh walk with the values the composition keeps between passes.
template <class H>
void pass_laufen(zellmodell& z, const store::seitenspeicher& seite, int stufe, H& haken, bool typen_zuruecksetzen) {
    tripel_lauf l;
    l.stufe = stufe;
    l.stand = z.erweiterung_lauf;
    if (typen_zuruecksetzen) l.stand.aufruf_typ = l.stand.definition_typ = -1;
    tripel_laufen(seite, l, haken);
    z.erweiterung_lauf = l.stand;
}

}  // namespace

void erweiterungen_anwenden(zellmodell& z, store::seitenspeicher& seite, int ttx_level) {
    if (ttx_level < level_25 || !(seite.erweiterung_da || seite.art.objekt_seite || seite.vorspann > 0)) return;
    const bool stil = ttx_level == level_35;
    z.ohne_erweiterung = false;

    pass_b b(z);
    pass_laufen(z, seite, ttx_level, b, false);

    planes_leeren(z.aktiv_zeichen);
    pass_c c(z, seite, stil);
    pass_laufen(z, seite, ttx_level, c, true);

    planes_leeren(z.seiten_zeichen);
    pass_d d(z, stil);
    pass_laufen(z, seite, ttx_level, d, true);

    planes_leeren(z.adaptiv_zeichen);
    pass_e e(z, stil);
    pass_laufen(z, seite, ttx_level, e, true);

    planes_leeren(z.passiv_zeichen);
    pass_f f(z, stil);
    pass_laufen(z, seite, ttx_level, f, true);

    z.erweiterung_rang = z.erweiterung_lauf.definition_typ;
}

}  // namespace orvendo::compose
