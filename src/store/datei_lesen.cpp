#include "store/datei_lesen.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "store/dateiquelle.hpp"
#include "store/dienstpakete.hpp"
#include "store/hamming.hpp"
#include "store/kopf.hpp"
#include "store/x28.hpp"

namespace orvendo::store {

// The overload with an error code does not throw; a path that cannot be examined simply counts as
// no file.
bool datei_existiert(const std::string& pfad) {
    if (pfad.empty()) return false;
    std::error_code f;
    return std::filesystem::is_regular_file(pfad_aus_text(pfad), f);
}

namespace {

// Rows 0..24 go to the row store and the row cache; the bytes 0x74 0x7F 0xFF in a
// row (a triplet whose data bits are all set) mark an object definition page.
void zeile_lesen(seitenspeicher& s, dauerspeicher& caches, int ttx_level, int y,
                 std::span<const std::uint8_t, 40> daten) {
    const bool hex = s.art.hex_seite;
    auto& zeile = s.zeilen[static_cast<std::size_t>(y)];
    for (int c = 0; c < 40; ++c) {
        const int b = bits_spiegeln(daten[c]);
        zeile[c] = static_cast<std::uint8_t>(hex ? b : b & 0x7F);
        if (hex) drcs_aehnlich_zaehlen(s.art, b, ttx_level);
    }
    caches.zeilen_cache.seitenzeile_schreiben(s.kopf.seitennummer, s.kopf.kode_s1, y,
                                              std::span<const std::uint8_t, 40>(zeile.data(), 40));
    // Only pages with non-decimal numbers keep bit 7, which the marker's 0xFF needs.
    // It decides only where no page function was sent.
    if (hex && !s.art.funktion_gesendet)
        for (int c = 0; c + 2 < 40; ++c)
            if (zeile[c] == 0x74 && zeile[c + 1] == 0x7F && zeile[c + 2] == 0xFF) s.art.objekt_seite = true;
    s.zeile_von = std::min(s.zeile_von, y);
    s.zeile_bis = std::max(s.zeile_bis, y);
    if (s.art.objekt_seite) s.zeile_bis = 24;
    if (s.art.mot_seite) mot_zeile(s, caches, y);
}

// X/26/d: its 13 triplets become triplet set 21 + d.
void x26_lesen(seitenspeicher& s, const std::array<std::uint8_t, 41>& paket) {
    const int d = hamming84(paket[1]);
    if (s.art.hex_seite && !s.art.funktion_gesendet)
        for (int i = 1; i <= 38; ++i)
            if (paket[i] == 0x74 && paket[i + 1] == 0x7F && paket[i + 2] == 0xFF) s.art.objekt_seite = true;
    auto& satz = s.tripel[static_cast<std::size_t>(21 + d)];
    for (int t = 0; t < 13; ++t) satz[t] = hamming2418(paket[2 + 3 * t], paket[3 + 3 * t], paket[4 + 3 * t]);
    s.tripel_ende_satz = std::max(s.tripel_ende_satz, 21 + d);
}

// Takes the records of one file in order: the first is the header, every further
// one a packet of the page.
class seitenleser {
public:
    // The level is limited once here; a later change of ttx_level does not reach level_ while this
    // page is being read.
    seitenleser(seitenspeicher& s, dauerspeicher& caches, anzeige_zustand& anzeige)
        : s_(s), caches_(caches), anzeige_(anzeige), level_(std::clamp(anzeige.ttx_level, level_10, level_35)) {}

    void satz(datensatz s) {
        if (kopf_gelesen_)
            paket(s);
        else
            kopf(s);
    }
    bool kopf_gelesen() const { return kopf_gelesen_; }

private:
    // kopf_lesen comes first because the slot lookup needs the page number and kode_s1 it fills
    // in. The DRCS modes of those slots are forgotten before any packet, as doing it later could
    // discard what drcs_modi_lesen takes from the same page.
    void kopf(datensatz satz) {
        kopf_lesen(s_, satz, level_, caches_.magazine);
        magazin_vorgaben(s_, anzeige_.palette, caches_.magazine, level_);
        std::array<int, 2> slots{};
        const int n = caches_.zeilen_cache.slots_fuer(s_.kopf.seitennummer, s_.kopf.kode_s1, slots);
        for (int i = 0; i < n; ++i) caches_.drcs_modi.vergessen(s_.kopf.seitennummer, slots[static_cast<std::size_t>(i)]);
        kopf_gelesen_ = true;
    }

