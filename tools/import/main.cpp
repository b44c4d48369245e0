// orvendo-import [options] INPUT... OUTPUT_FOLDER
// Turns teletext captures (t42, DVB transport streams) and authored pages (TTI)
// into page files the viewer reads, one per subpage.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "archive/pfade.hpp"
#include "import/ausgabe.hpp"
#include "befehl.hpp"
#include "import/einlesen.hpp"

namespace fs = std::filesystem;
using namespace orvendo::einlesen;
using orvendo::pfad_aus_text;
using orvendo::text_aus_pfad;

namespace {

constexpr const char* beschreibung =
    "Liest Videotext aus t42-Mitschnitten, DVB-Transportströmen (.ts) und TTI-Seiten\n"
    "und schreibt je Unterseite eine Seitendatei (.htt). Ordner als EINGABE werden\n"
    "durchsucht (Endungen .t42, .ts, .tti, .ttix). Alle Eingaben eines Aufrufs bilden\n"
    "eine Sammlung: dieselbe Unterseite aus mehreren Eingaben wird zusammengeführt.\n"
    "Verschiedene Sender daher in getrennten Aufrufen einlesen (eigener Ordner oder\n"
    "eigenes --tag).";

// This text is the users' contract for the exit codes, so a change to the returns at the end of
// main has to be carried over here.
constexpr const char* rueckgabewerte =
    "Rückgabewerte: 0 alles gelesen und geschrieben; 1 eine Eingabe war ganz oder teilweise\n"
    "unlesbar oder ohne Seite, der Rest ist geschrieben; 2 Aufruf fehlerhaft; 3 Ausgabeordner\n"
    "nicht beschreibbar oder voll, nichts geschrieben; 4 Zieldateien vorhanden, keine ersetzt\n"
    "(--overwrite): gab es sie vor dem Lauf, ist nichts geschrieben.";

// Decides which files a folder search picks up; a file named directly on the command line skips
// this test. Case does not matter, so "X.T42" matches. The cast to unsigned char is needed because
// tolower is undefined for negative values, which the bytes of a UTF-8 umlaut have where char is
// signed.
bool passende_endung(const fs::path& p) {
    std::string e = text_aus_pfad(p.extension());
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == ".t42" || e == ".ts" || e == ".tti" || e == ".ttix";
}

// Reads a packet identifier, a 13-bit number and so at most 0x1FFF. Base 0 lets stol take the
// notation from the prefix: "500" and "0x1F4" both give 500, while a leading zero means octal, so
// "010" gives 8.
std::optional<int> zahl_lesen(const std::string& s) {
    try {
        std::size_t n = 0;
        const long v = std::stol(s, &n, 0);
        // n is the count of characters stol consumed. Comparing it with the length refuses
        // trailing text: "500x" stops after three of four characters.
        if (n != s.size() || v < 0 || v > 0x1FFF) return std::nullopt;
        return static_cast<int>(v);
    } catch (...) {
        // stol throws on text without digits and on values too large for long; both become the
        // same empty result as a number out of range.
        return std::nullopt;
    }
}

}  // namespace

