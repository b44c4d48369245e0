// Row 0: the 32 header characters of the page with their live placeholders (clock,
// date, page number, subpage), drawn after the page number label lbl1.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "render/glyphen.hpp"
#include "render/seite_zeichnen.hpp"

namespace orvendo::render {

namespace {

// Indexed by weekday from 0 for Sunday; uhr_lesen clamps the index to this range.
constexpr std::array<const char*, 7> wochentage = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
// Months count from 1, so uhr_lesen subtracts 1 after clamping: month 3 reads entry 2, "Mrz".
constexpr std::array<const char*, 12> monate = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                                "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// The clamp keeps the result at exactly two characters, which the fixed positions cut out of the
// time text rely on.
std::string zwei_stellen(int wert) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", std::clamp(wert, 0, 99));
    return text;
}

// Characters a..b (1-based, inclusive) of a text; missing ones are spaces.
std::string teil(const std::string& text, std::size_t a, std::size_t b) {
    std::string s;
    for (std::size_t i = a; i <= b; ++i) s += i <= text.size() ? text[i - 1] : ' ';
    return s;
}

// A hexadecimal digit of the page number text; letters count from 10.
int ziffer_wert(char zeichen) {
    // Only the low four bits count: 'A' is 0x41, so 1 + 9 = 10, and the space that teil supplies
    // for a missing digit gives 0.
    const int code = static_cast<unsigned char>(zeichen);
    return code >= 0x41 ? (code & 0x0F) + 9 : code & 0x0F;
}

struct uhr_texte {
    std::string zeit, datum, wochentag, monat;
};

// Turns one clock reading into fixed-width texts, from which the placeholders cut their parts by
// position: hour, minute and second start at 1, 4 and 7 of the time, day, month and year at 1, 4
// and 7 of the date.
uhr_texte uhr_lesen(const uhrzeit& u) {
    uhr_texte t;
    t.zeit = zwei_stellen(u.stunde) + ":" + zwei_stellen(u.minute) + ":" + zwei_stellen(u.sekunde);
    char datum[16];
    std::snprintf(datum, sizeof datum, "%02d.%02d.%04d", std::clamp(u.tag, 0, 99), std::clamp(u.monat, 0, 99),
                  std::clamp(u.jahr, 0, 9999));
    t.datum = datum;
    t.wochentag = wochentage[static_cast<std::size_t>(std::clamp(u.wochentag, 0, 6))];
    t.monat = monate[static_cast<std::size_t>(std::clamp(u.monat, 1, 12) - 1)];
    return t;
}

// Row 0 of the character plane: the page number where lbl1 stands, then the header.
void kopf_merken(zeichenebene& e, int spalte, std::string_view text, int vg, int hg) {
    for (const char zeichen : text) {
        // A text that runs past the right edge is cut here, so callers may pass one that starts in
        // the last columns.
        if (!zeichenebene::innen(spalte, 0)) return;
        ebenen_zelle& z = e.kopf_zelle(spalte++);
        z = ebenen_zelle{};
        const auto code = static_cast<std::uint8_t>(zeichen);
        // Spaces, control codes and codes from 0x80 up become empty cells that still carry their
        // colours.
        z.satz = code > 0x20 && code < 0x80 ? zeichen_satz::g0 : zeichen_satz::leer;
        z.code = z.satz == zeichen_satz::g0 ? code : 0x20;
        z.vordergrund = static_cast<std::int8_t>(vg);
        z.hintergrund = static_cast<std::int8_t>(hg);
    }
}

}  // namespace

