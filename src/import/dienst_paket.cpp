/*
 * Takes the network code, local date and display text out of a service packet and derives a folder
 * name from many such packets. dienst_paket_lesen decodes one packet, dienst_zaehler counts the
 * results and can merge counts, and dienst_ordner picks the most frequent text, or else the most
 * frequent code. Counting lets a few damaged packets be outvoted.
 */
#include "import/dienst_paket.hpp"

#include <cstdio>
#include <string_view>

namespace orvendo::einlesen {

namespace {

// Digits sent with 1 added to each, as the packet carries them.
bool bcd_lesen(unsigned wert, int stellen, int& aus) {
    aus = 0;
    for (int i = stellen - 1; i >= 0; --i) {
        // 0x57 with two digits gives 46. A nibble of 0 or above 10 is no digit and rejects the
        // whole value.
        const int z = static_cast<int>((wert >> (4 * i)) & 15) - 1;
        if (z < 0 || z > 9) return false;
        aus = aus * 10 + z;
    }
    return true;
}

// The civil date of a Modified Julian Date.
int datum_von_mjd(int mjd) {
    // days since 1970-01-01, then the civil calendar
    long z = static_cast<long>(mjd) - 40587 + 719468;
    // Eras are 400 years of 146097 days. Years start on 1 March here, which puts the leap day
    // last, so January and February get one year added below. MJD 60000 gives era 5, year 22, day
    // 361 and so 20230225.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    // 0 stands for no date; dienst_zaehler skips it.
    if (y < 1970 || y > 2099) return 0;
    return static_cast<int>(y * 10000 + m * 100 + d);
}

}  // namespace

std::optional<dienst_daten> dienst_paket_lesen(const paket& p) {
    const wert84 bezeichnung = hamming84_pruefen(p[2]);
    // designation 0 and 1 are format 1, 2 and 3 format 2
    if (bezeichnung.stand == pruefung::unkorrigierbar || bezeichnung.wert > 1) return std::nullopt;
    dienst_daten d;
    // data bytes 8 and 9 (packet bytes 9, 10): the NI code, sent first bit last
    d.ni = bits_spiegeln(p[9]) << 8 | bits_spiegeln(p[10]);
    int mjd = 0, stunde = 0, minute = 0, sekunde = 0;
    // A second of 60 passes, as in a leap second. If any field is bad only the date is left out;
    // code and text are still used.
    const bool zeit_gut = bcd_lesen((p[12] & 15u) << 16 | p[13] << 8 | p[14], 5, mjd) &&
                          bcd_lesen(p[15], 2, stunde) && bcd_lesen(p[16], 2, minute) && bcd_lesen(p[17], 2, sekunde) &&
                          stunde < 24 && minute < 60 && sekunde < 61;
    if (zeit_gut) {
        // local time offset in half hours, bit 6 its sign
        const int halbe = (p[11] >> 1) & 31;
        const int versatz = (p[11] & 0x40 ? -1 : 1) * halbe * 30;
        const int minuten = stunde * 60 + minute + versatz;
        // The offset is at most 31 half hours, so the date moves by one day at most: 23:30 plus 60
        // minutes is 1470, past 1440, and counts as the next day.
        d.tag = datum_von_mjd(mjd + (minuten < 0 ? -1 : minuten >= 24 * 60 ? 1 : 0));
    }
    for (int i = 22; i < 42; ++i) {
        // Drops the top bit; control codes and 0x7F become blanks, so positions are kept.
        const int c = p[static_cast<std::size_t>(i)] & 0x7F;
        d.anzeige += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : ' ';
    }
    while (!d.anzeige.empty() && d.anzeige.back() == ' ') d.anzeige.pop_back();
    return d;
}

void dienst_zaehler::aufnehmen(const dienst_daten& d) {
    // Leading blanks are cut so that shifted copies count together; a blank text is not counted.
    std::size_t a = d.anzeige.find_first_not_of(' ');
    if (a != std::string::npos) ++anzeigen[d.anzeige.substr(a)];
    ++kennungen[d.ni];
    if (!tag && d.tag) tag = d.tag;
}

void dienst_zaehler::addieren(const dienst_zaehler& z) {
    for (const auto& [t, n] : z.anzeigen) anzeigen[t] += n;
    for (const auto& [k, n] : z.kennungen) kennungen[k] += n;
    // The date already held wins, so the order of merging matters for it but not for the counts.
    if (!tag) tag = z.tag;
}

std::string dienst_ordner(const dienst_zaehler& z) {
    const std::string* beste = nullptr;
    long oft = 0;
    // On a tie the first text in iteration order stays.
    for (const auto& [t, n] : z.anzeigen)
        if (n > oft) beste = &t, oft = n;
    std::string name;
    if (beste) {
        for (const char c : *beste) {
            // Characters that are separators or not allowed in Windows file names become
            // underscores.
            const bool verboten = std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
            const char x = verboten ? '_' : c;
            if (x == ' ' && (name.empty() || name.back() == ' ')) continue;  // blanks squeezed
            name += x;
        }
        while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
        if (name.find_first_not_of('.') == std::string::npos) name.clear();
    }
    if (name.empty()) {
        int kennung = -1;
        long n_oft = 0;
        // Code 0 is ignored; with no other code the result is empty.
        for (const auto& [k, n] : z.kennungen)
            if (n > n_oft && k != 0) kennung = k, n_oft = n;
        if (kennung < 0) return {};
        char text[16];
        std::snprintf(text, sizeof text, "NI %04X", static_cast<unsigned>(kennung));
        name = text;
    }
    return name;
}

}  // namespace orvendo::einlesen
