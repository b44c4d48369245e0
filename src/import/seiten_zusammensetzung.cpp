#include "import/seiten_zusammensetzung.hpp"

#include <algorithm>

namespace orvendo::einlesen {

void paket_einfuegen(seiten_kopie& k, const gepruefter_paket& g) {
    auto alt = std::find_if(k.pakete.begin() + (k.pakete.empty() ? 0 : 1), k.pakete.end(),
                            [&](const gepruefter_paket& x) { return x.schluessel == g.schluessel; });
    if (alt != k.pakete.end()) k.pakete.erase(alt);
    k.pakete.push_back(g);
}

void seiten_zusammensetzung::schliessen(magazin_zustand& m) {
    if (!m.offen) return;
    m.offen = false;
    ++zaehler_.kopien;
    fertig_(std::move(m.kopie));
    m.kopie = seiten_kopie{};
}

void seiten_zusammensetzung::paket_empfangen(const paket& p, double zeit) {
    ++zaehler_.pakete;
    const adresse a = adresse_lesen(p);
    if (a.stand == pruefung::unkorrigierbar) {
        ++zaehler_.adresse_defekt;
        return;
    }
    magazin_zustand& m = magazine_[a.magazin - 1];
    if (a.zeile >= 30) {
        ++zaehler_.dienstdaten;
        if (a.magazin == 8 && a.zeile == 30)
            if (const auto d = dienst_paket_lesen(p)) zaehler_.dienst.aufnehmen(*d);
        return;
    }
    const gepruefter_paket g = paket_pruefen(p, a);
    if (a.zeile == 29) {
        auto alt = std::find_if(m.m29.begin(), m.m29.end(),
                                [&](const gepruefter_paket& x) { return x.schluessel == g.schluessel; });
        if (alt != m.m29.end()) m.m29.erase(alt);
        m.m29.push_back(g);
        return;
    }
    if (a.zeile > 0) {
        if (m.offen) paket_einfuegen(m.kopie, g);
        else ++zaehler_.ohne_seite;
        return;
    }

    const kopf_felder k = kopf_lesen(g.daten);
    if (k.steuerbits & steuer::c11) {
        for (auto& x : magazine_) schliessen(x);
    } else {
        schliessen(m);
    }
    if (!k.nummer_lesbar) {
        ++zaehler_.kopf_defekt;
        return;
    }
    if (k.einer == 15 && k.zehner == 15) return;  // time filling

    m.offen = true;
    m.kopie.seitennummer = a.magazin * 256 + k.zehner * 16 + k.einer;
    m.kopie.unterseite = unterseite_von(k.s1, k.s2);
    m.kopie.subcode = subcode_von(k);
    m.kopie.steuerbits = k.steuerbits;
    m.kopie.zeit = zeit;
    m.kopie.pakete.push_back(g);
    for (const auto& x : m.m29) m.kopie.pakete.push_back(x);
}

void seiten_zusammensetzung::ende() {
    for (auto& m : magazine_) schliessen(m);
}

}  // namespace orvendo::einlesen
