// orvendo-catalog: the archive catalogue from the command line.
//   orvendo-catalog update DB FOLDER...   bring DB up to date for these folders
//   orvendo-catalog search DB QUERY       one line per row with a hit, newest first
//   orvendo-catalog history DB PAGE       one line per version of a page, oldest first
//   orvendo-catalog services DB           one line per service and day with its page count
//   orvendo-catalog diff DB FILE1 FILE2   the cells in which two versions of a page differ
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "archive/pfade.hpp"
#include "befehl.hpp"
#include "common/befehlszeile.hpp"
#include "katalog/datumspruefung.hpp"
#include "katalog/dienst.hpp"
#include "katalog/dienste.hpp"
#include "katalog/fassungsvergleich.hpp"
#include "katalog/ausgabe.hpp"
#include "katalog/ordner_lauf.hpp"
#include "katalog/pflege.hpp"
#include "katalog/sendezeit.hpp"
#include "katalog/suche.hpp"

namespace fs = std::filesystem;
using namespace orvendo::katalog;

namespace {

// Exit codes of the subcommands. check and diff also return nichts_gefunden when they did find a
// mismatch or a difference, so 1 has to be read together with the command. diff uses
// katalog_fehler for a page file it cannot read as well.
constexpr int ok = 0, nichts_gefunden = 1, aufruf_fehler = 2, katalog_fehler = 3, ordner_fehlt = 4;

constexpr const char* beschreibung =
    "Der Katalog der Videotext-Archive von der Befehlszeile: nachführen, durchsuchen, die\n"
    "Fassungen einer Seite, Sender und Tage, zwei Seiten vergleichen, Kopfzeilendaten prüfen.\n"
    "Jeder Befehl nennt mit --help seinen Aufruf.";

constexpr const char* text_update =
    "bringt den Katalog für diese Ordner (mit Unterordnern) auf den Stand der\n"
    "Seitendateien und nennt, wie viele neu, geändert, entfernt und unverändert sind,\n"
    "dazu \"unlesbar\", wenn Dateien keine Seite enthalten (leer, ohne Kopfzeile; Suche\n"
    "und Verlauf lassen sie aus). Gezählt wird, was geschrieben ist. Ein fehlender\n"
    "oder nicht lesbarer Ordner behält seine Einträge. Verknüpfungen auf Ordner\n"
    "werden nur verfolgt, wenn ihr Ziel in einem der genannten Ordner liegt. Führt\n"
    "ein anderes Orvendo den Katalog gerade nach, wartet update darauf.";

constexpr const char* text_search =
    "eine Zeile je Treffer: Pfad, Seite, Unterseite, Zeile, Zeilentext (Tabulator\n"
    "dazwischen), neueste zuerst. Ohne Rücksicht auf Groß- und Kleinschreibung und\n"
    "Akzente; ä, ö, ü und ß finden auch ae, oe, ue und ss (und umgekehrt):\n"
    "  wetter sturm     Seiten mit beiden Wörtern\n"
    "  \"heute abend\"    die Wörter in dieser Folge\n"
    "  wett*            Wörter, die so beginnen\n"
    "  -regen           Seiten ohne das Wort (auch -\"ein Satz\", -wett*)\n"
    "  sturm OR orkan   eines der Wörter (OR groß geschrieben, zwischen zwei Wörtern)\n"
    "Alles andere ist ein gewöhnliches Wort. Höchstens 64 Wörter; ein doppeltes zählt\n"
    "einmal.";

// The order of fields named here is the order in which history prints its columns; scripts depend
// on both staying in step.
constexpr const char* text_history =
    "eine Zeile je Fassung der Seite (drei Hex-Ziffern, z. B. 1F0), gleiche Kopien\n"
    "eines Senders in einer Zeile: Pfad der ersten Kopie, Unterseite, Kopfzeile,\n"
    "Inhaltsprüfsumme, Sender, Tag, Uhrzeit der Kopfzeile, Zahl der Kopien, erste und\n"
    "letzte Sendezeit, und wo das Datum der Kopfzeile nicht zum Tag des Ordners passt,\n"
    "warum; älteste zuerst.";

constexpr const char* text_services =
    "eine Zeile je Sender und Tag: Sender, Datum (JJJJ-MM-TT), Anzahl der Seiten.\n"
    "Der Sender ist der Ordner über den Datumsordnern (1994-02-18, 19940218,\n"
    "1994/02/18 ...), ohne Datumsordner der Ordner der Datei.";

constexpr const char* text_check =
    "eine Zeile je Seite, deren Kopfzeilendatum (samt Wochentag) nicht zum Tag ihres\n"
    "Datumsordners passt: Pfad, Sender, Tag, Seite, Unterseite, Kopfzeile, Grund.\n"
    "Rückgabe 0 alle passen, 1 welche passen nicht.";

constexpr const char* text_diff =
    "eine Zeile je Zelle, in der sich die zwei Seiten unterscheiden: Zeile, Spalte,\n"
    "alt, neu (Zeichen, Vorder-/Hintergrundfarbe, Größe, Blinken, Verdecken);\n"
    "Spalten 40-71 sind die Seitenleisten. Rückgabe 0 gleich, 1 verschieden.";

// Shown below the general help. The codes listed have to match the constants above; the different
// meaning of 1 for check and diff stands in the texts of those commands.
constexpr const char* fussnote =
    "Search und history lesen den Katalog nur. Eine Datei, die kein Katalog von Orvendo\n"
    "ist, bleibt unverändert (Rückgabewert 3).\n"
    "\n"
    "Felder der Ausgabe: jede Zeile ist ein Eintrag. Im Feld stehen \\t, \\n und \\r für\n"
    "Tabulator, Zeilenvorschub und Wagenrücklauf, \\\\ für den Rückstrich und \\xHH für\n"
    "jedes andere Steuerzeichen und jedes Byte, das kein UTF-8 ist; alles andere steht,\n"
    "wie es ist.\n"
    "\n"
    "Rückgabewerte:\n"
    "  0  erledigt bzw. gefunden\n"
    "  1  nichts gefunden\n"
    "  2  Aufruf oder Suche fehlerhaft\n"
    "  3  der Katalog kann nicht gelesen oder geschrieben werden oder ist nicht von Orvendo\n"
    "  4  erledigt, aber ein genannter Ordner fehlt oder ist nicht lesbar (seine Einträge\n"
    "     bleiben)";

// stellen is a minimum width: 0x1F0 with 3 gives "1F0", and 5 with 2 gives "05". A larger value
// simply gets longer; the buffer has room for seven digits, and snprintf cuts off what goes
// beyond.
std::string hex(int wert, int stellen) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", stellen, wert);
    return text;
}

