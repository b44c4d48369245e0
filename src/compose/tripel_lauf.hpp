#pragma once
// The one walker over the triplet table. Every enhancement pass of the composition
// and the enhancement character pass walk the triplets by the same rules (Active
// Position, origin modifier, local objects, termination); they differ only in what
// they do with the triplets, which the walker hands to a small set of hooks.
//
// Objects may invoke objects of a higher type (an active object adaptive and passive
// ones, an adaptive object passive ones); the walk keeps a small stack of return
// points, one per enclosing object, with that object's origin and type.
//
// Triplets are taken without error correction, so an invocation pointer can lead
// back to its own triplet or before it. At page level each invoking triplet is
// followed at most once per walk (inside objects the rising types bound the
// nesting), and a walk ends after a fixed number of steps far above the 38 x 13
// triplets one straight pass needs.
#include <algorithm>
#include <array>
#include <cstdint>

#include "compose/zellmodell.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

inline constexpr int tripel_saetze = 38, tripel_je_satz = 13;
inline constexpr int x26_satz0 = 21;  // the set of packet X/26/0; sets 0..20 hold object page data
// The walk's sets: the triplet table, then the copied bodies of other pages' objects.
inline constexpr int lauf_saetze = tripel_saetze + store::seitenspeicher::fremde_saetze;

inline std::int32_t tripel_bei(const store::seitenspeicher& seite, int s, int t) {
    return s < tripel_saetze ? seite.tripel[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)]
                             : seite.fremd_tripel[static_cast<std::size_t>(s - tripel_saetze)][static_cast<std::size_t>(t)];
}
inline constexpr int lauf_schritte_max = 4096;
// Active, adaptive, passive: at most two objects wait under the innermost one.
inline constexpr int rueckpunkte_max = 2;

struct tripel_teile {
    int adresse = 0;  // D1-D6: 0-39 column, 40-63 row
    int modus = 0;    // D7-D11
    int daten = 0;    // D12-D18
};

constexpr tripel_teile zerlegen(std::int32_t v) {
    return {static_cast<int>(v & 0x3F), static_cast<int>((v >> 6) & 0x1F), static_cast<int>((v >> 11) & 0x7F)};
}

// Row address 40 means row 24; 41..63 mean rows 1..23.
constexpr int zeile_der_adresse(int adresse) { return adresse == 40 ? 24 : adresse - 40; }

// Colour data: bits 0-2 the entry, bits 3-4 the CLUT; palette index = CLUT base + entry.
constexpr int farbindex(int daten) {
    constexpr int basis[4] = {0, 20, 30, 40};
    return basis[(daten >> 3) & 3] + (daten & 7);
}
// A foreground or background colour needs bits 5-6 clear.
constexpr bool farbe_gueltig(int daten) { return (daten & 0x60) == 0; }

// Modes of a column triplet that place a character.
constexpr bool zeichen_modus(int m) {
    return m == 0x01 || m == 0x02 || m == 0x09 || m == 0x0B || m == 0x0D || m >= 0x0F;
}

// The walk state of one pass; `stand` is what the composition keeps between passes.
struct tripel_lauf {
    position aktiv;     // Active Position
    position ursprung;  // offset from the last Origin Modifier
    position gemerkt;   // Active Position saved at an Origin Modifier or an invocation
    bool im_objekt = false;
    lauf_stand stand;
    bool stufe15 = false;  // the reduced walk of the level 1.5 character pass
    int stufe = level_35;  // presentation level: objects are invoked where they are required

    // The cell a column triplet acts on; may lie outside the cell model.
    position ziel() const { return {ursprung.spalte + aktiv.spalte, ursprung.zeile + aktiv.zeile}; }
};

constexpr bool im_zellmodell(position z) {
    return z.spalte >= 0 && z.spalte < 72 && z.zeile >= 0 && z.zeile < 25;
}

// Hooks a pass may give; the walker calls each where noted. Passes derive from
// this and hide what they need.
struct lauf_haken {
    void vor_zeile(const tripel_teile&, const tripel_lauf&) {}   // row triplet, before the walker acts
    void nach_zeile(const tripel_teile&, const tripel_lauf&) {}  // row triplet, after it
    void spalte(const tripel_teile&, const tripel_lauf&) {}      // column triplet, Active Position set
    void objekt_schluss(const tripel_lauf&) {}                   // an object closes, before the reset
    void fremdes_objekt(const tripel_teile&, const tripel_lauf&) {}  // invocation of a POP/GPOP object
    void objekt_zurueck(const tripel_lauf&) {}  // an inner object closed: back in the enclosing one
};

