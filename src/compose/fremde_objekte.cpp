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

// The object page an invocation from source 2 (POP) or 3 (GPOP) means; 0 for none.
int objektseite_von(const store::seitenspeicher& seite, const store::dauerspeicher& caches, int quelle) {
    const int m = std::clamp(seite.kopf.magazin, 0, 8);
    const auto& mot = caches.pop_links[static_cast<std::size_t>(m)];
    if (quelle == 3) return seite.art.komposit_da && seite.art.gpop_link != 0 ? seite.art.gpop_link : mot[0];
    if (seite.art.komposit_da && seite.art.pop_link != 0) return seite.art.pop_link;
    const int zehner = (seite.kopf.seitennummer >> 4) & 15, einer = seite.kopf.seitennummer & 15;
    if (zehner > 9 || einer > 9) return 0;
    const int i = caches.mot_pop[static_cast<std::size_t>(m * 100 + zehner * 10 + einer)];
    return i >= 1 && i <= 7 ? mot[static_cast<std::size_t>(i)] : 0;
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

    for (int s = 0; s < tripel_saetze; ++s)
        for (int t = 0; t < tripel_je_satz; ++t) {
            const tripel_teile v = zerlegen(seite.tripel[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)]);
            if (v.adresse < 40 || v.modus < 0x11 || v.modus > 0x13) continue;
            const int quelle = (v.adresse >> 3) & 3;
            if (quelle < 2) continue;
            const int ziel_seite = objektseite_von(seite, caches, quelle);
            if (ziel_seite <= 0 || ziel_seite >= seiten_anzahl) continue;
            const int typ = v.modus & 3;
            const int schluessel = (v.adresse & 3) << 9 | v.daten << 2 | typ;
            int start = -1;
            for (int i = 0; i < schon_anzahl; ++i)
                if (schon[static_cast<std::size_t>(i)].seite == ziel_seite &&
                    schon[static_cast<std::size_t>(i)].schluessel == schluessel)
                    start = schon[static_cast<std::size_t>(i)].start;
            if (start < 0) {
                const quelle_seite q{caches.zeilen_cache, ziel_seite,
                                     caches.zeilen_cache.drcs_unterseite(ziel_seite, v.daten & 15)};
                // Pointer packet 1-4, triplet 1-12 (three per group: active, adaptive,
                // passive), the low or the high nine bits.
                const int paket = (v.adresse & 3) + 1;
                const int k = ((v.daten >> 5) & 3) * 3 + typ;
                const int zeiger_tripel = q.tripel(paket, k);
                const int zeiger = (v.daten >> 4) & 1 ? (zeiger_tripel >> 9) & 0x1FF : zeiger_tripel & 0x1FF;
                int p = 3 + zeiger / tripel_je_satz;
                int i = zeiger % tripel_je_satz;
                const tripel_teile def = zerlegen(q.tripel(p, i));
                // Only a definition of the invoked type opens the object; the row cache
                // holds packets up to 24.
                if (zeiger > 506 || p > 24 || def.adresse < 40 || def.modus != 0x14 + typ) continue;
                if (belegt + 2 > platz) continue;
                start = belegt;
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
                if (schon_anzahl < static_cast<int>(schon.size())) schon[static_cast<std::size_t>(schon_anzahl++)] = {ziel_seite, schluessel, start};
            }
            seite.fremd_ziel[static_cast<std::size_t>(s * tripel_je_satz + t)] = static_cast<std::int16_t>(start + 1);
        }
    // The rest is never walked (only invocations lead in, and each body ends in a
    // termination); fill it only behind what was copied, so a page without such
    // objects costs nothing here.
    if (belegt > 0)
        while (belegt < platz) ablegen(fuell_tripel);
}

}  // namespace orvendo::compose
