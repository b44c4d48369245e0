/*
 * Recognises the format of an input and turns it into page copies, which all end up in sammlung_.
 * Files in t42 or transport stream form are read in blocks through strom_lesen, while other files
 * are loaded whole and go through daten_lesen. strom_lesen takes its bytes from a supplier that it
 * may run twice, because a transport stream is first searched for teletext PIDs and then decoded.
 * Counts add up in bilanz_ over all inputs, and messages go out through melden_.
 */
#include "einlesen.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "archive/pfade.hpp"

namespace orvendo::einlesen {

namespace {

// Blocks do not end on packet boundaries: 1048576 bytes are 24966 packets of 42 bytes and 4 bytes
// more. Whatever takes the blocks has to carry the rest over to the next one.
constexpr std::size_t block_groesse = 1 << 20;

// The cast matters because tolower is undefined for negative char values.
std::string klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tries every offset within one packet, so a recording may begin in the middle of one. At an
// offset, up to eight positions a packet length apart must all hold 0x47. At least three are asked
// for, or fewer when the data holds fewer whole packets.
bool sieht_nach_ts_aus(std::span<const std::uint8_t> d) {
    if (d.size() < ts_laenge) return false;
    for (std::size_t v = 0; v < ts_laenge && v + ts_laenge <= d.size(); ++v) {
        std::size_t treffer = 0, moeglich = 0;
        for (std::size_t i = v; i < d.size() && moeglich < 8; i += ts_laenge, ++moeglich)
            if (d[i] == 0x47) ++treffer;
        if (treffer == moeglich && moeglich >= std::min<std::size_t>(3, d.size() / ts_laenge)) return true;
    }
    return false;
}

// After leading white space, two capitals and a comma decide, as in "PN,". The length test comes
// first so that short input is not read past its end.
bool sieht_nach_tti_aus(std::span<const std::uint8_t> d) {
    std::size_t i = 0;
    while (i < d.size() && (d[i] == ' ' || d[i] == '\r' || d[i] == '\n' || d[i] == '\t')) ++i;
    return i + 3 <= d.size() && std::isupper(d[i]) && std::isupper(d[i + 1]) && d[i + 2] == ',';
}

// Looks at no more than 200 whole packets and counts those whose address can still be read.
bool sieht_nach_t42_aus(std::span<const std::uint8_t> d) {
    const std::size_t n = std::min<std::size_t>(d.size() / 42, 200);
    if (n == 0) return false;
    std::size_t gut = 0;
    for (std::size_t i = 0; i < n; ++i) {
        paket p;
        std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(i * 42), 42, p.begin());
        if (adresse_lesen(p).stand != pruefung::unkorrigierbar) ++gut;
    }
    // Nine in ten without fractions: 180 of 200 are enough, but with 5 packets all 5 must be good.
    return gut * 10 >= n * 9;
}

}  // namespace

// Expects the ending without its dot, in either case; an empty or unknown one gives nothing.
std::optional<eingabe_art> art_von_name(const std::string& name) {
    const std::string n = klein(name);
    if (n == "t42") return eingabe_art::t42;
    if (n == "ts" || n == "trp" || n == "m2ts") return eingabe_art::ts;
    if (n == "tti" || n == "ttix") return eingabe_art::tti;
    return std::nullopt;
}

// Content goes before the file name. The t42 test is only a matter of proportion, so it counts
// only if the ending agrees or says nothing: data passing just that test is t42 as "x.bin", but ts
// as "x.ts".
eingabe_art art_erkennen(std::span<const std::uint8_t> anfang, const std::filesystem::path& pfad) {
    if (sieht_nach_ts_aus(anfang)) return eingabe_art::ts;
    if (sieht_nach_tti_aus(anfang)) return eingabe_art::tti;
    // substr(1) drops the dot and would throw on an empty string, hence the test for an ending.
    const std::string endung = pfad.has_extension() ? orvendo::text_aus_pfad(pfad.extension()).substr(1) : "";
    const auto hinweis = art_von_name(endung);
    if (sieht_nach_t42_aus(anfang) && (!hinweis || *hinweis == eingabe_art::t42)) return eingabe_art::t42;
    // Nothing in the content decides: a very short or badly damaged file.
    if (hinweis && !anfang.empty()) return *hinweis;
    return eingabe_art::unbekannt;
}

