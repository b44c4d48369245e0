#pragma once
// The catalogue database: one SQLite file with the page table and its full-text
// index (and the services of the pages). The file carries Orvendo's mark (the SQLite application id) and the
// layout it was written in (the user version). The catalogue is a cache of the
// page folders: a damaged one or one of another layout is built anew, but only
// when it carries the mark. Any other file at that place (a text, another
// program's database, an empty file) is left exactly as it is and refused.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace orvendo::katalog {

// The catalogue file of the program: in the per-user data folder, beside the
// page index file when that is kept there too; never inside a page folder.
inline constexpr const char* katalog_name = "katalog.sqlite";
std::filesystem::path katalog_datei();

// How long a writer waits for another program that holds the file.
inline constexpr int warte_ms = 5000;

// Orvendo's mark in the file header ("ORVK"), and the layout of the tables. Raise
// the layout by one with every change of the tables or the tokenizer, and add the
// step from the one before to datenbank::nachfuehren; a catalogue of a layout
// without such a step is built anew. (Layouts 1 to 3 stood in a table meta,
// before the mark.)
inline constexpr std::uint32_t orvendo_kennung = 0x4F52564B;
inline constexpr int schema_stand = 6;

// Searching and the history only read: the file is opened read-only, and none is
// created. The upkeep writes, creates a missing catalogue and rebuilds its own.
enum class zugriff { lesen, schreiben };

// A failure a person may have to act on (read-only file, full disk, held by
// another program, not a catalogue); text is a German message for the user.
struct db_fehler {
    int kode = 0;  // SQLite result code
    std::string text;
    bool fremd = false;  // the file is not Orvendo's catalogue and was left alone
};

// What the first bytes of a file say about it, before SQLite touches it (reading
// a database may roll back another program's journal).
enum class datei_art { fehlt, leer, fremd, ohne_kennung, katalog };
datei_art datei_pruefen(const std::filesystem::path& datei);
// True for a file with Orvendo's mark, or a catalogue written before the mark.
bool ist_eigener_katalog(const std::filesystem::path& datei);

class anweisung;

class datenbank {
public:
    // Opens the catalogue at datei; for writing it is created when missing and
    // rebuilt when damaged or of another layout. ":memory:" gives one in memory.
    // Check fehler() afterwards.
    explicit datenbank(const std::filesystem::path& datei, zugriff art = zugriff::schreiben, int warten_ms = warte_ms);
    ~datenbank();
    datenbank(const datenbank&) = delete;
    datenbank& operator=(const datenbank&) = delete;

    bool offen() const { return db_ != nullptr; }
    const std::optional<db_fehler>& fehler() const { return fehler_; }
    bool neu_angelegt() const { return neu_angelegt_; }  // empty after create or rebuild

    sqlite3* roh() { return db_; }

    // Runs SQL without parameters (schema, transactions); false and fehler() set
    // when it fails.
    bool ausfuehren(const char* sql);

    // While abbrechen (when set) is true, every statement of this connection stops
    // soon with SQLITE_INTERRUPT: a search the user has given up. Checked every few
    // dozen steps of the database engine, from the thread that runs the statement.
    void abbruch_setzen(const std::atomic<bool>* abbrechen);
    bool abgebrochen() const;
    void fehler_merken(int kode);
    void fehler_vergessen() { fehler_.reset(); }

private:
    bool oeffnen(const std::filesystem::path& datei, bool anlegen);
    bool verbinden(const std::filesystem::path& datei, int flags);
    void fremd_melden(const std::filesystem::path& datei);
    int warten_ms_;
    zugriff art_;
    bool schema_anlegen();
    bool marke_pruefen();
    bool nachfuehren(int von);  // an older layout brought forward in place
    sqlite3* db_ = nullptr;
    const std::atomic<bool>* abbrechen_ = nullptr;
    std::optional<db_fehler> fehler_;
    bool neu_angelegt_ = false;
};

// A prepared statement with bound parameters; all user input goes through bind,
// never into the SQL text.
class anweisung {
public:
    anweisung(datenbank& db, const char* sql);
    ~anweisung();
    anweisung(const anweisung&) = delete;
    anweisung& operator=(const anweisung&) = delete;

    bool bereit() const { return st_ != nullptr; }
    anweisung& binden(int stelle, std::int64_t wert);
    anweisung& binden(int stelle, std::string_view text);       // TEXT
    anweisung& binden_blob(int stelle, std::string_view bytes); // BLOB
    anweisung& binden_null(int stelle);

    // One step: true while a row is there. Errors are recorded in the database.
    bool zeile();
    // Runs to its end (INSERT, UPDATE, DELETE); false on an error.
    bool fertig();
    void zuruecksetzen();

    std::int64_t ganz(int spalte) const;
    std::string text(int spalte) const;  // TEXT or BLOB bytes
    bool ist_null(int spalte) const;
    int letzter_kode() const { return kode_; }

private:
    datenbank& db_;
    sqlite3_stmt* st_ = nullptr;
    int kode_ = 0;
};

// A write transaction that waits for other writers (BEGIN IMMEDIATE) and rolls
// back unless committed.
class schreib_vorgang {
public:
    explicit schreib_vorgang(datenbank& db);
    ~schreib_vorgang();
    bool begonnen() const { return begonnen_; }
    bool abschliessen();

private:
    datenbank& db_;
    bool begonnen_ = false;
};

// Removes the catalogue file with its journal files (to build it anew); a file
// without Orvendo's mark stays. False when it stayed.
bool katalog_entfernen(const std::filesystem::path& datei);

// True for the result codes of a file that is no (longer a) sound database.
bool ist_beschaedigt(int kode);

// A German message for an SQLite failure the user should know about.
std::string fehler_text(int kode);

}  // namespace orvendo::katalog
