#include "katalog/seite_erfassen.hpp"

#include <cstdio>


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

// The header field as broadcast: the service name, date and clock as the
// inserter sent them (the header drawn on screen shows the receiver's clock in
// place of placeholders, which would date every page to the day it was read).
std::string kopf_text(const store::kopf_daten& k) {
    std::string t;
    for (const std::uint8_t c : k.kopfzeile) t += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : ' ';
    blanks_abschneiden(t);
    return t;
}

}  // namespace

std::string such_zeile(const render::seitentext& t, int zeile, std::vector<int>* spalte_je_byte) {
    std::string s;
    if (spalte_je_byte) spalte_je_byte->clear();
    if (zeile < 0 || zeile >= render::seitentext::zeilen) return s;
    for (int c = 0; c < render::seitentext::spalten; ++c) {
        const render::text_zelle& z = t(c, zeile);
        if (z.rechte_haelfte) continue;
        if (z.art == render::text_art::text && !z.untere_haelfte) {
            render::utf8_anhaengen(s, z.zeichen);
            if (z.marke) render::utf8_anhaengen(s, z.marke);
        } else {
            s += ' ';
        }
        if (spalte_je_byte) spalte_je_byte->resize(s.size(), c);
    }
    const std::size_t ende = s.find_last_not_of(' ');
    s.resize(ende == std::string::npos ? 0 : ende + 1);
    if (spalte_je_byte) spalte_je_byte->resize(s.size());
    return s;
}

namespace {

// Three letters at least: ASCII ones, and the lead bytes of U+00C0..U+1FFF (Latin
// letters with marks, Greek, Cyrillic, Hebrew, Arabic). Rows of lines, arrows, box
// drawings or a lone "2/3" make no title.
bool hat_buchstaben(const std::string& z) {
    int n = 0;
    for (const char c : z) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= 0xC3 && b <= 0xE1)) ++n;
    }
    return n >= 3;
}

}  // namespace

std::string titel_aus_zeilen(const std::array<std::string, 24>& zeilen) {
    for (const std::string& z : zeilen) {
        if (!hat_buchstaben(z)) continue;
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

seiten_leser::seiten_leser(const std::filesystem::path&) : wert_(std::make_unique<seitenwert::seiten_wert>()) {
    // The files come folder by folder; the tables of a folder of a few hundred page
    // numbers take tens of megabytes, and every reader thread keeps its own.
    ordner_.hoechstens = 1;
}

seiten_leser::~seiten_leser() = default;

seiten_daten seiten_leser::lesen(const std::string& pfad) {
    seiten_daten d;
    seitenwert::seiten_wert& w = *wert_;
    // The page as the window shows a newly chosen page, at level 3.5 (where the X/26
    // diacritics and characters apply), with control codes and concealed text as the
    // window starts.
    ansicht_ = anzeige_zustand{};
    ansicht_.ttx_level = level_35;
    w.seite.kopf = store::kopf_daten{};
    const seitenwert::seiten_quellen q = seitenwert::quellen_fuer(ordner_, pfad);
    const bool gelesen = seitenwert::seite_zeigen(w, pfad, ansicht_, q);
    // No header record read: the file holds no page. A file cut short inside a later
    // record keeps its header and has no text.
    if (w.seite.kopf.tafel_nummer.empty()) return d;
    d.seite = w.seite.kopf.seitennummer;
    d.unterseite = w.seite.kopf.kode_s1 + 16 * (w.seite.kopf.kode_s2 & 7);
    d.kopf = kopf_text(w.seite.kopf);
    d.inhalt = inhalt_hash(w.seite);
    if (!gelesen) return d;
    const render::seitentext text = render::seitentext_lesen(w.zeichen);
    for (int y = 1; y <= 24; ++y) d.zeilen[static_cast<std::size_t>(y - 1)] = such_zeile(text, y);
    d.titel = titel_aus_zeilen(d.zeilen);
    return d;
}

}  // namespace orvendo::katalog