// bytes must deliver the input from its beginning on each call: it runs once for t42 or a given
// PID, otherwise twice. The caller counts the file; this method only adds packet and stream
// counts.
bool importeur::strom_lesen(eingabe_art art, const std::string& name, const lieferant& bytes) {
    const seiten_zusammensetzung::senke senke = [this](seiten_kopie&& k) { sammlung_.kopie_aufnehmen(std::move(k)); };
    seiten_zusammensetzung zs(senke);
    bool ok = true;
    if (art == eingabe_art::t42) {
        t42_zerleger t([&](const paket& p) { zs.paket_empfangen(p); });
        ok = bytes([&](std::span<const std::uint8_t> b) { t.fuettern(b); });
        // A cut-off last packet is counted and reported but does not make the file fail.
        if (t.rest_uebrig()) {
            ++bilanz_.t42_rest;
            melden_(name + ": endet mitten in einem Paket; der Rest ist verworfen");
        }
    } else {
        std::set<int> pids;
        if (opt_.pid >= 0) {
            pids.insert(opt_.pid);
        } else {
            ts_pid_suche suche;
            ok = bytes([&](std::span<const std::uint8_t> b) { suche.fuettern(b); });
            suche.ende();
            pids = suche.pids();
            // Tests ok as well, so that a read error is not also reported as missing teletext.
            if (ok && pids.empty()) {
                melden_(name + ": kein Videotext im Transportstrom gefunden (keine PMT mit Videotext-Deskriptor, "
                               "kein Videotext-PES); mit --pid N lässt sich eine PID vorgeben");
                return false;
            }
            if (ok && !suche.aus_pmt())
                melden_(name + ": keine PMT mit Videotext-Deskriptor; Videotext nach Inhalt gefunden");
        }
        if (pids.size() > 1) {
            std::string liste;
            for (int p : pids) {
                char h[16];
                std::snprintf(h, sizeof h, "0x%04X", p);
                liste += (liste.empty() ? "" : ", ") + std::string(h);
            }
            melden_(name + ": mehrere Videotext-PIDs (" + liste + "), jede für sich zusammengesetzt; einzeln mit --pid N");
        }
        // Each PID is a service of its own, with magazines of its own.
        std::map<int, seiten_zusammensetzung> je_pid;
        for (int p : pids) je_pid.emplace(p, senke);
        // je_pid was filled from the same set that ts receives, so at() finds an assembler for
        // each of those PIDs.
        ts_zerleger ts(pids, [&](int pid, const paket& p, double zeit) { je_pid.at(pid).paket_empfangen(p, zeit); });
        // After a failed search the second pass is skipped, but the counts below are still taken.
        if (ok) ok = bytes([&](std::span<const std::uint8_t> b) { ts.fuettern(b); });
        // ts ends before the assemblers, so that packets it may hand out at its end still find
        // them open.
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
        for (auto& [p, x] : je_pid) {
            x.ende();
            zaehler_addieren(x.zaehler());
        }
        return ok;
    }
    zs.ende();
    zaehler_addieren(zs.zaehler());
    return ok;
}

void importeur::zaehler_addieren(const strom_zaehler& z) {
    bilanz_.strom.pakete += z.pakete;
    bilanz_.strom.adresse_defekt += z.adresse_defekt;
    bilanz_.strom.kopf_defekt += z.kopf_defekt;
    bilanz_.strom.ohne_seite += z.ohne_seite;
    bilanz_.strom.dienstdaten += z.dienstdaten;
    bilanz_.strom.kopien += z.kopien;
}

