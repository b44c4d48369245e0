#include "store/datei_lesen.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "store/dienstpakete.hpp"
#include "store/hamming.hpp"
#include "store/kopf.hpp"
#include "store/x28.hpp"

namespace orvendo::store {

adresse adresse_lesen(datensatz satz) {
    const int a = hamming84_gespeichert(satz[3]);
    const int b = hamming84_gespeichert(satz[4]);
    const int m = a & 7;
    return {m == 0 ? 8 : m, (a >> 3) | (b << 1)};
}

std::filesystem::path pfad_aus_text(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool datei_existiert(const std::string& pfad) {
    if (pfad.empty()) return false;
    std::error_code f;
    return std::filesystem::is_regular_file(pfad_aus_text(pfad), f);
}

std::optional<std::vector<std::uint8_t>> datei_laden(const std::string& pfad) {
    std::ifstream datei(pfad_aus_text(pfad), std::ios::binary);
    if (!datei) return std::nullopt;
    std::vector<std::uint8_t> inhalt;
    char puffer[16384];
    while (datei) {
        datei.read(puffer, sizeof puffer);
        inhalt.insert(inhalt.end(), puffer, puffer + datei.gcount());
    }
    if (datei.bad()) return std::nullopt;
    return inhalt;
}

namespace {

// Rows 0..24 go to the row store and the row cache; the bytes 0x74 0x7F 0xFF in a
// row (a triplet whose data bits are all set) mark an object definition page.
void zeile_lesen(programm& p, int y, std::span<const std::uint8_t, 40> daten) {
    auto& s = p.seite;
    const bool hex = s.art.hex_seite;
    auto& zeile = s.zeilen[static_cast<std::size_t>(y)];
    for (int c = 0; c < 40; ++c) {
        const int b = bits_spiegeln(daten[c]);
        zeile[c] = static_cast<std::uint8_t>(hex ? b : b & 0x7F);
        if (hex) drcs_aehnlich_zaehlen(s.art, b, p.anzeige.ttx_level);
    }
    const int unterseite = s.kopf.kode_s1 == 0 ? 1 : s.kopf.kode_s1;
    p.caches.zeilen_cache.zeile_schreiben(s.kopf.seitennummer, unterseite, y,
                                          std::span<const std::uint8_t, 40>(zeile.data(), 40));
    for (int c = 0; c + 2 < 40; ++c)
        if (zeile[c] == 0x74 && zeile[c + 1] == 0x7F && zeile[c + 2] == 0xFF) s.art.objekt_seite = true;
    s.zeile_von = std::min(s.zeile_von, y);
    s.zeile_bis = std::max(s.zeile_bis, y);
    if (s.art.objekt_seite) s.zeile_bis = 24;
    if (s.art.mot_seite) mot_zeile(s, p.caches, y);
}

// X/26/d: its 13 triplets become triplet set 21 + d.
void x26_lesen(seitenspeicher& s, const std::array<std::uint8_t, 41>& paket) {
    const int d = hamming84(paket[1]);
    if (s.art.hex_seite)
        for (int i = 1; i <= 38; ++i)
            if (paket[i] == 0x74 && paket[i + 1] == 0x7F && paket[i + 2] == 0xFF) s.art.objekt_seite = true;
    auto& satz = s.tripel[static_cast<std::size_t>(21 + d)];
    for (int t = 0; t < 13; ++t) satz[t] = hamming2418(paket[2 + 3 * t], paket[3 + 3 * t], paket[4 + 3 * t]);
    s.tripel_ende_satz = std::max(s.tripel_ende_satz, 21 + d);
}

}  // namespace

bool seite_lesen(programm& p, std::span<const std::uint8_t> datei, int modus) {
    if (datei.size() < satz_laenge) return false;
    auto& s = p.seite;
    const int level = std::clamp(p.anzeige.ttx_level, level_10, level_35);

    kopf_lesen(s, datensatz(datei.data(), satz_laenge), level, p.caches.magazine);
    p.anzeige.lbl1.sichtbar = !s.kopf.kopf_unterdrueckt;
    p.ui.lbl1_zeigen(p.anzeige.lbl1);
    if (modus == static_cast<int>(modus::klick)) {
        p.anzeige.unterseite_zaehler = unterseite_nummer(s.kopf);
        p.anzeige.rotation_takte = 0;
    }
    magazin_vorgaben(s, p.anzeige.palette, p.caches.magazine, level);

    for (std::size_t pos = satz_laenge; pos < datei.size(); pos += satz_laenge) {
        if (datei.size() - pos < satz_laenge) return false;  // the file ends inside a record
        const datensatz satz(datei.data() + pos, satz_laenge);
        const int y = adresse_lesen(satz).zeile;
        const auto daten = satz.subspan<satz_daten, 40>();
        const bool dienst = y == 26 || y == 27 || (y == 28 && level >= level_15) || (y == 29 && level >= level_25);
        if (dienst) {
            // Room for 49 packets: further ones are dropped unread.
            if (s.pakete_anzahl >= static_cast<int>(s.pakete.size())) continue;
            auto& paket = s.pakete[static_cast<std::size_t>(s.pakete_anzahl++)];
            paket[0] = static_cast<std::uint8_t>(y);
            for (int i = 0; i < 40; ++i) paket[1 + i] = static_cast<std::uint8_t>(bits_spiegeln(daten[i]));
            s.erweiterung_da = true;
            if (y == 26)
                x26_lesen(s, paket);
            else if (y == 27)
                x27_lesen(s, p.caches, p.anzeige, paket, level);
            else
                x28_lesen(s, p.anzeige.palette, p.caches.magazine, paket, level);
        } else if (y <= 24) {
            zeile_lesen(p, y, daten);
        }
    }
    return true;
}

}  // namespace orvendo::store
