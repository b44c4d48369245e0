// orvendo-render FILE -o PAGE.png|.bmp|.ppm|.txt|.html [--level 1.0|1.5|2.5|3.5] [--phase 0-5]
//                [--reveal|--conceal] [--steuerzeichen] [--transparenz-schwarz] [--zoom N] [--archive FOLDER]
//                [--fonts DIR] [--time YYYY-MM-DDTHH:MM:SS] [--separated-as-contiguous]
// Shows one page file through the page operation, as a click in the page list
// would, and writes the page area (x 184-631, y 0-249) as a picture, scaled by N with
// nearest neighbour, or its text as UTF-8 or HTML. The name's extension picks the
// format; PNG only where the program was built with libpng. With --archive the folder is refreshed first, so that DRCS and
// magazine data of the other pages are known. Fonts come from --fonts, else from the
// fonts folder beside the program (share/orvendo/fonts when installed). --time sets
// the clock the header row shows, so that two runs draw the same picture.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "archive/pfade.hpp"
#include "ablauf/auffrischen.hpp"
#include "archive/refresh.hpp"
#include "bild_schreiben.hpp"
#include "common/befehlszeile.hpp"
#include "common/daten_ordner.hpp"
#include "ablauf/programm.hpp"
#include "common/stille_oberflaeche.hpp"
#ifdef ORVENDO_MIT_PNG
#include "png_schreiben.hpp"
#endif
#include "render/seitenausgabe.hpp"
#include "store/dauerspeicher.hpp"
#include "seitenwert/seitenwert.hpp"
#include "befehl.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orvendo;
using orvendo::pfad_aus_text;
using orvendo::text_aus_pfad;

struct optionen {
    fs::path datei, ausgabe, archiv, schriften;
    int level = level_35;
    int phase = -1;
    int verdecken = -1;  // -1: the program's default
    bool steuerzeichen = false;
    bool transparenz_schwarz = false;
    bool getrennte_sextanten = true;
    std::optional<uhrzeit> zeit;  // the system clock when not given
    int zoom = 1;
};

#ifdef ORVENDO_MIT_PNG
constexpr bool mit_png = true;
#else
constexpr bool mit_png = false;
#endif

// "2024-03-09T21:45:30", with the weekday that date has.
std::optional<uhrzeit> zeit_lesen(std::string_view text) {
    uhrzeit z;
    char t = 0;
    const std::string s(text);
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &z.jahr, &z.monat, &z.tag, &t, &z.stunde, &z.minute,
                    &z.sekunde) != 7 || t != 'T')
        return std::nullopt;
    const std::chrono::year_month_day datum{std::chrono::year{z.jahr}, std::chrono::month{static_cast<unsigned>(z.monat)},
                                            std::chrono::day{static_cast<unsigned>(z.tag)}};
    if (!datum.ok() || z.stunde > 23 || z.minute > 59 || z.sekunde > 59 || z.stunde < 0 || z.minute < 0 || z.sekunde < 0)
        return std::nullopt;
    z.wochentag = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{datum}}.c_encoding());
    return z;
}

bool bekannte_art(const fs::path& datei) {
    const render::ausgabe_art art = render::ausgabe_art_von(datei);
    return art != render::ausgabe_art::unbekannt && (art != render::ausgabe_art::png || mit_png);
}