// Counts the file and its failure itself, so callers must not do so again. A format set in the
// options overrides the one passed in.
bool importeur::daten_lesen(std::span<const std::uint8_t> daten, eingabe_art art, const std::string& name) {
    ++bilanz_.dateien;
    if (opt_.art) art = *opt_.art;
    bool ok = true;
    if (art == eingabe_art::tti) {
        const tti_bilanz t = tti_lesen(daten, name, [this](seiten_kopie&& k) { sammlung_.kopie_aufnehmen(std::move(k)); },
                                       melden_, opt_.kopfzeile, !opt_.kopf_wie_gelesen);
        bilanz_.tti_abgelehnt += t.abgelehnt;
        // One refused part marks the whole file as failed, yet pages already handed over stay in
        // the collection.
        ok = t.abgelehnt == 0;
    } else if (art == eingabe_art::t42 || art == eingabe_art::ts) {
        // Starts at offset 0 on every call, as the two passes need. The last piece is shorter: 2.5
        // MiB go out as 1, 1 and 0.5 MiB.
        ok = strom_lesen(art, name, [&](const auto& senke) {
            for (std::size_t i = 0; i < daten.size(); i += block_groesse)
                senke(daten.subspan(i, std::min(block_groesse, daten.size() - i)));
            return true;
        });
    } else {
        melden_(name + ": unbekanntes Format (weder t42 noch Transportstrom noch TTI); mit --format vorgeben");
        ok = false;
    }
    if (!ok) ++bilanz_.dateien_fehler;
    return ok;
}

bool importeur::datei_lesen(const std::filesystem::path& pfad) {
    const std::string name = orvendo::text_aus_pfad(pfad);
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(pfad, ec);
    std::ifstream ein(pfad, std::ios::binary);
    // The early exits keep their own counts, since daten_lesen is not reached.
    if (ec || !ein) {
        ++bilanz_.dateien, ++bilanz_.dateien_fehler;
        melden_(name + ": nicht lesbar" + (ec ? " (" + ec.message() + ")" : ""));
        return false;
    }
    std::vector<std::uint8_t> anfang(std::min<std::uintmax_t>(groesse, 64 * 1024));
    ein.read(reinterpret_cast<char*>(anfang.data()), static_cast<std::streamsize>(anfang.size()));
    const eingabe_art art = opt_.art ? *opt_.art : art_erkennen(anfang, pfad);

    // An unknown format also goes this way, and daten_lesen then reports it.
    if (art != eingabe_art::t42 && art != eingabe_art::ts) {
        std::vector<std::uint8_t> alles(groesse);
        ein.seekg(0);
        ein.read(reinterpret_cast<char*>(alles.data()), static_cast<std::streamsize>(alles.size()));
        if (!ein && groesse > 0) {
            ++bilanz_.dateien, ++bilanz_.dateien_fehler;
            melden_(name + ": Lesefehler");
            return false;
        }
        return daten_lesen(alles, art, name);
    }

    ++bilanz_.dateien;
    const bool ok = strom_lesen(art, name, [&](const auto& senke) {
        // The previous pass leaves the stream at its end with the fail bit set, and seekg would
        // not move it before clear().
        ein.clear();
        ein.seekg(0);
        std::vector<std::uint8_t> puffer(block_groesse);
        std::uintmax_t gelesen = 0;
        while (ein) {
            ein.read(reinterpret_cast<char*>(puffer.data()), static_cast<std::streamsize>(puffer.size()));
            // The last read usually falls short and sets the fail bit, but its n bytes are valid
            // and must still be passed on.
            const auto n = static_cast<std::size_t>(ein.gcount());
            if (n == 0) break;
            senke(std::span<const std::uint8_t>(puffer.data(), n));
            gelesen += n;
            // The share runs up to 1 in each pass, so twice for a transport stream whose PIDs are
            // searched for.
            if (fortschritt_ && groesse > 0) fortschritt_(name, static_cast<double>(gelesen) / static_cast<double>(groesse));
        }
        // Only the bad bit means a read error; end of file and the fail bit are the normal way out
        // of the loop.
        if (ein.bad()) {
            melden_(name + ": Lesefehler");
            return false;
        }
        return true;
    });
    if (!ok) ++bilanz_.dateien_fehler;
    return ok;
}

}  // namespace orvendo::einlesen
