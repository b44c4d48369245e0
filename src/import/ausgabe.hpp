#pragma once
// Writing the finished pages into the output folder. Each page is written to a
// temporary file of its own first and renamed into place only when all of them
// are complete, so that a full disk or a broken run leaves the folder as it was.
// An existing page file is never replaced unless overwriting was asked for, also
// when it appears while the run goes on; when one exists before the run, nothing
// is written at all.
//
// The viewer finds a subpage by page number, subpage number and tag; the last two
// digits of a name are the dwell time. Two subpages whose subcodes give the same
// subpage number (S1 above 9, or other S3/S4) keep both: the second takes the
// nearest free dwell digits. A subpage already in the folder under other dwell
// digits is the same subpage, not a second one.
#include <filesystem>
#include <string>
#include <vector>

#include "import/datei_ablage.hpp"
#include "import/htt_schreiber.hpp"

namespace orvendo::einlesen {

// Exit codes of orvendo-import.
namespace ende_kode {
inline constexpr int ok = 0;
inline constexpr int eingabe_fehler = 1;   // an input (or part of one) could not be read; the rest is written
inline constexpr int aufruf = 2;           // wrong command line
inline constexpr int ausgabe = 3;          // output folder missing, not a folder or not writable; nothing written
inline constexpr int vorhanden = 4;        // target files exist and --overwrite was not given; none replaced
}  // namespace ende_kode

struct schreib_ergebnis {
    int kode = ende_kode::ok;
    int geschrieben = 0;
    std::string fehler;                  // for ausgabe
    std::vector<std::string> vorhanden;  // for vorhanden
    bool waehrend_des_laufs = false;     // the files of vorhanden appeared during the run; the others are written
    std::vector<std::string> ausgewichen;   // subpages written under other dwell digits: "name (Subcode xxxx)"
    std::vector<std::string> ersetzt;       // older files of the same subpage removed (--overwrite)
};

schreib_ergebnis seiten_schreiben(const std::vector<fertige_seite>& seiten, const std::filesystem::path& ordner,
                                  const std::string& kennung, bool ueberschreiben,
                                  const datei_werkzeug& werkzeug = {});

// The subcode (S4 S3 S2 S1) in the header record of page file bytes; -1 when unreadable.
int subcode_aus_datei(std::span<const std::uint8_t> bytes);

}  // namespace orvendo::einlesen