// What an object invoked from inside another keeps of the enclosing one.
struct rueckpunkt {
    int satz = 0, tripel = 0;  // the enclosing object's own invoking triplet
    position gemerkt, ursprung, objekt_anfang;
    int aufruf_typ = 0, definition_typ = 0;
};

// An object definition names the levels at which the object is to be used: address
// bit 0x08 level 2.5, bit 0x10 level 3.5. An invocation leading to a definition
// without the bit of the level shown is not followed; so are invocations whose
// pointer meets no definition, as before.
constexpr bool objekt_fuer_stufe(const tripel_teile& definition, int stufe) {
    if (definition.adresse < 40 || definition.modus < 0x15 || definition.modus > 0x17) return true;
    return (definition.adresse & (stufe >= level_35 ? 0x10 : 0x08)) != 0;
}

// Whether the walk has anything to pass over: X/26 packets, default objects or object
// data. Without them the table holds nothing but the filler triplet, on which no pass
// acts. (Most pages with packets 27-29 have no X/26.)
inline bool tripel_da(const store::seitenspeicher& seite) {
    return seite.art.objekt_seite || seite.vorspann > 0 || seite.tripel_ende_satz >= x26_satz0;
}

template <class H>
void tripel_laufen(const store::seitenspeicher& seite, tripel_lauf& l, H& haken) {
    const int anfang = seite.art.objekt_seite ? 0 : x26_satz0;
    // Default objects of the MOT come first, then the page's own data.
    const int vorspann = std::clamp(seite.vorspann, 0, tripel_je_satz);
    if (!tripel_da(seite)) return;
    int s = vorspann > 0 ? tripel_saetze : anfang, t = 0;
    const int ende_s = seite.tripel_ende_satz, ende_t = seite.tripel_ende_tripel;
    std::array<bool, lauf_saetze * tripel_je_satz> gefolgt{};
    std::array<rueckpunkt, rueckpunkte_max> stapel{};
    int tiefe = 0;

    // Sequential step after (ps, pt); false when the walk ends there.
    auto danach = [&](int ps, int pt) {
        if (ps == tripel_saetze && pt == vorspann - 1) {
            s = anfang;
            t = 0;
            return true;
        }
        if (ps == ende_s && pt == ende_t) return false;
        s = ps;
        t = pt + 1;
        if (t >= tripel_je_satz) { ++s; t = 0; }
        // The table's own sets end at set 37; copied bodies are reached only by invocation.
        return ps < tripel_saetze ? s < tripel_saetze : s < lauf_saetze;
    };

    for (int schritt = 0; schritt < lauf_schritte_max; ++schritt) {
        const tripel_teile v = zerlegen(tripel_bei(seite, s, t));
        auto& st = l.stand;

        if (v.adresse < 40) {
            l.aktiv.spalte = v.adresse + (l.im_objekt ? l.gemerkt.spalte : 0);
            haken.spalte(v, l);
            if (!danach(s, t)) return;
            continue;
        }

        haken.vor_zeile(v, l);
        if (l.stufe15) {
            l.aktiv.zeile = zeile_der_adresse(v.adresse);
            if (v.modus == 0x07 && v.adresse == 63) l.aktiv = {};
            haken.nach_zeile(v, l);
            if (v.modus == 0x1F || !danach(s, t)) return;
            continue;
        }

        enum class weiter { folgen, sprung, rueckkehr, ende } w = weiter::folgen;
        switch (v.modus) {
            case 0x01:
                l.aktiv = {0, zeile_der_adresse(v.adresse)};
                break;
            case 0x04:
                if (!l.im_objekt) l.ursprung = {};
                l.aktiv.zeile = zeile_der_adresse(v.adresse) + (l.im_objekt ? l.gemerkt.zeile : 0);
                if (v.daten < 40) l.aktiv.spalte = v.daten;
                break;
            case 0x07:
                if (v.adresse == 63) l.aktiv = {};
                break;
            case 0x10:
                // Inside an object the saved position is the object's own origin, which
                // its addresses stay relative to.
                if (!l.im_objekt) l.gemerkt = l.aktiv;
                l.ursprung = {v.daten, v.adresse - 40};
                break;
            case 0x11: case 0x12: case 0x13: {
                const int typ = v.modus & 3;
                const int quelle = (v.adresse >> 3) & 3;
                const int zeiger = (v.adresse & 3) * 128 + v.daten;
                // An object of another page is followed where its body was found and
                // copied in (1 + its running index; 0 for none).
                const int fremd = quelle >= 2 ? seite.fremd_ziel[static_cast<std::size_t>(s * tripel_je_satz + t)] : 0;
                const bool folgbar = quelle == 1 || fremd > 0;
                // Where the invocation leads: the object's definition triplet.
                int ziel_s = 0, ziel_t = 0;
                if (quelle == 1) {
                    ziel_s = 21 + ((zeiger >> 4) & 15);
                    ziel_t = zeiger & 15;
                    // Triplet numbers 13-15 do not exist: go on at the next set.
                    if (ziel_t >= tripel_je_satz) { ++ziel_s; ziel_t = 0; }
                } else if (fremd > 0) {
                    ziel_s = tripel_saetze + (fremd - 1) / tripel_je_satz;
                    ziel_t = (fremd - 1) % tripel_je_satz;
                }
                // An object not required at this level is not invoked at all.
                if (folgbar && ziel_s < lauf_saetze && !objekt_fuer_stufe(zerlegen(tripel_bei(seite, ziel_s, ziel_t)), l.stufe))
                    break;
                // From inside an object only a higher type is followed; as the types
                // rise, no object can come back to itself this way.
                const bool verschachtelt = l.im_objekt && st.rueckkehr_offen;
                if (verschachtelt) {
                    if (!folgbar || typ <= st.aufruf_typ || tiefe >= rueckpunkte_max) {
                        if (!folgbar) haken.fremdes_objekt(v, l);
                        break;
                    }
                    stapel[static_cast<std::size_t>(tiefe++)] = {st.rueck_satz, st.rueck_tripel, l.gemerkt,
                                                                 l.ursprung,   st.objekt_anfang, st.aufruf_typ,
                                                                 st.definition_typ};
                }
                st.aufruf_typ = typ;
                st.gerade_aufgerufen = false;
                l.gemerkt = l.aktiv;
                if (!folgbar) {
                    haken.fremdes_objekt(v, l);
                } else if (verschachtelt || !gefolgt[s * tripel_je_satz + t]) {
                    if (!verschachtelt) gefolgt[s * tripel_je_satz + t] = true;
                    st.rueck_satz = s;
                    st.rueck_tripel = t;
                    st.gerade_aufgerufen = true;
                    st.rueckkehr_offen = true;
                    s = ziel_s;
                    t = ziel_t;
                    w = weiter::sprung;
                }
                break;
            }
            case 0x15: case 0x16: case 0x17: {
                l.im_objekt = true;
                st.definition_typ = v.modus & 3;
                if (st.gerade_aufgerufen) {
                    st.gerade_aufgerufen = false;
                    st.objekt_anfang = l.ziel();
                    break;
                }
                // Met in sequence: the definition closes the object in progress, and
                // the walk returns to the invocation or, with none pending, ends there
                // (the page's own data ran into the object definitions). The address
                // bits of a definition name the levels that need the object, not where
                // it comes from, so they do not decide this.
                haken.objekt_schluss(l);
                l.im_objekt = false;
                l.aktiv = l.gemerkt;
                l.ursprung = {};
                w = st.rueckkehr_offen ? weiter::rueckkehr : weiter::ende;
                break;
            }
            case 0x1F:
                if (st.gerade_aufgerufen) {
                    st.gerade_aufgerufen = false;
                } else {
                    if (l.im_objekt) haken.objekt_schluss(l);
                    l.im_objekt = false;
                    l.aktiv = l.gemerkt;
                    l.ursprung = {};
                }
                w = st.rueckkehr_offen ? weiter::rueckkehr : weiter::ende;
                break;
            default:
                break;
        }
        haken.nach_zeile(v, l);

        switch (w) {
            case weiter::folgen:
                if (!danach(s, t)) return;
                break;
            case weiter::sprung:
                if (s >= lauf_saetze) return;
                break;
            case weiter::rueckkehr: {
                const int rs = st.rueck_satz, rt = st.rueck_tripel;
                if (tiefe > 0) {
                    // Back inside the enclosing object, which still waits for its return.
                    const rueckpunkt& r = stapel[static_cast<std::size_t>(--tiefe)];
                    st.rueck_satz = r.satz;
                    st.rueck_tripel = r.tripel;
                    st.aufruf_typ = r.aufruf_typ;
                    st.definition_typ = r.definition_typ;
                    st.objekt_anfang = r.objekt_anfang;
                    l.gemerkt = r.gemerkt;
                    l.ursprung = r.ursprung;
                    l.im_objekt = true;
                    haken.objekt_zurueck(l);
                } else {
                    st.rueckkehr_offen = false;
                }
                if (!danach(rs, rt)) return;
                break;
            }
            case weiter::ende:
                return;
        }
    }
}

}  // namespace orvendo::compose
