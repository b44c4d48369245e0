#include "store/dienstpakete.hpp"

#include "store/hamming.hpp"

namespace orvendo::store {

namespace {

int magazin_ziffer(int bits) { return (bits & 7) == 0 ? 8 : (bits & 7); }

// A link to page xFF names no page.
void objektseite_merken(dauerspeicher& caches, int seite) {
    if ((seite & 0xFF) != 0xFF && seite >= 0 && seite < seiten_anzahl) caches.objekt_ziel[static_cast<std::size_t>(seite)] = true;
}

// A DRCS link triplet of X/27/4-5: magazine bits 11-13, tens 14-17, units 6-9. Like
// every page link the magazine is sent relative to the page's own: the two are
// combined by exclusive-or, magazine 8 counting as 0.
int drcs_link(int v, int magazin) {
    return magazin_ziffer((magazin & 7) ^ ((v >> 11) & 7)) * 256 + ((v >> 14) & 15) * 16 + ((v >> 6) & 15);
}

}  // namespace

void x27_lesen(seitenspeicher& s, dauerspeicher& caches, anzeige_zustand& a,
               const std::array<std::uint8_t, 41>& paket, int level) {
    const int d = hamming84(paket[1]);
    const int m = s.kopf.magazin;
    if (d == 0) {
        s.art.fasttext_da = true;
        int* ziele[6] = {&a.link_rot, &a.link_gruen, &a.link_gelb, &a.link_blau, nullptr, &a.link_index};
        for (int k = 0; k < 6; ++k) {
            if (ziele[k] == nullptr) continue;  // link 4 is not used
            const int einer = hamming84(paket[2 + 6 * k]);
            const int zehner = hamming84(paket[3 + 6 * k]);
            const int m1 = (hamming84(paket[5 + 6 * k]) >> 3) & 1;
            const int m23 = hamming84(paket[7 + 6 * k]);
            const int m2 = (m23 >> 2) & 1, m3 = (m23 >> 3) & 1;
            // The link's magazine is sent relative to the page's own.
            const int magazin = magazin_ziffer((m & 7) ^ (m1 | m2 << 1 | m3 << 2));
            *ziele[k] = magazin * 256 + zehner * 16 + einer;
        }
        s.art.zeile24_zeigen = ((hamming84(paket[38]) >> 3) & 1) != 0;
    } else if ((d == 4 && level >= level_25) || (d == 5 && level == level_35)) {
        s.art.komposit_da = true;
        auto tripel = [&paket](int t) { return hamming2418(paket[3 * t - 1], paket[3 * t], paket[3 * t + 1]); };
        auto& links = caches.drcs_links[static_cast<std::size_t>(m)];
        links[8] = drcs_link(tripel(5), m);  // global DRCS page
        links[9] = drcs_link(tripel(7), m);  // the page's DRCS page
        s.art.gpop_link = drcs_link(tripel(1), m);  // object pages, linked the same way
        s.art.pop_link = drcs_link(tripel(3), m);
        caches.drcs_ziel[static_cast<std::size_t>(links[8])] = true;
        caches.drcs_ziel[static_cast<std::size_t>(links[9])] = true;
        objektseite_merken(caches, s.art.gpop_link);
        objektseite_merken(caches, s.art.pop_link);
    }
}

void mot_zeile(const seitenspeicher& s, dauerspeicher& caches, int y) {
    const int m = s.kopf.magazin;
    const auto& z = s.zeilen[static_cast<std::size_t>(y)];
    if (y >= 1 && y <= 5) {
        // Twenty pages per row, two bytes each; the second names the DRCS link.
        for (int c = 0; c < 40; c += 2) {
            const int i = m * 100 + (y - 1) * 20 + c / 2;
            // The first byte names the page's object page link (0 none).
            const int o = hamming84(z[static_cast<std::size_t>(c)]);
            if (o != 0) caches.mot_pop[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(o);
            const int n = hamming84(z[static_cast<std::size_t>(c + 1)]);
            if (n == 0) continue;
            auto& slot = caches.mot_drcs[static_cast<std::size_t>(i)];
            slot = n == 8 ? 0 : (n & 7);
            if (s.art.komposit_da) slot = 9;
        }
    } else if (y == 19 || y == 20 || y == 22 || y == 23) {
        // Four object page links per row, ten bytes each: magazine, tens, units, subpage
        // count and fallback (not used), the types of two default objects and their
        // addresses, two bytes each.
        const int erste = y <= 20 ? (y - 19) * 4 : 8 + (y - 22) * 4;
        for (int k = 0; k < 4; ++k) {
            const int c = 10 * k;
            const int magazin = magazin_ziffer(hamming84(z[static_cast<std::size_t>(c)]));
            const int ziel = magazin * 256 + hamming84(z[static_cast<std::size_t>(c + 1)]) * 16 +
                             hamming84(z[static_cast<std::size_t>(c + 2)]);
            caches.pop_links[static_cast<std::size_t>(m)][static_cast<std::size_t>(erste + k)] = ziel;
            objektseite_merken(caches, ziel);
            auto n = [&](int b) { return hamming84(z[static_cast<std::size_t>(c + b)]); };
            auto& vorgabe = caches.pop_vorgaben[static_cast<std::size_t>(m)][static_cast<std::size_t>(erste + k)];
            // Unfilled (no code words): no default objects.
            bool gefuellt = true;
            for (int b = 5; b <= 9; ++b) gefuellt = gefuellt && hamming84_codewort(z[static_cast<std::size_t>(c + b)]);
            vorgabe[0] = {gefuellt ? n(5) & 3 : 0, n(7) << 4 | n(6)};
            vorgabe[1] = {gefuellt ? (n(5) >> 2) & 3 : 0, n(9) << 4 | n(8)};
        }
    } else if (y == 21) {
        for (int c = 0; c <= 28; c += 4) {
            const int magazin = magazin_ziffer(hamming84(z[static_cast<std::size_t>(c)]));
            const int ziel = magazin * 256 + hamming84(z[static_cast<std::size_t>(c + 1)]) * 16 +
                             hamming84(z[static_cast<std::size_t>(c + 2)]);
            caches.drcs_links[static_cast<std::size_t>(m)][static_cast<std::size_t>(c / 4)] = ziel;
            caches.drcs_ziel[static_cast<std::size_t>(ziel)] = true;
        }
    }
}

void drcs_modi_lesen(const seitenspeicher& s, dauerspeicher& caches, const std::array<std::uint8_t, 41>& paket) {
    // Forty-eight modes of 4 bits run on from triplet 2 bit 0, low bit first.
    std::array<int, 14> v{};
    for (int t = 2; t <= 13; ++t) v[static_cast<std::size_t>(t)] = hamming2418(paket[3 * t - 1], paket[3 * t], paket[3 * t + 1]);
    std::array<int, 2> slots{};
    const int n = caches.zeilen_cache.slots_fuer(s.kopf.seitennummer, s.kopf.kode_s1, slots);
    for (int e = 0; e < drcs_modi_tafel::einheiten; ++e) {
        int modus = 0;
        for (int k = 0; k < 4; ++k) {
            const int b = 4 * e + k;
            modus |= ((v[static_cast<std::size_t>(2 + b / 18)] >> (b % 18)) & 1) << k;
        }
        for (int i = 0; i < n; ++i) caches.drcs_modi.schreiben(s.kopf.seitennummer, slots[static_cast<std::size_t>(i)], e, modus);
    }
}

void drcs_aehnlich_zaehlen(seiten_art& art, int b, int level) {
    if (level <= level_15 || (art.drcs_kennung != drcs_seite_kennung && b == 255)) art.drcs_kennung = 0;
    if (art.drcs_kennung != drcs_seite_kennung && ((b & 63) == 0 || (b & 63) == 63)) ++art.drcs_kennung;
    ++art.zeilen_bytes;
    if ((b & 0x40) != 0) ++art.muster_bytes;
}

bool x28_klassifizieren(seiten_art& art, int v) {
    const int f = v & 15, c = (v >> 4) & 7;
    auto setzen = [&art](bool objekt, bool mot, bool top, int drcs) {
        art.funktion_gesendet = true;
        art.objekt_seite = objekt;
        art.mot_seite = mot;
        art.top_seite = top;
        art.drcs_kennung = drcs;
    };
    if (f == 0)
        setzen(false, false, false, 0);
    else if (f == 2 || f == 3)
        setzen(true, false, false, 0);
    else if (f == 4 || f == 5)
        setzen(false, false, false, drcs_seite_kennung);
    else if (f == 6)
        setzen(false, true, false, 0);
    else if (f >= 8 && f <= 11)
        setzen(false, false, true, 0);
    if (f > 0 && c == 0 && (v >> 7) != 0) setzen(false, false, false, 0);
    return !(f > 0 && ((v >> 8) & 0x3F) != 0);
}

void schluss_klassifizieren(seiten_art& art, seiten_werte& werte, const dauerspeicher& caches, int seitennummer,
                            int level) {
    if ((art.mot_seite || art.top_seite) && art.drcs_kennung != drcs_seite_kennung) {
        art.objekt_seite = false;
        art.drcs_kennung = 0;
    }
    // Many solid mosaics make many DRCS-like bytes, so quiz and art pages with a
    // hex number would show as pattern data. A page is a DRCS page by what names
    // it one: its own page function, a MOT or another page's DRCS link. The byte
    // count decides only for a page without a page function whose rows are
    // almost all pattern bytes, as a downloading page with nothing else is.
    // Below level 2.5 there are no DRCS characters and no DRCS pages.
    if (art.hex_seite && level >= level_25 && art.drcs_kennung != drcs_seite_kennung && !art.objekt_seite &&
        !art.mot_seite && !art.top_seite) {
        const bool benannt = seitennummer >= 0 && seitennummer < seiten_anzahl &&
                             caches.drcs_ziel[static_cast<std::size_t>(seitennummer)];
        const bool nur_muster = !art.funktion_gesendet && art.zeilen_bytes > 0 &&
                                10 * art.muster_bytes >= 9 * art.zeilen_bytes;
        if (benannt)
            art.drcs_kennung = drcs_seite_kennung;
        else if (!nur_muster)
            art.drcs_kennung = 0;
    }
    // An object page is one by its page function, else by another page's X/27 link or
    // a MOT naming it, else by the bytes of an all-ones triplet in its data (found
    // while reading). Objects exist from level 2.5 on.
    if (art.hex_seite && level >= level_25 && !art.funktion_gesendet && !art.objekt_seite && !art.mot_seite &&
        !art.top_seite && art.drcs_kennung != drcs_seite_kennung && seitennummer >= 0 && seitennummer < seiten_anzahl &&
        caches.objekt_ziel[static_cast<std::size_t>(seitennummer)])
        art.objekt_seite = true;
    if (art.drcs_kennung > 12) werte.panel_spalten = 0;  // DRCS pages are shown without a left panel
}

void seite_abschliessen(seitenspeicher& s, const dauerspeicher& caches, int level) {
    schluss_klassifizieren(s.art, s.werte, caches, s.kopf.seitennummer, level);
    if (s.art.objekt_seite) s.zeile_bis = 24;
    if (!s.art.hex_seite || zeilen_wie_gelesen(s.art)) return;
    for (int y = 0; y <= 24; ++y)
        for (int c = 0; c < 40; ++c) s.zeilen[static_cast<std::size_t>(y)][static_cast<std::size_t>(c)] &= 0x7F;
}

}  // namespace orvendo::store
