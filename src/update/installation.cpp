#include "update/installation.hpp"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "common/befehlszeile.hpp"

namespace orvendo::update {
namespace fs = std::filesystem;

namespace {

std::error_code letzter_fehler() {
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// Writes the whole file and reads it back: a full disk or a quota shows up here, while
// the old program is still untouched.
std::error_code schreiben_und_pruefen(const fs::path& ziel, std::string_view inhalt) {
    errno = 0;
    {
        std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
        if (!aus) return letzter_fehler();
        aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        aus.close();
        if (!aus) return letzter_fehler();
    }
    errno = 0;
    std::ifstream ein(ziel, std::ios::binary);
    if (!ein) return letzter_fehler();
    const std::string zurueck{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (zurueck != inhalt) return std::make_error_code(std::errc::io_error);
    return {};
}

}  // namespace

fs::path programm_datei_ermitteln() { return eigene_programm_datei(); }

fs::path sicherungs_name(const fs::path& programm_datei, std::string_view version) {
    fs::path name = u8"Orvendo_";
    name += fs::path(std::u8string(version.begin(), version.end()));
    name += programm_datei.extension();
    return programm_datei.parent_path() / name;
}

fs::path neuer_name(const fs::path& programm_datei) {
    fs::path name = programm_datei;
    name += u8".neu";
    return name;
}

void umbenennen(const fs::path& von, const fs::path& nach, std::error_code& fehler) {
    fs::rename(von, nach, fehler);
}

std::string installieren(const fs::path& programm_datei, std::string_view inhalt,
                         std::string_view version, const umbenenner& umbenennen_mit) {
    std::error_code fehler;
    const fs::perms rechte = fs::status(programm_datei, fehler).permissions();
    if (fehler) return fehler.message();
    if (!fs::is_regular_file(programm_datei)) return std::make_error_code(std::errc::is_a_directory).message();

    const fs::path neu = neuer_name(programm_datei);
    const fs::path sicherung = sicherungs_name(programm_datei, version);
    const auto aufgeben = [&](const std::error_code& grund) {
        std::error_code egal;
        fs::remove(neu, egal);
        return grund.message();
    };

    if ((fehler = schreiben_und_pruefen(neu, inhalt))) return aufgeben(fehler);
    // The new file runs like the old one: same execute bits on Linux.
    fs::permissions(neu, rechte, fs::perm_options::replace, fehler);
    if (fehler) return aufgeben(fehler);

    umbenennen_mit(programm_datei, sicherung, fehler);
    if (fehler) return aufgeben(fehler);

    umbenennen_mit(neu, programm_datei, fehler);
    if (fehler) {
        std::error_code zurueck;
        umbenennen_mit(sicherung, programm_datei, zurueck);
        return aufgeben(fehler);
    }
    return {};
}

}  // namespace orvendo::update
