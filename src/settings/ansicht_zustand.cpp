/*
 * Carries the view state to and from the settings store, with a struct of plain texts in between.
 * Saving converts the whole state to texts and then writes them one by one; loading collects the
 * texts and then parses them. The two conversions never touch the store themselves, so they can be
 * used without it.
 */
#include "settings/ansicht_zustand.hpp"

#include <QStringList>

#include "settings/einstellungen.hpp"

namespace orvendo::settings {

namespace {

// The search and history window sizes are stored under the same key, so a new value name must
// differ from theirs too. Renaming an entry makes the value stored under the old name go unread.
constexpr einstellung seite_e{"Ansicht", "Tafel"}, unterseite_e{"Ansicht", "Unterseite"},
    level_e{"Ansicht", "Level"}, verdecken_e{"Ansicht", "Verdecken"}, steuerzeichen_e{"Ansicht", "Steuerzeichen"},
    fuellen_e{"Ansicht", "Fuellen"}, fernsehformat_e{"Ansicht", "Fernsehformat"},
    seite_behalten_e{"Ansicht", "SeiteBehalten"}, fenster_e{"Ansicht", "Fenster"}, spalten_e{"Ansicht", "Spalten"},
    transparenz_schwarz_e{"Ansicht", "TransparenzSchwarz"}, rotation_e{"Ansicht", "Rotation"};

// Both limits are inclusive. Empty text fails the conversion and gives nothing, just like a number
// out of range.
std::optional<int> zahl(const QString& t, int von, int bis, int basis = 10) {
    bool ok = false;
    const int w = t.trimmed().toInt(&ok, basis);
    if (!ok || w < von || w > bis) return std::nullopt;
    return w;
}

// Only the exact texts count: "true", " 1" or an empty text leave the target as it was.
void schalter(const QString& t, bool& ziel) {
    if (t == QLatin1String("1")) ziel = true;
    else if (t == QLatin1String("0")) ziel = false;
}

QString an_aus(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// A missing value becomes an empty text, which the parsing in aus_texten takes as not given.
QString wert(const einstellung& e) { return wert_lesen(e).value_or(QString()); }

}  // namespace

ansicht_texte als_texte(const ansicht_zustand& z) {
    ansicht_texte t;
    // Page 0x1AF is stored as "1AF". Anything outside the range, such as -1 for no page, is stored
    // empty and so reads back as -1.
    t.seite = z.seite >= 0x100 && z.seite <= 0x8FF ? QString::number(z.seite, 16).toUpper() : QString();
    t.unterseite = QString::number(z.unterseite);
    t.level = QString::number(z.level);
    t.verdecken = an_aus(z.verdecken);
    t.steuerzeichen = an_aus(z.steuerzeichen);
    t.transparenz_schwarz = an_aus(z.transparenz_schwarz);
    t.fuellen = an_aus(z.fuellen);
    t.fernsehformat = an_aus(z.fernsehformat);
    t.seite_behalten = an_aus(z.seite_behalten);
    t.rotation = QString::number(z.rotation);
    // The geometry is binary; Base64 turns it into ASCII that survives storage as text.
    t.fenster = QString::fromLatin1(z.fenster.toBase64());
    QStringList s;
    for (const int b : z.spalten) s << QString::number(b);
    t.spalten = s.join(QLatin1Char(','));
    return t;
}

ansicht_zustand aus_texten(const ansicht_texte& t) {
    // Starts from the defaults and overwrites only what parses: a level of "5" leaves 3 in place.
    ansicht_zustand z;
    if (const auto w = zahl(t.seite, 0x100, 0x8FF, 16)) z.seite = *w;
    if (const auto w = zahl(t.unterseite, 0, 99)) z.unterseite = *w;
    if (const auto w = zahl(t.level, 0, 3)) z.level = *w;
    schalter(t.verdecken, z.verdecken);
    schalter(t.steuerzeichen, z.steuerzeichen);
    schalter(t.transparenz_schwarz, z.transparenz_schwarz);
    schalter(t.fuellen, z.fuellen);
    schalter(t.fernsehformat, z.fernsehformat);
    schalter(t.seite_behalten, z.seite_behalten);
    if (const auto w = zahl(t.rotation, 0, 600)) z.rotation = *w;
    z.fenster = QByteArray::fromBase64(t.fenster.toLatin1());
    // Skipping empty parts makes an empty text give no parts at all, so the list simply stays
    // empty.
    const QStringList teile = t.spalten.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& teil : teile) {
        const auto b = zahl(teil, 0, 4000);
        if (!b) {
            z.spalten.clear();  // all or none: a half list would shift the columns
            break;
        }
        z.spalten << *b;
    }
    return z;
}

ansicht_zustand ansicht_laden() {
    ansicht_texte t;
    t.seite = wert(seite_e);
    t.unterseite = wert(unterseite_e);
    t.level = wert(level_e);
    t.verdecken = wert(verdecken_e);
    t.steuerzeichen = wert(steuerzeichen_e);
    t.transparenz_schwarz = wert(transparenz_schwarz_e);
    t.fuellen = wert(fuellen_e);
    t.fernsehformat = wert(fernsehformat_e);
    t.seite_behalten = wert(seite_behalten_e);
    t.rotation = wert(rotation_e);
    t.fenster = wert(fenster_e);
    t.spalten = wert(spalten_e);
    return aus_texten(t);
}

bool ansicht_speichern(const ansicht_zustand& z) {
    const ansicht_texte t = als_texte(z);
    bool ok = true;
    // The &= does not short-circuit, so a refused write does not stop the later ones. A false
    // result can therefore mean that some values are new and others old.
    ok &= schreiben(seite_e, t.seite);
    ok &= schreiben(unterseite_e, t.unterseite);
    ok &= schreiben(level_e, t.level);
    ok &= schreiben(verdecken_e, t.verdecken);
    ok &= schreiben(steuerzeichen_e, t.steuerzeichen);
    ok &= schreiben(transparenz_schwarz_e, t.transparenz_schwarz);
    ok &= schreiben(fuellen_e, t.fuellen);
    ok &= schreiben(fernsehformat_e, t.fernsehformat);
    ok &= schreiben(seite_behalten_e, t.seite_behalten);
    ok &= schreiben(rotation_e, t.rotation);
    ok &= schreiben(fenster_e, t.fenster);
    ok &= schreiben(spalten_e, t.spalten);
    return ok;
}

}  // namespace orvendo::settings