// Walks the 32 template positions from left to right, carrying the colours along, and draws each
// cell on the surface and records it in the character plane. For lbl1 it sets only position and
// colours. Returns false if the page suppresses its header, true once the row is drawn.
bool kopfzeile_zeichnen(zeichenflaeche& z, zeichenebene& ebene, const store::seitenspeicher& seite,
                        int kopf_hintergrund, const darstellung& ansicht,
                        const std::array<int, seiten_anzahl>& tafel_unterseiten,
                        const std::function<uhrzeit()>& uhr_lesen_von, etikett& lbl1) {
    const auto& kopf = seite.kopf;
    // Cleared before the suppression test, so that a suppressed header leaves no old characters in
    // row 0.
    zeilen_leeren(ebene, 0, 0);
    if (kopf.kopf_unterdrueckt) return false;
    auto farbe_von = [&](int i) { return ansicht.farbe_von(i); };

    // A background of -1 means that no code has set one yet, and kopf_hintergrund applies.
    int vordergrund = 7, hintergrund = -1;
    // One reading of the clock for every placeholder, at the first of them.
    std::optional<uhr_texte> uhr_gelesen;
    // With a reading per placeholder, the hour could come from before a full hour and the minute
    // from after it. A header without clock placeholders does not call uhr_lesen_von at all.
    auto uhr = [&]() -> const uhr_texte& {
        if (!uhr_gelesen) uhr_gelesen = uhr_lesen(uhr_lesen_von());
        return *uhr_gelesen;
    };

    const int panel = std::clamp(seite.werte.panel_spalten, 0, 16);
    const int ursprung = panel + 24;
    schrift_setzen(z, g0g1_schriftname(ansicht.g0_familie, false), groesse_einfach);
    fett_setzen(z, false);
    kursiv_setzen(z, false);
    unterstrich_setzen(z, false);
    transparenz_setzen(z, false);
    vordergrund_setzen(z, farbe_von(7));
    hintergrund_setzen(z, farbe_von(kopf_hintergrund));
    // Page column 0, in pixels. With panel 0 it lies at 184, and template position 1 at (24 + 1 +
    // 6) * 8 = 248, eight columns further right.
    lbl1.links = (panel + 23) * 8;

    const std::string tafel = kopf.tafel_nummer.empty() ? std::string("100") : kopf.tafel_nummer;
    const std::string unterseite = kopf.unterseite_code.empty() ? std::string("0001") : kopf.unterseite_code;
    // The three digits are read as hexadecimal: "100" gives 256 and "1F0" gives 496. An index
    // outside the table counts as no subpages.
    const int index = ziffer_wert(teil(tafel, 1, 1)[0]) * 256 + ziffer_wert(teil(tafel, 2, 2)[0]) * 16 +
                      ziffer_wert(teil(tafel, 3, 3)[0]);
    const int unterseiten = index >= 0 && index < seiten_anzahl
                                ? tafel_unterseiten[static_cast<std::size_t>(index)] : 0;
    constexpr std::string_view hex = "0123456789ABCDEF";
    const unsigned anzahl_wert = static_cast<unsigned>(unterseiten) & 0xFFu;
    // A count of 18 shows as "12"; the mask keeps both look-ups within the sixteen digits.
    const char anzahl[3] = {hex[anzahl_wert >> 4], hex[anzahl_wert & 15u], 0};  // two hexadecimal digits

    const bool sonder = kopf.eilmeldung || kopf.untertitel;
    // Template position i (1..32) is page column 7 + i; past position 32 reads as 0.
    auto vorlage = [&](int i) { return i >= 1 && i <= 32 ? win_2_txt(kopf.kopfzeile[static_cast<std::size_t>(i - 1)]) : 0; };

    farbe luecke_vg = z.vordergrund, luecke_hg = z.hintergrund;
    for (int i = 1; i <= 32; ++i) {
        int c1 = vorlage(i), c2 = vorlage(i + 1), c3 = vorlage(i + 2);
        // A colour code already applies to the cell it stands in. 0x1D copies the foreground of
        // that moment: 0x01, 0x1D, 0x07 leaves colour 7 on colour 1.
        if (c1 == 0x00 || c1 == 0x80) vordergrund = 0;
        else if (c1 >= 0x01 && c1 <= 0x07) vordergrund = c1;
        else if (c1 == 0x1C) hintergrund = 0;
        else if (c1 == 0x1D) hintergrund = vordergrund;

        const farbe hg = farbe_von(hintergrund == -1 ? kopf_hintergrund : hintergrund);
        vordergrund_setzen(z, farbe_von(vordergrund));
        hintergrund_setzen(z, hg);
        lbl1.hintergrund = hg;
        // Newsflash and subtitle pages get farbe_aussen for both text and background, but the
        // running colours keep being tracked.
        if (sonder) {
            vordergrund_setzen(z, farbe_von(farbe_aussen));
            hintergrund_setzen(z, farbe_von(farbe_aussen));
        }
        // The four blank cells of columns 4-7 take the colours of every step in
        // turn; only the last step's stay, so they are drawn once after the loop.
        luecke_vg = z.vordergrund;
        luecke_hg = z.hintergrund;
        if (sonder) {
            lbl1.vordergrund = farbe_von(farbe_aussen);
            lbl1.hintergrund = farbe_von(farbe_aussen);
        } else {
            lbl1.vordergrund = farbe_von(7);
        }

        // Must follow the colour handling above, which needs the raw code; the cell itself is
        // drawn as a space.
        if (c1 < 0x20 || c1 > 0x7F) c1 = 0x20;
        const int x = (ursprung + i + 6) * 8;
        const int ebene_vg = sonder ? farbe_aussen : vordergrund;
        const int ebene_hg = sonder ? farbe_aussen : hintergrund == -1 ? kopf_hintergrund : hintergrund;
        if (c1 == '%') {
            int schritt = 1;
            std::string wert;
            switch (c2) {
                case 'a': wert = teil(uhr().wochentag, 1, 2); break;
                case 'd': wert = teil(uhr().datum, 1, 2); break;
                case 'm': wert = teil(uhr().datum, 4, 5); break;
                case 'y': wert = uhr().datum.size() > 8 ? teil(uhr().datum, 9, 10) : teil(uhr().datum, 7, 8); break;
                case 'h': wert = teil(uhr().zeit, 1, 2); break;
                case 'n': wert = teil(uhr().zeit, 4, 5); break;
                case 's': wert = teil(uhr().zeit, 7, 8); break;
                case 'r': wert = teil(unterseite, 3, 4); break;
                case 'g': wert = anzahl; break;
                case 'k': if (c3 == 'k') wert = teil(tafel, 1, 3), schritt = 2; break;
                case 'l': if (c3 == 'l') wert = teil(uhr().monat, 1, 3), schritt = 2; break;
                default: break;
            }
            // An unknown letter, or a single k or l, leaves wert empty, and the template
            // characters are drawn as they stand. Otherwise wert has at least two characters.
            if (!wert.empty()) {
                c1 = static_cast<unsigned char>(wert[0]);
                c2 = static_cast<unsigned char>(wert[1]);
                if (wert.size() > 2) c3 = static_cast<unsigned char>(wert[2]);
            }
            std::string text(1, static_cast<char>(c1));
            text += c2 == 0 ? ' ' : static_cast<char>(c2);
            // After a two-character placeholder this third character belongs to the next step,
            // which draws it again in its own colours. Past position 32 it is 0 and left out.
            if (c3 != 0) text += static_cast<char>(c3);
            text_zeichnen(z, x, 0, text);
            kopf_merken(ebene, i + 7, text, ebene_vg, ebene_hg);
            // Together with the loop's own increment this skips two positions, or three for kk and
            // ll.
            i += schritt;
        } else {
            zeichen_zeichnen(z, x, 0, static_cast<std::uint8_t>(c1));
            kopf_merken(ebene, i + 7, std::string(1, static_cast<char>(c1)), ebene_vg, ebene_hg);
        }
    }
    // Kept so that filling the gap leaves the surface with the colours of the last step.
    const farbe vg = z.vordergrund, hg = z.hintergrund;
    vordergrund_setzen(z, luecke_vg);
    hintergrund_setzen(z, luecke_hg);
    text_zeichnen(z, (ursprung + 3) * 8, 0, "    ");
    // The leading space fills column 0, so the page number lands in columns 1 to 3.
    kopf_merken(ebene, 0, " " + tafel.substr(0, 3), sonder ? farbe_aussen : 7,
                sonder ? farbe_aussen : kopf_hintergrund);
    vordergrund_setzen(z, vg);
    hintergrund_setzen(z, hg);
    return true;
}

}  // namespace orvendo::render
