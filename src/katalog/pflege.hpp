#pragma once
// Keeping the catalogue up to date with the page folders: only files that are
// new or whose size or last-write time changed are read; files that are gone
// leave the catalogue. The work is written in short transactions, so that a
// search (or another program) gets its turn and an interrupted run keeps what
// it did.
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "katalog/datenbank.hpp"
#include "katalog/ordner_lauf.hpp"
#include "katalog/pflege_sperre.hpp"
#include "katalog/seite_erfassen.hpp"

namespace orvendo::katalog {

// What a run wrote: new, changed and removed files as committed, unchanged ones
// as found; unlesbar counts the files among them that hold no page (empty, or
// without a complete header record), which search and history leave out.
struct pflege_zaehlung {
    std::size_t neu = 0, geaendert = 0, entfernt = 0, unveraendert = 0, unlesbar = 0;
};

struct pflege_fortschritt {
    std::size_t erledigt = 0;  // files read so far
    std::size_t zu_lesen = 0;  // files to read in this run
};

struct pflege_ergebnis {
    pflege_zaehlung zaehlung;
    // Listed folders that are missing, and folders that could not be read: the
    // catalogue keeps their entries.
    std::vector<std::string> fehlende_ordner, unlesbare_ordner;
    std::size_t links_uebersprungen = 0;  // links to folders outside the listed ones, not followed
    std::optional<db_fehler> fehler;  // the run stopped early; what was written stays
    bool beschaedigt = false;         // the file turned out damaged: build it anew
    bool abgebrochen = false;
};

struct pflege_auftrag {
    std::vector<std::string> quellen;  // the listed folders, native bytes
    // Entries of folders not in quellen leave the catalogue too (the window keeps
    // the catalogue to its folder list; the command line touches only the folders
    // it is given).
    bool nur_diese_quellen = false;
    std::filesystem::path schriften;  // the Kestrin fonts the pages are drawn with
    unsigned lese_faeden = 0;  // 0: as many as suit the machine
    std::function<void(const pflege_fortschritt&)> fortschritt;  // called from the calling thread
    // Another program keeps the catalogue up to date just now: this run waits for
    // it, and is told about every 0.2 s how far the other has got.
    std::function<void(const fremder_stand&)> warten;
    const std::atomic<bool>* abbrechen = nullptr;
};

pflege_ergebnis katalog_pflegen(datenbank& db, const pflege_auftrag& auftrag);

// Adds one page to the catalogue as read from file datei (outside a transaction
// of its own); false on a database failure.
bool seite_eintragen(datenbank& db, const gefundene_datei& datei, const seiten_daten& daten);

// Opens the catalogue at datei and brings it up to date, one run at a time (see
// pflege_sperre.hpp); a file found damaged on the way is replaced and the run
// starts again once.
pflege_ergebnis katalog_pflegen(const std::filesystem::path& datei, const pflege_auftrag& auftrag);

}  // namespace orvendo::katalog