    void paket(datensatz satz) {
        auto& s = s_;
        const int y = adresse_lesen(satz).zeile;
        const auto daten = satz.subspan<satz_daten, 40>();
        // Packets 28 and 29 below their level fall through to the row test, fail it as well and
        // are ignored, without using up a place in pakete.
        const bool dienst = y == 26 || y == 27 || (y == 28 && level_ >= level_15) || (y == 29 && level_ >= level_25);
        if (dienst) {
            // Room for 49 packets: further ones are dropped unread.
            if (s.pakete_anzahl >= static_cast<int>(s.pakete.size())) return;
            auto& paket = s.pakete[static_cast<std::size_t>(s.pakete_anzahl++)];
            // Row number in front, then the 40 mirrored data bytes, so paket[1] is the designation
            // byte that the readers decode.
            paket[0] = static_cast<std::uint8_t>(y);
            for (int i = 0; i < 40; ++i) paket[1 + i] = static_cast<std::uint8_t>(bits_spiegeln(daten[i]));
            s.erweiterung_da = true;
            if (y == 26)
                x26_lesen(s, paket);
            else if (y == 27)
                x27_lesen(s, caches_, anzeige_, paket, level_);
            else
                x28_lesen(s, anzeige_.palette, caches_.magazine, paket, level_);
            if (y == 28 && hamming84(paket[1]) == 3) drcs_modi_lesen(s, caches_, paket);
        } else if (y <= 24) {
            zeile_lesen(s, caches_, anzeige_.ttx_level, y, daten);
        }
    }

    seitenspeicher& s_;
    dauerspeicher& caches_;
    anzeige_zustand& anzeige_;
    int level_;
    bool kopf_gelesen_ = false;
};

}  // namespace

lese_stand seite_lesen(seitenspeicher& seite, dauerspeicher& caches, anzeige_zustand& anzeige,
                       std::span<const std::uint8_t> datei) {
    seitenleser leser(seite, caches, anzeige);
    // Data beyond the limit is cut off first, so an overlong file still counts as complete. An
    // empty one gives no header but does end on a boundary.
    datei = datei.first(std::min(datei.size(), saetze_hoechstens * satz_laenge));
    std::size_t pos = 0;
    // pos never passes the size, so the unsigned difference cannot wrap round.
    for (; datei.size() - pos >= satz_laenge; pos += satz_laenge) leser.satz(datensatz(datei.data() + pos, satz_laenge));
    return {leser.kopf_gelesen(), pos == datei.size()};
}

lese_stand seite_aus_datei_lesen(seitenspeicher& seite, dauerspeicher& caches, anzeige_zustand& anzeige,
                                 const std::string& pfad) {
    dateiquelle datei(pfad.empty() ? std::filesystem::path() : pfad_aus_text(pfad), saetze_hoechstens * satz_laenge);
    return seite_aus_quelle_lesen(seite, caches, anzeige, datei);
}

lese_stand seite_aus_quelle_lesen(seitenspeicher& seite, dauerspeicher& caches, anzeige_zustand& anzeige,
                                  dateiquelle& datei) {
    if (!datei.offen()) return {};
    // A few dozen records at a time: a file is read with a small buffer.
    std::array<std::uint8_t, satz_laenge * 64> puffer;
    seitenleser leser(seite, caches, anzeige);
    std::size_t rest = 0;
    for (;;) {
        // The buffer holds exactly 64 records, so a full read leaves no remainder. Bytes of an
        // incomplete record appear only with a short read, which also ends the loop, and rest then
        // carries them to the return value.
        const std::size_t gewollt = puffer.size() - rest;
        const std::size_t gelesen = datei.lesen(std::span(puffer).subspan(rest, gewollt));
        const std::size_t n = rest + gelesen;
        std::size_t pos = 0;
        for (; n - pos >= satz_laenge; pos += satz_laenge) leser.satz(datensatz(puffer.data() + pos, satz_laenge));
        rest = n - pos;
        std::copy(puffer.begin() + static_cast<std::ptrdiff_t>(pos), puffer.begin() + static_cast<std::ptrdiff_t>(n),
                  puffer.begin());
        // A file of exactly 64 records takes a second read, which yields 0 bytes and ends the loop
        // here.
        if (gelesen < gewollt) break;  // the end of the file, or of what is read of it
    }
    // Shorter than one record, or ending inside a record: a read failure.
    return {leser.kopf_gelesen(), !datei.fehler() && rest == 0};
}

}  // namespace orvendo::store
