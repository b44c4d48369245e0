// Choosing among the copies of a subpage: best copy, ties, rows kept without the
// erase bit, voting, and the dwell estimate.
#include <gtest/gtest.h>

#include "import/einlesen.hpp"
#include "import_hilfe.hpp"
#include "import/seiten_sammlung.hpp"
#include "import/seiten_zusammensetzung.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
using bauer::seitendatei;

// One transmission of page 100 (or another) with the given rows; damage is
// applied as (packet, byte, mask).
struct sendung {
    std::vector<std::pair<int, std::string>> zeilen;
    std::vector<std::tuple<std::size_t, std::size_t, std::uint8_t>> schaden = {};
    int unterseite = 0;
    double zeit = -1;
    bool loeschen = true;
    bool unterbrochen = false;
    int seitennummer = 0x100;
};

std::vector<fertige_seite> sammeln(const std::vector<sendung>& sendungen, bool abstimmen) {
    seiten_sammlung s(abstimmen);
    seiten_zusammensetzung zs([&](seiten_kopie&& k) { s.kopie_aufnehmen(std::move(k)); });
    for (const auto& x : sendungen) {
        auto k = kopf(x.seitennummer, x.unterseite);
        k.c4 = x.loeschen;
        k.c9 = x.unterbrochen;
        seitendatei d(k);
        for (const auto& [y, t] : x.zeilen) d.zeile(y, t);
        auto pakete = als_pakete(d);
        for (auto [p, b, m] : x.schaden) pakete[p][b] ^= m;
        for (const auto& p : pakete) zs.paket_empfangen(p, x.zeit);
    }
    zs.ende();
    return s.ergebnis();
}

std::vector<std::string> texte(const fertige_seite& f) {
    std::vector<std::string> r;
    for (std::size_t i = 1; i < f.pakete.size(); ++i) r.push_back(text_von(f.pakete[i]));
    return r;
}