std::string ordner_argument(const std::string& arg) { return quelle_von(orvendo::pfad_aus_text(arg)); }

// Fills in the job, lets katalog_pflegen do the work and turns its result into output. The counts
// go to stdout as name, tab, number; notes and errors go to stderr, so a script can read the
// counts alone.
int update(const fs::path& datei, const std::vector<std::string>& ordner) {
    pflege_auftrag auftrag;
    // The pages are read as the window draws them: with the fonts beside the program.
    auftrag.schriften = orvendo::eigene_programm_datei().parent_path() / "fonts";
    for (const std::string& o : ordner) auftrag.quellen.push_back(ordner_argument(o));
    bool gemeldet = false;
    // A start value no real count reaches, so that the first report is printed even if the other
    // process has read 0 files so far.
    std::size_t zuletzt = SIZE_MAX;
    // May run many times during one wait. The notice appears once, the progress only when the
    // number has changed: reports of 0, 0 and 40 out of 500 give two lines. With zu_lesen at 0
    // there is no total to show yet. The lambda refers to locals of update, so auftrag must not be
    // used after this function returns.
    auftrag.warten = [&](const fremder_stand& f) {
        if (!gemeldet)
            std::cerr << "orvendo-catalog: Ein anderes Orvendo führt den Katalog gerade nach; dieser Aufruf wartet darauf.\n";
        gemeldet = true;
        if (f.zu_lesen == 0 || f.erledigt == zuletzt) return;
        zuletzt = f.erledigt;
        std::cerr << "orvendo-catalog: das andere hat " << f.erledigt << " von " << f.zu_lesen
                  << " Seitendateien gelesen\n";
    };
    const pflege_ergebnis e = katalog_pflegen(datei, auftrag);
    const auto& z = e.zaehlung;
    // Printed before the error is looked at, so that a run that fails halfway still tells what it
    // has written.
    std::cout << "neu\t" << z.neu << "\ngeändert\t" << z.geaendert << "\nentfernt\t" << z.entfernt
              << "\nunverändert\t" << z.unveraendert << "\n";
    // This line is left out at zero, unlike the four above, so a reader of the output cannot count
    // on five lines.
    if (z.unlesbar) std::cout << "unlesbar\t" << z.unlesbar << "\n";
    for (const std::string& o : e.fehlende_ordner)
        std::cerr << "orvendo-catalog: Ordner " << feld_maskiert(o) << " fehlt; seine Einträge bleiben im Katalog\n";
    for (const std::string& o : e.unlesbare_ordner)
        std::cerr << "orvendo-catalog: Ordner " << feld_maskiert(o)
                  << " ist nicht lesbar; seine Einträge bleiben im Katalog\n";
    if (e.links_uebersprungen)
        std::cerr << "orvendo-catalog: " << e.links_uebersprungen
                  << (e.links_uebersprungen == 1 ? " Verknüpfung zeigt" : " Verknüpfungen zeigen")
                  << " aus den genannten Ordnern hinaus und wurde nicht verfolgt\n";
    // A catalogue error takes precedence: if a folder is missing as well, its message has been
    // printed above, but the code is 3 and not 4.
    if (e.fehler) {
        std::cerr << "orvendo-catalog: " << e.fehler->text << "\n";
        return katalog_fehler;
    }
    return e.fehlende_ordner.empty() && e.unlesbare_ordner.empty() ? ok : ordner_fehlt;
}

