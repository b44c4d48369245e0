/*
 * Builds teletext sample pages in memory, one small scene per display feature, row by row from
 * control codes and text. Two string helpers join the pieces of a row, and the page builder
 * collects the rows under a header made from a page number and a text. The typical page has a
 * function of its own; the list starts with it and adds the others in fixed order, each from a
 * block with its own variables, so no page depends on another. Nothing is written to disk here:
 * the caller gets a name and a finished page for every entry.
 */
#include "musterseiten.hpp"

#include <array>
#include <cstdint>

namespace orvendo::muster {

namespace {

using bauer::kopf;
using bauer::seitendatei;

// The page number is given in hex so that its digits read as the number on screen: 0x100 is page
// 100, and 0x1FB has digits no viewer can key in as decimals. The default text carries clock
// markers, so the header row changes with the time unless the caller fixes the clock.
kopf kopf_fuer(int seite, std::string text = "ORVENDO %a %d.%m.%y  %h:%n:%s") {
    kopf k;
    k.seitennummer = seite;
    k.s1 = 1;
    k.text = std::move(text);
    return k;
}

// Control codes by name, so that rows read like the page.
constexpr char AlR = 0x01, AlG = 0x02, AlY = 0x03, AlB = 0x04, AlM = 0x05, AlC = 0x06, AlW = 0x07;
constexpr char Flsh = 0x08, Stdy = 0x09, EndB = 0x0A, StrB = 0x0B, Nrml = 0x0C, DblH = 0x0D, DblW = 0x0E,
               DblS = 0x0F;
// A mosaic colour is the alpha colour plus 0x10: AlR 0x01 becomes MoR 0x11.
constexpr char MoR = 0x11, MoG = 0x12, MoY = 0x13, MoB = 0x14, MoM = 0x15, MoC = 0x16, MoW = 0x17;
constexpr char Conc = 0x18, Cont = 0x19, Sep = 0x1A, Esc = 0x1B, Blk = 0x1C, NewB = 0x1D, Hold = 0x1E,
               Rels = 0x1F;

// Each part is appended by its length, so a zero byte made by c(0x00) survives. A zero byte in a
// bare literal would be lost, as the view made from it ends there. The views point into
// temporaries that live until the end of the calling expression, which is long enough because the
// result is a copy.
std::string s(std::initializer_list<std::string_view> teile) {
    std::string r;
    for (auto t : teile) r += t;
    return r;
}
std::string c(char code) { return std::string(1, code); }

}  // namespace

// Row 3 is left out on purpose: the Double Height title in row 2 covers it.
seitendatei typische_seite() {
    seitendatei d(kopf_fuer(0x100, "ORVENDO 100 %a %d.%m. %h:%n:%s"));
    d.zeile(1, s({c(MoB), c(NewB), c(MoY), "|,,,,,,,,,,,,,,,,l", c(AlW), "Nachrichten", c(Blk)}))
        .zeile(2, s({c(MoB), c(NewB), c(MoY), "j", c(AlW), c(DblH), "ORVENDO TEXT", c(MoY), "5"}))
        .zeile(4, s({c(AlY), "Politik ....................... ", c(AlW), "110"}))
        .zeile(5, s({c(AlY), "Wirtschaft .................... ", c(AlW), "120"}))
        .zeile(6, s({c(AlY), "Sport ......................... ", c(AlW), "200"}))
        .zeile(7, s({c(AlY), "Wetter ........................ ", c(AlW), "300"}))
        .zeile(8, s({c(AlC), "Programm heute ................ ", c(AlW), "400"}));
    // The letter follows the row number: row 9 gets 'A' + 9 = 'J', row 19 gets 'T'.
    for (int y = 9; y <= 19; ++y)
        d.zeile(y, s({c(AlG), "Meldung ", std::string(1, static_cast<char>('A' + y)),
                      ": Der Text dieser Zeile ist lang.", c(MoR), "s"}));
    // Steady ends the flashing before the exclamation mark, so one row holds both kinds of cell.
    // In row 22 a field begins with three codes: a colour, New Background, which takes that colour
    // as background, and then the text colour.
    d.zeile(20, s({c(MoG), "\x7f\x7f\x7f\x7f", c(Sep), "\x7f\x7f\x7f\x7f", c(AlW), c(Flsh), "Eilmeldung folgt", c(Stdy), "!"}))
        .zeile(22, s({c(AlR), c(NewB), c(AlW), "Rot    ", c(AlG), c(NewB), c(AlB), "Gruen  ", c(AlY), c(NewB), c(AlB),
                      "Gelb   ", c(AlC), c(NewB), c(AlB), "Blau"}))
        .zeile(23, s({c(AlW), "Seite 101 folgt"}));
    return d;
}

// The name must differ from page to page, because the tool that writes the files uses it as the
// folder name. Two pages share the number 0x100 and would otherwise overwrite each other.
std::vector<musterseite> alle_musterseiten() {
    std::vector<musterseite> seiten;
    seiten.push_back({"typisch", typische_seite()});

    {
        seitendatei d(kopf_fuer(0x101));
        d.zeile(1, s({c(AlW), "Alpha-Farben auf Schwarz:"}))
            .zeile(2, s({c(AlR), "Rot ", c(AlG), "Gruen ", c(AlY), "Gelb ", c(AlB), "Blau ", c(AlM), "Magenta ", c(AlC), "Cyan"}))
            .zeile(3, s({c(AlR), c(NewB), c(AlW), "Weiss auf Rot ", c(AlB), c(NewB), c(AlY), "Gelb auf Blau ", c(Blk), "schwarz"}))
            .zeile(4, s({c(AlM), c(NewB), c(AlG), "Gruen/Magenta", c(AlC), c(NewB), c(AlR), "Rot/Cyan", c(AlW), c(NewB), "Schwarz?"}));
        // Here the loop counter is the colour code itself: f = 3 sends 0x03, yellow, in row 8,
        // first as background and, after Black Background, as text colour.
        for (int f = 1; f <= 7; ++f)
            d.zeile(5 + f, s({c(static_cast<char>(f)), c(NewB), c(AlW), "  Hintergrund ", std::string(1, static_cast<char>('0' + f)),
                              c(Blk), c(static_cast<char>(f)), " Text in Farbe ", std::string(1, static_cast<char>('0' + f))}));
        d.zeile(14, s({c(0x00), "Alpha-Schwarz (ab 1.5)", c(AlW), "weiss"}))
            .zeile(16, s({c(AlW), "Sonderzeichen: #$@[\\]^_`{|}~"}))
            .zeile(17, s({c(AlW), "Ziffern 0123456789 ABC xyz"}));
        seiten.push_back({"farben", d});
    }
    {
        seitendatei d(kopf_fuer(0x102));
        // The codes 0x40 to 0x5F are skipped because they stay capital letters in mosaic mode; row
        // 12 shows that case. The two ranges of 32 patterns need a row each, since 64 cells do not
        // fit into 40 columns.
        std::string alle;
        for (int i = 0x20; i < 0x40; ++i) alle += static_cast<char>(i);
        std::string alle2;
        for (int i = 0x60; i < 0x80; ++i) alle2 += static_cast<char>(i);
        d.zeile(1, s({c(AlW), "Mosaik zusammenhaengend / getrennt:"}))
            .zeile(2, s({c(MoW), alle}))
            .zeile(3, s({c(MoW), alle2}))
            .zeile(5, s({c(MoG), c(Sep), alle}))
            .zeile(6, s({c(MoG), c(Sep), alle2}))
            .zeile(8, s({c(AlW), "Halten: Farbwechsel zeigt das Mosaik"}))
            .zeile(9, s({c(MoR), c(Hold), "\x7f", c(MoY), "\x7f", c(MoG), "\x7f", c(MoC), "\x7f", c(Rels), c(MoB), "\x7f", "  ohne:",
                          c(MoR), "\x7f", c(MoY), "\x7f", c(MoG), "\x7f"}))
            .zeile(11, s({c(AlW), "Durchgeschossene Grossbuchstaben:"}))
            .zeile(12, s({c(MoY), "#####ABCDEFGHIJKLMNOPQRSTUVWXYZ#####"}))
            .zeile(14, s({c(MoB), c(NewB), c(MoY), "\x7f\x7f", c(Sep), "\x7f\x7f", c(Cont), "\x7f\x7f  Gelb auf Blau"}));
        seiten.push_back({"mosaik", d});
    }
    {
        seitendatei d(kopf_fuer(0x103));
        // The string is exactly 40 cells long: Double Width lands in column 38 and takes effect
        // after its own cell, so the Z in column 39 has no column left for its right half.
        std::string spalte39(38, ' ');
        spalte39[0] = AlW;
        spalte39 += DblW;
        spalte39 += "Z";
        // Rows 2, 7 and 23 are sent although the taller row above covers them; if their text shows
        // up in the picture, the covering has failed.
        d.zeile(1, s({c(AlW), "Normal ", c(DblH), "Doppelt hoch", c(Nrml), " normal"}))
            .zeile(2, "diese Zeile ist verdeckt")
            .zeile(4, s({c(AlY), c(DblW), "Doppelt breit", c(Nrml), "ok"}))
            .zeile(6, s({c(AlC), c(DblS), "Gross", c(AlR), "rot"}))
            .zeile(7, "verdeckt")
            .zeile(9, s({c(AlB), c(NewB), c(AlY), c(DblH), "Hoch auf Blau", c(AlW), "und weiss"}))
            .zeile(12, s({c(MoR), c(DblH), "\x7f\x7f\x7f", c(MoG), "\x7f\x7f\x7f", c(Sep), "\x7f\x7f\x7f", c(AlW), " hohe Mosaike"}))
            .zeile(15, spalte39)
            .zeile(16, s({c(AlW), "Zeile 15: doppelt breit in Spalte 39"}))
            .zeile(22, s({c(AlG), c(DblH), "Zeile 22 hoch"}))
            .zeile(23, "verdeckt von 22")
            .zeile(24, s({c(AlM), "Zeile 24"}));
        seiten.push_back({"groessen", d});
    }
    {
        // Double Height codes with nothing after them carry a box into the row below;
        // a flashing cell before a double-height run.
        seitendatei d(kopf_fuer(0x108));
        // Pads the row with spaces to 39 cells, or cuts it there, so that Double Height always
        // sits in column 39, the last one.
        auto spalte39 = [](std::string z) {
            z.resize(39, ' ');
            return z + DblH;
        };
        d.zeile(1, s({c(AlW), "Kaesten ueber zwei Zeilen:"}))
            .zeile(3, spalte39(s({c(AlB), c(NewB), c(AlW), "Zeile 3, Code in Spalte 39"})))
            .zeile(4, s({c(AlR), c(NewB), "verdeckt von Zeile 3"}))
            .zeile(5, spalte39(s({c(AlC), c(NewB), c(AlB), "Zeile 5 ", c(Flsh), "blinkt", c(Stdy), " ", c(AlR), c(NewB)})))
            .zeile(8, s({c(Flsh), c(MoW), c(NewB), c(DblH), c(AlR), "Blinkt doppelt hoch"}))
            .zeile(11, s({c(AlG), c(NewB), c(DblH), c(Nrml), c(AlB), "Normal nach Doppelt hoch"}))
            .zeile(12, "verdeckt von Zeile 11")
            .zeile(13, s({c(AlY), "Zeile 13"}));
        seiten.push_back({"kasten_zwei_zeilen", d});
    }
    {
        // A colour code ends Conceal, so in row 7 only the answer is hidden and the text after
        // Alpha White stays visible. Row 8 does the same with mosaics.
        seitendatei d(kopf_fuer(0x104));
        d.zeile(1, s({c(AlW), "Blinken:"}))
            .zeile(2, s({c(AlY), c(Flsh), "Dieser Text blinkt", c(Stdy), " dieser nicht"}))
            .zeile(3, s({c(AlR), c(NewB), c(AlW), c(Flsh), "blinkt auf Rot"}))
            .zeile(4, s({c(MoG), c(Flsh), "\x7f\x7f\x7f", c(Stdy), "\x7f\x7f\x7f"}))
            .zeile(6, s({c(AlW), "Verdeckt:"}))
            .zeile(7, s({c(AlC), "Antwort: ", c(Conc), "Zweiundvierzig", c(AlW), " sichtbar"}))
            .zeile(8, s({c(MoY), c(Conc), "\x7f\x7f\x7f\x7f", c(MoR), "\x7f\x7f"}));
        seiten.push_back({"blinken_verdeckt", d});
    }
    {
        kopf k = kopf_fuer(0x105, "%kk %r/%g %ll %a %d.%m.%y%h:%n:%s");
        k.c14 = true;  // German national option subset
        seitendatei d(k);
        d.zeile(1, s({c(AlW), "Deutsch: [\\]{|}~ @ # $ ^ _ `"}))
            .zeile(2, s({c(AlY), "Gr}~e aus M}nchen: {pfel, |l, [rger"}))
            .zeile(3, s({c(MoG), "[\\]{|}", c(AlW), "Mosaik statt Umlaut"}))
            .zeile(4, s({c(AlC), "ESC: ", c(Esc), "nach ESC [\\]{|}"}));
        seiten.push_back({"national", d});
    }
    {
        kopf k = kopf_fuer(0x106);
        k.c5 = true;  // newsflash
        seitendatei d(k);
        // The box codes are sent in pairs, as a single one does not open or close a box. The last
        // word comes after the closing pair and so lies outside.
        d.zeile(20, s({c(AlW), c(StrB), c(StrB), "Eilmeldung: im Kasten", c(EndB), c(EndB), "draussen"}))
            .zeile(21, s({c(AlY), c(StrB), c(StrB), c(AlB), c(NewB), c(AlY), "Gelb auf Blau im Kasten", c(EndB), c(EndB)}));
        seiten.push_back({"eilmeldung", d});
    }
    {
        kopf k = kopf_fuer(0x1F3, "Servicetafel 1F3");
        seitendatei d(k);
        // Row 2 carries a colour and a size code, so the picture shows whether codes on such a
        // page are obeyed or not.
        d.zeile(1, s({c(AlW), "Seite mit nicht dezimaler Nummer"}))
            .zeile(2, s({c(AlR), "rot? ohne Paritaet ", c(DblH), "keine Attribute"}));
        seiten.push_back({"top_tabelle", d});
    }
    {
        seitendatei d(kopf_fuer(0x1FB, "Servicetafel 1FB"));
        d.zeile(1, s({c(AlW), "Seite 1FB: Text ohne Paritaet"}))
            .zeile(2, s({c(AlR), "rot ", c(DblH), "hoch ", c(AlG), "gruen"}));
        seiten.push_back({"hexseite", d});
    }
    {
        // A DRCS page: page function 4 in X/28/0; rows carry 12 x 10 pixel patterns,
        // two bytes of six pixels per line, two characters per row.
        seitendatei d(kopf_fuer(0x8A0, "DRCS 8A0"));
        bauer::darstellung x28;
        x28.seitenfunktion = 4;
        d.x28(0, bauer::darstellung_tripel(x28));
        // Splits twelve pixels into two bytes, the left six first, and sets 0x40 in both so that
        // they stay out of the control code range: 0x801 becomes 0x60 and 0x41.
        auto linie = [](int bits12) {
            return std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(0x40 | ((bits12 >> 6) & 63)),
                                               static_cast<std::uint8_t>(0x40 | (bits12 & 63))};
        };
        for (int y = 1; y <= 2; ++y) {
            std::vector<std::uint8_t> bytes(40);
            // A character takes 10 lines of 2 bytes, so the second half starts at byte 20 and its
            // last line ends at byte 39. Row 2, second half, gives character 2 * 1 + 1 = 3.
            for (int haelfte = 0; haelfte < 2; ++haelfte) {
                const int zeichen = 2 * (y - 1) + haelfte;
                for (int l = 0; l < 10; ++l) {
                    int bits = 0;
                    if (zeichen == 0) bits = (l == 0 || l == 9) ? 0xFFF : 0x801;          // frame
                    if (zeichen == 1) bits = 0x800 >> (l + 1);                              // diagonal
                    if (zeichen == 2) bits = 0xFFF;                                         // block
                    if (zeichen == 3) bits = l % 2 ? 0xAAA : 0x555;                         // checkers
                    const auto b = linie(bits);
                    bytes[static_cast<std::size_t>(20 * haelfte + 2 * l)] = b[0];
                    bytes[static_cast<std::size_t>(20 * haelfte + 2 * l + 1)] = b[1];
                }
            }
            d.roh(y, bytes);
        }
        seiten.push_back({"drcs", d});
    }
    {
        // The text ends in a percent sign with no letter after it, which tests the replacing of
        // markers at the very end of the header.
        kopf k = kopf_fuer(0x100, "Kopf mit Prozent am Ende      %");
        seitendatei d(k);
        d.zeile(1, s({c(AlW), "Nur Kopfzeile und eine Zeile"}));
        seiten.push_back({"kopf_prozent", d});
    }
    {
        // A text page with a hex number and parity-coded attributes, held mosaics across
        // size changes and Separated Mosaics, Black holding at level 1.5, the right half
        // of a double-size character over New Background, double height in row 23, and
        // rows not sent under a grey default row colour (background CLUT 1, whose entry 0
        // is transparent).
        seitendatei d(kopf_fuer(0x1A4, "Servicetafel 1A4"));
        bauer::darstellung x;
        x.umbelegung = 1;
        // 15 is 8 + 7, entry 7 of CLUT 1.
        x.zeilenfarbe = 15;
        // The gaps between the row numbers matter: rows such as 1, 2 and 4 are not sent and have
        // to show the default row colour. In row 7 the zero byte is built as a string, since a
        // literal would arrive empty.
        d.x28(0, bauer::darstellung_tripel(x))
            .zeile(3, s({c(MoR), "\x7f", c(Hold), c(DblW), c(MoG), c(Nrml), c(MoY), "\x7f", c(Nrml), c(MoB)}))
            .zeile(5, s({c(MoR), "\x7f", c(Hold), c(Sep), c(MoG), "\x7f", c(Cont), c(MoY), c(Rels), c(AlW), "Ende"}))
            .zeile(7, s({c(MoR), "\x7f", c(Hold), "\x10", std::string(1, '\0'), c(AlC), "Schwarz haelt"}))
            .zeile(9, s({c(DblS), "A", c(AlB), c(DblH), c(NewB), c(AlY), "B", c(Flsh), "blinkt"}))
            .zeile(23, s({c(DblH), c(AlR), "tief"}))
            .zeile(24, s({c(AlG), "unten"}));
        seiten.push_back({"halten_groessen_ungesendet", d});
    }
    {
        seitendatei d(kopf_fuer(0x107));
        for (int y = 1; y <= 24; ++y) {
            std::string z;
            // The codes shift by one cell per row: row 1 starts with 0x01 and reaches 0x00 in
            // column 31. Double Height, 0x0D, is replaced by Normal Size, 0x0C, while 0x0E and
            // 0x0F stay in.
            for (int i = 0; i < 40; ++i) z += static_cast<char>((i + y) % 32 == 0x0D ? 0x0C : (i + y) % 32);
            d.zeile(y, z);
        }
        seiten.push_back({"nur_steuerzeichen", d});
    }
    return seiten;
}

}  // namespace orvendo::muster