// Parses and checks the options, splits the output folder off the paths, collects the input files,
// feeds them one after another to a single importeur and writes the merged subpages in one go.
// Messages, progress and statistics go to stderr. A missing input does not stop the run; it only
// raises the return code at the end.
int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Past a file size limit, write() is to fail like on a full disk instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    einlese_optionen opt;
    // The parser keeps references to these variables and to opt, so they have to live until
    // befehl_lesen has run. Their initial values are the defaults when an option is not given.
    bool ueberschreiben = false, leise = false, je_dienst = false;
    std::string kennung = "_ovd";
    std::vector<std::string> namen;
    CLI::App app{beschreibung};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-import");
    app.footer(rueckgabewerte);
    // Inputs and output folder share one list, because which path is the last one is known only
    // after parsing.
    app.add_option("PFAD", namen, "EINGABE... AUSGABEORDNER: Mitschnitte, TTI-Seiten oder\n"
                                  "Ordner davon, zuletzt der Ordner für die Seitendateien")
        ->type_name("");
    app.add_flag("--vote", opt.abstimmen,
                 "jede Zeile Byte für Byte nach Mehrheit aller Kopien bilden\n(statt der besten Kopie)");
    // Both are taken as text and converted after parsing, so that a bad value gets a message of
    // its own. Empty text counts as not given and leaves opt untouched.
    std::string pid, format;
    app.add_option("--pid", pid, "Videotext-PID vorgeben (dezimal oder 0x...), statt sie\nder PMT zu entnehmen")
        ->type_name("N");
    app.add_option("--format", format, "Eingabeart erzwingen: t42, ts oder tti")->type_name("F");
    app.add_option("--header", opt.kopfzeile, "Kopfzeile (Spalten 8-39) für TTI-Seiten ohne eigene Zeile 0")
        ->type_name("ZEILE");
    app.add_flag("--header-verbatim", opt.kopf_wie_gelesen,
                 "Platzhalter der Einspeiser in TTI-Kopfzeilen (mpp, DAY, dd,\n"
                 "MTH, hh:nn.ss, %#, %H ...) nicht in die eigenen (%kk, %a,\n"
                 "%h ...) umsetzen, sondern die Kopfzeile wie gelesen schreiben");
    app.add_option("--tag", kennung, "vier Zeichen für die Stellen 7-10 der Dateinamen\n(Vorgabe _ovd)")
        ->type_name("XXXX");
    app.add_flag("--per-service", je_dienst,
                 "in AUSGABEORDNER/SENDER/JJJJ-MM-TT schreiben: Sender\n"
                 "(Statusanzeige, sonst NI-Kennung) und Tag aus den\n"
                 "Dienstpaketen 8/30 Format 1; ohne Datum in\n"
                 "AUSGABEORDNER/SENDER, ohne 8/30 in AUSGABEORDNER");
    app.add_flag("--overwrite", ueberschreiben, "vorhandene Dateien überschreiben");
    app.add_flag("--quiet", leise, "keine Fortschrittsanzeige");
    // A value in ende means the run is over and is the exit code; the checks below rely on the
    // options having been filled in.
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    if (!pid.empty()) {
        const auto v = zahl_lesen(pid);
        if (!v) return orvendo::werkzeug::aufruf_fehler(app, "--pid braucht eine Zahl von 0 bis 8191");
        opt.pid = *v;
    }
    if (!format.empty()) {
        opt.art = art_von_name(format);
        if (!opt.art) return orvendo::werkzeug::aufruf_fehler(app, "--format kennt t42, ts und tti");
    }
    if (!kennung_gueltig(kennung))
        return orvendo::werkzeug::aufruf_fehler(app, "--tag braucht genau vier Zeichen aus A-Z, a-z, 0-9, _ und -");
    // One input and the folder are the minimum. This has to come before back() and pop_back(),
    // which need a list that is not empty.
    if (namen.size() < 2) return orvendo::werkzeug::aufruf_fehler(app, "Eingabe und Ausgabeordner fehlen");
    fs::path ordner = pfad_aus_text(namen.back());
    namen.pop_back();

    // Inputs: files as named, folders searched for the known extensions.
    std::vector<fs::path> dateien;
    bool eingabe_fehlt = false;
    for (const auto& n : namen) {
        std::error_code ec;
        const fs::path eingabe = pfad_aus_text(n);
        // The error_code overloads report instead of throwing. A path that cannot be examined
        // yields false here and in exists, and so ends up as not found.
        if (fs::is_directory(eingabe, ec)) {
            std::vector<fs::path> gefunden;
            // The walk ends at the first error of the iterator, and what was found until then is
            // kept. An error from is_regular_file just skips that entry, since increment sets ec
            // anew before the loop condition looks at it.
            for (auto it = fs::recursive_directory_iterator(eingabe, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file(ec) && passende_endung(it->path())) gefunden.push_back(it->path());
            // Directory order is unspecified; sorting gives the same reading order on each run.
            // Files are sorted within one folder, while the arguments keep the order of the
            // command line.
            std::sort(gefunden.begin(), gefunden.end());
            if (gefunden.empty()) std::cerr << "orvendo-import: " << n << ": keine Eingabedateien im Ordner\n";
            dateien.insert(dateien.end(), gefunden.begin(), gefunden.end());
        } else if (fs::exists(eingabe, ec)) {
            dateien.push_back(eingabe);
        } else {
            std::cerr << "orvendo-import: " << n << ": nicht gefunden\n";
            eingabe_fehlt = true;
        }
    }

    using uhr = std::chrono::steady_clock;
    // Starting the clock here means the first progress text appears after half a second at the
    // earliest, so a short run shows none.
    auto letzte_anzeige = uhr::now();
    bool zeile_offen = false;
    // Called far more often than it prints: calls within 500 ms of the last output are dropped.
    // The file counter and the percentage share this limit. The text ends without a newline, and
    // zeile_offen records that a line has to be wiped before other output.
    auto anzeigen = [&](const std::string& text) {
        if (leise) return;
        const auto jetzt = uhr::now();
        if (jetzt - letzte_anzeige < std::chrono::milliseconds(500)) return;
        letzte_anzeige = jetzt;
        // Padded with blanks rather than a terminal escape, so that every console shows it.
        std::cerr << "\r" << text << std::string(text.size() < 78 ? 78 - text.size() : 0, ' ') << std::flush;
        zeile_offen = true;
    };
    // Wipes an open progress line first, so the message does not land in its remains. Messages
    // appear with --quiet too.
    auto melden = [&](const std::string& m) {
        if (zeile_offen) std::cerr << "\r" << std::string(78, ' ') << "\r";
        zeile_offen = false;
        std::cerr << "orvendo-import: " << m << "\n";
    };
    // Both callbacks hold references to locals of main, which are declared earlier and so outlive
    // imp. The share is a fraction: 0.5 is shown as 50 %.
    importeur imp(opt, melden, [&](const std::string& name, double anteil) {
        anzeigen(name + ": " + std::to_string(static_cast<int>(anteil * 100)) + " %");
    });
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (dateien.size() > 1) anzeigen("Datei " + std::to_string(i + 1) + " von " + std::to_string(dateien.size()));
        imp.datei_lesen(dateien[i]);
    }
    // From here on most messages go straight to stderr without melden, so the progress line has to
    // be cleared now.
    if (zeile_offen) std::cerr << "\r" << std::string(78, ' ') << "\r";

    // This has to wait until the inputs are read, because the service packets that name the folder
    // come from them. Subfolders are made only below an output folder that exists; otherwise
    // ordner stays as given and goes on to seiten_schreiben.
    if (je_dienst) {
        std::error_code ec;
        const dienst_zaehler& d = imp.bilanz().strom.dienst;
        const std::string sender = dienst_ordner(d);
        if (sender.empty()) {
            melden("kein Dienstpaket 8/30 Format 1 gelesen; die Seiten kommen in " + text_aus_pfad(ordner));
        } else if (fs::is_directory(ordner, ec)) {
            fs::path ziel = ordner / pfad_aus_text(sender);
            // A day of 0 means no date was received, and the pages go directly into the service's
            // folder.
            if (d.tag) {
                char tag[16];
                // The day is one decimal number: 19940218 / 10000 is 1994, 19940218 / 100 % 100 is
                // 2 and 19940218 % 100 is 18, giving "1994-02-18".
                std::snprintf(tag, sizeof tag, "%04d-%02d-%02d", d.tag / 10000, d.tag / 100 % 100, d.tag % 100);
                ziel /= tag;
            }
            fs::create_directories(ziel, ec);
            if (!ec) ordner = ziel;  // else the writer names the failure of the folder given
        }
    }
    const auto seiten = imp.sammlung().ergebnis();
    const schreib_ergebnis s = seiten_schreiben(seiten, ordner, kennung, ueberschreiben);
    if (s.kode == ende_kode::ausgabe) {
        std::cerr << "orvendo-import: " << s.fehler << "\n";
        return s.kode;
    }
    for (const auto& f : seiten)
        if (const std::string t = geteilter_subcode_text(f); !t.empty()) std::cerr << "orvendo-import: " << t << "\n";
    for (const auto& a : s.ausgewichen)
        std::cerr << "orvendo-import: " << a << ": eine andere Unterseite hat dieselbe Nummer, daher andere Endziffern\n";
    for (const auto& e : s.ersetzt) std::cerr << "orvendo-import: " << e << ": dieselbe Unterseite, ersetzt\n";
    // Returns before the statistics. If the targets appeared during the run, other files may
    // already be written, hence the count in that message. At most five names are listed.
    if (s.kode == ende_kode::vorhanden) {
        if (s.waehrend_des_laufs)
            std::cerr << "orvendo-import: " << s.vorhanden.size() << " Zieldateien sind während des Laufs entstanden und "
                      << "nicht ersetzt, " << s.geschrieben << " Dateien geschrieben, z. B.:\n";
        else
            std::cerr << "orvendo-import: " << s.vorhanden.size()
                      << " Zieldateien gibt es schon, nichts geschrieben (--overwrite ersetzt sie), z. B.:\n";
        for (std::size_t i = 0; i < s.vorhanden.size() && i < 5; ++i) std::cerr << "  " << s.vorhanden[i] << "\n";
        return s.kode;
    }

    const einlese_bilanz& b = imp.bilanz();
    // The set counts a page once however many subpages it has: three subpages of page 100 give one
    // page and three subpages.
    std::set<int> seitennummern;
    for (const auto& x : seiten) seitennummern.insert(x.seitennummer);
    std::cerr << "Eingaben: " << b.dateien << " gelesen";
    if (b.dateien_fehler) std::cerr << ", davon " << b.dateien_fehler << " mit Fehlern";
    std::cerr << "\nSeiten: " << seitennummern.size() << ", Unterseiten: " << seiten.size() << " (aus "
              << imp.sammlung().kopien() << " Übertragungen), " << s.geschrieben << " Dateien in " << text_aus_pfad(ordner)
              << "\n";
    if (b.strom.pakete)
        std::cerr << "Pakete: " << b.strom.pakete << " gelesen, " << b.verworfen() << " verworfen (Adresse unlesbar "
                  << b.strom.adresse_defekt << ", Seitenkopf unlesbar " << b.strom.kopf_defekt << ", ohne offene Seite "
                  << b.strom.ohne_seite << ", Dateneinheit defekt " << b.ts.einheiten_defekt << ", unvollständig "
                  << b.t42_rest << "), Dienstpakete X/30-31 " << b.strom.dienstdaten << "\n";
    // Shown only if transport stream packets were counted, so t42 or TTI input alone does not
    // print a row of zeros.
    if (b.ts.ts_pakete) {
        std::cerr << "Transportstrom: Videotext-PID";
        for (int p : b.pids) {
            char h[16];
            // Four digits with leading zeros: 500 appears as 0x01F4.
            std::snprintf(h, sizeof h, " 0x%04X", p);
            std::cerr << h;
        }
        std::cerr << ", " << b.ts.ts_pakete << " TS-Pakete, " << b.ts.kontinuitaet
                  << " Kontinuitätsfehler, " << b.ts.verschluesselt << " verschlüsselt, " << b.ts.uebertragungsfehler
                  << " mit Übertragungsfehler, " << b.ts.pes_defekt << " PES defekt, " << b.ts.sync_verloren
                  << " Bytes ohne Sync\n";
    }
    if (imp.sammlung().verworfen())
        std::cerr << "Mehr als " << unterseiten_hoechstens << " Unterseiten: " << imp.sammlung().verworfen()
                  << " Übertragungen weiterer Unterseiten verworfen\n";
    if (b.tti_abgelehnt) std::cerr << "TTI: " << b.tti_abgelehnt << " Zeilen oder Unterseiten abgelehnt\n";
    // The pages have been written by now; 1 says that something was lost on the way in. Rejected
    // TTI lines are reported above but do not by themselves change the code.
    return (b.dateien_fehler || eingabe_fehlt || imp.sammlung().verworfen()) ? ende_kode::eingabe_fehler : ende_kode::ok;
}
