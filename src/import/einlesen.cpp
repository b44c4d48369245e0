/*
 * Reads files or memory buffers of three kinds into one collection of page copies and counts what
 * was read. datei_lesen and daten_lesen wrap their bytes in a function that delivers the input
 * from its start on every call, and lesen hands it to the parser for the kind. A transport stream
 * relies on this: one pass finds the PIDs and another reads them, and a given PID that carries
 * nothing costs three. The copies go through aufnehmen, which stamps them with the source number
 * that lesen advances after each input.
 */
#include "import/einlesen.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "archive/pfade.hpp"

namespace orvendo::einlesen {

namespace {

// 1 MiB, the largest piece handed to a parser at once; it bounds the buffer of datei_lesen.
constexpr std::size_t block_groesse = 1 << 20;

std::string klein(std::string s) {
    // tolower is undefined for negative values, so a char above 0x7F must pass through unsigned
    // char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Sync bytes 188 bytes apart from offset v on, as many as the data holds (up to eight).
bool sync_folge(std::span<const std::uint8_t> d, std::size_t v, std::size_t mindestens) {
    // One wrong byte before the eighth hit refuses the offset. With 400 bytes and v = 0 the
    // positions 0, 188 and 376 are tested.
    std::size_t treffer = 0;
    for (std::size_t i = v; i < d.size() && treffer < 8; i += ts_laenge) {
        if (d[i] != 0x47) return false;
        ++treffer;
    }
    return treffer >= mindestens;
}

bool sieht_nach_ts_aus(std::span<const std::uint8_t> d) {
    if (d.size() < ts_laenge) return false;
    // Three sync bytes are wanted, fewer when the data is shorter than three packets: 400 bytes
    // give 400 / 188 = 2. The offsets up to 187 are tried because a capture may start inside a
    // packet.
    const std::size_t mindestens = std::min<std::size_t>(3, d.size() / ts_laenge);
    for (std::size_t v = 0; v < ts_laenge && v + ts_laenge <= d.size(); ++v)
        if (sync_folge(d, v, mindestens)) return true;
    return false;
}

// A stream with damage at its start: three sync bytes in a row somewhere in it.
bool hat_ts_sync(std::span<const std::uint8_t> d) {
    // The strict bound keeps the third index, v + 376, inside the data.
    for (std::size_t v = 0; v + 2 * ts_laenge < d.size(); ++v)
        if (d[v] == 0x47 && d[v + ts_laenge] == 0x47 && d[v + 2 * ts_laenge] == 0x47) return true;
    return false;
}

bool sieht_nach_tti_aus(std::span<const std::uint8_t> d) {
    d = ohne_bom(d);
    std::size_t i = 0;
    while (i < d.size() && (d[i] == ' ' || d[i] == '\r' || d[i] == '\n' || d[i] == '\t')) ++i;
    // Wants two capitals and a comma, such as "PN,". The length is tested first so that short
    // input is not read past its end.
    return i + 3 <= d.size() && std::isupper(d[i]) && std::isupper(d[i + 1]) && d[i + 2] == ',';
}

// The shares of the first packets (up to 200) whose address is readable, and
// error-free. Zeros and other filler read as corrected addresses, never as clean ones.
struct t42_anteile {
    double lesbar = 0, fehlerfrei = 0;
};

t42_anteile t42_anteil(std::span<const std::uint8_t> d) {
    // A trailing part of a packet is left out; under 42 bytes both shares stay 0 and nothing is
    // divided by zero.
    const std::size_t n = std::min<std::size_t>(d.size() / 42, 200);
    if (n == 0) return {};
    std::size_t gut = 0, sauber = 0;
    for (std::size_t i = 0; i < n; ++i) {
        paket p;
        std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(i * 42), 42, p.begin());
        const pruefung st = adresse_lesen(p).stand;
        // A corrected address counts as readable but not as error-free, so fehlerfrei never
        // exceeds lesbar.
        gut += st != pruefung::unkorrigierbar;
        sauber += st == pruefung::fehlerfrei;
    }
    return {static_cast<double>(gut) / static_cast<double>(n), static_cast<double>(sauber) / static_cast<double>(n)};
}

std::string pid_text(int pid) {
    char h[16];
    std::snprintf(h, sizeof h, "0x%04X", pid);
    return h;
}

std::string pid_liste(const std::set<int>& pids) {
    std::string r;
    for (int p : pids) r += (r.empty() ? "" : ", ") + pid_text(p);
    return r;
}

}  // namespace

// Expects the name without a dot, in upper or lower case; nullopt means no hint, which
// art_erkennen treats differently from a hint that contradicts the content.
std::optional<eingabe_art> art_von_name(const std::string& name) {
    const std::string n = klein(name);
    if (n == "t42") return eingabe_art::t42;
    if (n == "ts" || n == "trp" || n == "m2ts") return eingabe_art::ts;
    if (n == "tti" || n == "ttix") return eingabe_art::tti;
    return std::nullopt;
}

// Content comes before the name: sync bytes, then the start of a TTI record, then the share of
// good t42 addresses. The extension can rule out t42, or decide for a start that is damaged or too
// short.
eingabe_art art_erkennen(std::span<const std::uint8_t> anfang, const std::filesystem::path& pfad) {
    if (sieht_nach_ts_aus(anfang)) return eingabe_art::ts;
    if (sieht_nach_tti_aus(anfang)) return eingabe_art::tti;
    // substr(1) drops the dot and would throw on an empty string, hence the test for an extension.
    const std::string endung = pfad.has_extension() ? orvendo::text_aus_pfad(pfad.extension()).substr(1) : "";
    const auto hinweis = art_von_name(endung);
    const t42_anteile t42 = t42_anteil(anfang);
    // Of 200 packets, 180 need a readable address and 100 an error-free one; an extension of
    // another known kind still rules t42 out.
    if (t42.lesbar >= 0.9 && t42.fehlerfrei >= 0.5 && (!hinweis || *hinweis == eingabe_art::t42)) return eingabe_art::t42;
    // The extension decides for a damaged start, as long as the content still
    // resembles its kind; random bytes read about a third of t42 addresses and
    // hardly one without error.
    if (anfang.empty() || !hinweis) return eingabe_art::unbekannt;
    // Under 42 bytes there is no packet to judge and the name alone decides; otherwise 100
    // readable and 40 error-free addresses out of 200 are enough.
    if (*hinweis == eingabe_art::t42 && (anfang.size() < 42 || (t42.lesbar >= 0.5 && t42.fehlerfrei >= 0.2)))
        return eingabe_art::t42;
    if (*hinweis == eingabe_art::ts && (anfang.size() < 3 * ts_laenge || hat_ts_sync(anfang))) return eingabe_art::ts;
    return eingabe_art::unbekannt;
}

// True only if the parser reported no failure and the collection's copy count rose. Copies taken
// before a failure stay in the collection.
bool importeur::lesen(eingabe_art art, const std::string& name, std::span<const std::uint8_t> anfang,
                      const lieferant& bytes) {
    ++bilanz_.dateien;
    const long kopien_vorher = sammlung_.kopien();
    bool ok = true;
    if (art == eingabe_art::tti) {
        tti_zerleger t(name, tti_zeilenende(anfang), [this](seiten_kopie&& k) { aufnehmen(std::move(k), 0); }, melden_,
                       opt_.kopfzeile, !opt_.kopf_wie_gelesen);
        ok = bytes([&](std::span<const std::uint8_t> b) { t.fuettern(b); });
        const tti_bilanz tb = t.ende();
        bilanz_.tti_abgelehnt += tb.abgelehnt;
        ok = ok && tb.abgelehnt == 0;
    } else if (art == eingabe_art::t42 || art == eingabe_art::ts) {
        ok = strom_lesen(art, name, bytes);
    } else {
        melden_(name + ": unbekanntes Format (weder t42 noch Transportstrom noch TTI); mit --format vorgeben");
        ok = false;
    }
    // Advanced after a failure too, since the input may already have left copies under its number.
    ++naechste_quelle_;
    if (ok && sammlung_.kopien() == kopien_vorher) {
        melden_(name + ": keine Seite gefunden");
        ok = false;
    }
    if (!ok) ++bilanz_.dateien_fehler;
    return ok;
}

void importeur::aufnehmen(seiten_kopie&& k, int pid_nr) {
    // PIDs have 13 bits, so 8192 numbers per input keep the sources apart: PID 257 of the third
    // input gives 2 * 8192 + 257 = 16641. Inputs without PIDs use 0.
    k.quelle = naechste_quelle_ * 8192 + pid_nr;
    sammlung_.kopie_aufnehmen(std::move(k));
}

bool importeur::strom_lesen(eingabe_art art, const std::string& name, const lieferant& bytes) {
    if (art == eingabe_art::t42) {
        seiten_zusammensetzung zs([this](seiten_kopie&& k) { aufnehmen(std::move(k), 0); });
        t42_zerleger t([&](const paket& p) { zs.paket_empfangen(p); });
        bool ok = bytes([&](std::span<const std::uint8_t> b) { t.fuettern(b); });
        // Closed before its counters are read, so that whatever the closing still completes is
        // counted.
        zs.ende();
        zaehler_addieren(zs.zaehler());
        // 100 bytes are two packets and 16 bytes over: the pages of the two are kept, but the
        // input counts as failed.
        if (t.rest_uebrig()) {
            ++bilanz_.t42_rest;
            melden_(name + ": endet mitten in einem Paket; der Rest ist verworfen");
            ok = false;
        }
        return ok;
    }

    auto suchen = [&](ts_pid_suche& suche) {
        const bool ok = bytes([&](std::span<const std::uint8_t> b) { suche.fuettern(b); });
        suche.ende();
        return ok;
    };
    auto kein_videotext = [&] {
        melden_(name + ": kein Videotext im Transportstrom gefunden (keine PMT mit Videotext-Deskriptor, "
                       "kein Videotext-PES); mit --pid N lässt sich eine PID vorgeben");
        return false;
    };
    // The PMT may name a PID that carries no teletext: then the content decides.
    auto pids_waehlen = [&](const ts_pid_suche& suche) {
        // Silent when the PMT led to the PIDs; a message tells the user when the content had to
        // decide, because the PMT named the wrong ones or none.
        const std::set<int> pids = suche.pids();
        if (pids.empty()) return pids;
        if (!suche.pmt_pids().empty() && !suche.aus_pmt())
            melden_(name + ": die PMT nennt Videotext auf " + pid_liste(suche.pmt_pids()) +
                    ", dort kommt keiner; Videotext nach Inhalt auf " + pid_liste(pids) + " gefunden");
        else if (suche.pmt_pids().empty())
            melden_(name + ": keine PMT mit Videotext-Deskriptor; Videotext nach Inhalt auf " + pid_liste(pids) +
                    " gefunden");
        return pids;
    };

    std::set<int> pids;
    // A given PID saves the search pass.
    if (opt_.pid >= 0) {
        pids.insert(opt_.pid);
    } else {
        ts_pid_suche suche;
        if (!suchen(suche)) return false;
        pids = pids_waehlen(suche);
        if (pids.empty()) return kein_videotext();
    }
    long videotext = 0;
    bool ok = ts_durchgang(pids, bytes, videotext);
    // The search is made up for only when the given PID brought no teletext packet. After a read
    // error a count of zero proves nothing, so ok is tested as well.
    if (ok && opt_.pid >= 0 && videotext == 0) {
        ts_pid_suche suche;
        if (!suchen(suche)) return false;
        pids = suche.pids();
        if (pids.empty()) {
            melden_(name + ": auf PID " + pid_text(opt_.pid) + " kommt kein Videotext, auf keiner anderen PID auch");
            return false;
        }
        melden_(name + ": auf PID " + pid_text(opt_.pid) + " kommt kein Videotext; gelesen wird " + pid_liste(pids));
        ok = ts_durchgang(pids, bytes, videotext);
    }
    // When the search replaced a given PID, the PIDs found are recorded and not the given one.
    bilanz_.pids.insert(pids.begin(), pids.end());
    if (pids.size() > 1)
        melden_(name + ": mehrere Videotext-PIDs (" + pid_liste(pids) + "), jede für sich zusammengesetzt; einzeln mit --pid N");
    return ok;
}

bool importeur::ts_durchgang(const std::set<int>& pids, const lieferant& bytes, long& videotext) {
    // Each PID is a service of its own, with magazines of its own.
    std::map<int, seiten_zusammensetzung> je_pid;
    for (int p : pids) je_pid.emplace(p, [this, p](seiten_kopie&& k) { aufnehmen(std::move(k), p); });
    ts_zerleger ts(pids, [&](int pid, const paket& p, double zeit) { je_pid.at(pid).paket_empfangen(p, zeit); });
    const bool ok = bytes([&](std::span<const std::uint8_t> b) { ts.fuettern(b); });
    // Closed before the assemblies, so that packets it may still deliver reach them ahead of their
    // own ende().
    ts.ende();
    const ts_zaehler& z = ts.zaehler();
    bilanz_.ts.ts_pakete += z.ts_pakete;
    bilanz_.ts.sync_verloren += z.sync_verloren;
    bilanz_.ts.kontinuitaet += z.kontinuitaet;
    bilanz_.ts.verschluesselt += z.verschluesselt;
    bilanz_.ts.uebertragungsfehler += z.uebertragungsfehler;
    bilanz_.ts.pes_defekt += z.pes_defekt;
    bilanz_.ts.einheiten_defekt += z.einheiten_defekt;
    bilanz_.ts.videotext_pakete += z.videotext_pakete;
    // Set, not added: the caller asks about this pass alone, while bilanz_ sums over passes and
    // inputs.
    videotext = z.videotext_pakete;
    for (auto& [p, x] : je_pid) {
        x.ende();
        zaehler_addieren(x.zaehler());
    }
    return ok;
}

void importeur::zaehler_addieren(const strom_zaehler& z) {
    bilanz_.strom.pakete += z.pakete;
    bilanz_.strom.adresse_defekt += z.adresse_defekt;
    bilanz_.strom.kopf_defekt += z.kopf_defekt;
    bilanz_.strom.ohne_seite += z.ohne_seite;
    bilanz_.strom.dienstdaten += z.dienstdaten;
    bilanz_.strom.kopien += z.kopien;
    bilanz_.strom.dienst.addieren(z.dienst);
}

// The kind forced by the options overrides the argument. The content is not examined here, so
// unbekannt without a forced kind ends in the format message of lesen.
bool importeur::daten_lesen(std::span<const std::uint8_t> daten, eingabe_art art, const std::string& name) {
    if (opt_.art) art = *opt_.art;
    return lesen(art, name, daten.first(std::min(daten.size(), anfang_groesse)), [&](const auto& senke) {
        // Starting at 0 on each call is what allows a second pass.
        for (std::size_t i = 0; i < daten.size(); i += block_groesse) {
            const auto stueck = daten.subspan(i, std::min(block_groesse, daten.size() - i));
            bilanz_.bytes_gelesen += static_cast<long long>(stueck.size());
            senke(stueck);
        }
        return true;
    });
}

bool importeur::datei_lesen(const std::filesystem::path& pfad) {
    const std::string name = orvendo::text_aus_pfad(pfad);
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(pfad, ec);
    std::ifstream ein(pfad, std::ios::binary);
    if (ec || !ein) {
        // lesen is not reached on this path, so the input is counted here.
        ++bilanz_.dateien, ++bilanz_.dateien_fehler;
        melden_(name + ": nicht lesbar" + (ec ? " (" + ec.message() + ")" : ""));
        return false;
    }
    // The kind is told from the start alone: an input of no known kind is not read further.
    std::vector<std::uint8_t> anfang(static_cast<std::size_t>(std::min<std::uintmax_t>(groesse, anfang_groesse)));
    ein.read(reinterpret_cast<char*>(anfang.data()), static_cast<std::streamsize>(anfang.size()));
    anfang.resize(static_cast<std::size_t>(ein.gcount()));
    bilanz_.bytes_gelesen += static_cast<long long>(anfang.size());
    const eingabe_art art = opt_.art ? *opt_.art : art_erkennen(anfang, pfad);

    return lesen(art, name, anfang, [&](const auto& senke) {
        // The start read above goes first; the rest follows in blocks.
        senke(std::span<const std::uint8_t>(anfang));
        std::vector<std::uint8_t> puffer(block_groesse);
        std::uintmax_t gelesen = anfang.size();
        while (ein) {
            // The last block usually comes up short and sets the fail state; its gcount() bytes
            // are still passed on before the loop ends.
            ein.read(reinterpret_cast<char*>(puffer.data()), static_cast<std::streamsize>(puffer.size()));
            const auto n = static_cast<std::size_t>(ein.gcount());
            if (n == 0) break;
            bilanz_.bytes_gelesen += static_cast<long long>(n);
            senke(std::span<const std::uint8_t>(puffer.data(), n));
            gelesen += n;
            // Not called for an input that fits into the start; in a second pass the share begins
            // anew.
            if (fortschritt_ && groesse > 0) fortschritt_(name, static_cast<double>(gelesen) / static_cast<double>(groesse));
        }
        if (ein.bad()) {
            melden_(name + ": Lesefehler");
            return false;
        }
        // A second pass (the transport stream's PID search comes first) reads from the start again.
        ein.clear();
        // Goes to the end of the kept start, not to 0, because the next call delivers anfang from
        // memory again. The clear() has to come first: seekg fails on a stream whose failbit is
        // set.
        ein.seekg(static_cast<std::streamoff>(anfang.size()));
        return true;
    });
}

}  // namespace orvendo::einlesen
