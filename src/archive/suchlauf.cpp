// The folder scan: collect the page files of every folder, write the index in
// the order of the raw header codes, let the TOP reader look through it, read it
// back into the page list and the lookup tables.
#include <algorithm>
#include <cstdio>

#include "common/stille_oberflaeche.hpp"

#include "archive/index_datei.hpp"
#include "archive/pfade.hpp"
#include "archive/refresh.hpp"
#include "archive/seitendatei.hpp"
#include "store/dateiname.hpp"

namespace orvendo::archive {

namespace fs = std::filesystem;

namespace {

struct fund {
    std::string schluessel;  // sort characters, TAB, folder entry and name
    std::size_t pfad_ab;     // where the path starts in schluessel
    std::string anfang;      // the first bytes of the file, as read for the key
};

// Step 4: one key per page file, for the first suchlauf_dateien_max files; the
// files beyond are only counted. Returns the number of page files found.
std::size_t sammeln(const std::string& pfadliste, std::vector<fund>& funde,
                    std::map<std::string, std::vector<std::string>>& ordner_dateien, const std::atomic<bool>* abbruch) {
    std::size_t gefunden = 0;
    std::vector<std::string> abgebrochen;
    for (const std::string& eintrag : ordner_eintraege(pfadliste)) {
        if (abbruch && abbruch->load()) break;
        const std::string praefix = ordner_praefix(eintrag);
        std::error_code ec;
        fs::directory_iterator it(ordner_pfad(eintrag), fs::directory_options::skip_permission_denied, ec);
        if (ec) continue;  // missing, not a folder, or unreadable: no page files there
        std::vector<std::string> namen;
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) break;
            const std::string name = text_aus_pfad(it->path().filename());
            if (!ist_seitendatei_name(name)) continue;
            // a name with a line break cannot stand on one line of the index
            if (name.find_first_of("\r\n") != std::string::npos) continue;
            std::error_code ec_art;
            if (!it->is_regular_file(ec_art)) continue;  // gone since the search, or a folder
            ++gefunden;
            namen.push_back(name);
            // A full collection keeps what it has: too many files must not empty
            // the list, the first ones are listed as far as the tables go.
            if (funde.size() == suchlauf_dateien_max) continue;
            const std::string pfad = praefix + name;
            std::string anfang = kopf_anfang(pfad_aus_text(pfad));
            std::string schluessel = sortier_kodes_aus(anfang);
            schluessel.push_back('\t');
            const std::size_t pfad_ab = schluessel.size();
            schluessel += pfad;
            funde.push_back({std::move(schluessel), pfad_ab, std::move(anfang)});
        }
        if (ec) {
            abgebrochen.push_back(praefix);
        } else {
            store::namen_ordnen(namen);
            ordner_dateien.emplace(praefix, std::move(namen));
        }
    }
    for (const auto& praefix : abgebrochen) ordner_dateien.erase(praefix);
    return gefunden;
}

std::string hex(int wert, int stellen) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", stellen, wert);
    return text;
}

std::string vier_stellen(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// Step 7, reading: the header of every line's file; a file that is gone or no
// regular file has none and is not listed. No more than the tables hold.
// The header of a line's file comes from the bytes the collection read; a line
// the collection did not write (the index edited meanwhile) is read anew.
std::vector<gelesene_zeile> koepfe_lesen(const std::vector<std::string>& zeilen, const kopf_anfaenge& anfaenge,
                                         const std::atomic<bool>* abbruch) {
    std::vector<gelesene_zeile> r;
    for (const std::string& zeile : zeilen) {
        if (r.size() >= static_cast<std::size_t>(eintraege_max)) break;  // the tables are full: stop listing
        if (abbruch && abbruch->load()) break;
        const auto bekannt = anfaenge.find(zeile);
        const auto kopf = bekannt != anfaenge.end() ? kopf_aus(bekannt->second) : kopf_lesen(pfad_aus_text(zeile));
        if (kopf) r.push_back({zeile, *kopf});
    }
    return r;
}

// Step 7, listing: the read lines into the page list and the tables.
void auflisten(archiv_tafeln& a, oberflaeche& ui, const std::vector<gelesene_zeile>& zeilen) {
    int niedrigste = 0x8FF;
    for (const auto& [zeile, k] : zeilen) {
        if (a.eintrag_anzahl >= eintraege_max) return;
        const int n = a.eintrag_anzahl;
        const int seite = k.seite();
        const int sub = k.unterseite();
        a.eintrag_mot[n] = k.zehner == 15 && k.einer == 14;
        if (seite < niedrigste && (sub == 0 || sub == 1)) {
            niedrigste = seite;
            a.start_eintrag = n;
        }
        a.eintrag_datei[n] = zeile;
        a.tafel_unterseiten[seite] = std::max(a.tafel_unterseiten[seite], sub);
        const std::string drei = hex(seite, 3);
        a.eintrag_tafel[n] = drei + " / " + hex(sub, 2);
        const bool dezimal = k.zehner <= 9 && k.einer <= 9;
        ui.liste_hinzufuegen("    " + vier_stellen(n), dezimal ? listen_bild::lop : listen_bild::hex,
                               sub == 0 ? drei : a.eintrag_tafel[n], zeile);
        a.tafel_eintrag[seite] = n;
        a.eintrag_anzahl = n + 1;
    }
}

}  // namespace

