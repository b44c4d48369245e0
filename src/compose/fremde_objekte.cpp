// Objects of other pages. A public object page (POP) or the magazine's global one
// (GPOP) carries objects for many pages: packets 1-4 hold a pointer table, the
// packets from 3 on the object bodies. An invocation names the object by subpage,
// pointer packet, pointer triplet and which of its two pointers; the pointer gives
// the running triplet index of the object's definition (13 per packet from packet 3).
#include <algorithm>

#include "compose/komposition.hpp"
#include "compose/tripel_lauf.hpp"
#include "store/hamming.hpp"

namespace orvendo::compose {

namespace {

constexpr int koerper_hoechstens = 64;  // triplets of one copied body, its definition included

// The MOT's entry for object page link i (0..7) of magazine m: at level 3.5 the link
// of rows 22-23 when one was sent, else the one of rows 19-20.
int mot_eintrag(const store::dauerspeicher& caches, int m, int i, int stufe) {
    const auto& links = caches.pop_links[static_cast<std::size_t>(m)];
    return stufe == level_35 && links[static_cast<std::size_t>(8 + i)] != 0 ? 8 + i : i;
}

// The object page an invocation from source 2 (POP) or 3 (GPOP) means; 0 for none.
int objektseite_von(const store::seitenspeicher& seite, const store::dauerspeicher& caches, int quelle, int stufe) {
    const int m = std::clamp(seite.kopf.magazin, 0, 8);
    const auto& mot = caches.pop_links[static_cast<std::size_t>(m)];
    if (quelle == 3)
        return seite.art.komposit_da && seite.art.gpop_link != 0
                   ? seite.art.gpop_link : mot[static_cast<std::size_t>(mot_eintrag(caches, m, 0, stufe))];
    if (seite.art.komposit_da && seite.art.pop_link != 0) return seite.art.pop_link;
    const int zehner = (seite.kopf.seitennummer >> 4) & 15, einer = seite.kopf.seitennummer & 15;
    if (zehner > 9 || einer > 9) return 0;
    const int i = caches.mot_pop[static_cast<std::size_t>(m * 100 + zehner * 10 + einer)];
    return i != 0 ? mot[static_cast<std::size_t>(mot_eintrag(caches, m, i & 7, stufe))] : 0;
}

struct quelle_seite {
    const store::zeilen_cache_tafel& cache;
    int seite, slot;
    // Triplet k (0..12) of packet `paket` as the row cache holds it.
    int tripel(int paket, int k) const {
        auto b = [&](int i) { return cache.lesen(seite, slot, paket, 1 + 3 * k + i); };
        return store::hamming2418(b(0), b(1), b(2));
    }
};

}  // namespace

void fremde_objekte_holen(store::seitenspeicher& seite, const store::dauerspeicher& caches, int ttx_level) {
    seite.fremd_ziel.fill(0);
    seite.vorspann = 0;
    if (ttx_level < level_25) return;
    auto& ablage = seite.fremd_tripel;
    int belegt = 0;  // triplets copied so far
    constexpr int platz = store::seitenspeicher::fremde_saetze * tripel_je_satz;
    auto ablegen = [&](int v) {
        ablage[static_cast<std::size_t>(belegt / tripel_je_satz)][static_cast<std::size_t>(belegt % tripel_je_satz)] = v;
        ++belegt;
    };
    // An object invoked several times (a row pattern, say) is copied once.
    struct geholt {
        int seite, schluessel, start;
    };
    std::array<geholt, 32> schon{};
    int schon_anzahl = 0;

    // The object of type `typ` that object page `ziel_seite` keeps under this
    // address (9 bits as an invocation gives them: pointer packet 1-4 in bits 7-8,
    // pointer group in bits 5-6, the high or low pointer in bit 4, subpage in 0-3):
    // copied, its running index in the copies returned; -1 when not found.
    auto holen = [&](int ziel_seite, int typ, int adresse) {
        const int schluessel = adresse << 2 | typ;
        for (int i = 0; i < schon_anzahl; ++i)
            if (schon[static_cast<std::size_t>(i)].seite == ziel_seite &&
                schon[static_cast<std::size_t>(i)].schluessel == schluessel)
                return schon[static_cast<std::size_t>(i)].start;
        const quelle_seite q{caches.zeilen_cache, ziel_seite, caches.zeilen_cache.drcs_unterseite(ziel_seite, adresse & 15)};
        // Pointer packet 1-4, triplet 1-12 (three per group: active, adaptive, passive),
        // the low or the high nine bits.
        const int paket = ((adresse >> 7) & 3) + 1;
        const int k = ((adresse >> 5) & 3) * 3 + typ;
        const int zeiger_tripel = q.tripel(paket, k);
        const int zeiger = (adresse >> 4) & 1 ? (zeiger_tripel >> 9) & 0x1FF : zeiger_tripel & 0x1FF;
        int p = 3 + zeiger / tripel_je_satz;
        int i = zeiger % tripel_je_satz;
        const tripel_teile def = zerlegen(q.tripel(p, i));
        // Only a definition of the invoked type opens the object; the row cache holds
        // packets up to 24.
        if (zeiger > 506 || p > 24 || def.adresse < 40 || def.modus != 0x14 + typ) return -1;
        if (belegt + 2 > platz) return -1;
        const int start = belegt;
        ablegen(q.tripel(p, i));
        for (int n = 1; n < koerper_hoechstens && belegt + 1 < platz; ++n) {
            if (++i == tripel_je_satz) {
                i = 0;
                if (++p > 24) break;
            }
            const int w = q.tripel(p, i);
            const tripel_teile b = zerlegen(w);
            if (b.adresse >= 40 && ((b.modus >= 0x15 && b.modus <= 0x17) || b.modus == 0x1F)) break;
            // Invocations inside it would mean that page's own objects: left out.
            ablegen(b.adresse >= 40 && b.modus >= 0x11 && b.modus <= 0x13 ? fuell_tripel : w);
        }
        ablegen(63 | 0x1F << 6);  // the termination closes it and returns
        if (schon_anzahl < static_cast<int>(schon.size()))
            schon[static_cast<std::size_t>(schon_anzahl++)] = {ziel_seite, schluessel, start};
        return start;
    };

    // Default objects: the MOT may give the object page link of a page two objects to
    // invoke before the page's own enhancements, at the top left. The walk begins with
    // their invocations, copied first, and goes on to the page's own data after them.
    const int m = std::clamp(seite.kopf.magazin, 0, 8);
    const int zehner = (seite.kopf.seitennummer >> 4) & 15, einer = seite.kopf.seitennummer & 15;
    const int mot = zehner <= 9 && einer <= 9 ? caches.mot_pop[static_cast<std::size_t>(m * 100 + zehner * 10 + einer)] : 0;
    if (mot != 0) {
        const int link = mot_eintrag(caches, m, mot & 7, ttx_level);
        const int ziel_seite = caches.pop_links[static_cast<std::size_t>(m)][static_cast<std::size_t>(link)];
        const auto& vorgabe = caches.pop_vorgaben[static_cast<std::size_t>(m)][static_cast<std::size_t>(link)];
        std::array<int, 2> reihe = {0, 1};
        if (vorgabe[0].typ > vorgabe[1].typ) reihe = {1, 0};  // the lower type first
        if (ziel_seite > 0 && ziel_seite < seiten_anzahl) {
            ablegen(fuell_tripel);  // room for the two invocations
            ablegen(fuell_tripel);
            int n = 0;
            for (const int r : reihe) {
                const auto& o = vorgabe[static_cast<std::size_t>(r)];
                if (o.typ < 1 || o.typ > 3) continue;
                const int start = holen(ziel_seite, o.typ, o.adresse & 0xFF);
                if (start < 0) continue;
                ablage[0][static_cast<std::size_t>(n)] = 48 | (0x10 + o.typ) << 6;  // invocation, object page
                seite.fremd_ziel[static_cast<std::size_t>(tripel_saetze * tripel_je_satz + n)] =
                    static_cast<std::int16_t>(start + 1);
                ++n;
            }
            seite.vorspann = n;
            if (n == 0) belegt = 0;
        }
    }

    // Sets after the last one a packet wrote hold the filler triplet only.
    const int letzter_satz = std::min(seite.tripel_ende_satz, tripel_saetze - 1);
    for (int s = 0; s <= letzter_satz; ++s)
        for (int t = 0; t < tripel_je_satz; ++t) {
            const tripel_teile v = zerlegen(seite.tripel[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)]);
            if (v.adresse < 40 || v.modus < 0x11 || v.modus > 0x13) continue;
            const int quelle = (v.adresse >> 3) & 3;
            if (quelle < 2) continue;
            const int ziel_seite = objektseite_von(seite, caches, quelle, ttx_level);
            if (ziel_seite <= 0 || ziel_seite >= seiten_anzahl) continue;
            const int start = holen(ziel_seite, v.modus & 3, (v.adresse & 3) << 7 | v.daten);
            if (start >= 0)
                seite.fremd_ziel[static_cast<std::size_t>(s * tripel_je_satz + t)] = static_cast<std::int16_t>(start + 1);
        }
    // The rest is never walked (only invocations lead in, and each body ends in a
    // termination); fill it only behind what was copied, so a page without such
    // objects costs nothing here.
    if (belegt > 0)
        while (belegt < platz) ablegen(fuell_tripel);
}

}  // namespace orvendo::compose
