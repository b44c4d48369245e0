#include "katalog/datenbank.hpp"

#include <sqlite3.h>

#include "archive/index_datei.hpp"
#include "katalog/dienst.hpp"

namespace orvendo::katalog {

namespace fs = std::filesystem;

namespace {

constexpr const char* schema_stand = "3";
// The layout before services and days: brought forward in place (see nachfuehren).
constexpr const char* schema_vorher = "2";

// pfad is the file path as the file system spells it (bytes, maybe not UTF-8);
// quelle the folder of the list it was found under, unterordner the folders
// between the two. sendezeit is YYYYMMDDhhmmss as far as it is known (see
// sendezeit.hpp). The full-text table holds the header text and the display rows
// (row y on line y - 1). Its rowid, text_id of the page, is the broadcast time
// times 2^18 plus a running number: the index hands out its matches newest first
// by itself, so that the newest hits of a common word come without sorting them all.
// dienst is the service folder of the path (bytes), tag the day YYYYMMDD of the
// broadcast time (see dienst.hpp); dienst_namen holds the user's names for
// services: two services given one name are one.
constexpr const char* schema_sql = R"sql(
CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, wert TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS seiten(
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
CREATE INDEX IF NOT EXISTS seiten_nach_seite ON seiten(seite, sendezeit);
CREATE INDEX IF NOT EXISTS seiten_nach_dienst ON seiten(dienst, tag, seite);
CREATE TABLE IF NOT EXISTS dienst_namen(dienst TEXT PRIMARY KEY, name TEXT NOT NULL);
CREATE VIRTUAL TABLE IF NOT EXISTS volltext USING fts5(
  kopf, text, tokenize = 'unicode61 remove_diacritics 2');
)sql";

}  // namespace

bool ist_beschaedigt(int kode) {
    const int grund = kode & 0xFF;
    return grund == SQLITE_CORRUPT || grund == SQLITE_NOTADB;
}

void katalog_entfernen(const fs::path& datei) {
    std::error_code ec;
    for (const char* anhang : {"", "-wal", "-shm", "-journal"}) {
        fs::path p = datei;
        p += anhang;
        fs::remove(p, ec);
    }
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

datenbank::datenbank(const fs::path& datei, int warten_ms) : warten_ms_(warten_ms) {
    if (oeffnen(datei)) return;
    // Not a catalogue we can use: garbage, damaged, or of another layout. It holds
    // nothing that cannot be read again from the page folders.
    if (!fehler_ || !ist_beschaedigt(fehler_->kode)) return;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    if (datei != ":memory:") katalog_entfernen(datei);
    fehler_.reset();
    oeffnen(datei);
}

datenbank::~datenbank() {
    if (db_) sqlite3_close_v2(db_);
}

bool datenbank::oeffnen(const fs::path& datei) {
    if (datei.empty()) {
        fehler_ = db_fehler{SQLITE_CANTOPEN, fehler_text(SQLITE_CANTOPEN)};
        return false;
    }
    if (datei != ":memory:") {
        std::error_code ec;
        if (datei.has_parent_path()) fs::create_directories(datei.parent_path(), ec);
    }
    const std::u8string name = datei.u8string();
    const int kode = sqlite3_open_v2(reinterpret_cast<const char*>(name.c_str()), &db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (kode != SQLITE_OK) {
        fehler_merken(kode);
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, warten_ms_);
    return schema_anlegen();
}

bool datenbank::schema_anlegen() {
    // Readers (a search in the window) go on while the upkeep writes.
    if (!ausfuehren("PRAGMA journal_mode=WAL") && fehler_ && ist_beschaedigt(fehler_->kode)) return false;
    fehler_.reset();  // a file system without WAL support keeps the rollback journal
    ausfuehren("PRAGMA synchronous=NORMAL");
    // A cold catalogue of a large archive writes much of its index again and again:
    // 64 MB of page cache keep it in memory.
    ausfuehren("PRAGMA cache_size=-65536");
    fehler_.reset();

    std::string stand;
    {
        anweisung frage(*this, "SELECT wert FROM meta WHERE name = 'schema'");
        if (frage.bereit() && frage.zeile()) stand = frage.text(0);
        if (fehler_ && ist_beschaedigt(fehler_->kode)) return false;
        fehler_.reset();  // no meta table yet
    }
    const bool vorher = stand == schema_vorher;
    if (vorher && !nachfuehren()) return false;
    if (!stand.empty() && stand != schema_stand && !vorher) {
        // Another layout: start afresh in the same file.
        fehler_ = db_fehler{SQLITE_NOTADB, fehler_text(SQLITE_NOTADB)};
        return false;
    }
    if (!ausfuehren(schema_sql)) return false;
    if (stand.empty()) {
        anweisung merken(*this, "INSERT OR REPLACE INTO meta(name, wert) VALUES('schema', ?)");
        merken.binden(1, std::string_view(schema_stand));
        if (!merken.fertig()) return false;
        neu_angelegt_ = true;
    }
    return true;
}

bool datenbank::nachfuehren() {
    // Service and day come from the path and the broadcast time the catalogue
    // holds already: no page file is read again.
    if (!ausfuehren("BEGIN IMMEDIATE")) return false;
    bool gut = ausfuehren("ALTER TABLE seiten ADD COLUMN dienst TEXT NOT NULL DEFAULT ''") &&
               ausfuehren("ALTER TABLE seiten ADD COLUMN tag INTEGER NOT NULL DEFAULT 0");
    if (gut) {
        anweisung alle(*this, "SELECT id, pfad, sendezeit FROM seiten");
        anweisung setzen(*this, "UPDATE seiten SET dienst = ?2, tag = ?3 WHERE id = ?1");
        while (gut && alle.zeile()) {
            const dienst_tag d = dienst_aus_pfad(alle.text(1));
            gut = setzen.binden(1, alle.ganz(0)).binden(2, std::string_view(d.dienst)).binden(3, alle.ganz(2) / 1000000).fertig();
        }
        gut = gut && alle.letzter_kode() == SQLITE_DONE;
    }
    gut = gut && ausfuehren("UPDATE meta SET wert = '3' WHERE name = 'schema'") && ausfuehren("COMMIT");
    if (!gut) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return gut;
}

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