archiv_tafeln nur_index(const archiv_tafeln& vorher) {
    archiv_tafeln a;
    a.eintrag_datei.clear();
    a.eintrag_tafel.clear();
    a.eintrag_mot.clear();
    a.pfadliste = vorher.pfadliste;
    a.programm_ordner = vorher.programm_ordner;
    a.index_datei = vorher.index_datei;
    a.nur_kopie = vorher.nur_kopie;
    a.nur_im_speicher = vorher.nur_im_speicher;
    if (vorher.nur_kopie) a.index_kopie = vorher.index_kopie;
    return a;
}

suchlauf_fund suchlauf_sammeln(const archiv_tafeln& vorher, const top_tafeln& top_vorher,
                               const std::atomic<bool>* abbruch) {
    suchlauf_fund f;
    f.pfadliste = vorher.pfadliste;
    // The index goes where it went before; the tables of this copy stay empty.
    f.index = nur_index(vorher);
    archiv_tafeln& a = f.index;

    std::vector<fund> funde;
    kopf_anfaenge anfaenge;
    f.dateien_gefunden = sammeln(a.pfadliste, funde, f.ordner_dateien, abbruch);
    if (funde.empty()) {
        index_loeschen(a);
    } else {
        std::sort(funde.begin(), funde.end(),
                  [](const fund& x, const fund& y) { return x.schluessel < y.schluessel; });
        std::vector<std::string> zeilen;
        zeilen.reserve(funde.size());
        anfaenge.reserve(funde.size());
        for (fund& fu : funde) {
            zeilen.push_back(fu.schluessel.substr(fu.pfad_ab));
            anfaenge.emplace(zeilen.back(), std::move(fu.anfang));
        }
        funde.clear();
        index_schreiben(a, zeilen);
    }

    // Read back once: the TOP reader and the listing take the same lines. The
    // reader keeps the page types no page table overwrites, so it starts from the
    // tables as they are.
    const auto zeilen = index_lesen(a);
    f.top = top_vorher;
    stille_oberflaeche still;
    top_lesen(f.top, zeilen, still, &anfaenge);
    if (zeilen) f.zeilen = koepfe_lesen(*zeilen, anfaenge, abbruch);
    return f;
}

void suchlauf_uebernehmen(archiv_tafeln& a, top_tafeln& top, oberflaeche& ui, suchlauf_fund&& f) {
    ui.liste_leeren();
    a.tafel_unterseiten.fill(0);
    a.tafel_eintrag.fill(kein_eintrag);
    std::fill(a.eintrag_datei.begin(), a.eintrag_datei.end(), std::string());
    std::fill(a.eintrag_tafel.begin(), a.eintrag_tafel.end(), std::string());
    std::fill(a.eintrag_mot.begin(), a.eintrag_mot.end(), false);
    a.eintrag_anzahl = 0;
    a.dateien_gefunden = f.dateien_gefunden;
    // Swapped, not moved: the fund leaves with the old ones, for its owner to free
    // where the time to do so does not show.
    std::swap(a.ordner_dateien, f.ordner_dateien);
    a.index_datei = std::move(f.index.index_datei);
    std::swap(a.index_kopie, f.index.index_kopie);
    a.nur_kopie = f.index.nur_kopie;
    top = std::move(f.top);
    auflisten(a, ui, f.zeilen);
}

// An early return is the failure rule: the finish of the scan still runs.
void suchen_und_auflisten(archiv_tafeln& a, top_tafeln& top, oberflaeche& ui) {
    ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    suchlauf_uebernehmen(a, top, ui, suchlauf_sammeln(a, top));
    ui.zeitgeber_aktiv(zeitgeber::tmr1, true);
    ui.zeitgeber_aktiv(zeitgeber::tmr2, true);
}

}  // namespace orvendo::archive
