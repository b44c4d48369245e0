// Transport streams: teletext PIDs from the PMT or the content, PES packets over
// several TS packets, and what damage costs.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "import/einlesen.hpp"
#include "import_hilfe.hpp"
#include "import/ts_leser.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
using bytes = std::vector<std::uint8_t>;

constexpr int videotext_pid = 0x42C, pmt_pid = 0x100;

// One TS packet; a short payload is padded with an adaptation field of stuffing.
bytes ts_paket(int pid, bool start, int zaehler, const bytes& nutzlast, std::uint8_t verschluesselt = 0) {
    bytes p = {0x47, static_cast<std::uint8_t>((start ? 0x40 : 0) | (pid >> 8)), static_cast<std::uint8_t>(pid & 0xFF)};
    // The payload may be at most 184 bytes: frei is unsigned, so a longer one would wrap to a huge
    // padding count. With the four header bytes each packet comes to 188.
    const std::size_t frei = 184 - nutzlast.size();
    p.push_back(static_cast<std::uint8_t>(verschluesselt << 6 | (frei ? 0x30 : 0x10) | (zaehler & 15)));
    // The length byte of the adaptation field does not count itself. One free byte is therefore
    // just the length 0; with two, length 1 is followed by the flags byte; from three on, 0xFF
    // fills the rest.
    if (frei) {
        p.push_back(static_cast<std::uint8_t>(frei - 1));
        if (frei > 1) p.push_back(0x00);
        for (std::size_t i = 2; i < frei; ++i) p.push_back(0xFF);
    }
    p.insert(p.end(), nutzlast.begin(), nutzlast.end());
    return p;
}

// A section with its pointer field, as it starts a TS payload.
bytes psi(std::uint8_t tabelle, const bytes& inhalt) {
    // The section length counts what follows it: five fixed bytes, the content and four CRC bytes,
    // hence size plus 9. The PAT's 4 bytes of content give 13, the PMT's 16 give 25. It is written
    // into a single byte, so the content must stay under 247 bytes.
    bytes s = {0x00, tabelle, 0xB0, static_cast<std::uint8_t>(inhalt.size() + 9), 0x00, 0x01, 0xC1, 0x00, 0x00};
    s.insert(s.end(), inhalt.begin(), inhalt.end());
    s.insert(s.end(), {0, 0, 0, 0});   // CRC, not checked
    return s;
}

bytes pat() { return psi(0x00, {0x00, 0x01, static_cast<std::uint8_t>(0xE0 | pmt_pid >> 8), pmt_pid & 0xFF}); }
// Stream type 0x06 says only private data; the descriptor with tag 0x56 is what marks the stream
// as teletext. The 0x07 before it is the length of the descriptors: tag, length and five bytes.
bytes pmt() {
    return psi(0x02, {0xE0, 0x00, 0xF0, 0x00,   // PCR PID, no program descriptors
                      0x06, static_cast<std::uint8_t>(0xE0 | videotext_pid >> 8), videotext_pid & 0xFF, 0xF0, 0x07,
                      0x56, 0x05, 'f', 'r', 'a', 0x09, 0x88});
}

// A PES packet with a PTS of 90000 * sekunden carrying the packets as data units.
bytes pes(const std::vector<paket>& pakete, double sekunden, std::uint8_t rahmen = 0xE4) {
    const auto pts = static_cast<std::uint64_t>(sekunden * 90000);
    bytes nutz = {0x10};
    for (const auto& p : pakete) {
        // Each data unit takes 46 bytes: id, length, a field byte, the framing code and the 42
        // packet bytes. With 14 bytes of header and one data identifier in front, eight packets
        // give 14 + 1 + 8 * 46 = 383 bytes.
        nutz.insert(nutz.end(), {0x02, 0x2C, 0xC0 | 7, rahmen});
        for (auto b : p) nutz.push_back(bits_spiegeln(b));
    }
    const std::uint8_t kopf[14] = {0x00, 0x00, 0x01, 0xBD, 0, 0, 0x80, 0x80, 0x05,
                                   static_cast<std::uint8_t>(0x21 | ((pts >> 29) & 0x0E)), static_cast<std::uint8_t>(pts >> 22),
                                   static_cast<std::uint8_t>(0x01 | ((pts >> 14) & 0xFE)), static_cast<std::uint8_t>(pts >> 7),
                                   static_cast<std::uint8_t>(0x01 | ((pts << 1) & 0xFE))};
    bytes r(sizeof kopf + nutz.size());
    std::copy(std::begin(kopf), std::end(kopf), r.begin());
    std::copy(nutz.begin(), nutz.end(), r.begin() + sizeof kopf);
    const std::size_t laenge = r.size() - 6;
    r[4] = static_cast<std::uint8_t>(laenge >> 8), r[5] = static_cast<std::uint8_t>(laenge);
    return r;
}