TEST(ImportSammlung, BestCopyAndVoting) {
    const std::vector<std::pair<int, std::string>> z = {{1, "Wetter heute"}, {2, "Sonne"}};
    struct fall {
        const char* name;
        std::vector<sendung> sendungen;
        bool abstimmen;
        std::vector<std::string> texte;
    } faelle[] = {
        {"fewest parity errors wins",
         {{{{1, "A"}}, {{1, 3, 0x80}, {1, 4, 0x80}}}, {{{1, "B"}}, {{1, 5, 0x80}}}, {{{1, "C"}}, {{1, 3, 0x80}, {1, 7, 0x80}}}},
         false,
         {"B"}},
        {"an uncorrectable header byte weighs more than parity errors",
         {{{{1, "kaputt A"}, {2, "x"}}, {{1, 3, 0x80}, {1, 4, 0x80}, {1, 5, 0x80}}},
          {{{1, "heil"}, {2, "x"}}, {{0, 8, 0x03}}}},
         false,
         {"kaputt A", "x"}},
        {"ties go to the latest copy",
         {{{{1, "alt"}}}, {{{1, "neu"}}}},
         false,
         {"neu"}},
        {"a copy lacking a row loses to a complete one",
         {{z}, {{{1, "Wetter heute"}}}},
         false,
         {"Wetter heute", "Sonne"}},
        {"voting repairs what every copy has damaged somewhere else",
         {{z, {{1, 2, 0x01}}}, {z, {{1, 3, 0x02}, {2, 4, 0x01}}}, {z, {{1, 4, 0x04}}}},
         true,
         {"Wetter heute", "Sonne"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = sammeln(f.sendungen, f.abstimmen);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(texte(r[0]), f.texte);
        EXPECT_EQ(r[0].kopien, static_cast<int>(f.sendungen.size()));
    }
    // Without voting the last case keeps one damaged copy.
    const auto ohne = sammeln(faelle[4].sendungen, false);
    EXPECT_NE(texte(ohne[0]), faelle[4].texte);
}

TEST(ImportSammlung, VotingTakesTheHeaderTextToo) {
    const std::vector<std::pair<int, std::string>> z = {{1, "x"}};
    const std::vector<sendung> s = {{z, {{0, 12, 0x01}}}, {z, {{0, 15, 0x02}}}, {z, {{0, 20, 0x04}}}};
    auto k = kopf(0x100);
    k.c4 = true;
    const paket rein = als_pakete(bauer::seitendatei(k).zeile(1, "x"))[0];
    const auto gewaehlt = sammeln(s, false), abgestimmt = sammeln(s, true);
    EXPECT_NE(gewaehlt[0].pakete[0], rein) << "every copy has a damaged header";
    EXPECT_EQ(abgestimmt[0].pakete[0], rein);
}

TEST(ImportSammlung, WithoutEraseTheRowsOfThePreviousTransmissionStay) {
    const auto mit = sammeln({{{{1, "eins"}, {2, "zwei"}}}, {{{1, "EINS"}}, {}, 0, -1, true}}, false);
    const auto ohne = sammeln({{{{1, "eins"}, {2, "zwei"}}}, {{{1, "EINS"}}, {}, 0, -1, false}}, false);
    // Both second copies lack row 2; with erase the complete first copy wins, without
    // erase the second keeps row 2 and, being later, wins the tie.
    EXPECT_EQ(texte(mit[0]), (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_EQ(texte(ohne[0]), (std::vector<std::string>{"zwei", "EINS"}));
}

TEST(ImportSammlung, DwellTimeFromTheHeaderTimes) {
    const std::vector<std::pair<int, std::string>> z = {{1, "x"}};
    // Page 100 rotates 1, 2, 1, 2 every 12 s; subpage 3 is sent once out of sequence
    // (interrupted sequence, C9), which is no rotation step. Page 200 has no subpages.
    const auto r = sammeln({{z, {}, 1, 0.0},
                            {z, {}, 1, 3.0},   // a repeat of the same subpage: no step
                            {z, {}, 2, 12.0},
                            {z, {}, 3, 13.0, true, true},
                            {z, {}, 1, 24.0},
                            {z, {}, 2, 36.0},
                            {z, {}, 0, 5.0, true, false, 0x200},
                            {z, {}, 0, 30.0, true, false, 0x200}},
                           false);
    std::map<std::pair<int, int>, int> takte;
    for (const auto& f : r) takte[{f.seitennummer, f.unterseite}] = f.verweil_takte;
    EXPECT_EQ(takte.at({0x100, 1}), 12);
    EXPECT_EQ(takte.at({0x100, 2}), 12);
    EXPECT_EQ(takte.at({0x100, 3}), 12) << "a subpage without steps of its own takes the page's estimate";
    EXPECT_EQ(takte.at({0x200, 0}), 0) << "a page that never rotates has no dwell time";
}

TEST(ImportSammlung, ACopyWithTextBeatsAnEmptyTransmission) {
    // Subtitles are erased between their texts: an empty transmission, or rows of
    // blanks and control codes, is no copy of what the page shows.
    const std::string leer = "\x0d\x03  \x0b\x0b";   // double height, yellow, boxes: nothing to see
    struct fall {
        const char* name;
        std::vector<sendung> sendungen;
        bool abstimmen;
        std::vector<std::string> texte;
    } faelle[] = {
        {"text, then a header alone", {{{{22, "Untertitel"}}}, {{}}}, false, {"Untertitel"}},
        {"a damaged text before blank rows without errors",
         {{{{20, "Eins"}, {22, "Zwei"}}, {{1, 4, 0x80}, {2, 5, 0x80}}}, {{{20, leer}, {22, leer}}}},
         false,
         {"Eins", "Zwei"}},
        {"an empty transmission first", {{{}}, {{{22, "Zwei"}}}, {{}}}, false, {"Zwei"}},
        {"voting among the copies with text only",
         {{{{22, "Wort"}}}, {{{22, leer}}}, {{{22, leer}}}, {{{22, leer}}}},
         true,
         {"Wort"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto sendungen = f.sendungen;
        for (auto& x : sendungen) x.seitennummer = 0x888;
        const auto r = sammeln(sendungen, f.abstimmen);
        ASSERT_EQ(r.size(), 1u);
        auto t = texte(r[0]);
        for (auto& z : t) z.erase(0, z.find_first_not_of("\x0d\x03\x0b "));
        EXPECT_EQ(t, f.texte);
    }
    // With no text in any copy the empty page is what there is.
    EXPECT_EQ(sammeln({{{}}, {{}}}, false).size(), 1u);
}

TEST(ImportSammlung, RowsNeverPassFromOneInputToAnother) {
    auto t42 = [](const std::vector<std::pair<int, std::string>>& zeilen, bool loeschen) {
        auto k = kopf(0x100);
        k.c4 = loeschen;
        bauer::seitendatei d(k);
        for (const auto& [y, t] : zeilen) d.zeile(y, t);
        return als_t42(als_pakete(d));
    };
    const auto erster = t42({{1, "BBC"}, {2, "nur hier"}}, true);
    const auto zweiter = t42({{1, "ITV"}}, false);   // no erase: a receiver would keep the rows it had, of its own service
    importeur imp({}, [](const std::string&) {});
    imp.daten_lesen(erster, eingabe_art::t42, "bbc.t42");
    imp.daten_lesen(zweiter, eingabe_art::t42, "itv.t42");
    const auto r = imp.sammlung().ergebnis();
    ASSERT_EQ(r.size(), 1u);
    const auto t = texte(r[0]);
    EXPECT_TRUE(t == (std::vector<std::string>{"BBC", "nur hier"}) || t == (std::vector<std::string>{"ITV"}))
        << "rows of both inputs in one page: " << ::testing::PrintToString(t);

    // Within one input the rows stay, as before.
    auto beide = erster;
    beide.insert(beide.end(), zweiter.begin(), zweiter.end());
    importeur eins({}, [](const std::string&) {});
    eins.daten_lesen(beide, eingabe_art::t42, "beide.t42");
    EXPECT_EQ(texte(eins.sammlung().ergebnis()[0]), (std::vector<std::string>{"nur hier", "ITV"}));
}

TEST(ImportSammlung, ANewSubcodeInEveryHeaderCannotFillTheMemory) {
    seiten_sammlung s;
    const auto pakete = als_pakete(bauer::seitendatei(kopf(0x100)).zeile(1, "x"));
    const long mehr = 100;
    for (long i = 0; i < static_cast<long>(unterseiten_hoechstens) + mehr; ++i) {
        seiten_kopie k;
        k.seitennummer = 0x100 + static_cast<int>(i % 0x800);
        k.subcode = static_cast<int>(i / 0x800);
        k.zeit = static_cast<double>(i);
        for (const auto& p : pakete) paket_einfuegen(k, paket_pruefen(p, adresse_lesen(p)));
        s.kopie_aufnehmen(std::move(k));
    }
    EXPECT_EQ(s.ergebnis().size(), unterseiten_hoechstens);
    EXPECT_EQ(s.verworfen(), mehr);
    EXPECT_EQ(s.kopien(), static_cast<long>(unterseiten_hoechstens));
}

}  // namespace
}  // namespace orvendo::test
