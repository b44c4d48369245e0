#include "render/zeichenebene.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace orvendo::render {

static_assert(std::is_trivially_copyable_v<ebenen_zelle>);

void zeichenebene::leeren(int von, int bis) {
    von = std::max(von, 0);
    bis = std::min(bis, zeilen - 1);
    if (bis < von) return;
    // The covering held for later writes into rows below a double-height row: spelled
    // out first, unless only row 0 is cleared and none of its cells covers row 1.
    if (von == 0 && bis == 0)
        kopf_frei_halten();
    else if (untere_offen_)
        ausschreiben();
    // The rows lie one after the other: one block copy from a cleared plane.
    static const zellfeld leer{};
    std::memcpy(static_cast<void*>(&zellen_[index(0, von)]), leer.data(),
                sizeof(ebenen_zelle) * static_cast<std::size_t>(spalten * (bis - von + 1)));
    for (int r = von; r <= bis; ++r) offen_ &= ~(1u << r);
}

void zeichenebene::zeile_ausschreiben(int r) const {
    if ((offen_ & (1u << r)) == 0) return;
    for (int c = 0; c < spalten; ++c) {
        const compose::plan_zelle& p = offen_zellen_[index(c, r)];
        ebenen_zelle e = p.text();
        e.vordergrund = p.vordergrund;
        e.hintergrund = p.hintergrund;
        zellen_[index(c, r)] = e;
    }
    offen_ &= ~(1u << r);
}

void zeichenebene::kopf_frei_halten() {
    zeile_ausschreiben(0);
    if (!untere_offen_ || untere_ab_ > 1) return;
    for (int c = 0; c < spalten; ++c)
        if (zellen_[index(c, 0)].doppelhoch) {
            ausschreiben();
            return;
        }
    // Row 0 covers nothing below: what the covering would write into row 1 is done.
    untere_ab_ = 2;
}

void zeichenebene::ausschreiben() const {
    for (int r = 0; r < zeilen; ++r) zeile_ausschreiben(r);
    if (!untere_offen_) return;
    untere_offen_ = false;
    for (int r = untere_ab_; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c) {
            const ebenen_zelle& oben = zellen_[index(c, r - 1)];
            const bool hoch = oben.doppelhoch || (oben.rechte_haelfte && c > 0 && zellen_[index(c - 1, r - 1)].doppelhoch);
            if (!hoch) continue;
            ebenen_zelle unten;
            unten.untere_haelfte = true;
            unten.rechte_haelfte = oben.rechte_haelfte;
            unten.vordergrund = oben.vordergrund;
            unten.hintergrund = oben.hintergrund;
            zellen_[index(c, r)] = unten;
        }
}

}  // namespace orvendo::render