// The PES split into TS packets of one PID, with a running continuity counter.
std::vector<bytes> zerteilen(const bytes& daten, int& zaehler, int pid = videotext_pid) {
    // The counter is passed by reference so that the next PES of the PID carries on from it;
    // starting again at 0 would look like lost packets. The first piece alone has the start flag,
    // and a short last piece is padded by ts_paket.
    std::vector<bytes> r;
    for (std::size_t i = 0; i < daten.size(); i += 184) {
        const bytes stueck(daten.begin() + static_cast<std::ptrdiff_t>(i),
                           daten.begin() + static_cast<std::ptrdiff_t>(std::min(i + 184, daten.size())));
        r.push_back(ts_paket(pid, i == 0, zaehler++, stueck));
    }
    return r;
}

bytes verbinden(const std::vector<bytes>& teile) {
    bytes r;
    for (const auto& t : teile) r.insert(r.end(), t.begin(), t.end());
    return r;
}

std::vector<paket> seite(int nummer, int zeilen) {
    bauer::seitendatei d(kopf(nummer));
    for (int y = 1; y <= zeilen; ++y) d.zeile(y, "Zeile " + std::to_string(y));
    return als_pakete(d);
}

struct empfangen {
    std::vector<paket> pakete;
    std::vector<double> zeiten;
    ts_zaehler zaehler;
};

// The callback writes into r by reference, so packets handed on during ende() are collected as
// well; the counters are copied after that, when the stream is finished.
empfangen zerlegen(const bytes& strom, std::size_t stueck, std::set<int> pids = {videotext_pid}) {
    empfangen r;
    ts_zerleger z(pids, [&](int, const paket& p, double t) {
        r.pakete.push_back(p);
        r.zeiten.push_back(t);
    });
    for (std::size_t i = 0; i < strom.size(); i += stueck)
        z.fuettern(std::span(strom).subspan(i, std::min(stueck, strom.size() - i)));
    z.ende();
    r.zaehler = z.zaehler();
    return r;
}

TEST(ImportTs, PesOverSeveralTsPacketsInAnyChunking) {
    const auto a = seite(0x100, 7), b = seite(0x101, 2);
    int cc = 0;
    auto teile = zerteilen(pes(a, 10.0), cc);
    ASSERT_GE(teile.size(), 3u) << "the fixture must span TS packets";
    const auto zweite = zerteilen(pes(b, 10.5), cc);
    teile.insert(teile.end(), zweite.begin(), zweite.end());
    teile.insert(teile.begin(), {ts_paket(0, true, 0, pat()), ts_paket(pmt_pid, true, 0, pmt())});
    const bytes strom = verbinden(teile);

    ts_pid_suche suche;
    suche.fuettern(strom);
    suche.ende();
    EXPECT_EQ(suche.pids(), std::set<int>{videotext_pid});
    EXPECT_TRUE(suche.aus_pmt());

    std::vector<paket> erwartet = a;
    erwartet.insert(erwartet.end(), b.begin(), b.end());
    // One and seven bytes cut through headers and payloads, 188 matches the packets, and 1000
    // holds five packets and part of a sixth; the result has to be the same for all.
    for (std::size_t stueck : {std::size_t{1}, std::size_t{7}, std::size_t{188}, std::size_t{1000}}) {
        SCOPED_TRACE(stueck);
        const empfangen r = zerlegen(strom, stueck);
        EXPECT_EQ(r.pakete, erwartet);
        ASSERT_EQ(r.zeiten.size(), erwartet.size());
        EXPECT_DOUBLE_EQ(r.zeiten.front(), 10.0);
        EXPECT_DOUBLE_EQ(r.zeiten.back(), 10.5);
        EXPECT_EQ(r.zaehler.kontinuitaet + r.zaehler.pes_defekt + r.zaehler.einheiten_defekt, 0);
    }
}

