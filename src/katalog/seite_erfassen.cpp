#include "katalog/seite_erfassen.hpp"

#include <cstdio>

#include "ablauf/programm.hpp"
#include "common/stille_oberflaeche.hpp"
#include "ablauf/liste_mausklick.hpp"

namespace orvendo::katalog {

namespace {

void blanks_abschneiden(std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
}

// FNV-1a over the 40 codes of rows 1..24 as stored: identical copies of a page
// share it, whatever their header clock says.
std::string inhalt_hash(const store::seitenspeicher& s) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (int y = 1; y <= 24; ++y)
        for (int c = 0; c < 40; ++c) {
            h ^= s.zeilen[static_cast<std::size_t>(y)][static_cast<std::size_t>(c)];
            h *= 0x100000001b3ULL;
        }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

std::string titel_aus_zeilen(const std::array<std::string, 24>& zeilen) {
    for (const std::string& z : zeilen) {
        std::string t;
        for (const char c : z) {
            if (c == ' ' || c == '\t') {
                if (!t.empty() && t.back() != ' ') t += ' ';
            } else {
                t += c;
            }
        }
        blanks_abschneiden(t);
        if (!t.empty()) return t;
    }
    return {};
}

seiten_leser::seiten_leser()
    : ui_(std::make_unique<stille_oberflaeche>()), p_(std::make_unique<programm>(*ui_)) {}

seiten_leser::~seiten_leser() = default;

seiten_daten seiten_leser::lesen(const std::string& pfad) {
    seiten_daten d;
    programm& p = *p_;
    p.seite.kopf = store::kopf_daten{};
    p.seite.kopf.seitennummer = 0;
    ablauf::seite_dekodieren(p, pfad);
    // No header record read: the file holds no page.
    if (p.seite.kopf.tafel_nummer.empty()) return d;
    d.seite = p.seite.kopf.seitennummer;
    d.unterseite = p.seite.kopf.kode_s1 + 16 * (p.seite.kopf.kode_s2 & 7);
    d.inhalt = inhalt_hash(p.seite);
    d.titel = titel_aus_zeilen(d.zeilen);
    return d;
}

}  // namespace orvendo::katalog
