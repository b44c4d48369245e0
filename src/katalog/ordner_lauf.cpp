#include "katalog/ordner_lauf.hpp"

#include <set>
#include <utility>

#include "archive/pfade.hpp"
#include "katalog/ausgabe.hpp"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace orvendo::katalog {

namespace fs = std::filesystem;

namespace {

std::string native_bytes(const fs::path& p) {
#ifdef _WIN32
    return orvendo::text_aus_pfad(p);
#else
    return p.native();
#endif
}

// Counterpart of native_bytes: a listed folder kept as bytes becomes a path again, so the two must
// convert alike on a platform.
fs::path aus_bytes(const std::string& bytes) {
#ifdef _WIN32
    return orvendo::pfad_aus_text(bytes);
#else
    return fs::path(bytes);
#endif
}

// The identity of a folder, so that a folder reached twice (through a link) is
// walked once.
using ordner_kennung = std::pair<std::uint64_t, std::uint64_t>;

// stat follows links, so a link and its target give the same device and inode pair. On Windows the
// canonical path, with its links resolved, is hashed instead and the second half stays 0. On false
// k is left unchanged.
bool kennung_von(const fs::path& ordner, ordner_kennung& k) {
#ifndef _WIN32
    struct stat st {};
    if (::stat(ordner.c_str(), &st) != 0) return false;
    k = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return true;
#else
    std::error_code ec;
    const fs::path echt = fs::canonical(ordner, ec);
    if (ec) return false;
    k = {std::hash<std::wstring>{}(echt.native()), 0};
    return true;
#endif
}

// The length check keeps size() - 4 from wrapping round on a shorter name.
bool ist_seitendatei(const std::string& name) {
    if (name.size() < 4) return false;
    return archive::ist_seitendatei_name(std::string_view(name).substr(name.size() - 4));
}

// The count runs from the epoch of the file clock, which need not be the Unix one.
std::int64_t zeit_ns(fs::file_time_type t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// True when ziel (a canonical path) is wurzel or lies below it.
bool liegt_in(const fs::path& ziel, const fs::path& wurzel) {
    auto z = ziel.begin();
    for (auto w = wurzel.begin(); w != wurzel.end(); ++w, ++z) {
        if (w->empty()) continue;  // the empty last part of a path with a trailing separator
        if (z == ziel.end() || *z != *w) return false;
    }
    return true;
}

struct laeufer {
    lauf_ergebnis& ergebnis;
    std::set<ordner_kennung> gesehen;
    const std::atomic<bool>* abbrechen;
    std::vector<fs::path> wurzeln;  // the listed folders, canonical

    bool innerhalb(const fs::path& link) const {
        std::error_code ec;
        const fs::path ziel = fs::canonical(link, ec);
        if (ec) return false;
        for (const fs::path& w : wurzeln)
            if (liegt_in(ziel, w)) return true;
        return false;
    }

    bool abgebrochen() const { return abbrechen && abbrechen->load(std::memory_order_relaxed); }

    void ordner(const fs::path& ordner, const std::string& quelle, const std::string& unter) {
        ordner_kennung k;
        if (!kennung_von(ordner, k)) return;       // gone since it was listed
        if (!gesehen.insert(k).second) return;      // met before: a link loop or a second way in
        std::error_code ec;
        fs::directory_iterator it(ordner, ec);
        if (ec) {
            if (fs::exists(ordner, ec)) ergebnis.unlesbar.push_back(native_bytes(ordner));
            return;
        }
        std::vector<std::pair<fs::path, std::string>> unterordner;
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) {
                // vanished or failing while read: what was listed so far counts,
                // the rest of this folder is kept as it is in the catalogue
                if (fs::exists(ordner, ec)) ergebnis.unlesbar.push_back(native_bytes(ordner));
                break;
            }
            if (abgebrochen()) return;
            const fs::directory_entry& e = *it;
            const std::string name = native_bytes(e.path().filename());
            std::error_code ec_art;
            const fs::file_status st = e.status(ec_art);  // follows links
            if (ec_art) continue;                          // a dangling link or gone
            if (fs::is_directory(st)) {
                if (e.is_symlink(ec_art) && !innerhalb(e.path())) {
                    ++ergebnis.links_uebersprungen;
                    continue;
                }
                unterordner.emplace_back(e.path(), unter.empty() ? name : unter + "/" + name);
                continue;
            }
            if (!fs::is_regular_file(st) || !ist_seitendatei(name)) continue;
            gefundene_datei d;
            d.pfad = native_bytes(e.path());
            d.quelle = quelle;
            d.unterordner = unter;
            std::error_code ec_mass;
            const auto groesse = e.file_size(ec_mass);
            const auto zeit = e.last_write_time(ec_mass);
            if (ec_mass) continue;  // gone since it was listed
            d.groesse = static_cast<std::int64_t>(groesse);
            d.dateizeit = zeit_ns(zeit);
            ergebnis.dateien.push_back(std::move(d));
        }
        for (const auto& [pfad, name] : unterordner) {
            if (abgebrochen()) return;
            this->ordner(pfad, quelle, name);
        }
    }
};

}  // namespace

lauf_ergebnis ordner_laufen(const std::vector<std::string>& quellen, const std::atomic<bool>* abbrechen) {
    lauf_ergebnis ergebnis;
    laeufer l{ergebnis, {}, abbrechen, {}};
    auto wurzel_von = [](const std::string& quelle) { return quelle.empty() ? fs::path(".") : aus_bytes(quelle); };
    for (const std::string& quelle : quellen) {
        std::error_code ec;
        const fs::path echt = fs::canonical(wurzel_von(quelle), ec);
        if (!ec) l.wurzeln.push_back(echt);
    }
    for (const std::string& quelle : quellen) {
        const fs::path wurzel = wurzel_von(quelle);
        std::error_code ec;
        if (!fs::is_directory(wurzel, ec)) {
            ergebnis.fehlend.push_back(quelle);
            continue;
        }
        l.ordner(wurzel, quelle, "");
        if (l.abgebrochen()) break;
    }
    return ergebnis;
}

// Works on the spelling alone: "/a/b/../c/" becomes "/a/c", links are not resolved and the folder
// need not exist. The size check in the loop keeps the root "/" from becoming empty.
std::string quelle_von(const fs::path& ordner) {
    std::error_code ec;
    fs::path p = fs::absolute(ordner.empty() ? fs::path(".") : ordner, ec);
    if (ec) p = ordner;
    std::string s = native_bytes(p.lexically_normal());
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

std::string anzeige_text(std::string_view bytes) {
    std::string aus;
    aus.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8_folge(bytes, i);
        if (n == 0) {
            aus += "\xEF\xBF\xBD";
            ++i;
        } else {
            aus.append(bytes.substr(i, n));
            i += n;
        }
    }
    return aus;
}

}  // namespace orvendo::katalog
