#include "katalog/pflege.hpp"

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <thread>
#include <unordered_map>

#include <sqlite3.h>

#include "archive/archiv.hpp"
#include "archive/refresh.hpp"
#include "common/pfad_text.hpp"
#include "common/stille_oberflaeche.hpp"
#include "common/top_tafeln.hpp"
#include "katalog/dienst.hpp"
#include "katalog/ordner_lauf.hpp"
#include "katalog/seite_erfassen.hpp"
#include "katalog/sendezeit.hpp"

namespace orvendo::katalog {

namespace {

// Files read between two commits: small enough that a search or another writer
// waits only briefly, large enough that committing costs little.
constexpr std::size_t block_groesse = 512;

struct bekannt {
    std::int64_t id = 0, groesse = 0, dateizeit = 0, seite = 0;
    std::string quelle, unterordner;
    bool gesehen = false;
};

// datei points into lauf_ergebnis::dateien, so that vector must stay alive and unchanged while
// tasks exist.
struct aufgabe {
    const gefundene_datei* datei;
    std::int64_t alte_id;  // 0: new
};

// Line breaks stand between the lines only, with none at the end; a page without lines gives an
// empty text.
std::string volltext_zeilen(const seiten_daten& d) {
    std::string t;
    for (std::size_t i = 0; i < d.zeilen.size(); ++i) {
        if (i) t += '\n';
        t += d.zeilen[i];
    }
    return t;
}

bool unter_einem(const std::string& pfad, const std::vector<std::string>& ordner) {
    for (const std::string& o : ordner)
        if (pfad.size() > o.size() && pfad.compare(0, o.size(), o) == 0 && (o.ends_with('/') || ist_pfad_trenner(pfad[o.size()])))
            return true;
    return false;
}

struct schreiber {
    datenbank& db;
    anweisung neu{db,
                  "INSERT INTO seiten(pfad, quelle, unterordner, groesse, dateizeit, seite, unterseite, kopf, titel, "
                  "inhalt, sendezeit, text_id, dienst, tag) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"};
    anweisung aendern{db,
                      "UPDATE seiten SET quelle = ?2, unterordner = ?3, groesse = ?4, dateizeit = ?5, seite = ?6, "
                      "unterseite = ?7, kopf = ?8, titel = ?9, inhalt = ?10, sendezeit = ?11, text_id = ?12, dienst = ?13, "
                      "tag = ?14 WHERE id = ?1"};
    anweisung umziehen{db, "UPDATE seiten SET quelle = ?2, unterordner = ?3 WHERE id = ?1"};
    anweisung text_neu{db, "INSERT INTO volltext(rowid, kopf, text) VALUES(?1, ?2, ?3)"};
    // Finds the full-text row through the seiten row, so it has to run before that row is deleted
    // or given another text_id.
    anweisung text_weg{db, "DELETE FROM volltext WHERE rowid = (SELECT text_id FROM seiten WHERE id = ?1)"};
    anweisung letzter{db, "SELECT max(text_id) FROM seiten WHERE text_id >= ?1 AND text_id < ?2"};
    anweisung hoechster{db, "SELECT max(text_id) FROM seiten"};
    anweisung seite_weg{db, "DELETE FROM seiten WHERE id = ?1"};

    bool bereit() const {
        return neu.bereit() && aendern.bereit() && umziehen.bereit() && text_neu.bereit() && text_weg.bereit() &&
               seite_weg.bereit() && letzter.bereit() && hoechster.bereit();
    }

    // The next free text_id of a broadcast time (see the schema); past the 2^18
    // files of one second it takes the next free one of all.
    std::unordered_map<std::int64_t, std::int64_t> naechste_id{};  // per second, once looked up

