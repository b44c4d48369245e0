#include "katalog/datenbank.hpp"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "archive/index_datei.hpp"
#include "common/pfad_text.hpp"
#include "katalog/dienst.hpp"
#include "katalog/wortzerlegung.hpp"

namespace orvendo::katalog {

namespace fs = std::filesystem;

namespace {

// pfad is the file path as the file system spells it (bytes, maybe not UTF-8);
// quelle the folder of the list it was found under, unterordner the folders
// between the two. sendezeit is YYYYMMDDhhmmss as far as it is known (see
// sendezeit.hpp). The full-text table holds the header text and the display rows
// (row y on line y - 1), cut into words as wortzerlegung.hpp says. Its rowid, text_id of the page, is the broadcast time
// times 2^18 plus a running number: the index hands out its matches newest first
// by itself, so that the newest hits of a common word come without sorting them all.
// dienst is the service folder of the path (bytes), tag the day YYYYMMDD of the
// broadcast time (see dienst.hpp); dienst_namen holds the user's names for
// services: two services given one name are one.
constexpr const char* schema_sql = R"sql(
CREATE TABLE seiten(
  id INTEGER PRIMARY KEY,
  pfad BLOB NOT NULL UNIQUE,
  quelle BLOB NOT NULL,
  unterordner BLOB NOT NULL,
  groesse INTEGER NOT NULL,
  dateizeit INTEGER NOT NULL,
  seite INTEGER NOT NULL,
  unterseite INTEGER NOT NULL,
  kopf TEXT NOT NULL,
  titel TEXT NOT NULL,
  inhalt TEXT NOT NULL,
  sendezeit INTEGER NOT NULL,
  text_id INTEGER NOT NULL UNIQUE,
  dienst TEXT NOT NULL DEFAULT '',
  tag INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX seiten_nach_seite ON seiten(seite, sendezeit);
CREATE INDEX seiten_nach_dienst ON seiten(dienst, tag, seite);
CREATE INDEX seiten_dienst_seite ON seiten(dienst, seite);
CREATE TABLE dienst_namen(dienst TEXT PRIMARY KEY, name TEXT NOT NULL);
CREATE VIRTUAL TABLE volltext USING fts5(kopf, text, tokenize = 'orvendo');
)sql";

std::uint32_t gross_endian(const unsigned char* b) {
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]};
}

std::string name_von(const fs::path& datei) { return "„" + orvendo::text_aus_pfad(datei) + "“"; }

// Catalogues written before the mark existed: a table meta naming layout 1, 2
// or 3 beside the page table. Read with the file taken as unchangeable, so that
// no journal of another program is rolled back and no lock is taken.
bool ist_alter_katalog(const fs::path& datei) {
    std::string uri = "file:";
    for (const char c : datei.generic_u8string()) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '%' || b == '?' || b == '#' || b < 0x21) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            uri += hex;
        } else {
            uri += static_cast<char>(c);
        }
    }
    uri += "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    bool alt = false;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql =
            "SELECT (SELECT wert FROM meta WHERE name = 'schema') IN ('1', '2', '3') AND "
            "(SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('seiten', 'volltext')) = 2";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            alt = sqlite3_column_int(st, 0) == 1;
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return alt;
}

void dateien_loeschen(const fs::path& datei) {
    std::error_code ec;
    for (const char* anhang : {"", "-wal", "-shm", "-journal"}) {
        fs::path p = datei;
        p += anhang;
        fs::remove(p, ec);
    }
}

}  // namespace