// Prints one row per matching line, not per page, so a page with three matching lines gives three
// rows with the same path. The catalogue is opened for reading only.
int search(const fs::path& datei, const std::string& anfrage, const such_filter& filter) {
    datenbank db(datei, zugriff::lesen);
    const auto ergebnis = suchen(db, anfrage, reihenfolge::neueste_zuerst, alle_treffer, filter);
    // The result holds either a query error or the hits. Testing for the error first gives a
    // malformed query code 2, and it makes the std::get further down valid.
    if (const auto* f = std::get_if<anfrage_fehler>(&ergebnis)) {
        std::cerr << "orvendo-catalog: " << f->text << "\n";
        return aufruf_fehler;
    }
    // Without this check a failed read would look like a search without hits and return 1 instead
    // of 3.
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    // Set per printed line, so the return code agrees with the output: a hit without lines prints
    // nothing and does not count.
    bool gefunden = false;
    for (const treffer& t : std::get<std::vector<treffer>>(ergebnis))
        for (const treffer_zeile& z : t.zeilen) {
            gefunden = true;
            std::cout << feld_maskiert(t.seite.pfad) << '\t' << hex(t.seite.seite, 3) << '\t'
                      << hex(t.seite.unterseite, 2) << '\t' << z.zeile << '\t' << feld_maskiert(z.text) << '\n';
        }
    return gefunden ? ok : nichts_gefunden;
}

// Splits a day kept as one decimal number: 19940218 becomes "1994-02-18". A day of 0 comes out as
// "0000-00-00".
std::string tag_text(int tag) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", tag / 10000, tag / 100 % 100, tag % 100);
    return text;
}

