// orvendo-render FILE -o PAGE.png|.bmp|.ppm|.txt|.html [--level 1.0|1.5|2.5|3.5] [--phase 0-5]
//                [--reveal|--conceal] [--steuerzeichen] [--zoom N] [--archive FOLDER]
//                [--fonts DIR] [--time YYYY-MM-DDTHH:MM:SS] [--separated-as-contiguous]
// Shows one page file through the display driver, as a click in the page list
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
#include "ablauf/liste_mausklick.hpp"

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
    bool getrennte_sextanten = true;
    std::optional<uhrzeit> zeit;  // the system clock when not given
    int zoom = 1;
};

#ifdef ORVENDO_MIT_PNG
constexpr bool mit_png = true;
#else
constexpr bool mit_png = false;
#endif

void hilfe_zeigen(std::FILE* aus) {
    std::fputs("usage: orvendo-render FILE -o PICTURE [--level 1.0|1.5|2.5|3.5] [--phase 0-5]\n"
               "                      [--reveal|--conceal] [--steuerzeichen] [--zoom N]\n"
               "                      [--archive FOLDER] [--fonts DIR] [--time YYYY-MM-DDTHH:MM:SS]\n"
               "                      [--separated-as-contiguous]\n",
               aus);
    std::fputs(mit_png ? "PICTURE ends in .png, .bmp or .ppm; that picks the format.\n"
                       : "PICTURE ends in .bmp or .ppm (uncompressed, the same pixels); this build has\n"
                         "no PNG output, it was made without libpng.\n",
               aus);
    std::fputs("With .txt the page is written as UTF-8 text, with .html as one HTML file with its\n"
               "colours and mosaics. In the text, block mosaics are Unicode sextants (U+1FB00),\n"
               "separated ones separated sextants (U+1CE51-U+1CE8F, Unicode 16); G3 smooth\n"
               "mosaics and line drawing are Symbols for Legacy Computing and box drawing.\n"
               "--separated-as-contiguous writes separated mosaics as contiguous sextants, for\n"
               "fonts without the Unicode 16 characters.\n",
               aus);
}

int benutzung() {
    hilfe_zeigen(stderr);
    return 2;
}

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

bool zahl(std::string_view text, int& wert, int von, int bis) {
    int v = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (fehler != std::errc{} || ende != text.data() + text.size() || v < von || v > bis) return false;
    wert = v;
    return true;
}

bool lesen(const std::vector<std::string>& argumente, optionen& o) {
    const std::size_t n = argumente.size();
    for (std::size_t i = 1; i < n; ++i) {
        const std::string_view a = argumente[i];
        auto wert = [&]() -> std::string_view { return i + 1 < n ? std::string_view(argumente[++i]) : std::string_view(); };
        if (a == "-o") {
            o.ausgabe = pfad_aus_text(wert());
        } else if (a == "--level") {
            const std::string_view l = wert();
            if (l == "1.0") o.level = level_10;
            else if (l == "1.5") o.level = level_15;
            else if (l == "2.5") o.level = level_25;
            else if (l == "3.5") o.level = level_35;
            else return false;
        } else if (a == "--phase") {
            if (!zahl(wert(), o.phase, 0, 5)) return false;
        } else if (a == "--reveal") {
            o.verdecken = 0;
        } else if (a == "--conceal") {
            o.verdecken = 1;
        } else if (a == "--time") {
            o.zeit = zeit_lesen(wert());
            if (!o.zeit) return false;
        } else if (a == "--steuerzeichen") {
            o.steuerzeichen = true;
        } else if (a == "--separated-as-contiguous") {
            o.getrennte_sextanten = false;
        } else if (a == "--zoom") {
            if (!zahl(wert(), o.zoom, 1, 16)) return false;
        } else if (a == "--archive") {
            o.archiv = pfad_aus_text(wert());
        } else if (a == "--fonts") {
            o.schriften = pfad_aus_text(wert());
        } else if (!a.empty() && a[0] != '-' && o.datei.empty()) {
            o.datei = pfad_aus_text(a);
        } else {
            return false;
        }
    }
    return !o.datei.empty() && !o.ausgabe.empty() && bekannte_art(o.ausgabe);
}

// The entry of the page file: the one the refresh found, or a new one after them.
int eintrag_fuer(programm& p, const fs::path& datei) {
    std::error_code f;
    const fs::path gesucht = fs::weakly_canonical(datei, f);
    auto& a = p.archiv;
    for (int n = 0; n < a.eintrag_anzahl; ++n) {
        const fs::path vorhanden = fs::weakly_canonical(a.eintrag_datei[static_cast<std::size_t>(n)], f);
        if (vorhanden == gesucht) return n;
    }
    if (a.eintrag_anzahl >= eintraege_max) return kein_eintrag;
    const int n = a.eintrag_anzahl++;
    a.eintrag_datei[static_cast<std::size_t>(n)] = text_aus_pfad(gesucht);
    // The label's first three characters are the page number; the name's are too.
    const std::string name = text_aus_pfad(datei.filename());
    a.eintrag_tafel[static_cast<std::size_t>(n)] = name.size() >= 4 ? name.substr(1, 3) : "100";
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> argumente = argumente_utf8(argc, argv);
    for (std::size_t i = 1; i < argumente.size(); ++i)
        if (argumente[i] == "--help" || argumente[i] == "-h") {
            hilfe_zeigen(stdout);
            return 0;
        }
    optionen o;
    if (!lesen(argumente, o)) return benutzung();

    stille_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    std::error_code f;
    fs::path programm = eigene_programm_datei();
    if (programm.empty()) programm = fs::weakly_canonical(pfad_aus_text(argumente[0]), f);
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

    const int eintrag = eintrag_fuer(*p, o.datei);
    if (eintrag == kein_eintrag || !fs::is_regular_file(o.datei, f)) {
        std::fprintf(stderr, "orvendo-render: cannot read %s\n", text_aus_pfad(o.datei).c_str());
        return 1;
    }
    p->anzeige.steuerzeichen = o.steuerzeichen;
    if (o.verdecken != -1) p->anzeige.verdecken = o.verdecken == 1;
    p->anzeige.gewaehlter_eintrag = eintrag;
    p->anzeige.aktueller_eintrag = eintrag;
    p->anzeige.dekodierter_eintrag = kein_eintrag;
    ablauf::liste_mausklick(*p, modus::klick);
    // The driver notes the entry it decoded; a file it refused (too short, ending
    // inside a record) leaves nothing to show, and no picture is written for it.
    if (p->anzeige.dekodierter_eintrag != eintrag) {
        std::fprintf(stderr, "orvendo-render: %s is not a page file the viewer shows\n", text_aus_pfad(o.datei).c_str());
        return 1;
    }
    // A full draw shows phase 3; another phase is one flash redraw away.
    if (o.phase >= 0 && o.phase != p->anzeige.blink_phase && p->anzeige.blink_aktiv) {
        p->anzeige.blink_phase = (o.phase + 5) % 6;
        ablauf::liste_mausklick(*p, modus::blinken);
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
    if (const std::error_code f = render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, ui.lbl1, w)) {
        std::fprintf(stderr, "orvendo-render: cannot write %s: %s\n", text_aus_pfad(o.ausgabe).c_str(), f.message().c_str());
        return 1;
    }
    return 0;
}
