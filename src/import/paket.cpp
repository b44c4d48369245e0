#include "import/paket.hpp"

#include <algorithm>

namespace orvendo::einlesen {

namespace {

bool schlecht(pruefung p) { return p == pruefung::unkorrigierbar; }

// Corrects one Hamming 8/4 byte in place; true when it is beyond correction.
bool korrigieren84(std::uint8_t& b) {
    const wert84 w = hamming84_pruefen(b);
    if (w.stand == pruefung::korrigiert) b = hamming84_kodieren(w.wert);
    return schlecht(w.stand);
}

// Corrects the 13 triplets at indexes 3..41 in place; returns the uncorrectable ones.
int tripel_korrigieren(paket& p) {
    int fehler = 0;
    for (int t = 0; t < 13; ++t) {
        const int i = 3 + 3 * t;
        const wert2418 w = hamming2418_pruefen(p[i], p[i + 1], p[i + 2]);
        if (w.stand == pruefung::korrigiert) {
            const auto neu = hamming2418_kodieren(w.wert);
            p[i] = neu[0], p[i + 1] = neu[1], p[i + 2] = neu[2];
        } else if (schlecht(w.stand)) {
            ++fehler;
        }
    }
    return fehler;
}

int paritaet_zaehlen(const paket& p, int von) {
    int fehler = 0;
    for (int i = von; i < 42; ++i)
        if (!paritaet_ungerade(p[i])) ++fehler;
    return fehler;
}

}  // namespace

adresse adresse_lesen(const paket& p) {
    const wert84 a = hamming84_pruefen(p[0]);
    const wert84 b = hamming84_pruefen(p[1]);
    adresse r;
    r.magazin = (a.wert & 7) == 0 ? 8 : (a.wert & 7);
    r.zeile = (a.wert >> 3) | (b.wert << 1);
    if (schlecht(a.stand) || schlecht(b.stand)) r.stand = pruefung::unkorrigierbar;
    else if (a.stand == pruefung::korrigiert || b.stand == pruefung::korrigiert) r.stand = pruefung::korrigiert;
    return r;
}

void adresse_schreiben(paket& p, int magazin, int zeile) {
    p[0] = hamming84_kodieren((magazin & 7) | ((zeile & 1) << 3));
    p[1] = hamming84_kodieren((zeile >> 1) & 15);
}

kopf_felder kopf_lesen(const paket& p) {
    std::array<wert84, 8> w{};
    for (int i = 0; i < 8; ++i) w[i] = hamming84_pruefen(p[2 + i]);
    kopf_felder k;
    k.einer = w[0].wert;
    k.zehner = w[1].wert;
    k.s1 = w[2].wert;
    k.s2 = w[3].wert & 7;
    k.s3 = w[4].wert;
    k.s4 = w[5].wert & 3;
    k.steuerbits = (w[3].wert >> 3) | ((w[5].wert >> 2) << 1) | (w[6].wert << 3) | (w[7].wert << 7);
    for (int i = 0; i < 8; ++i)
        if (schlecht(w[i].stand)) ++k.unkorrigierbar;
    // S3 and S4 tell subpages apart as much as S1 and S2 do.
    k.nummer_lesbar = std::none_of(w.begin(), w.begin() + 6, [](const wert84& x) { return schlecht(x.stand); });
    return k;
}

gepruefter_paket paket_pruefen(const paket& roh, const adresse& a) {
    gepruefter_paket g;
    g.daten = roh;
    paket& p = g.daten;
    adresse_schreiben(p, a.magazin, a.zeile);
    int bezeichnung = 0;
    if (a.zeile == 0) {
        for (int i = 2; i < 10; ++i)
            if (korrigieren84(p[i])) ++g.unkorrigierbar;
        g.paritaetsfehler = paritaet_zaehlen(p, 10);
    } else if (a.zeile <= 25) {
        g.paritaetsfehler = paritaet_zaehlen(p, 2);
    } else {
        if (korrigieren84(p[2])) ++g.unkorrigierbar;
        bezeichnung = hamming84_pruefen(p[2]).wert;
        if (a.zeile == 27 && bezeichnung < 4) {
            // Links: six times six Hamming bytes and the link control byte; the
            // last two bytes are a CRC, sent without protection.
            for (int i = 3; i < 40; ++i)
                if (korrigieren84(p[i])) ++g.unkorrigierbar;
        } else {
            g.unkorrigierbar += tripel_korrigieren(p);
        }
    }
    g.schluessel = schluessel_von(a.zeile, bezeichnung);
    return g;
}

paket kopf_bauen(int seitennummer, int subcode, int steuerbits, const std::array<std::uint8_t, 32>& zeichen) {
    paket p{};
    adresse_schreiben(p, seitennummer >> 8, 0);
    const int s1 = subcode & 15, s2 = (subcode >> 4) & 7, s3 = (subcode >> 8) & 15, s4 = (subcode >> 12) & 3;
    const int c = steuerbits;
    p[2] = hamming84_kodieren(seitennummer & 15);
    p[3] = hamming84_kodieren((seitennummer >> 4) & 15);
    p[4] = hamming84_kodieren(s1);
    p[5] = hamming84_kodieren(s2 | (c & steuer::c4 ? 8 : 0));
    p[6] = hamming84_kodieren(s3);
    p[7] = hamming84_kodieren(s4 | (c & steuer::c5 ? 4 : 0) | (c & steuer::c6 ? 8 : 0));
    p[8] = hamming84_kodieren((c >> 3) & 15);   // C7..C10
    p[9] = hamming84_kodieren((c >> 7) & 15);   // C11..C14
    for (int i = 0; i < 32; ++i) p[10 + i] = mit_paritaet(zeichen[i]);
    return p;
}

paket tripel_paket_bauen(int magazin, int zeile, int bezeichnung, const std::array<std::int32_t, 13>& tripel) {
    paket p{};
    adresse_schreiben(p, magazin, zeile);
    p[2] = hamming84_kodieren(bezeichnung & 15);
    for (int t = 0; t < 13; ++t) {
        const auto b = hamming2418_kodieren(tripel[t]);
        p[3 + 3 * t] = b[0], p[4 + 3 * t] = b[1], p[5 + 3 * t] = b[2];
    }
    return p;
}

}  // namespace orvendo::einlesen
