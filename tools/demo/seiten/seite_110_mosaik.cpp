// Page 110: block mosaics, contiguous and separated, and held mosaics that fill the
// cells of colour changes.
#include "demo_archiv.hpp"

namespace orvendo::demo {

void seite_110_mosaik(archiv_schreiber& a) {
    using namespace code;
    const std::string voll(6, 0x7F);          // all six sixels set
    // Bits 1, 2, 4, 8, 0x10 and 0x40 are the sixels, row by row from the top left; 0x20 is set in
    // every mosaic code. So 0x35 holds 1 + 4 + 0x10 and 0x6A holds 2 + 8 + 0x40.
    const std::string streifen = "\x35\x6A\x35\x6A\x35\x6A";  // left column, right column
    // Each code adds one sixel to the one before: 0x30 has only the bottom left, 0x70 adds the
    // bottom right, 0x7F is full.
    const std::string treppe = "\x30\x70\x74\x7C\x7E\x7F";    // growing from the bottom
    bauer::seitendatei d(demo_kopf(0x110));
    d.zeile(1, zeile({alpha_gelb, doppelhoch, "Mosaikgrafik"}));
    d.zeile(4, zeile({alpha_weiss, de("zusammenhängend:")}));
    d.zeile(5, zeile({mosaik_rot, voll, mosaik_gruen, streifen, mosaik_gelb, treppe, mosaik_cyan, voll}));
    d.zeile(6, zeile({mosaik_blau, treppe, mosaik_magenta, voll, mosaik_weiss, streifen}));
    d.zeile(8, zeile({alpha_weiss, "getrennt:"}));
    d.zeile(9, zeile({mosaik_rot, getrennt, voll, mosaik_gruen, streifen, mosaik_gelb, treppe, mosaik_cyan, voll}));
    d.zeile(10, zeile({mosaik_blau, getrennt, treppe, mosaik_magenta, voll, zusammenhaengend, mosaik_weiss, voll}));
    d.zeile(12, zeile({alpha_weiss, "ohne Halten: Farbwechsel als Leerstelle"}));
    d.zeile(13, zeile({mosaik_rot, "\x7F\x7F", mosaik_gruen, "\x7F\x7F", mosaik_gelb, "\x7F\x7F", mosaik_blau,
                       "\x7F\x7F", mosaik_magenta, "\x7F\x7F"}));
    d.zeile(15, zeile({alpha_weiss, "mit Halten: Farbwechsel zeigt Mosaik"}));
    // Hold comes first, so the later colour codes repeat the last mosaic. The first two cells
    // still look blank, as there is no mosaic to hold yet.
    d.zeile(16, zeile({halten, mosaik_rot, "\x7F\x7F", mosaik_gruen, "\x7F\x7F", mosaik_gelb, "\x7F\x7F",
                       mosaik_blau, "\x7F\x7F", mosaik_magenta, "\x7F\x7F", loslassen}));
    // Capital letters keep their shape in mosaic mode. The literal is split because \x would
    // otherwise take A, B and C as further hex digits.
    d.zeile(18, zeile({alpha_weiss, "Buchstaben im Mosaik: ", mosaik_cyan, "\x7F" "ABC" "\x7F"}));
    // The new background takes the current foreground, red, so yellow must follow it.
    d.zeile(20, zeile({mosaik_rot, neuer_grund, mosaik_gelb, "\x21\x22\x24\x28\x30\x60", alpha_weiss,
                       "auf rotem Grund", schwarzer_grund}));
    d.zeile(24, zeile({alpha_rot, "Index   ", alpha_gruen, "Zeichen ", alpha_gelb, de("Größen  "), alpha_cyan,
                       "Blinken"}));
    d.links({0x100, 0x101, 0x120, 0x130, 0x8FF, 0x100});
    a.ablegen(d);
}

}  // namespace orvendo::demo
