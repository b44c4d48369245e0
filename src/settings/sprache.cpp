#include "settings/sprache.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "settings/einstellungen.hpp"
#include "update/update_pruefen.hpp"

namespace orvendo::settings {

namespace {

// The stored value: "de" or "en".
constexpr einstellung sprache_einstellung{"Sprache", "Sprache"};

// The contexts the translation tools give the texts of the core: the namespace where
// ORVENDO_TEXT stands, or the main window's class for the titles its own code marks.
constexpr const char* kern_kontexte[] = {"orvendo::shell",  "orvendo::settings", "orvendo::update",
                                         "orvendo::navigation", "orvendo::ablauf", "orvendo::archive",
                                         "orvendo::store", "orvendo::common", "orvendo::katalog", "orvendo",
                                         "orvendo::shell::haupt_fenster"};

std::unique_ptr<QTranslator>& eigene() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qt_eigene() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

}  // namespace

sprache gewaehlte_sprache() {
    const std::optional<QString> w = wert_lesen(sprache_einstellung);
    return w && *w == QLatin1String("en") ? sprache::englisch : sprache::deutsch;
}

bool sprache_speichern(sprache s) {
    return schreiben(sprache_einstellung, s == sprache::englisch ? QStringLiteral("en") : QStringLiteral("de"));
}

bool sprache_einrichten(QCoreApplication& app, sprache s) {
    for (auto* t : {&eigene(), &qt_eigene()})
        if (*t) {
            app.removeTranslator(t->get());
            t->reset();
        }
    bool gut = true;
    if (s == sprache::englisch) {
        // Qt's own texts are English already; ours come from the program's resources.
        eigene() = std::make_unique<QTranslator>();
        gut = eigene()->load(QStringLiteral(":/uebersetzungen/orvendo_en.qm"));
        if (gut) app.installTranslator(eigene().get());
    } else {
        qt_eigene() = std::make_unique<QTranslator>();
        gut = qt_eigene()->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (gut) app.installTranslator(qt_eigene().get());
    }
    return gut;
}

QString uebersetzt(const char* text) {
    for (const char* kontext : kern_kontexte) {
        const QString t = QCoreApplication::translate(kontext, text);
        if (t != QString::fromUtf8(text)) return t;
    }
    return QString::fromUtf8(text);
}

QString uebersetzt(const std::string& text) {
    const QString direkt = uebersetzt(text.c_str());
    if (direkt != QString::fromStdString(text)) return direkt;
    // A marked text with values put in: the text it was made from, translated, with
    // the same values.
    for (const char* muster : update::texte_mit_werten) {
        QString ausdruck = QRegularExpression::escape(QString::fromUtf8(muster));
        ausdruck.replace(QRegularExpression(QStringLiteral("\\\\?%[1-9]")), QStringLiteral("(.*)"));
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::anchoredPattern(ausdruck),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(QString::fromStdString(text));
        if (!m.hasMatch()) continue;
        QString t = uebersetzt(muster);
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) t = t.arg(m.captured(i));
        return t;
    }
    return direkt;
}

}  // namespace orvendo::settings
