#include "import/seiten_sammlung.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace orvendo::einlesen {

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int takte_von(double sekunden) {
    const long t = std::lround(sekunden / takt_sekunden);
    return static_cast<int>(std::clamp(t, 1L, 99L));
}

bool ist_text_zeile(int schluessel) {
    const int y = zeile_von_schluessel(schluessel);
    return y >= 1 && y <= 25;
}

// A row shows something when one of its bytes is a character other than the blank;
// control codes alone (colours, boxes) leave a row empty.
bool zeigt_text(const gepruefter_paket& p) {
    if (!ist_text_zeile(p.schluessel)) return false;
    return std::any_of(p.daten.begin() + 2, p.daten.end(), [](std::uint8_t b) { return (b & 0x7F) > 0x20; });
}

bool hat_text(const seiten_kopie& k) {
    return std::any_of(k.pakete.begin() + (k.pakete.empty() ? 0 : 1), k.pakete.end(), zeigt_text);
}

// Without the erase bit a receiver keeps the rows of the page's previous
// transmission that this one does not repeat.
// Only the previous transmission of the same stream counts: another input or
// another PID is another service, whose rows a receiver never showed here.
void ohne_loeschen_ergaenzen(seiten_kopie& k, const seiten_kopie& vorher) {
    if ((k.steuerbits & steuer::c4) || !k.aus_strom || vorher.pakete.empty() || vorher.quelle != k.quelle) return;
    std::vector<gepruefter_paket> geerbt;
    for (std::size_t i = 1; i < vorher.pakete.size(); ++i) {
        const auto& p = vorher.pakete[i];
        const bool da = std::any_of(k.pakete.begin() + 1, k.pakete.end(),
                                    [&](const gepruefter_paket& x) { return x.schluessel == p.schluessel; });
        if (!da) geerbt.push_back(p);
    }
    k.pakete.insert(k.pakete.begin() + 1, geerbt.begin(), geerbt.end());
}

}  // namespace

namespace {

bewertung fehler_zaehlen(const seiten_kopie& k, const schluessel_menge& bekannte_schluessel, bool text) {
    bewertung b;
    b.ohne_text = !text;
    schluessel_menge eigene;
    for (std::size_t i = 0; i < k.pakete.size(); ++i) {
        b.unkorrigierbar += k.pakete[i].unkorrigierbar;
        b.paritaetsfehler += k.pakete[i].paritaetsfehler;
        if (i > 0) eigene.set(static_cast<std::size_t>(k.pakete[i].schluessel));
    }
    b.unkorrigierbar += static_cast<int>((bekannte_schluessel & ~eigene).count());
    return b;
}

}  // namespace

bewertung kopie_bewerten(const seiten_kopie& k, const schluessel_menge& bekannte_schluessel) {
    return fehler_zaehlen(k, bekannte_schluessel, hat_text(k));
}

void seiten_sammlung::dauer_messen(const seiten_kopie& k) {
    if (k.zeit < 0 || (k.steuerbits & steuer::c9)) return;  // an inserted page is no rotation step
    lauf& l = laeufe_[{k.quelle, k.seitennummer}];
    if (l.subcode == k.subcode) return;
    if (l.subcode >= 0 && k.zeit > l.beginn) {
        const auto vorige = gruppen_.find({k.seitennummer, l.subcode});
        if (vorige != gruppen_.end() && vorige->second.dauern.size() < dauern_hoechstens)
            vorige->second.dauern.push_back(k.zeit - l.beginn);
    }
    l = {k.subcode, k.zeit};
}

void seiten_sammlung::kopie_aufnehmen(seiten_kopie&& k) {
    if (k.pakete.empty()) return;
    const std::pair schluessel{k.seitennummer, k.subcode};
    if (gruppen_.size() >= unterseiten_hoechstens && !gruppen_.count(schluessel)) {
        ++verworfen_;
        return;
    }
    ++kopien_;
    dauer_messen(k);
    gruppe& g = gruppen_[schluessel];
    ohne_loeschen_ergaenzen(k, g.letzte);
    for (std::size_t i = 1; i < k.pakete.size(); ++i) g.schluessel.set(static_cast<std::size_t>(k.pakete[i].schluessel));
    if (k.verweilzeit >= 0) g.verweilzeit = k.verweilzeit;
    if (!k.herkunft.empty()) {
        ++g.tti_anzahl;
        if (g.tti_bloecke.size() < tti_bloecke_genannt) g.tti_bloecke.push_back(k.herkunft);
    }
    ++g.anzahl;
    const bool text = hat_text(k);
    if (g.anzahl == 1 ||
        fehler_zaehlen(k, g.schluessel, text) <= fehler_zaehlen(g.beste, g.schluessel, g.beste_text)) {
        g.beste = k;
        g.beste_text = text;
    }
    if (abstimmen_ && (text || !g.text_gesehen)) {
        // Once a copy with text has come, empty transmissions no longer vote.
        if (text && !g.text_gesehen) g.alle.clear();
        // The latest copies vote; an hour of capture must not pile up in memory.
        if (g.alle.size() == abstimmung_hoechstens) g.alle.erase(g.alle.begin());
        g.alle.push_back(k);
    }
    g.text_gesehen |= text;
    g.letzte = std::move(k);
}

