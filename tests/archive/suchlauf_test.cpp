// The folder scan on temporary folders of builder-made page files.
#include <fstream>
#include <sstream>

#include "archive/index_datei.hpp"
#include "archive/pfade.hpp"
#include "ablauf/auffrischen.hpp"
#include "archiv_hilfe.hpp"
#include "ablauf/liste_mausklick.hpp"

namespace orvendo::test {
namespace {

using ablauf::suchlauf;

std::string datei_inhalt(const fs::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Two folders with subpages, a hidden file, service pages, a magazine-8 page,
// a broken file, a file of another kind and a folder named like a page file.
struct suchlauf_beispiel : archiv_test {
    fs::path a, b;
    std::map<std::string, fs::path> datei;

    void SetUp() override {
        archiv_test::SetUp();
        a = ordner("a");
        b = ordner("b");
        datei["100/1"] = schreiben(a, seite(0x100, 1));
        datei["100/2"] = schreiben(a, seite(0x100, 2));
        datei["100/3"] = schreiben(a, seite(0x100, 3));
        datei["300/0"] = schreiben(a, seite(0x300), ".versteckt.htt");
        datei["kaputt"] = schreiben(a, seite(0x400).abschneiden(3), "kaputt.htt");
        datei["200/0"] = schreiben(b, seite(0x200));
        datei["850/0"] = schreiben(b, seite(0x850));  // magazine 8 is sent as 0
        datei["1F0/0"] = schreiben(b, seite(0x1F0));
        datei["1FE/0"] = schreiben(b, seite(0x1FE));
        schreiben(b, seite(0x500), "liesmich.txt");
        fs::create_directories(b / "alt.htt");
        p->archiv.pfadliste = eintrag(a) + eintrag(b);
    }
};

TEST_F(suchlauf_beispiel, IndexIsInRawCodeOrderWithFullPathsAndCrLf) {
    suchlauf(*p);
    // Sort characters are the stored codes with bit 7 cleared: units first, then
    // tens, then S1. Unit 0 codes 0x28 and unit E 0x3F; tens 0, 5, F give 0x28,
    // 0x4E, 0x57; S1 2, 0, 1, 3 give 0x12, 0x28, 0x40, 0x7A. The broken file has
    // no characters and comes first; equal codes fall back to the path.
    std::string erwartet;
    for (const char* s : {"kaputt", "100/2", "300/0", "200/0", "100/1", "100/3", "850/0", "1F0/0", "1FE/0"})
        erwartet += datei[s].string() + "\r\n";
    EXPECT_EQ(datei_inhalt(index_pfad()), erwartet);
}

TEST_F(suchlauf_beispiel, ListsEveryReadableFileWithLabelsIconsAndTables) {
    suchlauf(*p);
    const auto& ar = p->archiv;
    struct zeile {
        const char* datei;
        const char* tafel;
        const char* spalte1;
        listen_bild bild;
        bool mot;
    };
    const zeile erwartet[] = {
        {"100/2", "100 / 02", "100 / 02", listen_bild::lop, false},
        {"300/0", "300 / 00", "300", listen_bild::lop, false},
        {"200/0", "200 / 00", "200", listen_bild::lop, false},
        {"100/1", "100 / 01", "100 / 01", listen_bild::lop, false},
        {"100/3", "100 / 03", "100 / 03", listen_bild::lop, false},
        {"850/0", "850 / 00", "850", listen_bild::lop, false},
        {"1F0/0", "1F0 / 00", "1F0", listen_bild::hex, false},
        {"1FE/0", "1FE / 00", "1FE", listen_bild::hex, true},
    };
    ASSERT_EQ(ar.eintrag_anzahl, 8);
    ASSERT_EQ(ui.liste.size(), 8u);
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(erwartet[n].datei);
        const std::string pfad = datei[erwartet[n].datei].string();
        EXPECT_EQ(ar.eintrag_datei[n], pfad);
        EXPECT_EQ(ar.eintrag_tafel[n], erwartet[n].tafel);
        EXPECT_EQ(ar.eintrag_mot[n], erwartet[n].mot);
        EXPECT_EQ(ui.liste[n].text, "    000" + std::to_string(n));
        EXPECT_EQ(ui.liste[n].bild, erwartet[n].bild);
        EXPECT_EQ(ui.liste[n].tafel, erwartet[n].spalte1);
        EXPECT_EQ(ui.liste[n].datei, pfad);
    }
    // the last file of a page in index order wins: subpage 3 by its S1 code
    EXPECT_EQ(ar.tafel_eintrag[0x100], 4);
    EXPECT_EQ(ar.tafel_unterseiten[0x100], 3);
    EXPECT_EQ(ar.tafel_eintrag[0x850], 5);
    EXPECT_EQ(ar.tafel_eintrag[0x400], kein_eintrag);  // the broken file
    EXPECT_EQ(ar.tafel_eintrag[0x500], kein_eintrag);  // not a page file name
    EXPECT_EQ(ar.start_eintrag, 3);                    // lowest page with subpage 0 or 1
    EXPECT_EQ(ar.eintrag_datei[8], "");
}

TEST_F(suchlauf_beispiel, FinishEnablesTheListChoosesTheStartEntryAndRestartsTimers) {
    p->caches.magazine[3].magazin_panel_spalten = 3;
    suchlauf(*p);
    EXPECT_TRUE(ui.liste_ist_aktiv);
    EXPECT_EQ(ui.liste_fertig_aufrufe, 1);
    EXPECT_EQ(p->anzeige.gewaehlter_eintrag, 3);
    EXPECT_EQ(p->anzeige.aktueller_eintrag, 7);  // the last entry handed to the driver
    EXPECT_EQ(p->caches.magazine[3].magazin_panel_spalten, 8);
    // every entry went through the display driver: its rows are in the row cache
    for (auto [seite, s1] : {std::pair{0x100, 1}, {0x100, 2}, {0x100, 3}, {0x300, 1}, {0x200, 1}, {0x850, 1}}) {
        SCOPED_TRACE(seite);
        EXPECT_EQ(p->caches.zeilen_cache.lesen(seite, s1, 1, 0), 'S');
    }
    EXPECT_EQ(p->caches.magazine[1].magazin_clut[17], rgb(0xFF, 0x77, 0x00));
    ASSERT_GE(ui.protokoll.size(), 4u);
    EXPECT_EQ(ui.protokoll.front(), "tmr1 aus");
    EXPECT_EQ(ui.protokoll[ui.protokoll.size() - 2], "tmr1 an");
    EXPECT_EQ(ui.protokoll.back(), "tmr2 an");
}

TEST_F(suchlauf_beispiel, ASecondScanKeepsTheChosenEntryAndDropsDeletedFiles) {
    suchlauf(*p);
    p->anzeige.gewaehlter_eintrag = 1;
    fs::remove(datei["100/2"]);
    fs::remove(datei["1FE/0"]);
    suchlauf(*p);
    EXPECT_EQ(p->archiv.eintrag_anzahl, 6);
    EXPECT_EQ(ui.liste.size(), 6u);
    EXPECT_EQ(p->archiv.eintrag_tafel[0], "300 / 00");
    EXPECT_EQ(p->archiv.eintrag_datei[6], "");
    EXPECT_FALSE(p->archiv.eintrag_mot[6]);
    EXPECT_EQ(p->anzeige.gewaehlter_eintrag, 1);
}

TEST_F(archiv_test, FolderListsWithoutPageFilesLeaveNoIndexAndAnEmptyDisabledList) {
    const fs::path leer = ordner("leer");
    const fs::path datei = wurzel / "datei";
    bauer::datei_schreiben(datei, seite(0x100));
    // a name the folder search still returns for a file that is gone
    const fs::path weg = ordner("weg");
#ifndef _WIN32
    fs::create_symlink(wurzel / "geloescht.htt", weg / "P10000000000.htt");
#endif
    const struct {
        const char* name;
        std::string pfadliste;
    } faelle[] = {
        {"empty list", ""},
        {"folder that does not exist", eintrag(wurzel / "fehlt")},
        {"a file, not a folder", eintrag(datei)},
        {"folder without page files", eintrag(leer)},
        {"lone separators", ";;"},
        {"file gone before it is opened", eintrag(weg)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bauer::datei_schreiben(index_pfad(), seite(0x100));  // a stale index
        ui.protokoll.clear();
        ui.info = " Tafel 100";
        p->archiv.pfadliste = f.pfadliste;
        suchlauf(*p);
        EXPECT_FALSE(fs::exists(index_pfad()));
        EXPECT_EQ(p->archiv.eintrag_anzahl, 0);
        EXPECT_TRUE(ui.liste.empty());
        EXPECT_FALSE(ui.liste_ist_aktiv);
        EXPECT_EQ(p->anzeige.gewaehlter_eintrag, kein_eintrag);
        EXPECT_EQ(ui.info, "");  // nothing chosen yet: the information line is cleared
        EXPECT_EQ(ui.protokoll.back(), "tmr2 an");
    }
}

TEST_F(archiv_test, IndexGoesToTheUserFolderWhenTheProgramFolderCannotTakeIt) {
    const fs::path o = ordner("seiten");
    schreiben(o, seite(0x100));
    schreiben(o, seite(0x101));
    p->archiv.pfadliste = eintrag(o);
    // a folder below a plain file cannot be created or written, not even by root
    bauer::datei_schreiben(wurzel / "keinordner", seite(0x100));
    p->archiv.programm_ordner = wurzel / "keinordner" / "programm";
    // "Данные Jürgen": a user name no ANSI code page holds in full
    const fs::path fremd =
        wurzel / pfad_aus_text("\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5 J\xC3\xBC" "rgen");
    const struct {
        const char* name;
        fs::path daten;
        fs::path erwartet;
    } faelle[] = {
        {"user data folder", wurzel / "daten", wurzel / "daten" / "Orvendo" / "dir_rivuvid.$$$"},
        {"user data folder named outside ASCII", fremd, fremd / "Orvendo" / "dir_rivuvid.$$$"},
        {"no folder at all: the copy in memory", wurzel / "keinordner" / "daten", fs::path()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        benutzer_daten_setzen(f.daten);
        suchlauf(*p);
        EXPECT_EQ(p->archiv.index_datei, f.erwartet);
        if (!f.erwartet.empty()) {
            EXPECT_TRUE(fs::exists(f.erwartet));
        }
        EXPECT_EQ(p->archiv.eintrag_anzahl, 2);
        EXPECT_EQ(p->archiv.tafel_eintrag[0x101], 1);
    }
}

TEST_F(archiv_test, FolderEntriesInEveryWrittenForm) {
    const fs::path o = ordner("seiten");
    schreiben(o, seite(0x100));
    const std::string ohne = o.string();
    // A separator the entry lacks, or a backslash it ends in, becomes the native one.
    const std::string nativ(1, static_cast<char>(fs::path::preferred_separator));
    const struct {
        const char* name;
        std::string pfadliste;
        std::string erwartet;  // eintrag_datei of the one entry
    } faelle[] = {
        {"separator and ;", ohne + "/;", ohne + "/P10000000000.htt"},
        {"Windows backslash", ohne + "\\;", ohne + nativ + "P10000000000.htt"},
        {"no separator", ohne + ";", ohne + nativ + "P10000000000.htt"},
        {"no final ;", ohne + "/", ohne + "/P10000000000.htt"},
        {"entries that are no UTF-8 around it", "\xff\xfe;\xc3(;" + ohne + "/;\xed\xa0\x80;",
         ohne + "/P10000000000.htt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p->archiv.pfadliste = f.pfadliste;
        ASSERT_NO_THROW(suchlauf(*p));
        ASSERT_EQ(p->archiv.eintrag_anzahl, 1);
        EXPECT_EQ(p->archiv.eintrag_datei[0], f.erwartet);
    }
}

// Hard links give many distinct page files cheaply; a fresh copy of the
// template every 50,000 links stays below the file systems' link limits.
void vervielfachen(const fs::path& vorlage, const fs::path& o, int anzahl) {
    fs::path quelle = vorlage;
    for (int i = 0; i < anzahl; ++i) {
        if (i % 50000 == 0 && i > 0) {
            quelle = vorlage.string() + std::to_string(i);
            fs::copy_file(vorlage, quelle);
        }
        fs::create_hard_link(quelle, o / ("P" + std::to_string(100000 + i) + ".htt"));
    }
}

TEST_F(archiv_test, ListingStopsWhenTheEntryTablesAreFull) {
    const fs::path o = ordner("viele");
    const fs::path vorlage = schreiben(wurzel, seite(0x123, 1));
    vervielfachen(vorlage, o, eintraege_max + 3);
    p->archiv.pfadliste = eintrag(o);
    suchlauf(*p);
    EXPECT_EQ(p->archiv.eintrag_anzahl, eintraege_max);
    EXPECT_EQ(ui.liste.size(), static_cast<std::size_t>(eintraege_max));
    EXPECT_EQ(p->archiv.tafel_eintrag[0x123], eintraege_max - 1);
    EXPECT_EQ(ui.liste.back().text, "    4096");
    EXPECT_TRUE(ui.liste_ist_aktiv);
    EXPECT_EQ(ui.protokoll.back(), "tmr2 an");
}

// More files than one scan collects used to end the scan with an empty list.
// The first suchlauf_dateien_max files are collected and listed as far as the
// tables go; the files found are all counted, for the full-list message.
TEST_F(archiv_test, MoreFilesThanAScanTakesStillListWhatFits) {
    struct fall {
        const char* name;
        int erster, zweiter;  // files in the first and the second folder of the list
    };
    const int grenze = static_cast<int>(archive::suchlauf_dateien_max);
    const fall faelle[] = {
        {"one folder, one file too many", grenze + 1, 0},
        {"small folder first, big one after", 6000, 60000},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(wurzel / "erster");
        fs::remove_all(wurzel / "zweiter");
        const fs::path a = ordner("erster"), b = ordner("zweiter");
        const fs::path vorlage_a = schreiben(wurzel, seite(0x123, 1), "a.htt");
        const fs::path vorlage_b = schreiben(wurzel, seite(0x123, 1), "b.htt");
        vervielfachen(vorlage_a, a, f.erster);
        vervielfachen(vorlage_b, b, f.zweiter);
        p->archiv.pfadliste = eintrag(a) + eintrag(b);
        suchlauf(*p);
        EXPECT_EQ(p->archiv.eintrag_anzahl, eintraege_max);
        EXPECT_EQ(ui.liste.size(), static_cast<std::size_t>(eintraege_max));
        // same page everywhere: the keys tie and the paths decide, the first folder first
        EXPECT_EQ(p->archiv.eintrag_datei[0].rfind((a / "").string(), 0), 0u);
        EXPECT_TRUE(ui.liste_ist_aktiv);
        EXPECT_EQ(p->archiv.dateien_gefunden, static_cast<std::size_t>(f.erster + f.zweiter));
        // the index holds the collected files, no more
        const auto zeilen = archive::index_lesen(p->archiv);
        ASSERT_TRUE(zeilen.has_value());
        EXPECT_EQ(zeilen->size(), archive::suchlauf_dateien_max);
        EXPECT_EQ(ui.protokoll.back(), "tmr2 an");
    }
}

TEST_F(suchlauf_beispiel, NothingInThePageFoldersIsWrittenOrDeleted) {
    auto bestand = [](const fs::path& o) {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : fs::recursive_directory_iterator(o))
            inhalt[e.path().string()] = e.is_regular_file() ? datei_inhalt(e.path()) : "<ordner>";
        return inhalt;
    };
    const auto vorher_a = bestand(a), vorher_b = bestand(b);
    suchlauf(*p);
    p->archiv.pfadliste.clear();
    suchlauf(*p);
    EXPECT_EQ(bestand(a), vorher_a);
    EXPECT_EQ(bestand(b), vorher_b);
}

// The subpage search of a redraw looks through the names the scan listed: a file
// written after the scan waits for the next one, a listed file gone since then
// sends the search back to the folder itself.
TEST_F(archiv_test, SubpageSearchGoesByTheScannedNamesAndRechecksAVanishedFile) {
    const fs::path o = ordner("seiten");
    // the entry of page 100 is subpage 3's file (the last in the raw code order)
    for (const int u : {1, 2, 3}) schreiben(o, seite(0x100, u), bauer::dateiname(0x100, u, 8));
    schreiben(o, seite(0x101), bauer::dateiname(0x101, 0, 8));
    p->archiv.pfadliste = eintrag(o);
    suchlauf(*p);
    ASSERT_EQ(p->archiv.ordner_dateien.count((o / "").string()), 1u);
    EXPECT_EQ(p->archiv.ordner_dateien.at((o / "").string()).size(), 4u);

    auto& z = p->anzeige;
    auto neu_zeichnen = [&] {
        z.unterseite_zaehler = 0;
        z.aktueller_eintrag = p->archiv.tafel_eintrag[0x100];
        ablauf::liste_mausklick(*p, modus::neu_zeichnen);
        return std::pair(z.unterseite_zaehler, z.rotation_intervall);
    };
    EXPECT_EQ(neu_zeichnen(), std::pair(1, 8));
    EXPECT_EQ(p->seite.kopf.kode_s1, 1);

    schreiben(o, seite(0x100, 0), bauer::dateiname(0x100, 0, 3));
    EXPECT_EQ(neu_zeichnen(), std::pair(1, 8));

    fs::remove(o / bauer::dateiname(0x100, 1, 8));
    EXPECT_EQ(neu_zeichnen(), std::pair(0, 3));
    EXPECT_EQ(p->seite.kopf.kode_s1, 0);

    fs::remove(o / bauer::dateiname(0x100, 0, 3));
    suchlauf(*p);
    EXPECT_EQ(neu_zeichnen(), std::pair(2, 8));
    EXPECT_EQ(p->seite.kopf.kode_s1, 2);
}

}  // namespace
}  // namespace orvendo::test
