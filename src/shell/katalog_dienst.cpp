/*
 * Runs catalogue upkeep on one worker thread, at most one at a time. A request made during a run
 * is parked, and the worker picks it up in its loop before it ends. The mutex guards the running
 * flag, the parked list and schriften_, while the atomic abort flag is read without it. Signals
 * are emitted from the worker, so receivers on another thread get them queued under Qt's default
 * connection.
 */
#include "shell/katalog_dienst.hpp"

#include <QStringList>

#include "katalog/ordner_lauf.hpp"
#include "katalog/pflege.hpp"
#include "katalog/suche.hpp"

namespace orvendo::shell {

katalog_dienst::katalog_dienst(std::filesystem::path datei, QObject* eltern)
    : QObject(eltern), datei_(std::move(datei)) {}

katalog_dienst::~katalog_dienst() {
    // Set before the join, so that the worker can leave its loop; a std::thread destroyed while
    // joinable ends the program.
    abbrechen_ = true;
    if (faden_.joinable()) faden_.join();
}

bool katalog_dienst::laeuft() const {
    std::lock_guard<std::mutex> l(sperre_);
    return laeuft_;
}

void katalog_dienst::nachfuehren(std::vector<std::string> quellen, std::filesystem::path schriften) {
    std::lock_guard<std::mutex> l(sperre_);
    schriften_ = std::move(schriften);
    if (laeuft_) {
        // Only the newest list is kept: if B and then C arrive during run A, C follows A and B is
        // dropped.
        wartend_ = std::move(quellen);
        return;
    }
    // Joining under the lock cannot deadlock: the worker clears laeuft_ as its last act under the
    // lock and never takes it again.
    if (faden_.joinable()) faden_.join();  // the last run has ended
    laeuft_ = true;
    faden_ = std::thread(&katalog_dienst::arbeiten, this, std::move(quellen));
}

void katalog_dienst::arbeiten(std::vector<std::string> quellen) {
    for (;;) {
        katalog::pflege_auftrag auftrag;
        auftrag.quellen = std::move(quellen);
        auftrag.nur_diese_quellen = true;  // the catalogue follows the folder list
        {
            std::lock_guard<std::mutex> l(sperre_);
            auftrag.schriften = schriften_;
        }
        auftrag.abbrechen = &abbrechen_;
        auftrag.fortschritt = [this](const katalog::pflege_fortschritt& f) {
            emit fortschritt(f.erledigt, f.zu_lesen);
        };
        auftrag.warten = [this](const katalog::fremder_stand& f) { emit wartet(f.erledigt, f.zu_lesen); };
        const katalog::pflege_ergebnis e = katalog::katalog_pflegen(datei_, auftrag);
        // An aborted run sends neither geaendert nor fertig.
        if (abbrechen_) return;
        qlonglong seiten = 0;
        {
            katalog::datenbank db(datei_, katalog::zugriff::lesen);
            seiten = katalog::seiten_anzahl(db);
        }
        QStringList ordner;
        for (const auto* liste : {&e.fehlende_ordner, &e.unlesbare_ordner})
            for (const std::string& o : *liste) ordner << QString::fromStdString(katalog::anzeige_text(o));
        const auto& z = e.zaehlung;
        if (z.neu || z.geaendert || z.entfernt) emit geaendert();
        if (e.links_uebersprungen) emit links_uebersprungen(e.links_uebersprungen);
        // Sent once per pass, while laeuft_ is still true.
        emit fertig(e.fehler ? QString::fromStdString(e.fehler->text) : QString(), seiten, ordner.join(QStringLiteral(", ")));
        std::lock_guard<std::mutex> l(sperre_);
        // Test and clearing share one lock, otherwise a list parked between them would never run.
        if (!wartend_) {
            laeuft_ = false;
            return;
        }
        quellen = std::move(*wartend_);
        wartend_.reset();
    }
}

}  // namespace orvendo::shell
