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
#include <vector>

#include "archive/pfade.hpp"
#include "common/befehlszeile.hpp"
#include "common/version.hpp"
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

constexpr int ok = 0, nichts_gefunden = 1, aufruf_fehler = 2, katalog_fehler = 3, ordner_fehlt = 4;

constexpr const char* hilfe =
    "Aufruf: orvendo-catalog update KATALOG ORDNER...\n"
    "        orvendo-catalog search KATALOG SUCHE [--service SENDER] [--from TAG] [--to TAG]\n"
    "                        [--page SEITE[-SEITE]]\n"
    "        orvendo-catalog history KATALOG SEITE [--service SENDER]\n"
    "        orvendo-catalog services KATALOG [--rename NAME NEUER_NAME]\n"
    "        orvendo-catalog diff KATALOG DATEI1 DATEI2 [--header]\n"
    "        orvendo-catalog check KATALOG\n"
    "\n"
    "update   bringt den Katalog für diese Ordner (mit Unterordnern) auf den Stand der\n"
    "         Seitendateien und nennt, wie viele neu, geändert, entfernt und unverändert sind,\n"
    "         dazu \"unlesbar\", wenn Dateien keine Seite enthalten (leer, ohne Kopfzeile; Suche\n"
    "         und Verlauf lassen sie aus). Gezählt wird, was geschrieben ist. Ein fehlender\n"
    "         oder nicht lesbarer Ordner behält seine Einträge. Verknüpfungen auf Ordner\n"
    "         werden nur verfolgt, wenn ihr Ziel in einem der genannten Ordner liegt. Führt\n"
    "         ein anderes Orvendo den Katalog gerade nach, wartet update darauf.\n"
    "search   eine Zeile je Treffer: Pfad, Seite, Unterseite, Zeile, Zeilentext (Tabulator\n"
    "         dazwischen), neueste zuerst. Ohne Rücksicht auf Groß- und Kleinschreibung und\n"
    "         Akzente; ä, ö, ü und ß finden auch ae, oe, ue und ss (und umgekehrt):\n"
    "           wetter sturm     Seiten mit beiden Wörtern\n"
    "           \"heute abend\"    die Wörter in dieser Folge\n"
    "           wett*            Wörter, die so beginnen\n"
    "           -regen           Seiten ohne das Wort (auch -\"ein Satz\", -wett*)\n"
    "           sturm OR orkan   eines der Wörter (OR groß geschrieben, zwischen zwei Wörtern)\n"
    "         Alles andere ist ein gewöhnliches Wort. Höchstens 64 Wörter; ein doppeltes zählt\n"
    "         einmal. --service nur in diesem Sender, --from/--to nur an diesen Tagen\n"
    "         (JJJJ-MM-TT, beide eingeschlossen), --page nur auf dieser Seite oder diesen\n"
    "         Seiten (300-399).\n"
    "history  eine Zeile je Fassung der Seite (drei Hex-Ziffern, z. B. 1F0), gleiche Kopien\n"
    "         eines Senders in einer Zeile: Pfad der ersten Kopie, Unterseite, Kopfzeile,\n"
    "         Inhaltsprüfsumme, Sender, Tag, Uhrzeit der Kopfzeile, Zahl der Kopien, erste und\n"
    "         letzte Sendezeit, und wo das Datum der Kopfzeile nicht zum Tag des Ordners passt,\n"
    "         warum; älteste zuerst. --service nur die Fassungen dieses Senders.\n"
    "services eine Zeile je Sender und Tag: Sender, Datum (JJJJ-MM-TT), Anzahl der Seiten.\n"
    "         Der Sender ist der Ordner über den Datumsordnern (1994-02-18, 19940218,\n"
    "         1994/02/18 ...), ohne Datumsordner der Ordner der Datei. --rename gibt einem\n"
    "         Sender einen Namen (nur im Katalog); ein schon vergebener Name legt zwei\n"
    "         Sender zusammen, ein leerer nimmt die Namen der Ordner zurück.\n"
    "check    eine Zeile je Seite, deren Kopfzeilendatum (samt Wochentag) nicht zum Tag ihres\n"
    "         Datumsordners passt: Pfad, Sender, Tag, Seite, Unterseite, Kopfzeile, Grund.\n"
    "         Rückgabe 0 alle passen, 1 welche passen nicht.\n"
    "diff     eine Zeile je Zelle, in der sich die zwei Seiten unterscheiden: Zeile, Spalte,\n"
    "         alt, neu (Zeichen, Vorder-/Hintergrundfarbe, Größe, Blinken, Verdecken);\n"
    "         Spalten 40-71 sind die Seitenleisten. Die Kopfzeile (Zeile 0, mit der Uhr)\n"
    "         zählt nur mit --header. Rückgabe 0 gleich, 1 verschieden.\n"
    "\n"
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
    "     bleiben)\n";

