/*
 * Picks the folders for fonts, demo archive and page index from the program's own folder. What
 * exists on disk and whether the program counts as installed decide each choice, and nothing is
 * cached, so every call looks again.
 */
#include "shell/programm_ordner.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    if (!common::installiert(ordner)) return {};
    const auto demo = common::daten_ordner(ordner) / "RivuvidData";
    std::error_code f;
    // With the error code, a failed lookup counts as absent instead of throwing.
    return std::filesystem::is_directory(demo, f) ? demo : std::filesystem::path();
}

std::filesystem::path index_ordner_finden(const QString& programm_ordner) {
    const QFileInfo ordner(programm_ordner);
    // An installed program keeps nothing of the user's below its prefix.
    if (ordner.isDir() && ordner.isWritable() && !common::installiert(als_pfad(programm_ordner)))
        return als_pfad(programm_ordner);
    const QString zwischen = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                             QStringLiteral("/Orvendo");
    // Creates missing parents too, so even a call that only asks for the path can create the
    // folder.
    QDir().mkpath(zwischen);
    return als_pfad(zwischen);
}

}  // namespace orvendo::shell
