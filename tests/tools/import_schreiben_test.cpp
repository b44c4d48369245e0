// Putting page files in place: temporary file and rename, nothing replaced without
// being asked (also when a file appears meanwhile), a full disk leaves the folder as
// it was, symlinks are never followed, and subpages that share a subpage number
// keep files of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

#include "import/ausgabe.hpp"
#include "import_hilfe.hpp"
#include "store/dateiname.hpp"

namespace orvendo::test {
namespace {

using namespace orvendo::einlesen;
namespace fs = std::filesystem;

// The subcode packs the digits into nibbles, so S1 10 alone gives 0x00A and S2 1 alone gives
// 0x010. The subpage number comes from S1 and S2, so pages that differ just in S3 share it. The
// text goes into row 1, which the tests below find as pakete[1] and as the second record of the
// file.
fertige_seite seite(int nummer, int s1, int s2, int s3, int takte, const std::string& text) {
    bauer::kopf k;
    k.seitennummer = nummer;
    k.s1 = s1, k.s2 = s2, k.s3 = s3;
    fertige_seite f;
    f.seitennummer = nummer;
    f.unterseite = unterseite_von(s1, s2);
    f.subcode = s3 << 8 | s2 << 4 | s1;
    f.verweil_takte = takte;
    f.pakete = als_pakete(bauer::seitendatei(k).zeile(1, text));
    return f;
}

std::string inhalt(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// Reads row 1 back from a page file: the 42 packet bytes start three bytes into the second record
// and are stored with their bit order reversed, so each is mirrored before text_von decodes it.
std::string text_in_datei(const fs::path& p) {
    const std::string b = inhalt(p);
    // A file without a full second record gives an empty string, so the comparison with the
    // expected text fails instead of the loop reading past the end.
    if (b.size() < 2 * satz_laenge) return {};
    paket z;
    for (int i = 0; i < 42; ++i) z[i] = bits_spiegeln(static_cast<std::uint8_t>(b[satz_laenge + 3 + i]));
    return text_von(z);
}

struct ImportSchreiben : ::testing::Test {
    fs::path ordner;
    void SetUp() override {
        ordner = fs::path(::testing::TempDir()) /
                 (std::string("orvendo_schreiben_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                  "_" + std::to_string(std::random_device{}()));
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    std::vector<std::string> namen() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(ordner)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(ImportSchreiben, AFileThatAppearsDuringTheRunIsNotReplaced) {
    const std::vector<fertige_seite> seiten = {seite(0x100, 1, 0, 0, 0, "eins"), seite(0x101, 0, 0, 0, 0, "zwei"),
                                               seite(0x102, 0, 0, 0, 0, "drei")};
    // Page 101, subpage 00, tag _ovd and dwell digits 00 make this name; it has to match what
    // seiten_schreiben picks, or the hook below never creates its file.
    const fs::path spaeter = ordner / "P10100_ovd00.htt";
    datei_werkzeug w;
    // Another importer writes the second page's name between the check and the rename.
    w.einsetzen = [&](const fs::path& von, const fs::path& nach, bool ersetzen, std::error_code& e) {
        // The foreign file is created for this one target. The stream is a temporary, so the file
        // is closed before the real einsetzen is called. With ersetzen false that call has to
        // report an error and leave the foreign text alone.
        if (nach == spaeter) std::ofstream(spaeter, std::ios::binary) << "fremd";
        return einsetzen(von, nach, ersetzen, e);
    };
    const auto r = seiten_schreiben(seiten, ordner, "_ovd", false, w);
    EXPECT_EQ(r.kode, ende_kode::vorhanden);
    EXPECT_TRUE(r.waehrend_des_laufs);
    EXPECT_EQ(r.vorhanden, std::vector<std::string>{spaeter.string()});
    // Pages 100 and 102 are still put in place: a name taken late costs its own page and does not
    // stop the run.
    EXPECT_EQ(r.geschrieben, 2);
    EXPECT_EQ(inhalt(spaeter), "fremd");
    EXPECT_EQ(namen(), (std::vector<std::string>{"P10001_ovd00.htt", "P10100_ovd00.htt", "P10200_ovd00.htt"}))
        << "no temporary file stays behind";
}

TEST_F(ImportSchreiben, AFullDiskLeavesTheFolderAsItWas) {
    // The disk fills up while the third page is written, or when the written pages
    // are flushed to it; either way no page is touched and nothing is left behind.
    for (const bool beim_sichern : {false, true}) {
        SCOPED_TRACE(beim_sichern ? "flush fails" : "third write fails");
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        std::vector<fertige_seite> alt, neu;
        for (int i = 0; i < 4; ++i) {
            alt.push_back(seite(0x100 + i, 0, 0, 0, 0, "alt"));
            neu.push_back(seite(0x100 + i, 0, 0, 0, 0, "neu"));
        }
        ASSERT_EQ(seiten_schreiben(alt, ordner, "_ovd", false).kode, ende_kode::ok);
        const auto vorher = namen();
        const auto voll = std::make_error_code(std::errc::no_space_on_device);
        int aufrufe = 0;
        std::size_t gesichert = 0;
        datei_werkzeug w;
        w.schreiben = [&](const fs::path& o, std::span<const std::uint8_t> b) {
            // The counter moves only in the write case, because && stops at beim_sichern. The
            // third call fails with an empty path, when two temporary files already exist that the
            // run has to remove.
            if (!beim_sichern && ++aufrufe == 3) return common::neue_datei{{}, voll};
            return temporaer_schreiben(o, b);
        };
        w.sichern = [&](const fs::path& o, const std::vector<fs::path>& dateien) {
            gesichert = dateien.size();
            // At this moment the new text may exist only in temporary files; an old page already
            // replaced here could not be brought back when the flush fails.
            for (const auto& n : vorher) EXPECT_EQ(text_in_datei(ordner / n), "alt") << "flushed before any rename";
            return beim_sichern ? voll : inhalte_sichern(o, dateien);
        };
        const auto r = seiten_schreiben(neu, ordner, "_ovd", true, w);
        EXPECT_EQ(r.kode, ende_kode::ausgabe);
        EXPECT_EQ(r.geschrieben, 0);
        // A failed write ends the run before the flush, so the count is 0; in the other case all
        // four new files are handed over at once.
        EXPECT_EQ(gesichert, beim_sichern ? neu.size() : 0u);
        EXPECT_NE(r.fehler.find(voll.message()), std::string::npos) << r.fehler;
        EXPECT_EQ(namen(), vorher) << "neither temporary nor empty files";
        for (const auto& n : vorher) EXPECT_EQ(text_in_datei(ordner / n), "alt") << n;
    }
}

// The flush before the renames takes the files of the run, each for itself, not
// the whole file system: a file of the list that cannot be flushed is an error
// (the run then keeps none), whatever else the file system holds.
TEST_F(ImportSchreiben, TheFlushTakesTheFilesOfTheRunEachForItself) {
    const common::neue_datei a = temporaer_schreiben(ordner, htt_bytes(seite(0x100, 0, 0, 0, 0, "a")));
    const common::neue_datei b = temporaer_schreiben(ordner, htt_bytes(seite(0x101, 0, 0, 0, 0, "b")));
    ASSERT_FALSE(a.fehler);
    ASSERT_FALSE(b.fehler);
    const struct {
        const char* name;
        std::vector<fs::path> dateien;
        bool fehler;
    } faelle[] = {
        {"the files of the run", {a.pfad, b.pfad}, false},
        {"nothing written", {}, false},
        {"a file of the run is gone", {a.pfad, ordner / ".orvendo-import-weg"}, true},
        {"a folder in the place of a file", {ordner}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // inhalte_sichern returns an error code, which converts to true on error. An empty list
        // has nothing to flush and succeeds, while one missing name fails the whole call although
        // a.pfad before it is fine.
        EXPECT_EQ(static_cast<bool>(inhalte_sichern(ordner, f.dateien)), f.fehler);
    }
#ifndef _WIN32
    const fs::path verweis = ordner / ".orvendo-import-verweis";
    fs::create_symlink(a.pfad, verweis);
    EXPECT_TRUE(inhalte_sichern(ordner, {verweis})) << "a symlink is not followed";
#endif
}

#ifndef _WIN32
TEST_F(ImportSchreiben, SymlinksAreNeverFollowed) {
    const fs::path opfer = ordner / "opfer.txt";
    std::ofstream(opfer, std::ios::binary) << "bleibt";
    const fs::path ziel = ordner / "P10000_ovd00.htt";
    fs::create_symlink(opfer, ziel);

    // The link occupies the name, so without leave to replace it counts as an existing file, and
    // nothing is written through it into opfer.txt.
    const auto ohne = seiten_schreiben({seite(0x100, 0, 0, 0, 0, "neu")}, ordner, "_ovd", false);
    EXPECT_EQ(ohne.kode, ende_kode::vorhanden);
    EXPECT_EQ(inhalt(opfer), "bleibt");

    const auto mit = seiten_schreiben({seite(0x100, 0, 0, 0, 0, "neu")}, ordner, "_ovd", true);
    EXPECT_EQ(mit.kode, ende_kode::ok);
    EXPECT_EQ(inhalt(opfer), "bleibt") << "the link is replaced, not its target";
    EXPECT_FALSE(fs::is_symlink(ziel));
    EXPECT_EQ(text_in_datei(ziel), "neu");
}
#endif

TEST_F(ImportSchreiben, SubpagesSharingASubpageNumberKeepFilesOfTheirOwn) {
    // Both pages of a case have the same subpage number but different subcodes: 0x00A and 0x010 in
    // the first, 0x001 and 0x101 in the second. Written under one name, the later page would
    // overwrite the earlier one.
    struct fall {
        const char* name;
        fertige_seite a, b;
    } faelle[] = {
        {"S1 above 9 against S2", seite(0x100, 10, 0, 0, 7, "S1 zehn"), seite(0x100, 0, 1, 0, 7, "S2 eins")},
        {"S3 apart", seite(0x100, 1, 0, 0, 7, "S3 null"), seite(0x100, 1, 0, 1, 7, "S3 eins")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The folder is removed and not made again, so the write that follows also has to create
        // it.
        fs::remove_all(ordner);
        const auto r = seiten_schreiben({f.a, f.b}, ordner, "_ovd", false);
        ASSERT_EQ(r.kode, ende_kode::ok);
        EXPECT_EQ(r.geschrieben, 2);
        EXPECT_EQ(r.ausgewichen.size(), 1u);
        const auto n = namen();
        ASSERT_EQ(n.size(), 2u);
        std::set<std::string> texte;
        for (const auto& x : n) {
            const std::string pfad = (ordner / x).string();
            // The viewer builds a subpage's name from the subpage number and the two last digits.
            EXPECT_EQ(store::unterseiten_name(pfad, f.a.unterseite, store::intervall_aus_name(pfad)), pfad);
            texte.insert(text_in_datei(ordner / x));
        }
        EXPECT_EQ(texte, (std::set<std::string>{text_von(f.a.pakete[1]), text_von(f.b.pakete[1])}));
        // Read again: each finds its own file; nothing exists twice.
        EXPECT_EQ(seiten_schreiben({f.a, f.b}, ordner, "_ovd", false).kode, ende_kode::vorhanden);
        EXPECT_EQ(seiten_schreiben({f.b, f.a}, ordner, "_ovd", true).kode, ende_kode::ok);
        EXPECT_EQ(namen(), n);
    }
}

TEST_F(ImportSchreiben, OtherDwellDigitsAreNoSecondCopy) {
    // Dwell 3 and dwell 5 give P10001_ovd03.htt and P10001_ovd05.htt. The names differ, yet page,
    // subpage and tag agree, so the first file counts as this page already being there and is the
    // one reported.
    ASSERT_EQ(seiten_schreiben({seite(0x100, 1, 0, 0, 3, "erst")}, ordner, "_ovd", false).kode, ende_kode::ok);
    const auto ohne = seiten_schreiben({seite(0x100, 1, 0, 0, 5, "dann")}, ordner, "_ovd", false);
    EXPECT_EQ(ohne.kode, ende_kode::vorhanden);
    EXPECT_EQ(ohne.vorhanden, std::vector<std::string>{(ordner / "P10001_ovd03.htt").string()});

    const auto mit = seiten_schreiben({seite(0x100, 1, 0, 0, 5, "dann")}, ordner, "_ovd", true);
    EXPECT_EQ(mit.kode, ende_kode::ok);
    // Replacing also removes the file with the old digits; otherwise the folder would hold the
    // same subpage twice.
    EXPECT_EQ(namen(), std::vector<std::string>{"P10001_ovd05.htt"});
    EXPECT_EQ(text_in_datei(ordner / "P10001_ovd05.htt"), "dann");
    // Another tag is another archive: its file stays.
    ASSERT_EQ(seiten_schreiben({seite(0x100, 1, 0, 0, 3, "x")}, ordner, "TV01", true).kode, ende_kode::ok);
    EXPECT_EQ(namen(), (std::vector<std::string>{"P10001TV0103.htt", "P10001_ovd05.htt"}));
}

}  // namespace
}  // namespace orvendo::test