// Takes a time written as fourteen decimal digits, YYYYMMDDhhmmss, not as seconds since an epoch:
// 19940218203015 becomes "1994-02-18 20:30:15". Such numbers exceed 32 bits, hence the 64-bit
// parameter. Each part is cast to int because %d expects one.
std::string zeit_text(std::int64_t zeit) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(zeit / 10000000000),
                  static_cast<int>(zeit / 100000000 % 100), static_cast<int>(zeit / 1000000 % 100),
                  static_cast<int>(zeit / 10000 % 100), static_cast<int>(zeit / 100 % 100), static_cast<int>(zeit % 100));
    return text;
}

// Takes the clock from the header text as the number hhmmss: 93005 gives "09:30:05". Midnight is 0
// and a valid time, so only a negative value means that there is none, and the field then stays
// empty.
std::string uhr_text(const std::string& kopf) {
    const int u = uhrzeit_aus_kopf(kopf);
    if (u < 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", u / 10000, u / 100 % 100, u % 100);
    return text;
}

// Checks the page number before opening the catalogue, so a wrong number gives 2 whatever state
// the catalogue is in. Without a value in dienst the versions are not limited to one service.
int history(const fs::path& datei, const std::string& seite_text, const std::optional<std::string>& dienst) {
    int seite = 0;
    bool gut = seite_text.size() == 3;
    for (const char c : seite_text) {
        // Gives -1 for a character that is no hex digit. The loop runs on after that, which does
        // no harm because gut then rejects the number whatever seite holds. "1F0" builds up as 1,
        // 31 and 496, which is 0x1F0.
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) gut = false;
        seite = seite * 16 + d;
    }
    // The first digit is the magazine, 1 to 8, so "0FF" and "900" are refused, while hex digits
    // are allowed in the other two places.
    if (!gut || seite < 0x100 || seite > 0x8FF) {
        std::cerr << "orvendo-catalog: Seite " << seite_text << " ist keine Seitennummer (100 bis 8FF)\n";
        return aufruf_fehler;
    }
    datenbank db(datei, zugriff::lesen);
    const auto fassungen = geschichte(db, seite, dienst);
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    // A group holds indexes into fassungen, not pages, so fassungen must stay unchanged while the
    // groups are in use. The first copy stands for the whole group in path, header and date check.
    for (const fassungs_gruppe& g : gleiche_je_dienst(fassungen)) {
        const katalog_seite& f = fassungen[g.kopien.front()];
        // The header is compared with the day found in the path, whereas the day column printed
        // below is the one stored in the catalogue.
        const auto abweichung = datum_abweichung(f.kopf, dienst_aus_pfad(f.pfad).tag);
        // Eleven columns in each row. The last one stays empty if the date fits, but its tab is
        // still written, so the number of fields does not change.
        std::cout << feld_maskiert(f.pfad) << '\t' << hex(f.unterseite, 2) << '\t' << feld_maskiert(f.kopf) << '\t'
                  << feld_maskiert(f.inhalt) << '\t' << feld_maskiert(f.dienst) << '\t' << tag_text(f.tag) << '\t'
                  << uhr_text(f.kopf) << '\t' << g.kopien.size() << '\t' << zeit_text(g.erste) << '\t'
                  << zeit_text(g.letzte) << '\t' << (abweichung ? feld_maskiert(*abweichung) : std::string()) << '\n';
    }
    return fassungen.empty() ? nichts_gefunden : ok;
}

