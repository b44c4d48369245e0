#pragma once
// Reading inputs of every kind into one collection of subpages: the kind is told
// by the start of the content, with the file extension as a hint; every input is
// read in chunks, so that memory stays bounded whatever the size of the input.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "import/seiten_sammlung.hpp"
#include "import/seiten_zusammensetzung.hpp"
#include "import/t42_leser.hpp"
#include "import/ts_leser.hpp"
#include "import/tti_leser.hpp"

namespace orvendo::einlesen {

enum class eingabe_art { t42, ts, tti, unbekannt };

// The bytes the kind is told from; an input of unknown kind is read no further.
inline constexpr std::size_t anfang_groesse = 64 * 1024;

eingabe_art art_erkennen(std::span<const std::uint8_t> anfang, const std::filesystem::path& pfad);
std::optional<eingabe_art> art_von_name(const std::string& name);   // "t42", "ts", "tti"

struct einlese_optionen {
    bool abstimmen = false;
    int pid = -1;                         // -1: from the PMT
    std::optional<eingabe_art> art;       // forced kind
    std::string kopfzeile;                // header text of TTI pages without a row 0
    bool kopf_wie_gelesen = false;        // TTI headers keep the inserter placeholders as written
};

struct einlese_bilanz {
    int dateien = 0, dateien_fehler = 0;
    strom_zaehler strom;                  // summed over all packet inputs
    ts_zaehler ts;
    long t42_rest = 0;                    // t42 inputs that ended inside a packet
    int tti_abgelehnt = 0;
    std::set<int> pids;                   // the teletext PIDs read
    long long bytes_gelesen = 0;          // bytes read from the inputs, every pass counted
    long verworfen() const {
        return strom.adresse_defekt + strom.kopf_defekt + strom.ohne_seite + t42_rest + ts.einheiten_defekt;
    }
};

class importeur {
public:
    using meldung = std::function<void(const std::string&)>;
    using fortschritt = std::function<void(const std::string& name, double anteil)>;
    importeur(einlese_optionen o, meldung m, fortschritt f = {})
        : opt_(o), melden_(std::move(m)), fortschritt_(std::move(f)), sammlung_(o.abstimmen) {}

    // Reads one file; false (after a message) when it cannot be read at all.
    bool datei_lesen(const std::filesystem::path& pfad);
    // Reads bytes already in memory (the tests and the benchmark use this).
    bool daten_lesen(std::span<const std::uint8_t> daten, eingabe_art art, const std::string& name);

    const seiten_sammlung& sammlung() const { return sammlung_; }
    const einlese_bilanz& bilanz() const { return bilanz_; }

private:
    // Hands the input's bytes, from its start, to the function given; may be called
    // again for a second pass. False after a read error.
    using lieferant = std::function<bool(const std::function<void(std::span<const std::uint8_t>)>&)>;
    bool lesen(eingabe_art art, const std::string& name, std::span<const std::uint8_t> anfang, const lieferant& bytes);
    bool strom_lesen(eingabe_art art, const std::string& name, const lieferant& bytes);
    bool ts_durchgang(const std::set<int>& pids, const lieferant& bytes, long& videotext);
    void aufnehmen(seiten_kopie&& k, int pid);
    void zaehler_addieren(const strom_zaehler& z);

    einlese_optionen opt_;
    meldung melden_;
    fortschritt fortschritt_;
    seiten_sammlung sammlung_;
    einlese_bilanz bilanz_;
    int naechste_quelle_ = 0;   // counts the inputs, so that each stream has a number of its own
};

}  // namespace orvendo::einlesen
