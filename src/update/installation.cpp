#include "update/installation.hpp"

#include <fstream>
#include <optional>
#include <iterator>

#include "common/befehlszeile.hpp"
#include "common/datei_ersetzen.hpp"

namespace orvendo::update {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ganz_lesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad()) return std::nullopt;
    return inhalt;
}

bool enthaelt(const fs::path& datei, std::string_view inhalt) {
    const auto gelesen = ganz_lesen(datei);
    return gelesen && *gelesen == inhalt;
}

std::string text(const fs::path& p) {
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}

#ifndef _WIN32
// The old program under its backup name as well, while it keeps its own: a hard
// link, else a copy. Made under a fresh name first and renamed over an older
// backup of the same name.
std::error_code sicherung_anlegen(const fs::path& programm, const fs::path& sicherung, fs::perms rechte,
                                  const datei_schritte& schritte) {
    const fs::path ordner = programm.parent_path();
    const std::u8string name = sicherung.filename().u8string();
    fs::path zweiter_name = ordner / fs::path(name + u8"." + fs::path(common::zufalls_name()).u8string() + u8".tmp");
    std::error_code fehler;
    schritte.verknuepfen(programm, zweiter_name, fehler);
    if (fehler) {
        const auto alt = ganz_lesen(programm);
        if (!alt) return std::make_error_code(std::errc::io_error);
        const common::neue_datei kopie = common::neu_schreiben(ordner, std::string(name.begin(), name.end()), *alt, rechte);
        if (kopie.fehler) return kopie.fehler;
        zweiter_name = kopie.pfad;
    }
    schritte.umbenennen(zweiter_name, sicherung, fehler);
    if (fehler) {
        std::error_code egal;
        fs::remove(zweiter_name, egal);
    }
    return fehler;
}
#endif

}  // namespace

fs::path programm_datei_ermitteln() { return eigene_programm_datei(); }

fs::path sicherungs_name(const fs::path& programm_datei, std::string_view version) {
    fs::path name = u8"Orvendo_";
    name += fs::path(std::u8string(version.begin(), version.end()));
    name += programm_datei.extension();
    return programm_datei.parent_path() / name;
}

std::string neuer_name_anfang(const fs::path& programm_datei) { return text(programm_datei.filename()) + ".neu"; }

void umbenennen(const fs::path& von, const fs::path& nach, std::error_code& fehler) { fs::rename(von, nach, fehler); }

void hart_verknuepfen(const fs::path& von, const fs::path& nach, std::error_code& fehler) {
    fs::create_hard_link(von, nach, fehler);
}

std::string installieren(const fs::path& programm_datei, std::string_view inhalt, std::string_view version,
                         const datei_schritte& schritte) {
    std::error_code fehler;
    const fs::perms rechte = fs::status(programm_datei, fehler).permissions();
    if (fehler) return fehler.message();
    if (!fs::is_regular_file(programm_datei)) return std::make_error_code(std::errc::is_a_directory).message();

    // The new file runs like the old one: the same execute bits on Linux. Writing it
    // whole and reading it back shows a full disk or a quota while the old program is
    // untouched.
    const common::neue_datei neu =
        common::neu_schreiben(programm_datei.parent_path(), neuer_name_anfang(programm_datei), inhalt, rechte);
    if (neu.fehler) return neu.fehler.message();
    std::error_code egal;
    if (!enthaelt(neu.pfad, inhalt)) {
        fs::remove(neu.pfad, egal);
        return std::make_error_code(std::errc::io_error).message();
    }

    const fs::path sicherung = sicherungs_name(programm_datei, version);
#ifdef _WIN32
    schritte.umbenennen(programm_datei, sicherung, fehler);
#else
    fehler = sicherung_anlegen(programm_datei, sicherung, rechte, schritte);
#endif
    if (fehler) {
        fs::remove(neu.pfad, egal);
        return fehler.message();
    }

    // On failure the old program goes back to its path, unless it still stands there
    // (the backup is then only a second name of it); the download is deleted only
    // when a program stands at the path again.
    const auto zurueck = [&](const std::string& grund) {
        std::error_code z;
        if (fs::equivalent(programm_datei, sicherung, z))
            fs::remove(sicherung, z);
        else
            schritte.umbenennen(sicherung, programm_datei, z);
        if (!fs::is_regular_file(programm_datei, z)) return grund + "; die neue Datei liegt unter " + text(neu.pfad);
        fs::remove(neu.pfad, z);
        return grund;
    };

    schritte.umbenennen(neu.pfad, programm_datei, fehler);
    if (fehler) return zurueck(fehler.message());
    if (!enthaelt(programm_datei, inhalt)) return zurueck("die installierte Datei ist fehlerhaft");
    return {};
}

}  // namespace orvendo::update
