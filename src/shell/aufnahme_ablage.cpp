/*
 * Derives the folder for a recording from its file name and its content. The cleaned name keeps
 * the folder readable, while the hash part separates recordings that share a name; an unchanged
 * file under the same name leads to the same folder again.
 */
#include "shell/aufnahme_ablage.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvendo::shell {

namespace {
// Room for the hash and a margin below the 255 bytes of a file name, also when
// every character takes three bytes in UTF-8.
constexpr int name_hoechstens = 60;
}  // namespace

QString aufnahme_name(const QString& datei_name) {
    QString stamm = QFileInfo(datei_name).fileName();
    // Only the last extension goes: "a.b.ts" becomes "a.b", and ".ts" becomes empty and ends as
    // "Aufnahme".
    const int punkt = stamm.lastIndexOf(QLatin1Char('.'));
    if (punkt >= 0) stamm.truncate(punkt);
    for (QChar& c : stamm)
        if (c.category() == QChar::Other_Control || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c == QLatin1Char(':'))
            c = QLatin1Char('_');
    // Cutting comes before the trimming below, since it can leave a dot or space at the end, which
    // Windows does not keep in folder names.
    stamm = stamm.left(name_hoechstens);
    while (!stamm.isEmpty() && (stamm.back() == QLatin1Char('.') || stamm.back() == QLatin1Char(' '))) stamm.chop(1);
    if (stamm.isEmpty()) return QStringLiteral("Aufnahme");
    return stamm;
}

std::optional<QString> aufnahme_kennung(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return std::nullopt;
    return QString::fromLatin1(h.result().toHex().left(12));
}

std::optional<QString> aufnahme_ordner(const QString& aufnahmen, const QString& datei) {
    const auto kennung = aufnahme_kennung(datei);
    if (!kennung) return std::nullopt;
    return QDir(aufnahmen).filePath(aufnahme_name(datei) + QLatin1Char('-') + *kennung);
}

bool schon_eingelesen(const QString& ordner) {
    // A folder that does not exist lists nothing and so counts as not yet read.
    return !QDir(ordner).entryList({QStringLiteral("*.htt")}, QDir::Files | QDir::Hidden).isEmpty();
}

}  // namespace orvendo::shell
