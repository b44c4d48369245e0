// Magazine 3: pages without FastText links. The coloured keys and row 24 come from
// the TOP tables on 1F0 and 1F2: red and green step to the previous and next page,
// yellow to the next page, blue to the next subject.
#include "demo_archiv.hpp"

namespace orvendo::demo {

namespace {
void magazin_seite(archiv_schreiber& a, int nummer, const char* titel, std::initializer_list<const char*> text) {
    using namespace code;
    bauer::seitendatei d(demo_kopf(nummer));
    d.zeile(1, zeile({alpha_weiss, neuer_grund, alpha_blau, doppelhoch, de(titel)}));
    int y = 4;
    for (const char* t : text) {
        d.zeile(y, zeile({alpha_weiss, de(t)}));
        y += 2;
    }
    d.zeile(22, zeile({alpha_cyan, "Farbtasten aus den TOP-Tabellen"}));
    a.ablegen(d);
}
}  // namespace

void seiten_300_magazin(archiv_schreiber& a) {
    magazin_seite(a, 0x300, "Sport", {"301 Fußball", "302 Tennis"});
    magazin_seite(a, 0x301, "Fußball", {"Köln - Düsseldorf 2:1", "Bremen - Hamburg 0:0"});
    magazin_seite(a, 0x302, "Tennis", {"Finale in München:", "Müller schlägt Schäfer"});
    magazin_seite(a, 0x310, "Wetter", {"311 Europa"});
    magazin_seite(a, 0x311, "Wetter Europa", {"Berlin 12°, Wien 14°", "Zürich 9°, Rom 19°"});
    magazin_seite(a, 0x320, "Börse", {"321 DAX"});
    magazin_seite(a, 0x321, "DAX", {"DAX 18.234 +0,4 %", "Euro 1,09 Dollar"});
}

}  // namespace orvendo::demo
