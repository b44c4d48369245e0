#include "shell/programm_ordner.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/einstellungen.hpp"

namespace orvendo::shell {

std::filesystem::path als_pfad(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

std::filesystem::path schriften_finden(const QString& programm_ordner) {
    const QDir neben(programm_ordner);
    const QString daneben = neben.filePath(QStringLiteral("fonts"));
    if (QFileInfo(daneben).isDir()) return als_pfad(daneben);
    if (const auto eingestellt = settings::wert_lesen(settings::schriften_ordner);
        eingestellt && !eingestellt->isEmpty() && QFileInfo(*eingestellt).isDir())
        return als_pfad(*eingestellt);
    return als_pfad(daneben);
}

std::filesystem::path index_ordner_finden(const QString& programm_ordner) {
    const QFileInfo ordner(programm_ordner);
    if (ordner.isDir() && ordner.isWritable()) return als_pfad(programm_ordner);
    const QString zwischen = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                             QStringLiteral("/Orvendo");
    QDir().mkpath(zwischen);
    return als_pfad(zwischen);
}

}  // namespace orvendo::shell
