// Page files are outside input: whatever stands under a page file's name, no step
// of the program waits on it, and no step reads more of it than a page can hold.
#include <fstream>
#include <functional>
#include <optional>

#include "ablauf/auffrischen.hpp"
#include "archive/index_datei.hpp"
#include "archive/refresh.hpp"
#include "archive/seitendatei.hpp"
#include "archiv_hilfe.hpp"
#include "store/datei_lesen.hpp"
#include "store/dateiquelle.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvendo::test {
namespace {

#ifndef _WIN32
// A FIFO put where the scan found a page file. The test keeps a writer on it that
// never closes and fills it with a whole page: a blocking open would return at
// once, and any read would take those bytes out of the pipe.
TEST_F(archiv_test, AFifoInThePlaceOfAPageFileIsNeitherWaitedOnNorRead) {
    const fs::path fifo = ordner("seiten") / "P10000000000.htt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int schreiber = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(schreiber, 0);
    const std::vector<std::uint8_t> bytes = seite(0x100).bytes();

    const struct {
        const char* name;
        std::function<bool()> liest_etwas;
    } faelle[] = {
        {"sort key of the scan", [&] { return !archive::sortier_kodes(fifo).empty(); }},
        {"header of the listing", [&] { return archive::kopf_lesen(fifo).has_value(); }},
        {"records of the TOP reader", [&] { return archive::satz_leser(fifo).offen(); }},
        {"display driver", [&] { return store::seite_aus_datei_lesen(p->seite, p->caches, p->anzeige, fifo.string()).kopf; }},
        {"any page file source", [&] { return store::dateiquelle(fifo, 1000).offen(); }},
        {"index file", [&] { return archive::zeilen_lesen(fifo).has_value(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::uint8_t rest[4096];
        while (::read(schreiber, rest, sizeof rest) > 0) {
        }
        ASSERT_EQ(::write(schreiber, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        EXPECT_FALSE(f.liest_etwas());
        int im_rohr = 0;
        ASSERT_EQ(::ioctl(schreiber, FIONREAD, &im_rohr), 0);
        EXPECT_EQ(im_rohr, static_cast<int>(bytes.size()));
    }
    ::close(schreiber);
}

// Bytes this process has taken in through read calls so far (Linux).
std::optional<long long> gelesene_bytes() {
    std::ifstream io("/proc/self/io");
    std::string wort;
    long long wert = 0;
    while (io >> wort >> wert)
        if (wort == "rchar:") return wert;
    return std::nullopt;
}

// A page file of 3 GiB (sparse: a page table header and zeros) among ordinary
// pages. A refresh scans it, lets the TOP reader go through it and hands it to the
// display driver in several modes; none of them may read it through.
TEST_F(archiv_test, AHugePageFileIsReadOnlyAsFarAsAPageGoes) {
    if (!gelesene_bytes()) GTEST_SKIP() << "no /proc/self/io here";
    const fs::path o = ordner("seiten");
    schreiben(o, seite(0x100));
    schreiben(o, seite(0x200));
    const fs::path riesig = schreiben(o, btt_datei(0x1F0, {{0x100, 2}}, {}));
    fs::resize_file(riesig, std::uintmax_t{3} << 30);
    p->archiv.pfadliste = eintrag(o);

    const long long vorher = *gelesene_bytes();
    ablauf::auffrischen(*p);
    const long long gelesen = *gelesene_bytes() - vorher;

    ASSERT_EQ(p->archiv.eintrag_anzahl, 3);
    EXPECT_EQ(p->top.top_btt_seite, "1F0");
    // Each step may read a page's worth of records; a few of them together stay far
    // below the size of that one file.
    EXPECT_LT(gelesen, 64LL * static_cast<long long>(store::saetze_hoechstens * store::satz_laenge));
}
#endif

// The TOP reader reads a page table only as far as a page goes: type codes in a
// row that comes after that do not count.
TEST_F(archiv_test, RecordsOfAPageTableAfterThoseAPageHoldsAreNotRead) {
    const fs::path o = ordner("top");
    bauer::seitendatei btt = btt_datei(0x1F0, {{0x123, 6}}, {});
    while (btt.bytes().size() < store::saetze_hoechstens * store::satz_laenge) btt.zeile(25, "");
    std::vector<std::uint8_t> spaet(40, h84(0));
    spaet[24] = h84(3);  // page 124 in row 1
    btt.roh(1, spaet);
    schreiben(o, btt);
    p->archiv.pfadliste = eintrag(o);

    ablauf::suchlauf(*p);

    EXPECT_EQ(p->top.top_btt[23], 6);
    EXPECT_EQ(p->top.top_btt[24], 0);
}

}  // namespace
}  // namespace orvendo::test
