#include "shell/programm_ordner.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "common/daten_ordner.hpp"
#include "settings/einstellungen.hpp"

namespace orvendo::shell {

// Goes through UTF-16 so that umlauts survive whatever the narrow encoding is.
std::filesystem::path als_pfad(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

std::filesystem::path schriften_finden(const QString& programm_ordner) {
    const QDir neben(QString::fromStdU16String(common::daten_ordner(als_pfad(programm_ordner)).u16string()));
    const QString daneben = neben.filePath(QStringLiteral("fonts"));
    if (QFileInfo(daneben).isDir()) return als_pfad(daneben);
    // The setting is read only when no fonts folder lies beside the program; an unset, empty or
    // stale value falls through to the default path, which may not exist.
    if (const auto eingestellt = settings::wert_lesen(settings::schriften_ordner);
        eingestellt && !eingestellt->isEmpty() && QFileInfo(*eingestellt).isDir())
        return als_pfad(*eingestellt);
    return als_pfad(daneben);
}

std::filesystem::path demo_finden(const QString& programm_ordner) {
    const auto ordner = als_pfad(programm_ordner);
    // Installed on Linux: below the prefix. The Windows program folder (installed or
    // unpacked from the zip) holds its demo archive beside the program.
#ifndef _WIN32
    if (!common::installiert(ordner)) return {};
#endif
    // Spelt with the system's own separator, as the list and the status line show it.
    const auto demo = (common::daten_ordner(ordner) / "RivuvidData").make_preferred();
    std::error_code f;
    return std::filesystem::is_directory(demo, f) ? demo : std::filesystem::path();
}

namespace {
// Whether a file can be made in the folder, tried: on Windows the folder's
// attributes say nothing of its access rights (Program Files is read-only for a
// user without its attribute saying so).
bool schreibbar(const QString& ordner) {
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral("orvendo-probe-XXXXXX")));
    return probe.open();
}
}  // namespace

std::filesystem::path index_ordner_finden(const QString& programm_ordner) {
    const QFileInfo ordner(programm_ordner);
    // An installed program keeps nothing of the user's below its prefix.
    if (ordner.isDir() && !common::installiert(als_pfad(programm_ordner)) && schreibbar(programm_ordner))
        return als_pfad(programm_ordner);
    // A cache of this machine's folders: on Windows %LOCALAPPDATA%\Orvendo, which
    // does not roam with the user's profile.
#ifdef _WIN32
    const auto bereich = QStandardPaths::GenericDataLocation;
#else
    const auto bereich = QStandardPaths::GenericCacheLocation;
#endif
    const QString zwischen = QStandardPaths::writableLocation(bereich) + QStringLiteral("/Orvendo");
    QDir().mkpath(zwischen);
    return als_pfad(zwischen);
}

}  // namespace orvendo::shell
