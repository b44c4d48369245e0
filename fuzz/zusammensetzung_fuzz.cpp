// Page assembly and the choice among copies: the input is a sequence of packets,
// each of 42 bytes followed by a byte that advances the clock and names the
// stream it came from, so that dwell times, several inputs and voting all run.
#include "import_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    using namespace orvendo;
    if (laenge == 0) return 0;
    const bool abstimmen = daten[0] & 1;
    einlesen::seiten_sammlung s(abstimmen);
    int quelle = 0;
    einlesen::seiten_zusammensetzung zs([&](einlesen::seiten_kopie&& k) {
        k.quelle = quelle;
        s.kopie_aufnehmen(std::move(k));
    });
    double zeit = 0;
    for (std::size_t i = 1; i + 43 <= laenge; i += 43) {
        einlesen::paket p;
        std::copy_n(daten + i, 42, p.begin());
        const std::uint8_t weiter = daten[i + 42];
        zeit += (weiter & 0x3F) * 0.25;
        if (weiter & 0x40) quelle = (quelle + 1) % 4;
        zs.paket_empfangen(p, (weiter & 0x80) ? -1 : zeit);
    }
    zs.ende();
    fuzz::seiten_pruefen(s);
    for (const auto& f : s.ergebnis()) {
        fuzz::pruefen(f.verweil_takte >= 0 && f.verweil_takte <= 99);
    }
    return 0;
}
