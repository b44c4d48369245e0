#pragma once
// The recursive walk over the page folders of the catalogue. Archives keep one
// folder per service and capture date, so every folder below a listed one counts.
// A link to a folder is followed only when its target lies inside one of the
// listed folders, and then once (a link back up would never end): a link to "/"
// inside an archive must not walk the whole machine. Names are kept as the file
// system spells them (bytes, not always UTF-8), and a folder that vanishes or
// cannot be read does not end the walk.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvendo::katalog {

struct gefundene_datei {
    std::string pfad;         // full path, native bytes
    std::string quelle;       // the listed folder it was found under, as given
    std::string unterordner;  // the folders between the two, "/"-separated; empty directly in it
    std::int64_t groesse = 0;
    std::int64_t dateizeit = 0;  // last write, nanoseconds of the file clock
};

struct lauf_ergebnis {
    std::vector<gefundene_datei> dateien;
    // Folders that exist but could not be read: what the catalogue holds of them
    // stays, since nothing is known about their files.
    std::vector<std::string> unlesbar;
    // Listed folders that are not there (an unplugged disk, a renamed folder):
    // their entries stay too.
    std::vector<std::string> fehlend;
    std::size_t links_uebersprungen = 0;  // links to folders outside the listed ones
};

// Walks every folder of quellen (each a folder path, with or without trailing
// separator) and collects its page files ("*.htt", extension in any case).
// abbrechen, when set, ends the walk early (the result is then incomplete).
lauf_ergebnis ordner_laufen(const std::vector<std::string>& quellen, const std::atomic<bool>* abbrechen = nullptr);

// A listed folder as the catalogue names its source: the absolute path without
// a trailing separator, so that the window and the command line agree.
std::string quelle_von(const std::filesystem::path& ordner);

// The path bytes as UTF-8 text to show: bytes that are no UTF-8 become U+FFFD.
std::string anzeige_text(std::string_view bytes);

}  // namespace orvendo::katalog