// Lists the services, after a rename if two names were given. The parser takes --rename with
// exactly two values, so the list is either empty or complete.
int services(const fs::path& datei, const std::vector<std::string>& umbenennung) {
    // Only a rename writes; neither creates a catalogue.
    const bool umbenennen = umbenennung.size() == 2;
    // Tested before the catalogue is opened for writing, and only for a rename; the plain listing
    // leaves a missing file to the error check after opening.
    if (umbenennen && datei_pruefen(datei) == datei_art::fehlt) {
        std::cerr << "orvendo-catalog: Katalog " << datei.string() << " nicht gefunden (zuerst update aufrufen)\n";
        return katalog_fehler;
    }
    datenbank db(datei, umbenennen ? zugriff::schreiben : zugriff::lesen);
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    if (umbenennen) {
        // False has two causes, which db.fehler() tells apart: the catalogue failed, giving 3, or
        // no service has this name, giving 1. On success the listing follows, read after the
        // change and so with the new name.
        if (!dienst_umbenennen(db, umbenennung[0], umbenennung[1])) {
            if (db.fehler()) {
                std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
                return katalog_fehler;
            }
            std::cerr << "orvendo-catalog: kein Sender " << umbenennung[0] << " im Katalog\n";
            return nichts_gefunden;
        }
    }
    const auto alle = dienste(db);
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    // One row per pair of service and day; the name is repeated so that each row can be read by
    // itself.
    for (const dienst_eintrag& d : alle)
        for (const tag_seiten& t : d.tage)
            std::cout << feld_maskiert(d.name) << '\t' << tag_text(t.tag) << '\t' << t.seiten << '\n';
    return alle.empty() ? nichts_gefunden : ok;
}

// Compares the date in each page's header with the day of its folder and prints the pages where
// they disagree. Pages without a mismatch produce no output.
int check(const fs::path& datei) {
    datenbank db(datei, zugriff::lesen);
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    // The loop reads the columns by position: 0 path, 1 service name, 2 page, 3 subpage, 4 header.
    // dienst_name_sql therefore has to yield exactly one column, and a new column belongs at the
    // end.
    const std::string sql = std::string("SELECT s.pfad, ") + dienst_name_sql +
                            ", s.seite, s.unterseite, s.kopf FROM seiten s ORDER BY s.dienst, s.tag, s.seite, s.pfad";
    // The text is kept in a named string so that the pointer passed here stays valid as long as
    // the statement exists.
    anweisung a(db, sql.c_str());
    bool gefunden = false;
    while (a.zeile()) {
        const std::string pfad = a.text(0), kopf = a.text(4);
        // The day comes from the path, as in history, and not from the stored day by which the
        // rows are sorted.
        const int tag = dienst_aus_pfad(pfad).tag;
        const auto abweichung = datum_abweichung(kopf, tag);
        if (!abweichung) continue;
        gefunden = true;
        std::cout << feld_maskiert(pfad) << '\t' << feld_maskiert(a.text(1)) << '\t' << tag_text(tag) << '\t'
                  << hex(static_cast<int>(a.ganz(2)), 3) << '\t' << hex(static_cast<int>(a.ganz(3)), 2) << '\t'
                  << feld_maskiert(kopf) << '\t' << feld_maskiert(*abweichung) << '\n';
    }
    // zeile() ends the loop at the last row and gives no reason, so an error has to be asked for
    // afterwards. Rows already printed stay in the output, but the code is then 3.
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    // Reversed compared with search: a row found is a mismatch and gives 1, no row gives 0.
    return gefunden ? nichts_gefunden : ok;
}

// Compares two page files straight from disk. The catalogue is opened just to confirm that it is
// usable, and the inner block closes it again before the pages are read.
int diff(const fs::path& datei, const std::vector<std::string>& dateien, const vergleich_optionen& o) {
    {
        datenbank db(datei, zugriff::lesen);
        if (db.fehler()) {
            std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
            return katalog_fehler;
        }
    }
    // The same font folder as in update, so that both commands read a page under the same
    // conditions.
    bild_leser leser((orvendo::eigene_programm_datei().parent_path() / "fonts").string());
    seitenbild bilder[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path pfad = orvendo::pfad_aus_text(dateien[static_cast<std::size_t>(i)]);
        std::error_code ec;
        std::ifstream probe(pfad, std::ios::binary);
        // Both tests are needed: on some systems a directory can be opened as a stream, and a
        // regular file may still lack read permission. Checking first gives an unreadable file its
        // own message instead of comparing whatever the reader returns for it.
        if (!fs::is_regular_file(pfad, ec) || !probe) {
            std::cerr << "orvendo-catalog: " << dateien[static_cast<std::size_t>(i)] << " kann nicht gelesen werden\n";
            return katalog_fehler;
        }
        bilder[i] = leser.lesen(orvendo::text_aus_pfad(pfad));
    }
    const auto unterschiede = vergleichen(bilder[0], bilder[1], o);
    for (const zellunterschied& u : unterschiede)
        std::cout << u.zeile << '\t' << u.spalte << '\t' << feld_maskiert(u.alt_text) << '\t' << feld_maskiert(u.neu_text) << '\n';
    return unterschiede.empty() ? ok : nichts_gefunden;
}

}  // namespace

