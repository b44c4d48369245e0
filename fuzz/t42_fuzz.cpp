// Any byte sequence as a t42 capture, read as the importer reads one, with and
// without voting: nothing may crash, read out of bounds or hang, and every page
// made of it must be a page file.
#include "import_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    using namespace orvendo;
    for (bool abstimmen : {false, true}) {
        einlesen::einlese_optionen o;
        o.abstimmen = abstimmen;
        einlesen::importeur imp(o, [](const std::string&) {});
        imp.daten_lesen({daten, laenge}, einlesen::eingabe_art::t42, "f.t42");
        fuzz::pruefen(imp.bilanz().strom.pakete == static_cast<long>(laenge / 42));
        fuzz::seiten_pruefen(imp.sammlung());
    }
    // The same bytes in two chunks give the same pages.
    einlesen::seiten_sammlung ganz, geteilt;
    for (auto* s : {&ganz, &geteilt}) {
        einlesen::seiten_zusammensetzung zs([&](einlesen::seiten_kopie&& k) { s->kopie_aufnehmen(std::move(k)); });
        einlesen::t42_zerleger t([&](const einlesen::paket& p) { zs.paket_empfangen(p); });
        if (s == &ganz) t.fuettern({daten, laenge});
        else fuzz::in_stuecken(daten, laenge, [&](std::span<const std::uint8_t> b) { t.fuettern(b); });
        zs.ende();
    }
    const auto a = ganz.ergebnis(), b = geteilt.ergebnis();
    fuzz::pruefen(a.size() == b.size());
    for (std::size_t i = 0; i < a.size(); ++i) fuzz::pruefen(a[i].pakete == b[i].pakete);
    return 0;
}
