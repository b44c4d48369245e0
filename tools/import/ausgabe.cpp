/*
 * Writes each finished page to a file of its own, in stages that each can end the run with an exit
 * code: make or check the folder, try writing a probe, look for existing targets, then write.
 * Every target is looked up before the first page is written, and the result carries the code, the
 * message and the number of pages completed.
 */
#include "ausgabe.hpp"

#include <fstream>

#include "archive/pfade.hpp"

namespace orvendo::einlesen {

namespace fs = std::filesystem;
using orvendo::text_aus_pfad;

schreib_ergebnis seiten_schreiben(const std::vector<fertige_seite>& seiten, const fs::path& ordner,
                                  const std::string& kennung, bool ueberschreiben) {
    schreib_ergebnis r;
    std::error_code ec;
    if (!fs::exists(ordner, ec)) {
        fs::create_directories(ordner, ec);
        if (ec) {
            r.kode = ende_kode::ausgabe;
            r.fehler = "Ausgabeordner " + text_aus_pfad(ordner) + " lässt sich nicht anlegen: " + ec.message();
            return r;
        }
    } else if (!fs::is_directory(ordner, ec)) {
        r.kode = ende_kode::ausgabe;
        r.fehler = text_aus_pfad(ordner) + " ist kein Ordner";
        return r;
    }
    // Writability is tried with a probe file, as permissions alone do not tell (ACLs, read-only media).
    const fs::path probe = ordner / ".orvendo-import-probe";
    {
        // The inner block closes the probe before it is removed; Windows does not delete a file
        // that is still open this way.
        std::ofstream o(probe, std::ios::binary);
        if (!o || !(o << 'x') || !o.flush()) {
            r.kode = ende_kode::ausgabe;
            r.fehler = "In den Ausgabeordner " + text_aus_pfad(ordner) + " lässt sich nicht schreiben";
            return r;
        }
    }
    fs::remove(probe, ec);

    // Collects all existing targets instead of stopping at the first, so the caller can name every
    // one.
    if (!ueberschreiben) {
        for (const auto& s : seiten) {
            const fs::path ziel = ordner / datei_name(s, kennung);
            if (fs::exists(ziel, ec)) r.vorhanden.push_back(text_aus_pfad(ziel));
        }
        if (!r.vorhanden.empty()) {
            r.kode = ende_kode::vorhanden;
            return r;
        }
    }
    for (const auto& s : seiten) {
        const fs::path ziel = ordner / datei_name(s, kennung);
        const auto bytes = htt_bytes(s);
        std::ofstream o(ziel, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test brings out errors that only appear when buffered bytes are
        // flushed.
        o.close();
        // Pages written earlier stay in place, and geschrieben tells how many.
        if (!o) {
            r.kode = ende_kode::ausgabe;
            r.fehler = text_aus_pfad(ziel) + " lässt sich nicht schreiben";
            return r;
        }
        ++r.geschrieben;
    }
    return r;
}

}  // namespace orvendo::einlesen