TEST(ImportTs, DamageIsSkippedAndCounted) {
    const auto a = seite(0x100, 7), b = seite(0x200, 1);
    struct fall {
        const char* name;
        // The first PES has eight teletext packets in three TS packets, so t[1] is its middle
        // piece. Damage that spoils it leaves only the two packets of the second PES; harmless
        // damage leaves all ten. A scrambled or erroneous TS packet goes into its own counter and
        // not into the continuity count as well.
        std::function<std::vector<bytes>(std::vector<bytes>)> schaden;   // applied to the packets of the first PES
        std::size_t pakete;   // teletext packets handed on
        long kontinuitaet, verschluesselt, einheiten, fehler;
    } faelle[] = {
        {"intact", [](auto t) { return t; }, a.size() + b.size(), 0, 0, 0, 0},
        {"a TS packet lost: the PES is dropped",
         [](auto t) { t.erase(t.begin() + 1); return t; }, b.size(), 1, 0, 0, 0},
        {"a TS packet repeated once: the copy is dropped",
         [](auto t) { t.insert(t.begin() + 1, t[1]); return t; }, a.size() + b.size(), 0, 0, 0, 0},
        {"a scrambled TS packet",
         [](auto t) { t[1][3] |= 0x80; return t; }, b.size(), 0, 1, 0, 0},
        {"transport error indicator",
         [](auto t) { t[0][1] |= 0x80; return t; }, b.size(), 0, 0, 0, 1},
        {"bytes lost before a sync byte",
         [](auto t) { t[0].insert(t[0].begin(), {0x12, 0x47, 0x00}); return t; }, a.size() + b.size(), 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        int cc = 0;
        // The bytes put in front by the last case include a false 0x47, so the reader must not
        // lock on to the first sync value it meets.
        auto teile = f.schaden(zerteilen(pes(a, 1.0), cc));
        const auto zweite = zerteilen(pes(b, 2.0), cc);
        teile.insert(teile.end(), zweite.begin(), zweite.end());
        const empfangen r = zerlegen(verbinden(teile), 188);
        EXPECT_EQ(r.pakete.size(), f.pakete);
        EXPECT_EQ(r.zaehler.kontinuitaet, f.kontinuitaet);
        EXPECT_EQ(r.zaehler.verschluesselt, f.verschluesselt);
        EXPECT_EQ(r.zaehler.uebertragungsfehler, f.fehler);
    }
}

TEST(ImportTs, WrongFramingCodeDropsOnlyThatUnit) {
    const auto a = seite(0x100, 2);
    int cc = 0;
    auto daten = pes(a, 0);
    // 14 header bytes and the data identifier make 15, the first unit takes 46, and the framing
    // code is at offset 3 of the second: byte 64. The unit's length is left intact, so the third
    // unit can still be found.
    daten[15 + 46 + 3] = 0x27;   // the framing code of the second unit
    const empfangen r = zerlegen(verbinden(zerteilen(daten, cc)), 188);
    EXPECT_EQ(r.pakete, (std::vector<paket>{a[0], a[2]}));
    EXPECT_EQ(r.zaehler.einheiten_defekt, 1);
}

TEST(ImportTs, WithoutPmtTheContentNamesThePid) {
    int cc = 0;
    auto teile = zerteilen(pes(seite(0x100, 1), 0), cc);
    // A PES start on another PID with stream id 0xE0; the search has to tell teletext by its
    // content, not by the presence of a PES.
    teile.push_back(ts_paket(0x200, true, 0, {0x00, 0x00, 0x01, 0xE0, 0x00, 0x00, 0x80, 0x00, 0x00}));   // video
    ts_pid_suche suche;
    suche.fuettern(verbinden(teile));
    suche.ende();
    EXPECT_EQ(suche.pids(), std::set<int>{videotext_pid});
    EXPECT_FALSE(suche.aus_pmt());
}

TEST(ImportTs, APidWithoutTeletextIsNotTheLastWord) {
    // The PMT built by pmt() still names 0x42C while the teletext runs on 0x500, so the importer
    // has to look further than the PID it was told.
    constexpr int andere_pid = 0x500;
    int cc = 0;
    auto mit_videotext = zerteilen(pes(seite(0x100, 2), 1.0), cc, andere_pid);
    std::vector<bytes> kopf = {ts_paket(0, true, 0, pat()), ts_paket(pmt_pid, true, 0, pmt())};
    auto teile = kopf;
    teile.insert(teile.end(), mit_videotext.begin(), mit_videotext.end());
    const bytes strom = verbinden(teile), ohne_videotext = verbinden(kopf);
    struct fall {
        const char* name;
        const bytes& daten;
        int pid;
        bool ok;
        std::set<int> gelesen;
        std::string meldung;   // part of the only message
    } faelle[] = {
        {"the PMT names a PID that carries none", strom, -1, true, {andere_pid}, "0x0500"},
        {"--pid names a PID that carries none", strom, videotext_pid, true, {andere_pid}, "0x042C"},
        {"--pid names the right one", strom, andere_pid, true, {andere_pid}, ""},
        {"no teletext anywhere", ohne_videotext, -1, false, {}, "kein Videotext"},
        {"no teletext anywhere, --pid given", ohne_videotext, videotext_pid, false, {}, "kein Videotext"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> meldungen;
        einlese_optionen o;
        o.pid = f.pid;
        importeur imp(o, [&](const std::string& m) { meldungen.push_back(m); });
        EXPECT_EQ(imp.daten_lesen(f.daten, eingabe_art::ts, "s.ts"), f.ok);
        EXPECT_EQ(imp.bilanz().pids, f.gelesen);
        EXPECT_EQ(imp.sammlung().ergebnis().size(), f.ok ? 1u : 0u);
        EXPECT_EQ(imp.bilanz().dateien_fehler, f.ok ? 0 : 1);
        if (f.meldung.empty()) {
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        } else {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_NE(meldungen[0].find(f.meldung), std::string::npos) << meldungen[0];
        }
    }
}

}  // namespace
}  // namespace orvendo::test