std::string hex(int wert, int stellen) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", stellen, wert);
    return text;
}

std::string ordner_argument(const std::string& arg) { return quelle_von(orvendo::pfad_aus_text(arg)); }

int update(const fs::path& datei, const std::vector<std::string>& args) {
    pflege_auftrag auftrag;
    // The pages are read as the window draws them: with the fonts beside the program.
    auftrag.schriften = orvendo::eigene_programm_datei().parent_path() / "fonts";
    for (std::size_t i = 3; i < args.size(); ++i) auftrag.quellen.push_back(ordner_argument(args[i]));
    bool gemeldet = false;
    std::size_t zuletzt = SIZE_MAX;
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
    std::cout << "neu\t" << z.neu << "\ngeändert\t" << z.geaendert << "\nentfernt\t" << z.entfernt
              << "\nunverändert\t" << z.unveraendert << "\n";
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
    if (e.fehler) {
        std::cerr << "orvendo-catalog: " << e.fehler->text << "\n";
        return katalog_fehler;
    }
    return e.fehlende_ordner.empty() && e.unlesbare_ordner.empty() ? ok : ordner_fehlt;
}

int search(const fs::path& datei, const std::vector<std::string>& args) {
    such_filter filter;
    std::optional<std::string> anfrage;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool mit_wert = a == "--service" || a == "--from" || a == "--to" || a == "--page";
        if (!mit_wert) {
            if (anfrage) {
                std::cerr << hilfe;
                return aufruf_fehler;
            }
            anfrage = a;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::cerr << "orvendo-catalog: " << a << " braucht einen Wert\n";
            return aufruf_fehler;
        }
        const std::string& w = args[++i];
        if (a == "--service") {
            filter.dienst = w;
        } else if (a == "--page") {
            const auto seiten = seiten_lesen(w);
            if (!seiten) {
                std::cerr << "orvendo-catalog: --page braucht eine Seite oder einen Bereich wie 300-399\n";
                return aufruf_fehler;
            }
            filter.von_seite = seiten->first;
            filter.bis_seite = seiten->second;
        } else {
            const auto tag = tag_lesen(w);
            if (!tag) {
                std::cerr << "orvendo-catalog: " << a << " braucht ein Datum JJJJ-MM-TT\n";
                return aufruf_fehler;
            }
            (a == "--from" ? filter.von_tag : filter.bis_tag) = *tag;
        }
    }
    if (!anfrage) {
        std::cerr << hilfe;
        return aufruf_fehler;
    }
    datenbank db(datei, zugriff::lesen);
    const auto ergebnis = suchen(db, *anfrage, reihenfolge::neueste_zuerst, alle_treffer, filter);
    if (const auto* f = std::get_if<anfrage_fehler>(&ergebnis)) {
        std::cerr << "orvendo-catalog: " << f->text << "\n";
        return aufruf_fehler;
    }
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    bool gefunden = false;
    for (const treffer& t : std::get<std::vector<treffer>>(ergebnis))
        for (const treffer_zeile& z : t.zeilen) {
            gefunden = true;
            std::cout << feld_maskiert(t.seite.pfad) << '\t' << hex(t.seite.seite, 3) << '\t'
                      << hex(t.seite.unterseite, 2) << '\t' << z.zeile << '\t' << feld_maskiert(z.text) << '\n';
        }
    return gefunden ? ok : nichts_gefunden;
}

std::string tag_text(int tag) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", tag / 10000, tag / 100 % 100, tag % 100);
    return text;
}

std::string zeit_text(std::int64_t zeit) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(zeit / 10000000000),
                  static_cast<int>(zeit / 100000000 % 100), static_cast<int>(zeit / 1000000 % 100),
                  static_cast<int>(zeit / 10000 % 100), static_cast<int>(zeit / 100 % 100), static_cast<int>(zeit % 100));
    return text;
}

std::string uhr_text(const std::string& kopf) {
    const int u = uhrzeit_aus_kopf(kopf);
    if (u < 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", u / 10000, u / 100 % 100, u % 100);
    return text;
}

int history(const fs::path& datei, const std::string& seite_text, const std::optional<std::string>& dienst) {
    int seite = 0;
    bool gut = seite_text.size() == 3;
    for (const char c : seite_text) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) gut = false;
        seite = seite * 16 + d;
    }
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
    for (const fassungs_gruppe& g : gleiche_je_dienst(fassungen)) {
        const katalog_seite& f = fassungen[g.kopien.front()];
        const auto abweichung = datum_abweichung(f.kopf, dienst_aus_pfad(f.pfad).tag);
        std::cout << feld_maskiert(f.pfad) << '\t' << hex(f.unterseite, 2) << '\t' << feld_maskiert(f.kopf) << '\t'
                  << feld_maskiert(f.inhalt) << '\t' << feld_maskiert(f.dienst) << '\t' << tag_text(f.tag) << '\t'
                  << uhr_text(f.kopf) << '\t' << g.kopien.size() << '\t' << zeit_text(g.erste) << '\t'
                  << zeit_text(g.letzte) << '\t' << (abweichung ? feld_maskiert(*abweichung) : std::string()) << '\n';
    }
    return fassungen.empty() ? nichts_gefunden : ok;
}

