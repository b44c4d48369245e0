/*
 * Turns a finished page into the bytes of its file and builds and checks the file's name.
 */
#include "import/htt_schreiber.hpp"

#include <algorithm>
#include <cstdio>

namespace orvendo::einlesen {

std::vector<std::uint8_t> htt_bytes(const fertige_seite& s) {
    std::vector<std::uint8_t> r;
    r.reserve(s.pakete.size() * satz_laenge);
    for (const paket& p : s.pakete) {
        // Prefix and packet make 3 + 42 = 45 bytes, satz_laenge.
        r.insert(r.end(), {0, 0, 0});
        for (std::uint8_t b : p) r.push_back(bits_spiegeln(b));
    }
    return r;
}

// Page 0x100, subpage 1, kennung "ABCD" and 5 ticks give "P10001ABCD05.htt"; clamping keeps both
// numbers two digits wide.
std::string datei_name(const fertige_seite& s, const std::string& kennung) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "P%03X%02d%s%02d.htt", s.seitennummer & 0xFFF,
                  std::clamp(s.unterseite, 0, 99), kennung.c_str(), std::clamp(s.verweil_takte, 0, 99));
    return puffer;
}

bool kennung_gueltig(const std::string& kennung) {
    return kennung.size() == 4 && std::all_of(kennung.begin(), kennung.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
           });
}

}  // namespace orvendo::einlesen
