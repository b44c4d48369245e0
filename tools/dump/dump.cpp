// orvendo-dump [--level 1.0|1.5|2.5|3.5] FILE...: what Orvendo reads from page files, as text. Decodes each
// file as the refresh pre-pass does and prints header, page kind, links,
// designation, information line, rows with visible control codes, and the
// triplets of every enhancement packet.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/top_tafeln.hpp"
#include "common/zustand.hpp"
#include "seitenwert/seitenwert.hpp"
#include "store/bezeichnung.hpp"
#include "store/datei_lesen.hpp"
#include "store/hamming.hpp"
#include "store/info_zeile.hpp"
#include "store/dauerspeicher.hpp"
#include "befehl.hpp"

namespace {

using namespace orvendo;


// Spacing attributes 0x00-0x1F by their usual short names.
constexpr const char* steuer_namen[32] = {
    "AlBk", "AlR", "AlG", "AlY", "AlB", "AlM", "AlC", "AlW", "Flsh", "Stdy", "EndB", "StrB", "Nrml", "DblH",
    "DblW", "DblS", "MoBk", "MoR", "MoG", "MoY", "MoB", "MoM", "MoC", "MoW", "Conc", "Cont", "Sep", "ESC",
    "Blk", "NewB", "Hold", "Rels"};

// Makes n bytes of a row readable: codes below 0x20 become their short names, 0x7F and above two
// hex digits, the rest stays as it is. The bytes 0x0D 0x03 'H' 'i' give "[DblH][AlY]Hi", so the
// result is usually longer than n. The caller must have n bytes at z.
std::string sichtbar(const std::uint8_t* z, int n) {
    std::string r;
    char t[8];
    for (int i = 0; i < n; ++i) {
        const int c = z[i];
        if (c < 0x20) {
            r += std::string("[") + steuer_namen[c] + "]";
        } else if (c >= 0x7F) {
            std::snprintf(t, sizeof t, "[%02X]", c);
            r += t;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

const char* ja(bool b) { return b ? "ja" : "nein"; }

// What a look at one page file keeps: the page value, the tables of the pages read
// before it (as over an archive), the view.
struct blick {
    seitenwert::seiten_wert wert;
    // Lives for the whole run, not for one file: the order of the files on the command line can
    // therefore change what a page shows.
    store::dauerspeicher caches;
    top_tafeln top;
    anzeige_zustand anzeige;
};

// Only prints, after the page has been decoded into p. The page's own data come from p.wert, the
// coloured key links and the level from p.anzeige, the DRCS links and the magazine's character set
// from p.caches.
void seite_zeigen(const blick& p, const std::string& datei) {
    auto& s = p.wert.seite;
    const auto& k = s.kopf;
    const char* stufen[] = {"1.0", "1.5", "2.5", "3.5"};
    // The mask keeps the index within the four names.
    std::printf("Level %s\n", stufen[p.anzeige.ttx_level & 3]);
    std::printf("Seite %s  Unterseite %s  Magazin %d\n", k.tafel_nummer.c_str(), k.unterseite_code.c_str(), k.magazin);
    // The umlauts are written as UTF-8 bytes. The literal is split before "ckt" because c is a hex
    // digit and would otherwise be drawn into the escape \xBC.
    std::printf("Steuerbits: C4 l\xC3\xB6schen=%s C5 Eilmeldung=%s C6 Untertitel=%s C7 Kopf unterdr\xC3\xBC" "ckt=%s"
                " C12-C14=%d%d%d\n",
                ja(k.loeschen), ja(k.eilmeldung), ja(k.untertitel), ja(k.kopf_unterdrueckt), k.c12, k.c13, k.c14);
    std::printf("Kopfzeile: |%s|\n", sichtbar(k.kopfzeile.data(), 32).c_str());
    const auto& a = s.art;
    std::printf("Art: hex=%s objekt=%s mot=%s top=%s drcs_kennung=%d fasttext=%s komposit=%s zeile24=%s\n",
                ja(a.hex_seite), ja(a.objekt_seite), ja(a.mot_seite), ja(a.top_seite), a.drcs_kennung,
                ja(a.fasttext_da), ja(a.komposit_da), ja(a.zeile24_zeigen));
    const auto& z = p.anzeige;
    std::printf("Links: rot %03X gr\xC3\xBCn %03X gelb %03X blau %03X index %03X\n", z.link_rot, z.link_gruen,
                z.link_gelb, z.link_blau, z.link_index);
    const auto& dl = p.caches.drcs_links[static_cast<std::size_t>(k.magazin)];
    std::printf("DRCS-Links Magazin %d: GDRCS %03X DRCS %03X\n", k.magazin, dl[8], dl[9]);
    const int level = z.ttx_level;
    // The character sets depend on the level as well as on the page's designation, so they are
    // derived here for the level of this view and used again for the information line.
    const auto wahl = store::zeichensatz_ableiten(s.bez, level);
    std::printf("Bezeichnung: g0_code %d zweit_code %d g0_nos %d zweit_nos %d G0 %s G2 %s\n", s.bez.g0_code,
                s.bez.zweit_code, wahl.g0_nos, wahl.zweit_nos, wahl.g0_familie.c_str(), wahl.g2_familie.c_str());
    const int magazin_g0 = p.caches.magazine[static_cast<std::size_t>(k.magazin)].magazin_g0;
    std::printf("Info: Tafel %s%s\n", k.tafel_nummer.c_str(),
                store::info_zeile_rest(s, wahl, level, magazin_g0, store::datei_zeit(datei)).c_str());
    std::printf("Panel: %d Spalten links=%s rechts=%s  Farben Bild %d Zeile %d  Basis %d/%d\n",
                s.werte.panel_spalten, ja(s.werte.panel_links), ja(s.werte.panel_rechts), s.werte.bildfarbe,
                s.werte.zeilenfarbe_vorgabe, s.werte.vg_basis, s.werte.hg_basis);
    std::printf("Zeilen %d bis %d:\n", s.zeile_von, s.zeile_bis);
    // The heading gives the range as decoded, but no row beyond 24 is printed.
    for (int y = s.zeile_von; y <= s.zeile_bis && y <= 24; ++y)
        std::printf(" %02d |%s|\n", y, sichtbar(s.zeilen[static_cast<std::size_t>(y)].data(), 40).c_str());
    std::printf("Pakete: %d\n", s.pakete_anzahl);
    for (int n = 0; n < s.pakete_anzahl; ++n) {
        const auto& pk = s.pakete[static_cast<std::size_t>(n)];
        // A stored packet has its number in byte 0 and its designation, Hamming 8/4 coded, in byte
        // 1. The 13 triplets of three bytes follow in bytes 2 to 40.
        const int d = store::hamming84(pk[1]);
        std::printf(" X/%d/%d\n", pk[0], d);
        // X/27/0 carries its page links in Hamming 8/4 bytes, not in 24/18 triplets, so the loop
        // below would print meaningless values for it.
        if (pk[0] == 27 && d == 0) continue;  // links, shown above
        for (int t = 0; t < 13; ++t) {
            // The 18 data bits split into six of address, five of mode and seven of data, from the
            // lowest up. The value 0A12C gives address 44, mode 04 and data 14: set the active
            // position to row 4, column 20.
            const int v = store::hamming2418(pk[2 + 3 * t], pk[3 + 3 * t], pk[4 + 3 * t]);
            std::printf("   %2d: %05X  adresse %2d modus %02X daten %02X\n", t, v, v & 0x3F, (v >> 6) & 0x1F,
                        (v >> 11) & 0x7F);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Zeigt als Text, was Orvendo aus Seitendateien liest: Kopfdaten, Seitenart, Links,\n"
                 "Bezeichnung, Informationszeile, die Zeilen mit benannten Steuerzeichen und die\n"
                 "Tripel jedes Erweiterungspakets."};
    werkzeug::befehl_einrichten(app, "orvendo-dump");
    app.footer("Rückgabewerte: 0 alle Dateien gelesen; 1 eine Datei fehlt oder ist kürzer als ein\n"
               "Datensatz (der Rest ist gezeigt); 2 Aufruf fehlerhaft.");
    // "--level 1.0" (1.5, 2.5, 3.5) decodes the files after it at that level: each
    // change notes how many files came before it.
    const char* stufen[] = {"1.0", "1.5", "2.5", "3.5"};
    std::vector<std::string> dateien;
    std::vector<std::pair<std::size_t, int>> stufenwechsel;
    // The callback below captures this variable by reference and reads it only during parsing, by
    // which time it points to the file option.
    CLI::Option* dateien_option = nullptr;
    // trigger_on_parse runs the callback as soon as the option is met, while count() still tells
    // how many files came before it; run after parsing, it would see the total. "a.htt --level 1.5
    // b.htt" notes the pair (1, 1): from file index 1 on, level index 1. The check admits only the
    // four names, so one of them matches.
    app.add_option_function<std::string>(
           "--level",
           [&](const std::string& stufe) {
               for (int l = 0; l < 4; ++l)
                   if (stufe == stufen[l]) stufenwechsel.emplace_back(dateien_option->count(), l);
           },
           "Darstellungsstufe für die folgenden Dateien (Vorgabe 3.5)")
        ->type_name("STUFE")
        ->check(CLI::IsMember({"1.0", "1.5", "2.5", "3.5"}))
        ->trigger_on_parse();
    dateien_option = app.add_option("DATEI", dateien, "Seitendateien (.htt)")->type_name("");
    if (const auto ende = werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    if (dateien.empty()) return werkzeug::aufruf_fehler(app, "keine DATEI genannt");

    auto p = std::make_unique<blick>();
    // Done once before the first file and not between files, so that the tables of one page are
    // there for the next.
    store::magazine_zuruecksetzen(p->caches.magazine);
    p->anzeige.ttx_level = level_35;
    int fehler = 0;
    std::size_t wechsel = 0;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const std::string& datei = dateien[i];
        // Applies the changes noted up to this file. Of several in a row the last one wins, a
        // level stays in force until the next change, and a change after the last file has no
        // effect.
        for (; wechsel < stufenwechsel.size() && stufenwechsel[wechsel].first <= i; ++wechsel)
            p->anzeige.ttx_level = stufenwechsel[wechsel].second;
        std::printf("== %s\n", datei.c_str());
        // A missing file is counted and passed over; the files after it are still shown.
        if (!store::datei_existiert(datei)) {
            ++fehler;
            std::printf("nicht gefunden\n\n");
            continue;
        }
        // A failed read is counted too, but the page is printed all the same with what could be
        // read.
        if (!seitenwert::seite_dekodieren(p->wert, datei, p->anzeige, {p->caches, p->top})) {
            ++fehler;
            std::printf("Lesefehler: die Datei ist k\xC3\xBCrzer als ein Datensatz oder endet in einem Datensatz;"
                        " gelesen wurde:\n");
        }
        seite_zeigen(*p, datei);
        std::printf("\n");
    }
    return fehler == 0 ? werkzeug::ende::ok : werkzeug::ende::nichts;
}