int services(const fs::path& datei, const std::vector<std::string>& args) {
    // Only a rename writes; neither creates a catalogue.
    const bool umbenennen = args.size() == 6;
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
        if (!dienst_umbenennen(db, args[4], args[5])) {
            if (db.fehler()) {
                std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
                return katalog_fehler;
            }
            std::cerr << "orvendo-catalog: kein Sender " << args[4] << " im Katalog\n";
            return nichts_gefunden;
        }
    }
    const auto alle = dienste(db);
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    for (const dienst_eintrag& d : alle)
        for (const tag_seiten& t : d.tage)
            std::cout << feld_maskiert(d.name) << '\t' << tag_text(t.tag) << '\t' << t.seiten << '\n';
    return alle.empty() ? nichts_gefunden : ok;
}

int check(const fs::path& datei) {
    datenbank db(datei, zugriff::lesen);
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    const std::string sql = std::string("SELECT s.pfad, ") + dienst_name_sql +
                            ", s.seite, s.unterseite, s.kopf FROM seiten s ORDER BY s.dienst, s.tag, s.seite, s.pfad";
    anweisung a(db, sql.c_str());
    bool gefunden = false;
    while (a.zeile()) {
        const std::string pfad = a.text(0), kopf = a.text(4);
        const int tag = dienst_aus_pfad(pfad).tag;
        const auto abweichung = datum_abweichung(kopf, tag);
        if (!abweichung) continue;
        gefunden = true;
        std::cout << feld_maskiert(pfad) << '\t' << feld_maskiert(a.text(1)) << '\t' << tag_text(tag) << '\t'
                  << hex(static_cast<int>(a.ganz(2)), 3) << '\t' << hex(static_cast<int>(a.ganz(3)), 2) << '\t'
                  << feld_maskiert(kopf) << '\t' << feld_maskiert(*abweichung) << '\n';
    }
    if (db.fehler()) {
        std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
        return katalog_fehler;
    }
    return gefunden ? nichts_gefunden : ok;
}

int diff(const fs::path& datei, const std::vector<std::string>& args) {
    {
        datenbank db(datei, zugriff::lesen);
        if (db.fehler()) {
            std::cerr << "orvendo-catalog: " << db.fehler()->text << "\n";
            return katalog_fehler;
        }
    }
    vergleich_optionen o;
    std::vector<std::string> dateien;
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--header") o.kopfzeile = true;
        else dateien.push_back(args[i]);
    }
    if (dateien.size() != 2) {
        std::cerr << hilfe;
        return aufruf_fehler;
    }
    bild_leser leser((orvendo::eigene_programm_datei().parent_path() / "fonts").string());
    seitenbild bilder[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path pfad = orvendo::pfad_aus_text(dateien[static_cast<std::size_t>(i)]);
        std::error_code ec;
        std::ifstream probe(pfad, std::ios::binary);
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

int main(int argc, char** argv) {
    const std::vector<std::string> args = orvendo::argumente_utf8(argc, argv);
    const std::size_t n = args.size();
    const std::string befehl = n > 1 ? args[1] : "";
    if (befehl == "--help" || befehl == "-h") {
        std::cout << hilfe;
        return ok;
    }
    if (befehl == "--version") {
        std::cout << "orvendo-catalog " << orvendo::programm_version << "\n";
        return ok;
    }
    const bool passt = (befehl == "update" && n >= 4) || (befehl == "search" && n >= 4) ||
                       (befehl == "history" && (n == 4 || (n == 6 && args[4] == "--service"))) ||
                       (befehl == "check" && n == 3) ||
                       (befehl == "services" && (n == 3 || (n == 6 && args[3] == "--rename"))) ||
                       (befehl == "diff" && (n == 5 || n == 6));
    if (!passt) {
        std::cerr << hilfe;
        return aufruf_fehler;
    }
    const fs::path datei = orvendo::pfad_aus_text(args[2]);
    if (befehl == "update") return update(datei, args);
    if (befehl == "search") return search(datei, args);
    if (befehl == "services") return services(datei, args);
    if (befehl == "diff") return diff(datei, args);
    if (befehl == "check") return check(datei);
    return history(datei, args[3], n == 6 ? std::optional<std::string>(args[5]) : std::nullopt);
}
