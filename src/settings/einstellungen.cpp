/*
 * Reads and writes single text values in the native store and builds the folder list on top of
 * that. Each access opens its own QSettings under the current organisation name, so a change of
 * name affects only later calls. Reading keeps a missing value apart from a failed read: only a
 * missing user value leads on to the machine-wide scope.
 */
#include "settings/einstellungen.hpp"

#include <QDir>
#include <QStringList>

namespace orvendo::settings {

namespace {
QString& organisation_name() {
    static QString name = QStringLiteral("Orvendo");
    return name;
}
}  // namespace

void organisation_setzen(const QString& organisation) { organisation_name() = organisation; }
QString organisation() { return organisation_name(); }

gelesen lesen(const einstellung& e, QSettings::Scope bereich) {
    QSettings s(QSettings::NativeFormat, bereich, organisation_name(), QString::fromLatin1(e.schluessel));
    s.setFallbacksEnabled(false);  // each scope answers for itself
    if (s.status() != QSettings::NoError) return {std::nullopt, true};
    const QString name = QString::fromLatin1(e.wert);
    if (!s.contains(name)) return {};
    // A stored empty text still counts as present, so it hides a machine-wide value.
    const QVariant v = s.value(name);
    // A list or a binary blob under our name is not a folder list.
    if (v.typeId() == QMetaType::QStringList || !v.canConvert<QString>()) return {std::nullopt, true};
    return {v.toString(), false};
}

std::optional<QString> wert_lesen(const einstellung& e) {
    gelesen g = lesen(e, QSettings::UserScope);
    if (!g.fehler && !g.wert) g = lesen(e, QSettings::SystemScope);
    // Callers cannot tell a failed read from a missing value here; lesen keeps the two apart.
    return g.fehler ? std::nullopt : g.wert;
}

bool schreiben(const einstellung& e, const QString& wert) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, organisation_name(),
                QString::fromLatin1(e.schluessel));
    if (s.status() != QSettings::NoError) return false;
    s.setValue(QString::fromLatin1(e.wert), wert);
    // setValue may only cache the change; sync writes it out, so the status below reflects the
    // actual write.
    s.sync();
    return s.status() == QSettings::NoError;
}

std::string pfadliste_vorgabe() {
    return (QStringLiteral("RivuvidData") + QDir::separator() + QLatin1Char(';')).toStdString();
}

pfadliste_gelesen pfadliste_laden() {
    pfadliste_gelesen r;
    // The user's own value wins; without it the machine-wide one is read.
    gelesen g = lesen(pfade_htt, QSettings::UserScope);
    if (!g.fehler && !g.wert) g = lesen(pfade_htt, QSettings::SystemScope);
    if (g.fehler) {
        // One empty entry: the working directory.
        r.pfadliste.assign(1, ';');
        r.lesefehler = true;
        return r;
    }
    r.pfadliste = g.wert ? g.wert->toStdString() : pfadliste_vorgabe();
    // "A;B" becomes "A;B;", and a stored empty text becomes ";". The empty test comes first
    // because back() needs at least one character.
    if (r.pfadliste.empty() || r.pfadliste.back() != ';') r.pfadliste.push_back(';');
    return r;
}

}  // namespace orvendo::settings
