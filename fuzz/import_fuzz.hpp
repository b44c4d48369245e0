#pragma once
// Shared by the importer's fuzz targets: what every reader's result must satisfy
// whatever the input, checked after each run so that a wrong page is a finding
// just as a crash is.
#include <cstdlib>
#include <string>

#include "import/ausgabe.hpp"
#include "import/einlesen.hpp"

namespace orvendo::fuzz {

inline void pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

// Every finished page turns into page file bytes the writer can read back.
inline void seiten_pruefen(const einlesen::seiten_sammlung& s) {
    for (const auto& f : s.ergebnis()) {
        pruefen(f.seitennummer >= 0x100 && f.seitennummer <= 0x8FF);
        pruefen(!f.pakete.empty() && f.kopien >= 1);
        const auto bytes = einlesen::htt_bytes(f);
        pruefen(bytes.size() == f.pakete.size() * einlesen::satz_laenge);
        const int subcode = einlesen::subcode_aus_datei(bytes);
        pruefen(subcode < 0 || subcode == f.subcode);
        pruefen(einlesen::datei_name(f, "_ovd").size() == 16);
    }
}

// The input in two pieces at a point the input chooses: readers take chunks of any size.
inline void in_stuecken(const std::uint8_t* daten, std::size_t laenge,
                        const std::function<void(std::span<const std::uint8_t>)>& senke) {
    const std::size_t teil = laenge ? daten[0] * laenge / 256 : 0;
    senke({daten, teil});
    senke({daten + teil, laenge - teil});
}

}  // namespace orvendo::fuzz
