/*
 * Plans a file name for each page against the names already in the folder, then carries the plan
 * out in stages. seiten_schreiben lists the folder, picks dwell digits page by page and stops
 * there if a subpage exists and overwriting is off. After that it writes the temporaries, flushes
 * them in one call and renames them in plan order. The subcode decides whether a file holds the
 * same subpage, so files and new pages go through the same header reader.
 */
#include "import/ausgabe.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include "archive/pfade.hpp"

namespace orvendo::einlesen {

namespace fs = std::filesystem;
using orvendo::text_aus_pfad;

namespace {

// A file of the folder whose name has the form of a page file of this tag.
struct vorhandene_datei {
    fs::path pfad;
    int subcode = -1;   // -1: unreadable, so perhaps the same subpage
};

// By characters 1 to 10 of the name (page, subpage and tag), then by the dwell digits.
using ordner_stand = std::map<std::string, std::map<int, vorhandene_datei>>;

bool ziffer(char c) { return c >= '0' && c <= '9'; }

ordner_stand ordner_lesen(const fs::path& ordner, const std::string& kennung) {
    ordner_stand r;
    std::error_code ec;
    // An error ends the listing instead of throwing. A name missed here is still not replaced
    // without ueberschreiben, because einsetzen checks again.
    for (auto it = fs::directory_iterator(ordner, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string n = text_aus_pfad(it->path().filename());
        // The length is tested first, so the fixed positions after it exist. compare sets four
        // characters against the whole tag, so a tag of another length matches no file.
        if (n.size() != 16 || n[0] != 'P' || n.compare(6, 4, kennung) != 0 || !ziffer(n[10]) || !ziffer(n[11]) ||
            n.compare(12, 4, ".htt") != 0)
            continue;
        vorhandene_datei d{it->path()};
        if (const auto kopf = anfang_lesen(it->path(), satz_laenge)) d.subcode = subcode_aus_datei(*kopf);
        r[n.substr(0, 10)][(n[10] - '0') * 10 + (n[11] - '0')] = d;
    }
    return r;
}

// Two digits keep the name at the 16 characters ordner_lesen accepts: ten of stem, then 7 as "07",
// then ".htt".
std::string mit_takten(const std::string& stamm, int takte) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d", takte);
    return stamm + t + ".htt";
}

// The mask limits the text to four digits; an unreadable -1 shows as FFFF.
std::string subcode_text(int subcode) {
    char t[16];
    std::snprintf(t, sizeof t, "%04X", subcode & 0xFFFF);
    return t;
}

// What is decided for one page before anything is written. temporaer is non-empty only while a
// temporary file is still to be renamed or removed.
struct plan {
    const fertige_seite* seite = nullptr;
    fs::path ziel;
    bool war_da = false;               // the target name exists already
    std::vector<fs::path> veraltet;    // the same subpage under other dwell digits
    fs::path temporaer;
};

}  // namespace

namespace {

// Only a row 0 packet with a readable address and page number yields a subcode; anything else
// gives -1.
int subcode_aus_kopf(const paket& p) {
    const adresse a = adresse_lesen(p);
    const kopf_felder k = kopf_lesen(p);
    if (a.stand == pruefung::unkorrigierbar || a.zeile != 0 || !k.nummer_lesbar) return -1;
    return subcode_von(k);
}

}  // namespace

int subcode_aus_datei(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < satz_laenge) return -1;
    paket p;
    // The packet starts after three leading bytes of the record, and the file holds each byte with
    // its bits in reverse order.
    for (int i = 0; i < 42; ++i) p[i] = bits_spiegeln(bytes[3 + i]);
    return subcode_aus_kopf(p);
}