namespace {

// Byte-wise majority from byte von on; the packet of the latest copy gives the rest.
paket mehrheit(const std::vector<const paket*>& stimmen, int von, bool text) {
    paket ergebnis = *stimmen.back();
    std::array<int, 256> gewicht{};
    for (int b = von; b < 42; ++b) {
        int bester = ergebnis[b];
        for (const paket* p : stimmen) {
            const std::uint8_t v = (*p)[b];
            // A byte with broken parity is a weak vote: it only wins when no sound byte does.
            gewicht[v] += (!text || paritaet_ungerade(v)) ? 2 : 1;
        }
        // Ties go to the latest copy: walk from the back, take strictly higher only.
        for (auto it = stimmen.rbegin(); it != stimmen.rend(); ++it) {
            const std::uint8_t v = (**it)[b];
            if (gewicht[v] > gewicht[bester]) bester = v;
        }
        ergebnis[b] = static_cast<std::uint8_t>(bester);
        for (const paket* p : stimmen) gewicht[(*p)[b]] = 0;   // clear only what was counted
    }
    return ergebnis;
}

}  // namespace

fertige_seite seiten_sammlung::abstimmung(const gruppe& g) const {
    fertige_seite f;
    // The header's page number, subcode and control bits come from the best copy; its
    // text is voted like a row (a clock that differs from copy to copy stays a clock).
    std::vector<const paket*> koepfe;
    for (const auto& k : g.alle) koepfe.push_back(&k.pakete[0].daten);
    paket kopf = mehrheit(koepfe, 10, true);
    std::copy_n(g.beste.pakete[0].daten.begin(), 10, kopf.begin());
    f.pakete.push_back(kopf);

    std::vector<int> reihenfolge;
    for (std::size_t i = 1; i < g.beste.pakete.size(); ++i) reihenfolge.push_back(g.beste.pakete[i].schluessel);
    for (int s = 0; s < static_cast<int>(g.schluessel.size()); ++s)
        if (g.schluessel[static_cast<std::size_t>(s)] && std::find(reihenfolge.begin(), reihenfolge.end(), s) == reihenfolge.end())
            reihenfolge.push_back(s);

    for (int s : reihenfolge) {
        std::vector<const paket*> stimmen;
        for (const auto& k : g.alle)
            for (std::size_t i = 1; i < k.pakete.size(); ++i)
                if (k.pakete[i].schluessel == s) stimmen.push_back(&k.pakete[i].daten);
        if (!stimmen.empty()) f.pakete.push_back(mehrheit(stimmen, 2, ist_text_zeile(s)));
    }
    return f;
}

std::vector<fertige_seite> seiten_sammlung::ergebnis() const {
    std::map<int, std::vector<double>> seiten_dauern;
    for (const auto& [schluessel, g] : gruppen_)
        seiten_dauern[schluessel.first].insert(seiten_dauern[schluessel.first].end(), g.dauern.begin(), g.dauern.end());

    std::vector<fertige_seite> r;
    for (const auto& [schluessel, g] : gruppen_) {
        fertige_seite f;
        if (abstimmen_ && g.anzahl > 1) {
            f = abstimmung(g);
        } else {
            for (const auto& p : g.beste.pakete) f.pakete.push_back(p.daten);
        }
        f.seitennummer = schluessel.first;
        f.subcode = schluessel.second;
        f.unterseite = g.beste.unterseite;
        f.kopien = g.anzahl;
        if (g.tti_anzahl > 1) {
            f.tti_bloecke = g.tti_bloecke;
            f.tti_bloecke_anzahl = g.tti_anzahl;
            if (!abstimmen_) f.tti_behalten = g.beste.herkunft;
        }
        const bewertung b = kopie_bewerten(g.beste, g.schluessel);
        f.unkorrigierbar = b.unkorrigierbar;
        f.paritaetsfehler = b.paritaetsfehler;
        if (g.verweilzeit > 0) f.verweil_takte = takte_von(g.verweilzeit);
        else if (!g.dauern.empty()) f.verweil_takte = takte_von(median(g.dauern));
        else if (!seiten_dauern[schluessel.first].empty()) f.verweil_takte = takte_von(median(seiten_dauern[schluessel.first]));
        r.push_back(std::move(f));
    }
    return r;
}

std::string geteilter_subcode_text(const fertige_seite& f) {
    if (f.tti_bloecke_anzahl < 2) return {};
    char kopf[64];
    std::snprintf(kopf, sizeof kopf, "Seite %03X Subcode %04X: ", static_cast<unsigned>(f.seitennummer & 0xFFF),
                  static_cast<unsigned>(f.subcode & 0xFFFF));
    std::string t = kopf + std::to_string(f.tti_bloecke_anzahl) + " TTI-Unterseiten teilen sich einen gespeicherten Subcode (";
    for (std::size_t i = 0; i < f.tti_bloecke.size(); ++i) t += (i ? ", " : "") + f.tti_bloecke[i];
    if (static_cast<std::size_t>(f.tti_bloecke_anzahl) > f.tti_bloecke.size())
        t += ", " + std::to_string(f.tti_bloecke_anzahl - static_cast<int>(f.tti_bloecke.size())) + " weitere";
    t += f.tti_behalten.empty() ? "), durch Abstimmung zu einer zusammengelegt" : "), behalten: " + f.tti_behalten;
    return t;
}

}  // namespace orvendo::einlesen
