/*
 * Puts "&" into the texts of menu entries and buttons so that each gets an Alt letter while free
 * ones last. Menus and dialogs go the same way: gather the texts into a list, let
 * vergeben_und_setzen work on the whole list, write changed texts back by index. Letters are
 * compared in lower case, and each menu, menu bar or dialog has its own set of taken ones.
 */
#include "settings/mnemoniken.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace orvendo::settings {

namespace {

// The letter after a single "&", or none.
QChar mnemonik_von(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        // "&&" shows a plain ampersand, so both characters are skipped; otherwise the second would
        // count as the start of a mnemonic.
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString mit_mnemonik(const QString& text, QSet<QChar>& vergeben) {
    if (text.isEmpty() || !mnemonik_von(text).isNull()) return text;
    // The part before a tab names the key shortcut; the mnemonic goes in the name.
    const qsizetype ende = text.contains(QLatin1Char('\t')) ? text.indexOf(QLatin1Char('\t')) : text.size();
    for (qsizetype i = 0; i < ende; ++i) {
        const QChar c = text[i];
        if (!c.isLetterOrNumber() || vergeben.contains(c.toLower())) continue;
        vergeben.insert(c.toLower());
        QString r = text;
        r.insert(i, QLatin1Char('&'));
        return r;
    }
    return text;  // every letter taken: no mnemonic rather than a doubled one
}

QStringList vergeben_und_setzen(const QStringList& texte) {
    QSet<QChar> vergeben;
    // Letters already given anywhere in the list are reserved first: with "Offen" and "&Oben", the
    // O belongs to the second text and the first becomes "O&ffen".
    for (const QString& t : texte)
        if (const QChar m = mnemonik_von(t); !m.isNull()) vergeben.insert(m);
    QStringList r;
    for (const QString& t : texte) r << mit_mnemonik(t, vergeben);
    return r;
}

void aktionen_setzen(const QList<QAction*>& aktionen) {
    QStringList texte;
    // A separator stands in as an empty text, which comes back unchanged, so the indexes of neu
    // and aktionen keep matching.
    for (QAction* a : aktionen) texte << (a->isSeparator() ? QString() : a->text());
    const QStringList neu = vergeben_und_setzen(texte);
    for (qsizetype i = 0; i < aktionen.size(); ++i)
        if (!aktionen[i]->isSeparator() && aktionen[i]->text() != neu[i]) aktionen[i]->setText(neu[i]);
}

}  // namespace

QStringList mit_mnemoniken(const QStringList& texte) { return vergeben_und_setzen(texte); }

void menue_mnemoniken(QMenu* menue) {
    if (!menue) return;
    aktionen_setzen(menue->actions());
    for (QAction* a : menue->actions()) menue_mnemoniken(a->menu());
    // The property marks a menu as connected. Without it, each further call for the same menu
    // would add another handler.
    if (!menue->property("mnemoniken").toBool()) {
        menue->setProperty("mnemoniken", true);
        QObject::connect(menue, &QMenu::aboutToShow, menue, [menue] { aktionen_setzen(menue->actions()); });
    }
}

void menueleiste_mnemoniken(QMenuBar* leiste) {
    aktionen_setzen(leiste->actions());
    for (QAction* a : leiste->actions()) menue_mnemoniken(a->menu());
}

void knopf_mnemoniken(QWidget* dialog) {
    const QList<QAbstractButton*> knoepfe = dialog->findChildren<QAbstractButton*>();
    QStringList texte;
    for (QAbstractButton* k : knoepfe) texte << k->text();
    const QStringList neu = vergeben_und_setzen(texte);
    for (qsizetype i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->text() != neu[i]) knoepfe[i]->setText(neu[i]);
}

}  // namespace orvendo::settings