schreib_ergebnis seiten_schreiben(const std::vector<fertige_seite>& seiten, const fs::path& ordner,
                                  const std::string& kennung, bool ueberschreiben, const datei_werkzeug& w) {
    schreib_ergebnis r;
    std::error_code ec;
    if (!fs::exists(ordner, ec)) {
        fs::create_directories(ordner, ec);
        if (ec) {
            r.kode = ende_kode::ausgabe;
            r.fehler = "Ausgabeordner " + text_aus_pfad(ordner) + " lässt sich nicht anlegen: " + ec.message();
            return r;
        }
    } else if (!fs::is_directory(ordner, ec)) {
        r.kode = ende_kode::ausgabe;
        r.fehler = text_aus_pfad(ordner) + " ist kein Ordner";
        return r;
    }
    auto nicht_beschreibbar = [&](const std::error_code& e) {
        r.kode = ende_kode::ausgabe;
        r.fehler = "In den Ausgabeordner " + text_aus_pfad(ordner) + " lässt sich nicht schreiben (" + e.message() +
                   "); nichts geschrieben";
        return r;
    };

    // Names: the folder as it is, and the pages of this run in order.
    ordner_stand stand = ordner_lesen(ordner, kennung);
    std::vector<plan> plaene;
    for (const auto& s : seiten) {
        const std::string stamm = datei_name(s, kennung).substr(0, 10);   // all but the dwell digits
        auto& belegt = stand[stamm];
        // What the file will say, as the folder is read on the next run.
        const int aus_kopf = s.pakete.empty() ? -1 : subcode_aus_kopf(s.pakete[0]);
        // The header wins over the page's own field, so this run and a later one compare the same
        // value.
        const int subcode = aus_kopf >= 0 ? aus_kopf : s.subcode;
        const int wunsch = std::clamp(s.verweil_takte, 0, 99);
        // A name can be used if nobody has it, if its file is unreadable, or if it holds this same
        // subcode.
        auto frei = [&](int takte) {
            const auto it = belegt.find(takte);
            return it == belegt.end() || it->second.subcode < 0 || it->second.subcode == subcode;
        };
        int takte = -1;
        // Searches outwards from the wanted digits, the higher value first: 12 tries 12, 13, 11,
        // 14, 10. Values outside 0 to 99 are skipped, and 100 steps reach every value from any
        // start.
        for (int abstand = 0; abstand < 100 && takte < 0; ++abstand)
            for (int t : {wunsch + abstand, wunsch - abstand})
                if (takte < 0 && t >= 0 && t <= 99 && frei(t)) takte = t;
        if (takte < 0) {
            r.kode = ende_kode::ausgabe;
            r.fehler = "Für Unterseite " + subcode_text(subcode) + " von Seite " + stamm.substr(1, 3) +
                       " ist kein Dateiname mehr frei; nichts geschrieben";
            return r;
        }
        plan p;
        p.seite = &s;
        p.ziel = ordner / mit_takten(stamm, takte);
        if (takte != wunsch) r.ausgewichen.push_back(text_aus_pfad(p.ziel.filename()) + " (Subcode " + subcode_text(subcode) + ")");
        // Must run before this page enters belegt below, or its own entry would count as a file
        // already there.
        for (auto& [t, d] : belegt) {
            if (t == takte) p.war_da = true;
            else if (d.subcode == subcode) p.veraltet.push_back(d.pfad);
        }
        if (!ueberschreiben && (p.war_da || !p.veraltet.empty()))
            r.vorhanden.push_back(text_aus_pfad(p.war_da ? p.ziel : p.veraltet.front()));
        belegt[takte] = {p.ziel, subcode};   // taken for the pages after it
        plaene.push_back(std::move(p));
    }
    // Tested after the loop, so the caller gets the names for all pages and not just the first.
    if (!r.vorhanden.empty()) {
        r.kode = ende_kode::vorhanden;
        return r;
    }

    // Everything to temporary files first: a full disk ends the run before any page is touched.
    auto aufraeumen = [&] {
        // Clearing the path makes a second call harmless, and pages already put in place are
        // skipped because their path is empty by then.
        for (auto& p : plaene)
            if (!p.temporaer.empty()) w.entfernen(p.temporaer), p.temporaer.clear();
    };
    if (plaene.empty()) {
        // No page, but the folder must still be writable for what the tool promises.
        const common::neue_datei probe = w.schreiben(ordner, {});
        if (probe.fehler) return nicht_beschreibbar(probe.fehler);
        w.entfernen(probe.pfad);
        return r;
    }
    for (auto& p : plaene) {
        const common::neue_datei t = w.schreiben(ordner, htt_bytes(*p.seite));
        if (t.fehler) {
            aufraeumen();
            return nicht_beschreibbar(t.fehler);
        }
        p.temporaer = t.pfad;
    }
    // Has to come before the first rename: a failure here can still be undone by deleting
    // temporaries.
    std::vector<fs::path> geschrieben;
    for (const auto& p : plaene) geschrieben.push_back(p.temporaer);
    if (const std::error_code e = w.sichern(ordner, geschrieben)) {
        aufraeumen();
        return nicht_beschreibbar(e);
    }

    for (auto& p : plaene) {
        std::error_code e;
        const einsetz_stand st = w.einsetzen(p.temporaer, p.ziel, ueberschreiben, e);
        // Pages renamed earlier stay, so the message gives their number instead of saying that
        // nothing was written. The folder is still flushed for their sake.
        if (st == einsetz_stand::fehler) {
            aufraeumen();
            r.kode = ende_kode::ausgabe;
            r.fehler = text_aus_pfad(p.ziel) + " lässt sich nicht anlegen (" + e.message() + "); " +
                       std::to_string(r.geschrieben) + " Dateien sind geschrieben";
            ordner_sichern(ordner);
            return r;
        }
        if (st == einsetz_stand::vorhanden) {
            // Another program wrote this name meanwhile: its file stays.
            w.entfernen(p.temporaer);
            r.vorhanden.push_back(text_aus_pfad(p.ziel));
            r.waehrend_des_laufs = true;
        } else {
            ++r.geschrieben;
            // Old names go only after the new file is in place, so the subpage is present
            // throughout. Without ueberschreiben the list is empty here, since the run would have
            // ended above.
            for (const auto& alt : p.veraltet)
                if (!w.entfernen(alt)) r.ersetzt.push_back(text_aus_pfad(alt.filename()));
        }
        p.temporaer.clear();
    }
    ordner_sichern(ordner);
    if (!r.vorhanden.empty()) r.kode = ende_kode::vorhanden;
    return r;
}

}  // namespace orvendo::einlesen
