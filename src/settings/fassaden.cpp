#include "settings/fassaden.hpp"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include "common/uebersetzbar.hpp"
#include "settings/sprache.hpp"

namespace orvendo::settings {

namespace {
fassaden_probe*& probe() {
    static fassaden_probe* p = nullptr;
    return p;
}

QMessageBox::Icon als_icon(symbol s) {
    switch (s) {
        case symbol::stopp: return QMessageBox::Critical;
        case symbol::warnung: return QMessageBox::Warning;
        case symbol::frage: return QMessageBox::Question;
        case symbol::information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void probe_setzen(fassaden_probe* p) { probe() = p; }

antwort meldung_zeigen(QWidget* eltern, const std::string& text, const std::string& titel, symbol s,
                       knoepfe k) {
    if (fassaden_probe* p = probe()) {
        p->meldungen.push_back({text, titel, s, k});
        if (p->waehrend_meldung) p->waehrend_meldung();
        if (!p->antworten.empty()) {
            const antwort a = p->antworten.front();
            p->antworten.pop_front();
            return a;
        }
        return k == knoepfe::ja_nein ? antwort::nein : antwort::ok;
    }
    // Texts may break their line with a lone CR; a message box wants LF.
    QString t = uebersetzt(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(als_icon(s), uebersetzt(titel), t,
                    k == knoepfe::ja_nein ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, eltern);
    const int r = box.exec();
    if (k == knoepfe::ok) return antwort::ok;
    return r == QMessageBox::Yes ? antwort::ja : antwort::nein;
}

void warten_zeigen(QWidget* eltern, const std::string& text, hintergrund_arbeit& arbeit) {
    if (fassaden_probe* p = probe()) {
        p->gewartet.push_back(text);
        if (p->beim_warten) p->beim_warten(arbeit);
        arbeit.fertig.wait(false);
        return;
    }
    QProgressDialog dialog(uebersetzt(text), uebersetzt(ORVENDO_TEXT("Abbrechen")), 0, 0, eltern);
    dialog.setObjectName(QStringLiteral("fortschritt"));
    dialog.setWindowTitle(uebersetzt(ORVENDO_TEXT("Update")));
    // Modal: nothing else of the program is used meanwhile; the window still redraws.
    dialog.setWindowModality(Qt::ApplicationModal);
    // A quick answer shows no dialog at all (the timing starts at the minimum value).
    dialog.setValue(0);
    dialog.setMinimumDuration(400);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QEventLoop schleife;
    QTimer takt;
    takt.setInterval(50);
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        if (arbeit.fertig) {
            schleife.quit();
            return;
        }
        if (arbeit.abbrechen) return;
        const std::int64_t gesamt = arbeit.erwartet, erhalten = arbeit.erhalten;
        if (gesamt > 0) {
            dialog.setMaximum(1000);
            dialog.setValue(static_cast<int>(std::min<std::int64_t>(1000, 1000 * erhalten / gesamt)));
        }
    });
    // The transfer ends soon after: the dialog says so until it has.
    QObject::connect(&dialog, &QProgressDialog::canceled, &schleife, [&] {
        arbeit.abbrechen = true;
        dialog.setLabelText(uebersetzt(ORVENDO_TEXT("Wird abgebrochen ...")));
        dialog.show();
    });
    takt.start();
    if (!arbeit.fertig) schleife.exec();
    // The loop also ends when the program quits: the worker is stopped then as well.
    if (!arbeit.fertig) arbeit.abbrechen = true;
    arbeit.fertig.wait(false);
}

std::optional<QString> ordner_waehlen(QWidget* eltern, const QString& anweisung) {
    if (fassaden_probe* p = probe()) {
        p->anweisungen.push_back(anweisung);
        std::optional<QString> o;
        if (!p->ordner.empty()) {
            o = std::move(p->ordner.front());
            p->ordner.pop_front();
        }
        return o;
    }
    // Rooted at the desktop; a system without one starts in the home folder.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QDir(start).exists()) start = QDir::homePath();
    const QString gewaehlt = QFileDialog::getExistingDirectory(eltern, anweisung, start, QFileDialog::ShowDirsOnly);
    if (gewaehlt.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(gewaehlt);
}

}  // namespace orvendo::settings
