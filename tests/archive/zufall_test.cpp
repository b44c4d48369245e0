// Page files are outside input: whatever they hold, the scan and the TOP reader
// end, stay inside their tables and list what can be listed.
#include <random>

#include "ablauf/auffrischen.hpp"
#include "archiv_hilfe.hpp"

namespace orvendo::test {
namespace {

TEST_F(archiv_test, RandomPageContentNeverBreaksTheScanOrTheTopReader) {
    std::mt19937 zufall(4711);
    const fs::path o = ordner("zufall");
    p->archiv.pfadliste = eintrag(o);
    std::vector<int> ait;
    for (int i = 0; i < 10; ++i) ait.push_back(0x1F1 + i);
    int lesbar = 0;  // files with the header fields the listing reads
    for (int n = 0; n < 120; ++n) {
        // a proper header on a page table, a title table or any page, then random
        // records with random row numbers, cut anywhere
        const int seite = n % 3 == 0 ? 0x1F0 : n % 3 == 1 ? 0x1F1 + n % 10 : 0x100 + static_cast<int>(zufall() % 0x800);
        bauer::kopf k;
        k.seitennummer = seite;
        k.s1 = static_cast<int>(zufall() % 16);
        bauer::seitendatei d(k);
        const int saetze = static_cast<int>(zufall() % 30);
        for (int r = 0; r < saetze; ++r) {
            std::vector<std::uint8_t> daten(40);
            for (auto& b : daten) b = static_cast<std::uint8_t>(zufall());
            d.roh(static_cast<int>(zufall() % 32), daten);
        }
        if (n % 4 == 0) d.abschneiden(static_cast<int>(zufall() % (45 * (saetze + 1) + 1)));
        const auto bytes = d.bytes();
        if (bytes.size() >= 11) ++lesbar;
        bauer::datei_schreiben(o / ("Z" + std::to_string(n) + ".htt"), bytes);
    }
    // a whole page table naming all ten title tables, so that random title
    // tables are read too (unless a broken page table ends the reading first)
    schreiben(o, btt_datei(0x1F0, {}, ait), "btt.htt");
    ++lesbar;

    ablauf::suchlauf(*p);
    EXPECT_EQ(p->archiv.eintrag_anzahl, lesbar);
    for (int t : p->top.top_btt) {
        EXPECT_GE(t, 0);
        EXPECT_LE(t, 15);
    }
    for (const auto& titel : p->top.top_titel) EXPECT_TRUE(titel.size() == 12 || titel.size() == 3) << titel;
    for (const auto& seite : p->top.top_ait_seiten) EXPECT_EQ(seite.size(), 3u);
    EXPECT_EQ(ui.protokoll.back(), "tmr2 an");
}

}  // namespace
}  // namespace orvendo::test
