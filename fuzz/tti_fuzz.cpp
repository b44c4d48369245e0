// Any byte sequence as a TTI file, with a header text for pages without row 0
// taken from the input too: every line is read or rejected with a message, and
// every page made of it must be a page file.
#include "import_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    using namespace orvendo;
    const std::size_t kopf = laenge ? std::min<std::size_t>(daten[0] % 48, laenge - 1) : 0;
    einlesen::einlese_optionen o;
    o.kopfzeile.assign(reinterpret_cast<const char*>(daten) + (laenge ? 1 : 0), kopf);
    o.kopf_wie_gelesen = laenge && (daten[0] & 0x80);
    const std::span<const std::uint8_t> rest(daten + (laenge ? 1 + kopf : 0), laenge ? laenge - 1 - kopf : 0);
    einlesen::importeur imp(o, [](const std::string&) {});
    imp.daten_lesen(rest, einlesen::eingabe_art::tti, "f.tti");
    fuzz::seiten_pruefen(imp.sammlung());

    // In two chunks the reader sees the same lines.
    int ganz = 0, geteilt = 0;
    {
        einlesen::tti_zerleger t("f.tti", einlesen::tti_zeilenende(rest), [&](einlesen::seiten_kopie&&) { ++ganz; },
                                 [](const std::string&) {});
        t.fuettern(rest);
        t.ende();
    }
    {
        einlesen::tti_zerleger t("f.tti", einlesen::tti_zeilenende(rest), [&](einlesen::seiten_kopie&&) { ++geteilt; },
                                 [](const std::string&) {});
        fuzz::in_stuecken(rest.data(), rest.size(), [&](std::span<const std::uint8_t> b) {
            t.fuettern(b);
            fuzz::pruefen(t.gepuffert() <= einlesen::tti_zeile_hoechstens);
        });
        t.ende();
    }
    fuzz::pruefen(ganz == geteilt);
    return 0;
}