    // Gives a second the ids from zeit * 2^18 up to the next second's start, so ids sort by
    // broadcast time. For zeit 5 that is 1310720 to 1572863: the first file gets 1310720 and
    // 1310721 is remembered for the next. Empty on a database failure.
    std::optional<std::int64_t> text_id_fuer(std::int64_t zeit) {
        constexpr std::int64_t je_sekunde = std::int64_t{1} << 18;
        // The clamp keeps the product in 64 bits: 29991231235959 * 262144 is about 7.86e18, below
        // the limit of about 9.22e18. Negative times share the range of 0.
        const std::int64_t anfang = std::clamp<std::int64_t>(zeit, 0, 29991231235959) * je_sekunde;
        if (const auto it = naechste_id.find(anfang); it != naechste_id.end() && it->second < anfang + je_sekunde)
            return it->second++;
        std::int64_t frei = anfang;
        // max() over no rows still yields one row, holding NULL; frei then stays at the start of
        // the range.
        if (letzter.binden(1, anfang).binden(2, anfang + je_sekunde).zeile() && !letzter.ist_null(0))
            frei = letzter.ganz(0) + 1;
        const int kode = letzter.letzter_kode();
        letzter.zuruecksetzen();
        // Since max() yields a row even for an empty range, any other code is a failure and not
        // "nothing found".
        if (kode != SQLITE_ROW) return std::nullopt;
        if (frei < anfang + je_sekunde) {
            naechste_id[anfang] = frei + 1;
            return frei;
        }
        // The range of this second is used up, so the id follows the highest in the whole table.
        // It is not remembered in naechste_id.
        const bool gut = hoechster.zeile();
        const std::int64_t h = gut ? hoechster.ganz(0) : 0;
        hoechster.zuruecksetzen();
        if (!gut) return std::nullopt;
        return h + 1;
    }

    bool eintragen(const gefundene_datei& f, std::int64_t alte_id, const seiten_daten& d) {
        // The service and the day from the path; a date folder names the day, else
        // a date inside a folder name (the listed folder itself may be the one named
        // by its date), else the file's time.
        const dienst_tag dt = dienst_aus_pfad(f.pfad);
        const int datum = dt.tag ? dt.tag : datum_aus_ordner(f.quelle + "/" + f.unterordner);
        const std::int64_t zeit = sendezeit_am(datum, d.kopf, f.dateizeit);
        if (alte_id && !text_weg.binden(1, alte_id).fertig()) return false;
        const auto text_id = text_id_fuer(zeit);
        if (!text_id) return false;
        anweisung& a = alte_id ? aendern : neu;
        if (alte_id) a.binden(1, alte_id);
        else a.binden_blob(1, f.pfad);
        a.binden_blob(2, f.quelle)
            .binden_blob(3, f.unterordner)
            .binden(4, f.groesse)
            .binden(5, f.dateizeit)
            .binden(6, static_cast<std::int64_t>(d.seite))
            .binden(7, static_cast<std::int64_t>(d.unterseite))
            .binden(8, std::string_view(d.kopf))
            .binden(9, std::string_view(d.titel))
            .binden(10, std::string_view(d.inhalt))
            .binden(11, zeit)
            .binden(12, *text_id)
            .binden(13, std::string_view(dt.dienst))
            .binden(14, zeit / 1000000);
        if (!a.fertig()) return false;
        return text_neu.binden(1, *text_id).binden(2, std::string_view(d.kopf)).binden(3, volltext_zeilen(d)).fertig();
    }

