/*
 * Turns catalogue values into display strings by plain formatting, with no shared state. Folder
 * names and row text pass through anzeige_text before they become a QString.
 */
#include "shell/katalog_texte.hpp"

#include <filesystem>

#include "katalog/ordner_lauf.hpp"

namespace orvendo::shell {

// Splits the decimal digits by division and remainder: for 19970317163705, t / 100000000 is
// 199703, and % 100 leaves month 3. Nothing is range-checked, so 0 gives "00.00.0000 00:00:00".
QString sendezeit_text(std::int64_t t) {
    const int jahr = static_cast<int>(t / 10000000000LL), monat = static_cast<int>(t / 100000000 % 100),
              tag = static_cast<int>(t / 1000000 % 100), h = static_cast<int>(t / 10000 % 100),
              m = static_cast<int>(t / 100 % 100), s = static_cast<int>(t % 100);
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(tag, 2, 10, QLatin1Char('0'))
        .arg(monat, 2, 10, QLatin1Char('0'))
        .arg(jahr, 4, 10, QLatin1Char('0'))
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

QString quelle_text(const katalog::katalog_seite& s) {
    std::string ordner = std::filesystem::path(s.quelle).filename().string();
    // The slash is left out when the path ends in a separator and so has no last name.
    if (!s.unterordner.empty()) ordner += (ordner.empty() ? "" : "/") + s.unterordner;
    return QString::fromStdString(katalog::anzeige_text(ordner));
}

QString tafel_text(int seite, int unterseite) {
    // Page numbers are hexadecimal: 0x100 (256) reads "100".
    const QString drei = QStringLiteral("%1").arg(seite, 3, 16, QLatin1Char('0')).toUpper();
    if (unterseite == 0) return drei;
    return drei + QStringLiteral(" / ") + QStringLiteral("%1").arg(unterseite, 2, 16, QLatin1Char('0')).toUpper();
}

QString markierte_zeile(const katalog::treffer_zeile& z) {
    QString html;
    std::size_t stelle = 0;
    auto stueck = [&](std::size_t von, std::size_t bis) {
        return QString::fromStdString(katalog::anzeige_text(z.text.substr(von, bis - von))).toHtmlEscaped();
    };
    for (const auto& [von, bis] : z.markiert) {
        // Marks are half-open ranges in ascending order; one that starts inside text already
        // written is dropped. With "Wetter" and marks 0-3 and 2-5, "Wet" is marked and "ter" stays
        // plain.
        if (von < stelle || bis > z.text.size()) continue;
        html += stueck(stelle, von);
        html += QStringLiteral("<b style=\"background-color:#ffe066\">") + stueck(von, bis) + QStringLiteral("</b>");
        stelle = bis;
    }
    html += stueck(stelle, z.text.size());
    return html;
}

}  // namespace orvendo::shell
