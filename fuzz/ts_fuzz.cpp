// Any byte sequence as a DVB transport stream: the PID search, the demultiplexer
// and the pages behind them. The first byte picks a PID given on the command line
// or none, so that both ways through the reader are taken.
#include "import_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    using namespace orvendo;
    einlesen::einlese_optionen o;
    if (laenge >= 3 && (daten[0] & 1)) o.pid = ((daten[1] & 0x1F) << 8) | daten[2];
    o.abstimmen = laenge && (daten[0] & 2);
    einlesen::importeur imp(o, [](const std::string&) {});
    imp.daten_lesen({daten, laenge}, einlesen::eingabe_art::ts, "f.ts");
    fuzz::pruefen(imp.bilanz().ts.ts_pakete <= static_cast<long>(laenge / einlesen::ts_laenge) * 2);
    fuzz::seiten_pruefen(imp.sammlung());

    // The demultiplexer alone, fed in two chunks, on every PID the search found.
    einlesen::ts_pid_suche suche;
    fuzz::in_stuecken(daten, laenge, [&](std::span<const std::uint8_t> b) { suche.fuettern(b); });
    suche.ende();
    long pakete = 0;
    einlesen::ts_zerleger z(suche.pids(), [&](int, const einlesen::paket&, double) { ++pakete; });
    fuzz::in_stuecken(daten, laenge, [&](std::span<const std::uint8_t> b) { z.fuettern(b); });
    z.ende();
    fuzz::pruefen(pakete == z.zaehler().videotext_pakete);
    return 0;
}
