// Page assembly from packet streams: which packets end up in which page copy.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "import_hilfe.hpp"
#include "import/seiten_zusammensetzung.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
using bauer::seitendatei;

// A copy as the tests compare it: "page/subpage: row texts in order".
std::string beschreiben(const seiten_kopie& k) {
    // The longest text expected here, such as "123/00:", takes seven characters and a terminator,
    // and snprintf cuts off anything beyond the 16 bytes.
    char kopf[16];
    std::snprintf(kopf, sizeof kopf, "%03X/%02d:", k.seitennummer, k.unterseite);
    std::string s = kopf;
    // Entry 0 is the page header, which the expected texts leave out because number and subpage
    // already stand in front.
    for (std::size_t i = 1; i < k.pakete.size(); ++i) {
        const int y = zeile_von_schluessel(k.pakete[i].schluessel);
        // Row 29 carries coded data instead of display text, so only its number appears, as in
        // "401/00: 29 1=danach".
        s += " " + std::to_string(y) + (y == 29 ? "" : "=" + text_von(k.pakete[i].daten));
    }
    return s;
}

// Copies stand in the order of delivery, and the tests compare that order too.
struct ergebnis {
    std::vector<std::string> kopien;
    strom_zaehler zaehler;
};

ergebnis zusammensetzen(const std::vector<paket>& strom) {
    ergebnis r;
    // The callback writes into r by reference, so r is declared first and outlives the assembler.
    seiten_zusammensetzung zs([&](seiten_kopie&& k) { r.kopien.push_back(beschreiben(k)); });
    for (const auto& p : strom) zs.paket_empfangen(p);
    // Pages with no later header to end them are delivered only here. In the parallel case that is
    // both copies, so the counters are read afterwards.
    zs.ende();
    r.zaehler = zs.zaehler();
    return r;
}

// Index 0 of the result is the header and the rows follow in the order given, which is what the
// index ranges passed to teil rely on.
std::vector<paket> seite(int nummer, std::initializer_list<std::pair<int, const char*>> zeilen, int unterseite = 0,
                         bool seriell = false) {
    seitendatei d(kopf(nummer, unterseite, seriell));
    for (auto [y, t] : zeilen) d.zeile(y, t);
    return als_pakete(d);
}

// Packets i.. of a page, for interleaving.
std::vector<paket> teil(const std::vector<paket>& p, std::size_t von, std::size_t bis) {
    // Only bis is clamped to the packet count; von must not lie beyond the clamped end, or the
    // iterator range is invalid.
    return {p.begin() + static_cast<std::ptrdiff_t>(von), p.begin() + static_cast<std::ptrdiff_t>(std::min(bis, p.size()))};
}