// The command line into o: an exit code to end with, or nothing to go on.
std::optional<int> lesen(int argc, char** argv, optionen& o) {
    CLI::App app{std::string("Zeigt eine Seitendatei, wie ein Klick in der Tafelliste sie zeigt, und schreibt\n"
                             "den Tafelbereich als Bild, als UTF-8-Text oder als HTML. Die Endung von -o\n"
                             "bestimmt das Format: ") +
                 (mit_png ? ".png, .bmp, .ppm" : ".bmp, .ppm (unkomprimiert; dieser Bau schreibt kein PNG)") +
                 ", .txt oder .html.\n"
                 "Im Text sind Blockmosaike Unicode-Sextanten (U+1FB00), getrennte Mosaike\n"
                 "getrennte Sextanten (U+1CE51-U+1CE8F, Unicode 16), G3-Mosaike und Linien\n"
                 "Symbols for Legacy Computing und Rahmenzeichen."};
    werkzeug::befehl_einrichten(app, "orvendo-render");
    app.footer("Rückgabewerte: 0 geschrieben; 1 Seitendatei unlesbar oder Ausgabe nicht\n"
               "schreibbar; 2 Aufruf fehlerhaft.");
    std::string datei, ausgabe, archiv, schriften, stufe, zeit;
    app.add_option("DATEI", datei, "die Seitendatei (.htt)")->type_name("");
    app.add_option("-o", ausgabe, "die Ausgabedatei; ihre Endung bestimmt das Format")->type_name("AUSGABE");
    app.add_option("--level", stufe, "Darstellungsstufe (Vorgabe 3.5)")
        ->type_name("STUFE")
        ->check(CLI::IsMember({"1.0", "1.5", "2.5", "3.5"}));
    app.add_option("--phase", o.phase, "Blinkphase 0-5 (Vorgabe: die einer neu gezeigten\nTafel)")
        ->type_name("N")
        ->check(CLI::Range(0, 5).description(""));
    // The last of the two counts, as on the remote control.
    app.add_flag_callback("--reveal", [&o] { o.verdecken = 0; }, "Verdecktes zeigen")->trigger_on_parse();
    app.add_flag_callback("--conceal", [&o] { o.verdecken = 1; }, "Verdecktes verdecken")->trigger_on_parse();
    app.add_flag("--steuerzeichen", o.steuerzeichen, "die Steuerzeichen als Symbole zeigen");
    app.add_flag("--transparenz-schwarz", o.transparenz_schwarz,
                 "Transparenz auf gewöhnlichen Tafeln schwarz zeigen (wie \"Transparenz schwarz zeigen\")");
    app.add_option("--zoom", o.zoom, "Vergrößerung 1-16, Pixel für Pixel (Vorgabe 1)")
        ->type_name("N")
        ->check(CLI::Range(1, 16).description(""));
    app.add_option("--archive", archiv,
                   "den Ordner zuerst einlesen, damit DRCS und Magazindaten\nder anderen Tafeln bekannt sind")
        ->type_name("ORDNER");
    app.add_option("--fonts", schriften, "Ordner der Schriften (Vorgabe: fonts neben dem Programm)")
        ->type_name("ORDNER");
    app.add_option("--time", zeit, "die Uhrzeit der Kopfzeile, damit zwei Läufe dasselbe\nBild zeichnen")
        ->type_name("JJJJ-MM-TTTHH:MM:SS");
    app.add_flag_callback("--separated-as-contiguous", [&o] { o.getrennte_sextanten = false; },
                          "getrennte Mosaike im Text als zusammenhängende\nSextanten schreiben, für Schriften ohne die Zeichen\nvon Unicode 16");
    if (const auto ende = werkzeug::befehl_lesen(app, argc, argv)) return *ende;

    if (datei.empty()) return werkzeug::aufruf_fehler(app, "keine DATEI genannt");
    if (ausgabe.empty()) return werkzeug::aufruf_fehler(app, "keine Ausgabe genannt (-o)");
    o.datei = pfad_aus_text(datei);
    o.ausgabe = pfad_aus_text(ausgabe);
    if (!bekannte_art(o.ausgabe))
        return werkzeug::aufruf_fehler(app, "unbekanntes Format der Ausgabe " + ausgabe);
    if (stufe == "1.0") o.level = level_10;
    if (stufe == "1.5") o.level = level_15;
    if (stufe == "2.5") o.level = level_25;
    if (!zeit.empty()) {
        o.zeit = zeit_lesen(zeit);
        if (!o.zeit) return werkzeug::aufruf_fehler(app, "ungültige Zeit für --time: " + zeit);
    }
    if (!archiv.empty()) o.archiv = pfad_aus_text(archiv);
    if (!schriften.empty()) o.schriften = pfad_aus_text(schriften);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    optionen o;
    if (const auto ende = lesen(argc, argv, o)) return *ende;

    stille_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    std::error_code f;
    fs::path programm = eigene_programm_datei();
    if (programm.empty() && argc > 0) programm = fs::weakly_canonical(pfad_aus_text(argumente_utf8(argc, argv)[0]), f);
    const fs::path programm_ordner = programm.parent_path();
    p->bild.schriften.ordner = o.schriften.empty() ? common::daten_ordner(programm_ordner) / "fonts" : o.schriften;
    store::magazine_zuruecksetzen(p->caches.magazine);
    p->anzeige.ttx_level = o.level;
    if (o.zeit) p->uhr = [z = *o.zeit] { return z; };

    if (!o.archiv.empty()) {
        // The page index of the scan stays in memory: no file beside the pages or
        // in a shared folder, and renders of other archives at the same time keep
        // their own.
        p->archiv.nur_im_speicher = true;
        p->archiv.pfadliste = text_aus_pfad(fs::absolute(o.archiv, f) / "") + ";";
        ablauf::auffrischen(*p);
    }

    p->anzeige.steuerzeichen = o.steuerzeichen;
    p->anzeige.transparenz_schwarz = o.transparenz_schwarz;
    if (o.verdecken != -1) p->anzeige.verdecken = o.verdecken == 1;
    // A file that cannot be read, or that holds no page (too short, ending inside a
    // record), leaves nothing to show, and no picture is written for it. A full draw
    // shows phase 3; another phase is one flash redraw away.
    const seitenwert::bild_wunsch bild{p->bild, p->lauf, p->archiv.tafel_unterseiten, p->uhr, p->anzeige.lbl1, o.phase};
    if (!fs::is_regular_file(o.datei, f)) {
        std::fprintf(stderr, "orvendo-render: %s ist nicht lesbar\n", text_aus_pfad(o.datei).c_str());
        return 1;
    }
    if (!seitenwert::seite_zeigen(p->wert, text_aus_pfad(o.datei), p->anzeige, {p->caches, p->top}, &bild)) {
        std::fprintf(stderr, "orvendo-render: %s ist keine Seitendatei, die der Betrachter zeigt\n", text_aus_pfad(o.datei).c_str());
        return 1;
    }
    render::ausgabe_wunsch w;
    w.ziel = o.ausgabe;
    w.art = render::ausgabe_art_von(o.ausgabe);
    w.zoom = o.zoom;
    w.titel = "Tafel " + p->seite.kopf.tafel_nummer;
    w.getrennte_sextanten = o.getrennte_sextanten;
#ifdef ORVENDO_MIT_PNG
    w.png = [](const fs::path& d, const render::seitenbild& b) { return werkzeug::png_schreiben(d, b.breite, b.hoehe, b.pixel); };
#endif
    w.bmp = [](const fs::path& d, const render::seitenbild& b) { return werkzeug::bmp_schreiben(d, b.breite, b.hoehe, b.pixel); };
    w.ppm = [](const fs::path& d, const render::seitenbild& b) { return werkzeug::ppm_schreiben(d, b.breite, b.hoehe, b.pixel); };
    if (const std::error_code f = render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, p->anzeige.lbl1, w)) {
        std::fprintf(stderr, "orvendo-render: %s ist nicht schreibbar: %s\n", text_aus_pfad(o.ausgabe).c_str(), f.message().c_str());
        return 1;
    }
    return 0;
}