datei_art datei_pruefen(const fs::path& datei) {
    std::error_code ec;
    const fs::file_status st = fs::status(datei, ec);
    if (!fs::exists(st)) return datei_art::fehlt;
    if (!fs::is_regular_file(st)) return datei_art::fremd;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return datei_art::fremd;
    std::array<unsigned char, 100> kopf{};
    ein.read(reinterpret_cast<char*>(kopf.data()), kopf.size());
    const auto gelesen = static_cast<std::size_t>(ein.gcount());
    if (gelesen == 0) return datei_art::leer;
    static constexpr char magie[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    if (gelesen < kopf.size() || std::memcmp(kopf.data(), magie, sizeof magie) != 0) return datei_art::fremd;
    // the application id stands at byte 68 of the header, big-endian
    const std::uint32_t kennung = gross_endian(kopf.data() + 68);
    if (kennung == orvendo_kennung) return datei_art::katalog;
    return kennung == 0 ? datei_art::ohne_kennung : datei_art::fremd;
}

bool ist_beschaedigt(int kode) {
    const int grund = kode & 0xFF;
    return grund == SQLITE_CORRUPT || grund == SQLITE_NOTADB;
}

bool ist_eigener_katalog(const fs::path& datei) {
    const datei_art art = datei_pruefen(datei);
    return art == datei_art::katalog || (art == datei_art::ohne_kennung && ist_alter_katalog(datei));
}

bool katalog_entfernen(const fs::path& datei) {
    if (!ist_eigener_katalog(datei)) return false;
    dateien_loeschen(datei);
    return true;
}

fs::path katalog_datei() {
    const fs::path ordner = archive::benutzer_ordner();
    if (ordner.empty()) return {};
    return ordner / katalog_name;
}

std::string fehler_text(int kode) {
    switch (kode & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "Der Katalog wird gerade von einem anderen Orvendo bearbeitet; er wird später nachgeführt.";
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return "Der Katalog kann nicht geschrieben werden (nur lesbar). Bitte Schreibrechte für die Datei geben.";
        case SQLITE_FULL:
            return "Der Katalog kann nicht geschrieben werden: der Datenträger ist voll.";
        case SQLITE_CANTOPEN:
            return "Die Katalogdatei kann nicht geöffnet oder angelegt werden.";
        case SQLITE_IOERR:
            return "Beim Lesen oder Schreiben des Katalogs trat ein Ein-/Ausgabefehler auf.";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "Die Katalogdatei ist beschädigt; sie wird neu aufgebaut.";
        default:
            return std::string("Der Katalog meldet einen Fehler: ") + sqlite3_errstr(kode);
    }
}

datenbank::datenbank(const fs::path& datei, zugriff art, int warten_ms) : warten_ms_(warten_ms), art_(art) {
    if (datei.empty()) {
        fehler_ = db_fehler{SQLITE_CANTOPEN, fehler_text(SQLITE_CANTOPEN)};
        return;
    }
    if (datei == ":memory:") {
        oeffnen(datei, true);
        return;
    }
    const bool schreiben = art == zugriff::schreiben;
    switch (datei_pruefen(datei)) {
        case datei_art::fehlt:
            if (!schreiben) {
                fehler_ = db_fehler{SQLITE_CANTOPEN, "Den Katalog " + name_von(datei) +
                                                         " gibt es noch nicht; er entsteht beim ersten Nachführen."};
                return;
            }
            oeffnen(datei, true);
            return;
        case datei_art::leer:
        case datei_art::fremd:
            fremd_melden(datei);
            return;
        case datei_art::ohne_kennung:
            if (!ist_alter_katalog(datei)) {
                fremd_melden(datei);
                return;
            }
            if (!schreiben) {
                fehler_ = db_fehler{SQLITE_CANTOPEN, "Der Katalog " + name_von(datei) +
                                                         " stammt von einer älteren Fassung; das nächste Nachführen "
                                                         "bringt ihn auf den Stand."};
                return;
            }
            break;  // written before the mark: brought forward like an older layout
        case datei_art::katalog:
            break;
    }
    if (oeffnen(datei, false) || !schreiben) return;
    // Damaged or of another layout, and Orvendo's own: it holds nothing that cannot
    // be read again from the page folders.
    if (!fehler_ || !ist_beschaedigt(fehler_->kode)) return;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    fehler_.reset();
    if (katalog_entfernen(datei)) oeffnen(datei, true);
    else fremd_melden(datei);
}

datenbank::~datenbank() {
    if (db_) sqlite3_close_v2(db_);
}

void datenbank::fremd_melden(const fs::path& datei) {
    fehler_ = db_fehler{SQLITE_CANTOPEN,
                        "Die Datei " + name_von(datei) + " ist kein Katalog von Orvendo; sie bleibt unverändert.", true};
}

bool datenbank::verbinden(const fs::path& datei, int flags) {
    const std::u8string name = datei.u8string();
    const int kode = sqlite3_open_v2(reinterpret_cast<const char*>(name.c_str()), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (kode != SQLITE_OK) {
        fehler_merken(kode);
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, warten_ms_);
    // every connection that reads or writes the index needs its tokenizer
    if (!wortzerlegung_anmelden(db_)) {
        fehler_merken(SQLITE_ERROR);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

bool datenbank::oeffnen(const fs::path& datei, bool anlegen) {
    if (anlegen && datei != ":memory:") {
        std::error_code ec;
        if (datei.has_parent_path()) fs::create_directories(datei.parent_path(), ec);
    }
    const bool lesen = art_ == zugriff::lesen && !anlegen;
    const int flags = lesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (anlegen ? SQLITE_OPEN_CREATE : 0);
    if (!verbinden(datei, flags)) return false;
    if (lesen) {
        // a reader only checks the layout; the upkeep builds another one anew
        anweisung frage(*this, "PRAGMA user_version");
        const bool da = frage.bereit() && frage.zeile();
        if (!da) return false;
        if (frage.ganz(0) != schema_stand) {
            fehler_ = db_fehler{SQLITE_NOTADB, "Der Katalog " + name_von(datei) +
                                                   " hat einen anderen Aufbau; das nächste Nachführen bringt ihn auf "
                                                   "den Stand."};
            return false;
        }
        return true;
    }
    return schema_anlegen();
}

bool datenbank::schema_anlegen() {
    if (!marke_pruefen()) return false;
    // Readers (a search in the window) go on while the upkeep writes.
    if (!ausfuehren("PRAGMA journal_mode=WAL") && fehler_ && ist_beschaedigt(fehler_->kode)) return false;
    fehler_.reset();  // a file system without WAL support keeps the rollback journal
    ausfuehren("PRAGMA synchronous=NORMAL");
    // A cold catalogue of a large archive writes much of its index again and again:
    // 64 MB of page cache keep it in memory.
    ausfuehren("PRAGMA cache_size=-65536");
    fehler_.reset();
    return true;
}

bool datenbank::marke_pruefen() {
    // Looked at again inside a write transaction, before anything is written:
    // another Orvendo may have created the file since, or another program put its
    // own there.
    schreib_vorgang v(*this);
    if (!v.begonnen()) return false;
    std::int64_t kennung = 0, stand = 0, tabellen = 0;
    {
        anweisung a(*this, "SELECT (SELECT application_id FROM pragma_application_id), "
                           "(SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_master)");
        if (!a.bereit() || !a.zeile()) return false;
        kennung = a.ganz(0);
        stand = a.ganz(1);
        tabellen = a.ganz(2);
    }
    if (kennung == orvendo_kennung && stand == schema_stand) return v.abschliessen();
    if (kennung == 0 && tabellen > 0) {
        // written before the mark: the layout stands in the table meta
        anweisung frage(*this, "SELECT wert FROM meta WHERE name = 'schema'");
        const bool alt = frage.bereit() && frage.zeile();
        stand = alt ? std::atoi(frage.text(0).c_str()) : 0;
        if (!alt) {
            fehler_ = db_fehler{SQLITE_CANTOPEN, "Die Datei ist kein Katalog von Orvendo; sie bleibt unverändert.", true};
            return false;
        }
    } else if (kennung != orvendo_kennung && !(kennung == 0 && tabellen == 0 && stand == 0)) {
        fehler_ = db_fehler{SQLITE_CANTOPEN, "Die Datei ist kein Katalog von Orvendo; sie bleibt unverändert.", true};
        return false;
    }
    const std::string marke = "PRAGMA application_id = " + std::to_string(orvendo_kennung) +
                              "; PRAGMA user_version = " + std::to_string(schema_stand) + ";";
    if (tabellen == 0) {
        if (!ausfuehren(marke.c_str()) || !ausfuehren(schema_sql) || !v.abschliessen()) return false;
        neu_angelegt_ = true;
        return true;
    }
    if (!nachfuehren(static_cast<int>(stand))) {
        // A layout the steps do not fit: start afresh. A busy, full or failing
        // disk is a message instead, and the file stays.
        const int grund = fehler_ ? fehler_->kode & 0xFF : SQLITE_ERROR;
        if (grund == SQLITE_ERROR || grund == SQLITE_CONSTRAINT || grund == SQLITE_MISMATCH)
            fehler_ = db_fehler{SQLITE_NOTADB, fehler_text(SQLITE_NOTADB)};
        return false;
    }
    return ausfuehren(marke.c_str()) && v.abschliessen();
}

bool datenbank::nachfuehren(int von) {
    // Each step brings one layout to the next in place, from what the catalogue
    // holds already: no page file is read again. A layout without a step here (a
    // very old or a newer one) is built anew.
    switch (von) {
        case 2: {
            // services and days, from the path and the broadcast time
            if (!ausfuehren("ALTER TABLE seiten ADD COLUMN dienst TEXT NOT NULL DEFAULT ''") ||
                !ausfuehren("ALTER TABLE seiten ADD COLUMN tag INTEGER NOT NULL DEFAULT 0") ||
                !ausfuehren("CREATE INDEX seiten_nach_dienst ON seiten(dienst, tag, seite)") ||
                !ausfuehren("CREATE TABLE dienst_namen(dienst TEXT PRIMARY KEY, name TEXT NOT NULL)"))
                return false;
            anweisung alle(*this, "SELECT id, pfad, sendezeit FROM seiten");
            anweisung setzen(*this, "UPDATE seiten SET dienst = ?2, tag = ?3 WHERE id = ?1");
            bool gut = true;
            while (gut && alle.zeile()) {
                const dienst_tag d = dienst_aus_pfad(alle.text(1));
                gut = setzen.binden(1, alle.ganz(0)).binden(2, std::string_view(d.dienst)).binden(3, alle.ganz(2) / 1000000).fertig();
            }
            if (!gut || alle.letzter_kode() != SQLITE_DONE) return false;
        }
            [[fallthrough]];
        case 3:
            // the layout now stands in the file header, with Orvendo's mark
            if (!ausfuehren("DROP TABLE meta")) return false;
            [[fallthrough]];
        case 4:
            // German spellings folded: the index is cut into words anew
            if (!ausfuehren("CREATE VIRTUAL TABLE volltext_neu USING fts5(kopf, text, tokenize = 'orvendo');"
                            "INSERT INTO volltext_neu(rowid, kopf, text) SELECT rowid, kopf, text FROM volltext;"
                            "DROP TABLE volltext; ALTER TABLE volltext_neu RENAME TO volltext;"))
                return false;
            [[fallthrough]];
        case 5:
            // the versions of a page on one service, counted for the archive tree
            if (!ausfuehren("CREATE INDEX IF NOT EXISTS seiten_dienst_seite ON seiten(dienst, seite)")) return false;
            [[fallthrough]];
        case schema_stand:
            return true;
        default:
            return false;
    }
}

void datenbank::abbruch_setzen(const std::atomic<bool>* abbrechen) {
    abbrechen_ = abbrechen;
    if (!db_) return;
    if (!abbrechen) {
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        return;
    }
    sqlite3_progress_handler(
        db_, 64, [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(abbrechen));
}

bool datenbank::abgebrochen() const { return abbrechen_ && abbrechen_->load(); }

bool datenbank::ausfuehren(const char* sql) {
    if (!db_) return false;
    const int kode = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (kode != SQLITE_OK) {
        fehler_merken(kode);
        return false;
    }
    return true;
}

void datenbank::fehler_merken(int kode) { fehler_ = db_fehler{kode, fehler_text(kode)}; }

// ---- anweisung

anweisung::anweisung(datenbank& db, const char* sql) : db_(db) {
    if (!db.roh()) return;
    kode_ = sqlite3_prepare_v2(db.roh(), sql, -1, &st_, nullptr);
    if (kode_ != SQLITE_OK) {
        db.fehler_merken(kode_);
        st_ = nullptr;
    }
}

anweisung::~anweisung() {
    if (st_) sqlite3_finalize(st_);
}

anweisung& anweisung::binden(int stelle, std::int64_t wert) {
    if (st_) sqlite3_bind_int64(st_, stelle, wert);
    return *this;
}

anweisung& anweisung::binden(int stelle, std::string_view text) {
    if (st_) sqlite3_bind_text64(st_, stelle, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

anweisung& anweisung::binden_blob(int stelle, std::string_view bytes) {
    // An empty BLOB is not NULL: a zero-length pointer would bind NULL.
    static const char leer = 0;
    if (st_) sqlite3_bind_blob64(st_, stelle, bytes.empty() ? &leer : bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    return *this;
}

anweisung& anweisung::binden_null(int stelle) {
    if (st_) sqlite3_bind_null(st_, stelle);
    return *this;
}

bool anweisung::zeile() {
    if (!st_) return false;
    kode_ = sqlite3_step(st_);
    if (kode_ == SQLITE_ROW) return true;
    if (kode_ != SQLITE_DONE) db_.fehler_merken(kode_);
    return false;
}

bool anweisung::fertig() {
    if (!st_) return false;
    while (zeile()) {
    }
    const bool gut = kode_ == SQLITE_DONE;
    zuruecksetzen();
    return gut;
}

void anweisung::zuruecksetzen() {
    if (!st_) return;
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

std::int64_t anweisung::ganz(int spalte) const { return st_ ? sqlite3_column_int64(st_, spalte) : 0; }

std::string anweisung::text(int spalte) const {
    if (!st_) return {};
    const void* daten = sqlite3_column_blob(st_, spalte);
    const int n = sqlite3_column_bytes(st_, spalte);
    if (!daten || n <= 0) return {};
    return std::string(static_cast<const char*>(daten), static_cast<std::size_t>(n));
}

bool anweisung::ist_null(int spalte) const { return !st_ || sqlite3_column_type(st_, spalte) == SQLITE_NULL; }

// ---- schreib_vorgang

schreib_vorgang::schreib_vorgang(datenbank& db) : db_(db) { begonnen_ = db_.ausfuehren("BEGIN IMMEDIATE"); }

schreib_vorgang::~schreib_vorgang() {
    if (begonnen_) sqlite3_exec(db_.roh(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool schreib_vorgang::abschliessen() {
    if (!begonnen_) return false;
    begonnen_ = false;
    if (db_.ausfuehren("COMMIT")) return true;
    sqlite3_exec(db_.roh(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace orvendo::katalog