TEST(ImportZusammensetzung, MagazinesSerialParallelAndTimeFilling) {
    struct fall {
        const char* name;
        std::function<std::vector<paket>()> strom;
        std::vector<std::string> kopien;
        // Rows that arrived while their magazine had no open page. In the serial case row 2 of
        // page 100 comes after the header of 200, which gives 1.
        long ohne_seite;
    };
    const fall faelle[] = {
        {"parallel: each magazine keeps its own page open",
         [] {
             const auto a = seite(0x100, {{1, "eins"}, {2, "zwei"}});
             const auto b = seite(0x200, {{1, "uno"}, {2, "due"}});
             std::vector<paket> s;
             anhaengen(s, teil(a, 0, 2));   // header 100, row 1
             anhaengen(s, teil(b, 0, 2));   // header 200, row 1
             anhaengen(s, teil(a, 2, 3));   // row 2 of 100 after the header of 200
             anhaengen(s, teil(b, 2, 3));
             return s;
         },
         {"100/00: 1=eins 2=zwei", "200/00: 1=uno 2=due"},
         0},
        {"serial: any header ends the page of every magazine",
         [] {
             const auto a = seite(0x100, {{1, "eins"}, {2, "zwei"}}, 0, true);
             const auto b = seite(0x200, {{1, "uno"}}, 0, true);
             std::vector<paket> s;
             anhaengen(s, teil(a, 0, 2));
             anhaengen(s, b);
             anhaengen(s, teil(a, 2, 3));   // too late: page 100 has ended
             return s;
         },
         {"100/00: 1=eins", "200/00: 1=uno"},
         1},
        {"a time-filling header ends the page and opens none",
         [] {
             std::vector<paket> s = seite(0x150, {{1, "text"}});
             anhaengen(s, teil(seite(0x1FF, {}), 0, 1));
             // Range 1 to 2 leaves out the header of this second page 150, so row 3 arrives alone
             // and cannot reopen the page.
             anhaengen(s, teil(seite(0x150, {{3, "verloren"}}), 1, 2));
             return s;
         },
         {"150/00: 1=text"},
         1},
        {"subpages of one page are separate copies; rows before any header are dropped",
         [] {
             std::vector<paket> s = teil(seite(0x300, {{5, "vorher"}}), 1, 2);
             anhaengen(s, seite(0x300, {{1, "erste"}}, 1));
             anhaengen(s, seite(0x300, {{1, "zweite"}}, 2));
             return s;
         },
         {"300/01: 1=erste", "300/02: 1=zweite"},
         1},
        {"M/29 goes with the pages whose header follows it",
         [] {
             // The builder always puts a header first; taking index 1 alone keeps the M/29 from
             // opening a page 400 of its own.
             const auto m29 = teil(als_pakete(seitendatei(kopf(0x400)).m29(0, {})), 1, 2);
             std::vector<paket> s = seite(0x400, {{1, "davor"}});
             anhaengen(s, m29);
             anhaengen(s, seite(0x401, {{1, "danach"}}));
             anhaengen(s, seite(0x500, {{1, "anderes magazin"}}));
             return s;
         },
         {"400/00: 1=davor", "401/00: 29 1=danach", "500/00: 1=anderes magazin"},
         0},
        {"a repeated row replaces the earlier one",
         [] {
             std::vector<paket> s = seite(0x600, {{1, "alt"}, {2, "zwei"}});
             // The header is left out again, so the new row 1 reaches the page still open. The old
             // entry goes and the new one is appended, hence row 2 before row 1 in the expected
             // text.
             anhaengen(s, teil(seite(0x600, {{1, "neu"}}), 1, 2));
             return s;
         },
         {"600/00: 2=zwei 1=neu"},
         0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ergebnis r = zusammensetzen(f.strom());
        EXPECT_EQ(r.kopien, f.kopien);
        EXPECT_EQ(r.zaehler.ohne_seite, f.ohne_seite);
    }
}

TEST(ImportZusammensetzung, DamagedPacketsAreCorrectedOrDropped) {
    const auto rein = seite(0x123, {{1, "Zeile eins"}, {2, "Zeile zwei"}});
    struct fall {
        const char* name;
        // Packet index in the stream (0 is the header, 1 and 2 are the rows) and byte index within
        // that packet.
        std::size_t paket, byte;
        // Bits to flip. Address and page number bytes are Hamming 8/4 coded: one flipped bit
        // (0x04, 0x10) is corrected, two (0x06, 0x30) are only detected. Display bytes have just
        // parity, so 0x01 turns the space 0x20 into 0x21, "!".
        std::uint8_t maske;
        std::vector<std::string> kopien;
        long adresse_defekt, kopf_defekt;
    } faelle[] = {
        {"one bit of a row address", 1, 1, 0x04, {"123/00: 1=Zeile eins 2=Zeile zwei"}, 0, 0},
        {"two bits of a row address: the row is dropped", 1, 1, 0x06, {"123/00: 2=Zeile zwei"}, 1, 0},
        {"one bit of the page tens", 0, 3, 0x10, {"123/00: 1=Zeile eins 2=Zeile zwei"}, 0, 0},
        {"two bits of the page tens: the page is not opened", 0, 3, 0x30, {}, 0, 1},
        {"a display byte: kept as received", 2, 7, 0x01, {"123/00: 1=Zeile eins 2=Zeile!zwei"}, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case damages a fresh copy, so errors do not add up from case to case.
        auto strom = rein;
        strom[f.paket][f.byte] ^= f.maske;
        const ergebnis r = zusammensetzen(strom);
        EXPECT_EQ(r.kopien, f.kopien);
        EXPECT_EQ(r.zaehler.adresse_defekt, f.adresse_defekt);
        EXPECT_EQ(r.zaehler.kopf_defekt, f.kopf_defekt);
    }
}

TEST(ImportZusammensetzung, CorrectedBytesAndErrorCountsOfACopy) {
    // Row 1 with one parity error, an X/26 with one single-bit and one double-bit triplet error.
    auto strom = als_pakete(seitendatei(kopf(0x777)).zeile(1, "abc").x26(0, {bauer::tripel(41, 4, 3)}));
    // Copied before the damage below, as the reference for what was repaired and what was not.
    const paket x26_rein = strom[2];
    strom[1][4] ^= 0x80;            // parity of 'b'
    // After two address bytes and the designation byte, triplet n starts at byte 3 + 3n: triplet 0
    // covers bytes 3 to 5, triplet 1 bytes 6 to 8.
    strom[2][3] ^= 0x08;            // triplet 0: one bit
    strom[2][8] ^= 0x03;            // triplet 1: two bits
    std::vector<seiten_kopie> kopien;
    seiten_zusammensetzung zs([&](seiten_kopie&& k) { kopien.push_back(std::move(k)); });
    for (const auto& p : strom) zs.paket_empfangen(p);
    zs.ende();
    // ASSERT stops the test here, since the lines below index into the vector.
    ASSERT_EQ(kopien.size(), 1u);
    const auto& k = kopien[0];
    ASSERT_EQ(k.pakete.size(), 3u);
    EXPECT_EQ(k.pakete[1].paritaetsfehler, 1);
    EXPECT_EQ(k.pakete[2].unkorrigierbar, 1);
    // Six bytes are the address, the designation and the whole of triplet 0; the comparison ends
    // before the damaged triplet 1.
    EXPECT_TRUE(std::equal(k.pakete[2].daten.begin(), k.pakete[2].daten.begin() + 6, x26_rein.begin()))
        << "the single-bit triplet error is repaired";
    EXPECT_NE(k.pakete[2].daten[8], x26_rein[8]) << "the double error stays as received";
    EXPECT_EQ(k.pakete[2].schluessel, schluessel_von(26, 0));
}

}  // namespace
}  // namespace orvendo::test