// Declares the subcommands and their arguments, parses once, checks what is missing and hands over
// to one function per command, whose result is the exit code. The variables bound to the options
// live here because the parser writes into them through references.
int main(int argc, char** argv) {
    CLI::App app{beschreibung};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-catalog");
    app.footer(fussnote);
    // Zero is allowed so that a call without a command passes the parser and gets the message
    // further down that names the commands.
    app.require_subcommand(0, 1);
    std::string katalog;
    // The subcommands share one variable, which works because at most one of them can be used in a
    // call. Each calls this before adding its own positional arguments, so that the catalogue
    // comes first.
    auto katalog_argument = [&katalog](CLI::App* befehl) {
        befehl->add_option("KATALOG", katalog, "die Katalogdatei (SQLite)")->type_name("");
    };

    CLI::App* b_update = app.add_subcommand("update", text_update);
    std::vector<std::string> ordner;
    katalog_argument(b_update);
    b_update->add_option("ORDNER", ordner, "Ordner mit Seitendateien")->type_name("");

    CLI::App* b_search = app.add_subcommand("search", text_search);
    std::string anfrage, suche_dienst, von, bis, seiten;
    katalog_argument(b_search);
    b_search->add_option("SUCHE", anfrage, "die Suche, in Anführungszeichen, wenn sie mehrere Wörter hat")
        ->type_name("");
    b_search->add_option("--service", suche_dienst, "nur in diesem Sender")->type_name("SENDER");
    b_search->add_option("--from", von, "nur ab diesem Tag (JJJJ-MM-TT, eingeschlossen)")->type_name("TAG");
    b_search->add_option("--to", bis, "nur bis zu diesem Tag (JJJJ-MM-TT, eingeschlossen)")->type_name("TAG");
    b_search->add_option("--page", seiten, "nur auf dieser Seite oder diesen Seiten (300-399)")
        ->type_name("SEITE[-SEITE]");

    CLI::App* b_history = app.add_subcommand("history", text_history);
    std::string seite, verlauf_dienst;
    katalog_argument(b_history);
    b_history->add_option("SEITE", seite, "die Seitennummer, drei Hex-Ziffern")->type_name("");
    b_history->add_option("--service", verlauf_dienst, "nur die Fassungen dieses Senders")->type_name("SENDER");

    CLI::App* b_services = app.add_subcommand("services", text_services);
    std::vector<std::string> umbenennung;
    katalog_argument(b_services);
    b_services
        ->add_option("--rename", umbenennung,
                     "gibt einem Sender einen Namen (nur im Katalog); ein schon\n"
                     "vergebener Name legt zwei Sender zusammen, ein leerer nimmt\n"
                     "die Namen der Ordner zurück")
        ->type_name("NAME NEUER_NAME")
        ->expected(2);

    CLI::App* b_diff = app.add_subcommand("diff", text_diff);
    std::vector<std::string> dateien;
    vergleich_optionen vergleich;
    katalog_argument(b_diff);
    // Fewer than two files are let through here so that the check near the end of main can report
    // it in the same wording as other missing arguments.
    b_diff->add_option("DATEI", dateien, "die zwei Seitendateien")->type_name("")->expected(0, 2);
    b_diff->add_flag("--header", vergleich.kopfzeile, "die Kopfzeile (Zeile 0, mit der Uhr) zählt mit");

    CLI::App* b_check = app.add_subcommand("check", text_check);
    katalog_argument(b_check);

    // A search for words the pages must not have starts with a minus: it is the
    // search, not an unknown option, where no search was given yet.
    const auto suche_mit_minus = [&](const std::string& rest) {
        // Takes "-regen" as the search, but leaves a lone "-" and "--text" alone, the latter so
        // that a mistyped long option is still noticed. Once a search is set, a further "-wort" is
        // refused too; several words have to be given as one quoted argument.
        if (!b_search->parsed() || !anfrage.empty() || rest.size() < 2 || rest[0] != '-' || rest[1] == '-') return false;
        anfrage = rest;
        return true;
    };
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv, suche_mit_minus)) return *ende;
    // Puts the command's name in front, as in "search braucht SUCHE", and passes on the subcommand
    // instead of the whole program.
    const auto fehlt = [&](const CLI::App* befehl, const char* was) {
        return orvendo::werkzeug::aufruf_fehler(*befehl, std::string(befehl->get_name()) + " braucht " + was);
    };
    CLI::App* befehl = app.get_subcommands().empty() ? nullptr : app.get_subcommands().front();
    if (befehl == nullptr)
        return orvendo::werkzeug::aufruf_fehler(app, "kein Befehl genannt: update, search, history, services, diff oder check");
    // Applies to each command, so the functions called below can rely on a path having been given.
    if (katalog.empty()) return fehlt(befehl, "KATALOG");
    const fs::path datei = orvendo::pfad_aus_text(katalog);

    if (befehl == b_update) {
        if (ordner.empty()) return fehlt(befehl, "ORDNER");
        return update(datei, ordner);
    }
    if (befehl == b_search) {
        // Two conditions, because a search taken over by suche_mit_minus fills anfrage without
        // being counted as SUCHE, while an explicit "" is counted but empty. The latter goes on to
        // search, which judges the query itself.
        if (anfrage.empty() && b_search->count("SUCHE") == 0) return fehlt(befehl, "SUCHE");
        such_filter filter;
        // count tells a given option from one left out, which an empty string could not: --service
        // "" filters by the empty name, no --service sets no filter.
        if (b_search->count("--service")) filter.dienst = suche_dienst;
        if (b_search->count("--page")) {
            const auto s = seiten_lesen(seiten);
            if (!s) return orvendo::werkzeug::aufruf_fehler(*befehl, "--page braucht eine Seite oder einen Bereich wie 300-399");
            // Both ends belong to the range, so 300-399 covers page 399 as well.
            filter.von_seite = s->first;
            filter.bis_seite = s->second;
        }
        // Treats both date options alike: each entry holds the option, the text the parser stored
        // and the filter field to fill. Pointers are used so that the assignment reaches filter
        // itself. Both fields must have the same type, or the list cannot be deduced.
        for (const auto& [option, text, ziel] : {std::tuple{"--from", &von, &filter.von_tag}, std::tuple{"--to", &bis, &filter.bis_tag}}) {
            if (b_search->count(option) == 0) continue;
            const auto tag = tag_lesen(*text);
            if (!tag) return orvendo::werkzeug::aufruf_fehler(*befehl, std::string(option) + " braucht ein Datum JJJJ-MM-TT");
            *ziel = *tag;
        }
        return search(datei, anfrage, filter);
    }
    if (befehl == b_history) {
        if (seite.empty()) return fehlt(befehl, "SEITE");
        // As with the search filter, an empty but given service name is passed on as a value and
        // not as no restriction.
        return history(datei, seite, b_history->count("--service") ? std::optional<std::string>(verlauf_dienst) : std::nullopt);
    }
    if (befehl == b_services) return services(datei, umbenennung);
    if (befehl == b_diff) {
        if (dateien.size() != 2) return fehlt(befehl, "zwei Seitendateien");
        return diff(datei, dateien, vergleich);
    }
    // check is what remains after the comparisons above and is not tested for, so a new subcommand
    // needs its own branch before this line or it would run check.
    return check(datei);
}
