#include "archive/index_datei.hpp"

#include <cstdlib>
#include <array>
#include <cstdint>

#include "archive/pfade.hpp"
#include "common/datei_ersetzen.hpp"
#include "store/dateiquelle.hpp"

namespace orvendo::archive {

namespace fs = std::filesystem;

fs::path benutzer_ordner() {
#ifdef _WIN32
    // Read as UTF-16: the ANSI form of the variable cannot hold every user name.
    if (const wchar_t* appdata = _wgetenv(L"APPDATA"); appdata && *appdata) return fs::path(appdata) / "Orvendo";
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return pfad_aus_text(xdg) / "Orvendo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return pfad_aus_text(home) / ".local" / "share" / "Orvendo";
#endif
    return {};
}

namespace {

fs::path im_programm_ordner(const archiv_tafeln& archiv) { return archiv.programm_ordner / index_name; }

// The whole index at once in the place of the old one: a reader (the TOP reader,
// another instance sharing the folder) finds the old index or the new one, never a
// part, and a link or file someone put at the name is replaced, not written through.
bool schreiben_nach(const fs::path& datei, const std::vector<std::string>& zeilen) {
    std::size_t laenge = 0;
    for (const auto& zeile : zeilen) laenge += zeile.size() + 2;
    std::string inhalt;
    inhalt.reserve(laenge);
    for (const auto& zeile : zeilen) {
        inhalt += zeile;
        inhalt += "\r\n";
    }
    return !common::datei_ersetzen(datei, inhalt);
}

}  // namespace

void index_schreiben(archiv_tafeln& archiv, const std::vector<std::string>& zeilen) {
    archiv.index_kopie = zeilen;
    if (archiv.nur_im_speicher) {
        archiv.index_datei.clear();
        archiv.nur_kopie = true;
        return;
    }
    archiv.nur_kopie = false;
    archiv.index_datei = im_programm_ordner(archiv);
    if (schreiben_nach(archiv.index_datei, zeilen)) return;
    const fs::path ordner = benutzer_ordner();
    if (!ordner.empty()) {
        std::error_code ec;
        fs::create_directories(ordner, ec);
        archiv.index_datei = ordner / index_name;
        if (schreiben_nach(archiv.index_datei, zeilen)) return;
    }
    archiv.index_datei.clear();  // no file anywhere: the copy serves alone
    archiv.nur_kopie = true;
}

void index_loeschen(archiv_tafeln& archiv) {
    if (archiv.nur_im_speicher) {  // no file of this run's anywhere; another's stays
        archiv.index_kopie.clear();
        archiv.nur_kopie = false;
        return;
    }
    std::error_code ec;
    fs::remove(im_programm_ordner(archiv), ec);
    if (const fs::path ordner = benutzer_ordner(); !ordner.empty()) fs::remove(ordner / index_name, ec);
    if (!archiv.index_datei.empty()) fs::remove(archiv.index_datei, ec);
    archiv.index_datei.clear();
    archiv.index_kopie.clear();
    archiv.nur_kopie = false;
}

std::optional<std::vector<std::string>> zeilen_lesen(const fs::path& datei) {
    // Like a page file: only a regular file, opened without waiting on a FIFO put in
    // its place, and no more of it than the longest index a scan writes.
    store::dateiquelle f(datei, suchlauf_dateien_max * std::size_t{4096});
    if (!f.offen()) return std::nullopt;
    std::vector<std::string> zeilen;
    std::string zeile;
    bool zu_lang = false;
    auto abschliessen = [&] {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (!zu_lang && zeile.find('\0') == std::string::npos) zeilen.push_back(zeile);
        zeile.clear();
        zu_lang = false;
    };
    std::array<std::uint8_t, 8192> puffer;
    for (;;) {
        const std::size_t n = f.lesen(puffer);
        for (std::size_t i = 0; i < n; ++i) {
            const char c = static_cast<char>(puffer[i]);
            if (c == '\n') {
                abschliessen();
            } else if (!zu_lang) {
                if (zeile.size() >= index_zeile_max) {
                    zu_lang = true;  // drop the rest up to the next LF
                    zeile.clear();
                } else {
                    zeile.push_back(c);
                }
            }
        }
        if (n < puffer.size() || zeilen.size() > suchlauf_dateien_max) break;
    }
    if (f.fehler()) return std::nullopt;
    if (!zeile.empty() || zu_lang) abschliessen();
    return zeilen;
}

ordner_menge ordner_menge_von(std::string_view pfadliste) {
    ordner_menge m;
    for (const std::string& eintrag : ordner_eintraege(pfadliste)) m.praefixe.insert(ordner_praefix(eintrag));
    return m;
}

bool in_den_ordnern(std::string_view zeile, const ordner_menge& ordner) {
    // Every prefix ends in a separator (or is empty, the working folder) and the
    // name after it holds none, so the folder part of a line is all up to its last
    // separator: one look-up decides.
#ifdef _WIN32
    const std::size_t trenner = zeile.find_last_of("/\\");
#else
    const std::size_t trenner = zeile.rfind('/');
#endif
    const std::size_t name_ab = trenner == std::string_view::npos ? 0 : trenner + 1;
    const std::string_view name = zeile.substr(name_ab);
#ifdef _WIN32
    // a drive letter or a stream name would lead elsewhere as well
    if (name.find(':') != std::string_view::npos) return false;
#endif
    if (!ist_seitendatei_name(name)) return false;
    return ordner.praefixe.contains(zeile.substr(0, name_ab));
}

bool in_den_ordnern(std::string_view zeile, std::string_view pfadliste) {
    return in_den_ordnern(zeile, ordner_menge_von(pfadliste));
}

std::optional<std::vector<std::string>> index_lesen(const archiv_tafeln& archiv) {
    if (archiv.nur_kopie) return archiv.index_kopie;
    if (archiv.nur_im_speicher) return std::nullopt;  // nothing written yet, or forgotten
    const fs::path datei = archiv.index_datei.empty() ? im_programm_ordner(archiv) : archiv.index_datei;
    if (auto zeilen = zeilen_lesen(datei)) {
        // The file is a cache that whoever may write its folder can edit: it names
        // only page files the scan could have found, straight inside a listed folder.
        const ordner_menge ordner = ordner_menge_von(archiv.pfadliste);
        std::erase_if(*zeilen, [&](const std::string& z) { return !in_den_ordnern(z, ordner); });
        return zeilen;
    }
    if (!archiv.index_kopie.empty()) return archiv.index_kopie;
    return std::nullopt;
}

}  // namespace orvendo::archive
