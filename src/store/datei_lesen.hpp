#pragma once
// The reading pass that fills the page store record by record.
#include <cstdint>
#include <span>
#include <string>

#include "common/pfad_text.hpp"
#include "common/zustand.hpp"
#include "store/dauerspeicher.hpp"
#include "store/dateiquelle.hpp"
#include "store/seitensatz.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::store {

bool datei_existiert(const std::string& pfad);

// How far a file was read: its header record, and every record whole. Only both
// together are a page read; the header alone still set the header fields.
struct lese_stand {
    bool kopf = false;
    bool ganz = false;
    explicit operator bool() const { return kopf && ganz; }
};

// Reads the header record and every further record into the page store and the
// caches, decoding header and service packets as they come; the palette and the
// FastText links go to the display state. Records after the first
// saetze_hoechstens are not part of the page. Not read when the file is shorter
// than one record or ends inside a record (a read failure); what was read before
// that stays in the store.
lese_stand seite_lesen(seitenspeicher& seite, dauerspeicher& caches, anzeige_zustand& anzeige,
                       std::span<const std::uint8_t> datei);

// The same straight from the file, a block of records at a time; also not read when
// the file cannot be opened or read, or is no regular file. The file is closed on
// every way out.
lese_stand seite_aus_datei_lesen(seitenspeicher& seite, dauerspeicher& caches, anzeige_zustand& anzeige,
                                 const std::string& pfad);

class dateiquelle;
// The same from a file the caller opened (and closes).
lese_stand seite_aus_quelle_lesen(seitenspeicher& seite, dauerspeicher& caches, anzeige_zustand& anzeige,
                                  dateiquelle& datei);

}  // namespace orvendo::store