    // The full-text row first: its DELETE looks up text_id in the row that seite_weg removes.
    bool entfernen(std::int64_t id) { return text_weg.binden(1, id).fertig() && seite_weg.binden(1, id).fertig(); }
};

// TOP titles: where a folder (one capture) holds a page table (page xF0) that names
// title tables, the pages it names take their TOP title, as the TOP row shows them.
// Only folders with files read in this run are looked at again.
bool top_titel_setzen(datenbank& db, const lauf_ergebnis& lauf, const std::vector<aufgabe>& gelesen) {
    std::set<std::pair<std::string, std::string>> mit_tabelle, ordner;
    {
        // 240 is 0xF0, the low byte of a page such as 0x1F0. seite holds the page number with one
        // hexadecimal digit per place.
        anweisung a(db, "SELECT DISTINCT quelle, unterordner FROM seiten WHERE (seite & 255) = 240");
        while (a.zeile()) mit_tabelle.emplace(a.text(0), a.text(1));
    }
    for (const aufgabe& a : gelesen)
        if (mit_tabelle.contains({a.datei->quelle, a.datei->unterordner})) ordner.emplace(a.datei->quelle, a.datei->unterordner);
    anweisung seite_von(db, "SELECT id, seite FROM seiten WHERE pfad = ?1");
    anweisung titel(db, "UPDATE seiten SET titel = ?2 WHERE id = ?1");
    if (!seite_von.bereit() || !titel.bereit()) return false;
    // Takes all files of such a folder, not just those read in this run: a changed table can give
    // a new title to a page that did not change.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> dateien;
    for (const gefundene_datei& f : lauf.dateien)
        if (const auto schluessel = std::make_pair(f.quelle, f.unterordner); ordner.contains(schluessel))
            dateien[schluessel].push_back(f.pfad);
    for (auto& [schluessel, pfade] : dateien) {
        archive::archiv_tafeln archiv;
        archiv.nur_kopie = true;  // the TOP reader reads these lines as its index
        // pfade is empty after the move, so the loop below goes over archiv.index_kopie instead.
        archiv.index_kopie = std::move(pfade);
        top_tafeln top;
        stille_oberflaeche ui;
        archive::top_lesen(top, archiv, ui);
        // Begun after top_lesen, so no write lock is held while the page files are read. Each
        // folder has its own transaction.
        schreib_vorgang v(db);
        if (!v.begonnen()) return false;
        for (const std::string& pfad : archiv.index_kopie) {
            seite_von.binden_blob(1, pfad);
            const bool da = seite_von.zeile();
            const std::int64_t id = da ? seite_von.ganz(0) : 0;
            const int seite = da ? static_cast<int>(seite_von.ganz(1)) : 0;
            // id and seite are copied out before the reset, which frees the statement for the next
            // path.
            seite_von.zuruecksetzen();
            // the title tables name decimal pages 100..899
            const int m = seite >> 8, z = seite >> 4 & 15, e = seite & 15;
            if (!da || z > 9 || e > 9) continue;
            const int i = m * 100 + z * 10 + e - 100;
            if (i < 0 || i >= 800) continue;
            std::string t = top.top_titel[static_cast<std::size_t>(i)];
            if (t == std::to_string(100 + i)) continue;  // no title named
            while (!t.empty() && t.back() == ' ') t.pop_back();
            const std::size_t anfang = t.find_first_not_of(' ');
            if (anfang == std::string::npos) continue;
            if (!titel.binden(1, id).binden(2, std::string_view(t).substr(anfang)).fertig()) return false;
        }
        if (!v.abschliessen()) return false;
    }
    return true;
}

// Takes e by value so the counts gathered so far survive. The damaged flag set here is what makes
// the path overload rebuild the file.
pflege_ergebnis mit_fehler(datenbank& db, pflege_ergebnis e) {
    if (db.fehler()) {
        e.beschaedigt = ist_beschaedigt(db.fehler()->kode);
        e.fehler = db.fehler();
    }
    return e;
}

}  // namespace

pflege_ergebnis katalog_pflegen(datenbank& db, const pflege_auftrag& auftrag) {
    pflege_ergebnis e;
    if (!db.offen()) {
        e.fehler = db.fehler() ? db.fehler() : std::optional<db_fehler>(db_fehler{SQLITE_CANTOPEN, fehler_text(SQLITE_CANTOPEN)});
        return e;
    }
    db.fehler_vergessen();
    auto abgebrochen = [&] { return auftrag.abbrechen && auftrag.abbrechen->load(std::memory_order_relaxed); };

    const lauf_ergebnis lauf = ordner_laufen(auftrag.quellen, auftrag.abbrechen);
    if (abgebrochen()) {
        e.abgebrochen = true;
        return e;
    }
    e.fehlende_ordner = lauf.fehlend;
    e.unlesbare_ordner = lauf.unlesbar;
    e.links_uebersprungen = lauf.links_uebersprungen;

    std::unordered_map<std::string, bekannt> alt;
    {
        anweisung alle(db, "SELECT id, pfad, groesse, dateizeit, seite, quelle, unterordner FROM seiten");
        while (alle.zeile())
            alt.emplace(alle.text(1),
                        bekannt{alle.ganz(0), alle.ganz(2), alle.ganz(3), alle.ganz(4), alle.text(5), alle.text(6)});
        if (db.fehler()) return mit_fehler(db, e);
    }

    // The counts name what was written: new and changed files count when their
    // block is committed, removed ones with their transaction.
    std::vector<aufgabe> zu_lesen;
    std::vector<std::pair<std::int64_t, const gefundene_datei*>> umzuege;
    for (const gefundene_datei& f : lauf.dateien) {
        const auto it = alt.find(f.pfad);
        if (it == alt.end()) {
            zu_lesen.push_back({&f, 0});
            continue;
        }
        bekannt& b = it->second;
        if (b.gesehen) continue;  // the same file through a second listed folder
        b.gesehen = true;
        if (b.groesse != f.groesse || b.dateizeit != f.dateizeit) {
            zu_lesen.push_back({&f, b.id});
        } else {
            ++e.zaehlung.unveraendert;
            if (b.seite == 0) ++e.zaehlung.unlesbar;
            if (b.quelle != f.quelle || b.unterordner != f.unterordner) umzuege.emplace_back(b.id, &f);
        }
    }
    const std::set<std::string> quellen(auftrag.quellen.begin(), auftrag.quellen.end());
    std::vector<std::int64_t> weg;
    for (const auto& [pfad, b] : alt) {
        if (b.gesehen) continue;
        if (!auftrag.nur_diese_quellen && !quellen.contains(b.quelle)) continue;  // another folder's entry
        if (unter_einem(pfad, lauf.unlesbar)) continue;  // unknown: the folder could not be read
        if (unter_einem(pfad, lauf.fehlend)) continue;   // unknown: the folder is not there
        weg.push_back(b.id);
    }

    schreiber s{db};
    if (!s.bereit()) return mit_fehler(db, e);

    if (!weg.empty() || !umzuege.empty()) {
        schreib_vorgang v(db);
        if (!v.begonnen()) return mit_fehler(db, e);
        for (const std::int64_t id : weg)
            if (!s.entfernen(id)) return mit_fehler(db, e);
        for (const auto& [id, f] : umzuege)
            if (!s.umziehen.binden(1, id).binden_blob(2, f->quelle).binden_blob(3, f->unterordner).fertig())
                return mit_fehler(db, e);
        if (!v.abschliessen()) return mit_fehler(db, e);
        e.zaehlung.entfernt = weg.size();
    }

    // Reading is the slow part: several readers, each with a page store of its own;
    // the writing stays on this thread.
    unsigned faeden = auftrag.lese_faeden ? auftrag.lese_faeden : std::clamp(std::thread::hardware_concurrency() / 2, 1u, 6u);
    faeden = static_cast<unsigned>(std::min<std::size_t>(faeden, std::max<std::size_t>(1, zu_lesen.size() / 64 + 1)));
    std::vector<std::unique_ptr<seiten_leser>> leser;
    for (unsigned i = 0; i < faeden && !zu_lesen.empty(); ++i) leser.push_back(std::make_unique<seiten_leser>(auftrag.schriften));

    pflege_fortschritt fort{0, zu_lesen.size()};
    if (auftrag.fortschritt) auftrag.fortschritt(fort);
    // One block is read while the one before is written.
    auto block_lesen = [&](std::size_t anfang) {
        const std::size_t n = std::min(block_groesse, zu_lesen.size() - anfang);
        std::vector<seiten_daten> daten(n);
        std::atomic<std::size_t> naechste{0};
        auto arbeiten = [&](seiten_leser& l) {
            for (std::size_t i; (i = naechste.fetch_add(1)) < n;) {
                if (abgebrochen()) return;
                daten[i] = l.lesen(zu_lesen[anfang + i].datei->pfad);
            }
        };
        if (leser.size() == 1) {
            arbeiten(*leser[0]);
        } else {
            std::vector<std::thread> t;
            for (auto& l : leser) t.emplace_back(arbeiten, std::ref(*l));
            for (auto& x : t) x.join();
        }
        return daten;
    };
    std::future<std::vector<seiten_daten>> gelesen;
    if (!zu_lesen.empty()) gelesen = std::async(std::launch::async, block_lesen, 0);
    for (std::size_t anfang = 0; anfang < zu_lesen.size(); anfang += block_groesse) {
        std::vector<seiten_daten> daten = gelesen.get();
        if (abgebrochen()) {
            e.abgebrochen = true;
            return e;
        }
        if (anfang + block_groesse < zu_lesen.size())
            gelesen = std::async(std::launch::async, block_lesen, anfang + block_groesse);
        schreib_vorgang v(db);
        if (!v.begonnen()) return mit_fehler(db, e);
        s.naechste_id.clear();  // another program may have written since the last block
        pflege_zaehlung block;
        for (std::size_t i = 0; i < daten.size(); ++i) {
            const aufgabe& a = zu_lesen[anfang + i];
            if (!s.eintragen(*a.datei, a.alte_id, daten[i])) return mit_fehler(db, e);
            ++(a.alte_id ? block.geaendert : block.neu);
            if (daten[i].seite == 0) ++block.unlesbar;
        }
        if (!v.abschliessen()) return mit_fehler(db, e);
        e.zaehlung.neu += block.neu;
        e.zaehlung.geaendert += block.geaendert;
        e.zaehlung.unlesbar += block.unlesbar;
        fort.erledigt += daten.size();
        if (auftrag.fortschritt) auftrag.fortschritt(fort);
    }
    if (!zu_lesen.empty() && !top_titel_setzen(db, lauf, zu_lesen)) return mit_fehler(db, e);
    return e;
}

// Passes 0 as old id and so inserts without looking for an entry with the same path. A caller who
// wants the page row and its full-text row written together or not at all holds a schreib_vorgang
// around the call.
bool seite_eintragen(datenbank& db, const gefundene_datei& datei, const seiten_daten& daten) {
    schreiber s{db};
    return s.bereit() && s.eintragen(datei, 0, daten);
}

pflege_ergebnis katalog_pflegen(const std::filesystem::path& datei, const pflege_auftrag& auftrag) {
    pflege_ergebnis e;
    pflege_auftrag mit_sperre = auftrag;
    // A file that is not Orvendo's gets no lock file beside it: the database
    // refuses it below.
    std::optional<pflege_sperre> sperre;
    if (datei != ":memory:" && (datei_pruefen(datei) == datei_art::fehlt || ist_eigener_katalog(datei))) {
        // the folder of a new catalogue, for its lock file (the database would make it too)
        std::error_code ec;
        if (datei.has_parent_path()) std::filesystem::create_directories(datei.parent_path(), ec);
        sperre.emplace(datei);
        while (!sperre->versuchen() && sperre->moeglich()) {
            if (auftrag.abbrechen && auftrag.abbrechen->load()) {
                e.abgebrochen = true;
                return e;
            }
            if (auftrag.warten) auftrag.warten(sperre->stand_lesen().value_or(fremder_stand{}));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        mit_sperre.fortschritt = [&](const pflege_fortschritt& f) {
            sperre->stand_schreiben(f.erledigt, f.zu_lesen);
            if (auftrag.fortschritt) auftrag.fortschritt(f);
        };
    }
    for (int versuch = 0; versuch < 2; ++versuch) {
        {
            datenbank db(datei);
            e = katalog_pflegen(db, mit_sperre);
        }
        if (!e.beschaedigt) return e;
        // Damaged while in use: it holds nothing the folders cannot give again
        // (when it still carries Orvendo's mark).
        if (!katalog_entfernen(datei)) return e;
    }
    return e;
}

}  // namespace orvendo::katalog
