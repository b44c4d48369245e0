#pragma once
// Writing the finished pages into the output folder. Nothing is written when a
// single target file exists already, unless overwriting was asked for, so that a
// run never leaves a half-replaced archive behind.
#include <filesystem>
#include <string>
#include <vector>

#include "htt_schreiber.hpp"

namespace orvendo::einlesen {

// Exit codes of orvendo-import.
namespace ende_kode {
inline constexpr int ok = 0;
inline constexpr int eingabe_fehler = 1;   // an input (or part of one) could not be read; the rest is written
inline constexpr int aufruf = 2;           // wrong command line
inline constexpr int ausgabe = 3;          // output folder missing, not a folder or not writable
inline constexpr int vorhanden = 4;        // target files exist and --overwrite was not given; nothing written
}  // namespace ende_kode

struct schreib_ergebnis {
    int kode = ende_kode::ok;
    int geschrieben = 0;
    std::string fehler;                  // for ausgabe
    std::vector<std::string> vorhanden;  // for vorhanden
};

schreib_ergebnis seiten_schreiben(const std::vector<fertige_seite>& seiten, const std::filesystem::path& ordner,
                                  const std::string& kennung, bool ueberschreiben);

}  // namespace orvendo::einlesen
