// Inputs are outside data: random and cut bytes of every kind are read to their
// end without a crash, and what is counted adds up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "import/einlesen.hpp"
#include "import_hilfe.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;

// About a quarter of the bytes are the preferred one, the rest are spread evenly. The generator is
// passed by reference, so successive calls continue one sequence instead of repeating the same
// bytes; n = 0 gives an empty input.
std::vector<std::uint8_t> zufall_bytes(std::mt19937& z, std::size_t n, std::uint8_t vorzug) {
    std::uniform_int_distribution<int> byte(0, 255), wahl(0, 3);
    std::vector<std::uint8_t> r(n);
    for (auto& b : r) b = wahl(z) == 0 ? vorzug : static_cast<std::uint8_t>(byte(z));
    return r;
}

TEST(ImportRobust, RandomBytesOfEveryKind) {
    std::mt19937 z(7);
    struct art_fall {
        eingabe_art art;
        std::uint8_t vorzug;   // a byte made frequent so that the readers get past their first checks
    } arten[] = {{eingabe_art::t42, 0x15}, {eingabe_art::ts, 0x47}, {eingabe_art::tti, '\n'}};
    for (const auto& a : arten) {
        for (int runde = 0; runde < 60; ++runde) {
            // Lengths run from 0 to 5723 in steps of 97, which shares no factor with 42 or 188, so
            // the inputs end at changing places within a packet.
            const auto daten = zufall_bytes(z, static_cast<std::size_t>(runde * 97), a.vorzug);
            std::vector<std::string> meldungen;
            // The two conditions together go through all four combinations within six rounds.
            importeur imp({runde % 2 == 0, runde % 3 == 0 ? 0x42C : -1, {}, "KOPF"},
                          [&](const std::string& m) { meldungen.push_back(m); });
            // The result is ignored on purpose: random bytes may count as failed or not, and only
            // the counts and pages afterwards are held to rules.
            imp.daten_lesen(daten, a.art, "zufall");
            const auto seiten = imp.sammlung().ergebnis();
            const einlese_bilanz& b = imp.bilanz();
            if (a.art == eingabe_art::t42) {
                // Every whole block of 42 bytes counts, whatever it holds: 97 bytes are 2 packets.
                EXPECT_EQ(b.strom.pakete, static_cast<long>(daten.size() / 42));
            } else if (a.art == eingabe_art::ts) {
                // Only an upper bound, since random data need not give a packet in each 188 bytes.
                EXPECT_LE(b.ts.ts_pakete, static_cast<long>(daten.size() / 188));
            }
            // rfind with position 0 tests for a prefix: each message must start with the name of
            // its input.
            for (const auto& m : meldungen) EXPECT_EQ(m.rfind("zufall", 0), 0u) << m;
            for (const auto& s : seiten) {
                EXPECT_GE(s.seitennummer, 0x100);
                EXPECT_LE(s.seitennummer, 0x8FF);
                EXPECT_FALSE(s.pakete.empty());
            }
        }
    }
}

TEST(ImportRobust, ACaptureCutAtEveryLength) {
    std::vector<paket> strom = als_pakete(bauer::seitendatei(kopf(0x100)).zeile(1, "eins").zeile(2, "zwei"));
    const auto t42 = als_t42(strom);
    for (std::size_t n = 0; n <= t42.size(); ++n) {
        importeur imp({}, [](const std::string&) {});
        const bool ok = imp.daten_lesen(std::span(t42).first(n), eingabe_art::t42, "kurz");
        // Failure and yield are separate: 43 bytes fail because of the cut packet, yet the page
        // from the first 42 is still kept, as the last check shows.
        EXPECT_EQ(ok, n % 42 == 0 && n >= 42) << n << ": a cut packet or no page at all is a failed input";
        // The field counts inputs with a cut end, not the bytes left over, so it is 1 for any
        // remainder.
        EXPECT_EQ(imp.bilanz().t42_rest, n % 42 ? 1 : 0) << n;
        EXPECT_EQ(imp.sammlung().ergebnis().size(), n >= 42 ? 1u : 0u) << n;
    }
}

TEST(ImportRobust, AHugeFileOfNoKnownKindIsToldFromItsStart) {
    namespace fs = std::filesystem;
    const fs::path datei = fs::path(::testing::TempDir()) / ("orvendo_riesig_" + std::to_string(std::random_device{}()) + ".bin");
    {
        // The inner block closes the stream, so the text is on file before the size is changed.
        std::ofstream o(datei, std::ios::binary);
        o << "Dies ist kein Videotext, sondern ein Brief.\n";
    }
    std::error_code ec;
#ifdef _WIN32
    const std::uintmax_t groesse = std::uintmax_t{1} << 30;   // NTFS reserves the space of a file it extends
#else
    const std::uintmax_t groesse = std::uintmax_t{40} << 30;  // 40 GiB, sparse: read whole it would not fit
#endif
    fs::resize_file(datei, groesse, ec);
    if (ec) GTEST_SKIP() << "no sparse file here: " << ec.message();
    std::vector<std::string> meldungen;
    importeur imp({}, [&](const std::string& m) { meldungen.push_back(m); });
    EXPECT_FALSE(imp.datei_lesen(datei));
    // Removed before the ASSERT below, which could leave the function early and the huge file
    // behind.
    fs::remove(datei);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("unbekanntes Format"), std::string::npos) << meldungen[0];
    // This is what shows that the file was judged by its start and not read through.
    EXPECT_LE(imp.bilanz().bytes_gelesen, static_cast<long long>(anfang_groesse));
    EXPECT_EQ(imp.bilanz().dateien_fehler, 1);
}

TEST(ImportRobust, TheKindFromTheStartWithTheExtensionAsHint) {
    const auto t42 = als_t42(als_pakete(bauer::seitendatei(kopf(0x100)).zeile(1, "Text")));
    std::mt19937 z(3);
    // Exactly 100 packets long, so the length alone would suit a t42 file and only the content
    // speaks against it.
    const auto zufall = zufall_bytes(z, 42 * 100, 0);
    const std::vector<std::uint8_t> tti = {0xEF, 0xBB, 0xBF, 'P', 'N', ',', '1', '0', '0', '0', '0', '\n'};
    // Content outranks the extension: random bytes stay unknown under any name. Only the 30-byte
    // start, too short for a single packet to be checked, is decided by its name.
    struct fall {
        const char* name;
        std::vector<std::uint8_t> anfang;
        const char* datei;
        eingabe_art art;
    } faelle[] = {
        {"t42 by content", t42, "x.bin", eingabe_art::t42},
        {"TTI with a byte order mark", tti, "x", eingabe_art::tti},
        {"random bytes named t42", zufall, "x.t42", eingabe_art::unbekannt},
        {"random bytes named ts", zufall, "x.ts", eingabe_art::unbekannt},
        {"random bytes named tti", zufall, "x.tti", eingabe_art::unbekannt},
        {"a t42 cut short keeps its extension", std::vector<std::uint8_t>(t42.begin(), t42.begin() + 30), "x.t42",
         eingabe_art::t42},
    };
    for (const auto& f : faelle) EXPECT_EQ(art_erkennen(f.anfang, f.datei), f.art) << f.name;
}

}  // namespace
}  // namespace orvendo::test
