/*
 * Finds a date in a page's header text and checks it against the day of the page's folder.
 * datum_aus_kopf cuts the text into runs of digits or letters, takes a short number as the day and
 * reads month, year and weekday from the runs beside it. datum_abweichung turns that date and the
 * folder's into day counts from 1970-01-01, so the end of a month or year needs no special case,
 * and then compares weekdays. Zero stands for an unknown month or year, -1 for an unknown weekday.
 */
#include "katalog/datumspruefung.hpp"

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

namespace orvendo::katalog {

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

std::string klein(std::string_view w) {
    std::string s;
    for (const char c : w) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Month and weekday names of English, German and French services, by their first letters.
int monat_von(const std::string& w) {
    static const std::array<std::pair<const char*, int>, 17> namen{{{"jan", 1}, {"feb", 2}, {"fev", 2}, {"mar", 3},
                                                                     {"apr", 4}, {"avr", 4}, {"may", 5}, {"mai", 5},
                                                                     {"jun", 6}, {"jul", 7}, {"aug", 8}, {"sep", 9},
                                                                     {"oct", 10}, {"okt", 10}, {"nov", 11}, {"dec", 12},
                                                                     {"dez", 12}}};
    if (w.size() < 3) return 0;
    // Three letters decide, so "february" and "februar" both give 2; a result of 0 tells the
    // caller that the word is no month.
    for (const auto& [n, m] : namen)
        if (w.compare(0, 3, n) == 0) return m;
    return 0;
}

// "mar" is Tuesday here and March in monat_von; whether the word stands before or after the day
// number decides which table is asked.
int wochentag_aus(const std::string& w) {
    static const std::array<std::pair<const char*, int>, 21> namen{
        {{"sun", 0}, {"mon", 1}, {"tue", 2}, {"wed", 3}, {"thu", 4}, {"fri", 5}, {"sat", 6},
         {"so", 0}, {"mo", 1}, {"di", 2}, {"mi", 3}, {"do", 4}, {"fr", 5}, {"sa", 6},
         {"dim", 0}, {"lun", 1}, {"mar", 2}, {"mer", 3}, {"jeu", 4}, {"ven", 5}, {"sam", 6}}};
    // the three-letter forms first, then the German two-letter ones
    for (const auto& [n, t] : namen) {
        const std::string_view name(n);
        if (name.size() == 3 && w.size() >= 3 && w.size() <= 9 && w.compare(0, 3, name) == 0) return t;
    }
    for (const auto& [n, t] : namen) {
        const std::string_view name(n);
        // A two-letter form has to be the whole word: "do" gives 4, "dort" gives -1.
        if (name.size() == 2 && w == name) return t;
    }
    return -1;
}

// Two digits turn over at 70: 94 gives 1994, 69 gives 2069. Four digits outside 1970..2099 give 0,
// the same as no year.
int jahr_von(int zahl, int stellen) {
    if (stellen == 4) return zahl >= 1970 && zahl <= 2099 ? zahl : 0;
    if (stellen == 2) return zahl >= 70 ? 1900 + zahl : 2000 + zahl;
    return 0;
}

long tage_seit_1970(int j, int m, int t) {
    // The count uses years that begin in March, which puts the leap day last; January and February
    // therefore belong to the year before.
    j -= m <= 2;
    const long era = (j >= 0 ? j : j - 399) / 400;
    const long yoe = j - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, j becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
    // 719468 is 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

int wochentag_von(int jahr, int monat, int tag) {
    const long n = tage_seit_1970(jahr, monat, tag);
    // n % 7 can be negative for days before 1970; adding 11 lifts it to 5..17 before the second
    // remainder. Day 0 gives 4, day -1 gives 3.
    return static_cast<int>(((n % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::optional<kopf_datum> datum_aus_kopf(std::string_view kopf) {
    // the header split into words and numbers, with the sign after each
    struct teil {
        std::string text;
        bool zahl = false;
        int stellen = 0;
        char danach = ' ', davor = ' ';
    };
    std::vector<teil> teile;
    for (std::size_t i = 0; i < kopf.size();) {
        const char c = kopf[i];
        if (ziffer(c) || std::isalpha(static_cast<unsigned char>(c))) {
            teil t;
            t.zahl = ziffer(c);
            t.davor = i > 0 ? kopf[i - 1] : ' ';
            while (i < kopf.size() && (t.zahl ? ziffer(kopf[i]) : std::isalpha(static_cast<unsigned char>(kopf[i])) != 0))
                t.text += kopf[i++];
            t.stellen = static_cast<int>(t.text.size());
            t.danach = i < kopf.size() ? kopf[i] : ' ';
            teile.push_back(t);
        } else {
            ++i;
        }
    }
    kopf_datum d;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const teil& t = teile[i];
        if (!t.zahl) continue;
        // a clock, a page number, a number run into other signs (a garbled header)
        if (d.monat || t.stellen > 2 || t.danach == ':' || t.davor != ' ') continue;
        const int tag = std::stoi(t.text);
        if (tag < 1 || tag > 31 || i + 1 >= teile.size()) continue;
        const teil& n = teile[i + 1];
        if (!n.zahl) {
            // "18 Feb", "18 FEB 94"
            const int m = monat_von(klein(n.text));
            if (!m) continue;
            d.tag = tag, d.monat = m;
            // In "18 Feb 20:15" the colon keeps 20 from being read as the year.
            if (i + 2 < teile.size() && teile[i + 2].zahl && teile[i + 2].danach != ':' &&
                (teile[i + 2].stellen == 2 || teile[i + 2].stellen == 4))
                d.jahr = jahr_von(std::stoi(teile[i + 2].text), teile[i + 2].stellen);
        } else if (((t.danach == '.' && n.danach == '.') || t.danach == '/') && n.stellen <= 2) {
            // "17.03.", "18.02.94", "23/09"
            const int m = std::stoi(n.text);
            if (m < 1 || m > 12) continue;
            d.tag = tag, d.monat = m;
            if (n.danach == t.danach && i + 2 < teile.size() && teile[i + 2].zahl && teile[i + 2].danach != ':' &&
                (teile[i + 2].stellen == 2 || teile[i + 2].stellen == 4))
                d.jahr = jahr_von(std::stoi(teile[i + 2].text), teile[i + 2].stellen);
        } else {
            continue;
        }
        // the weekday stands right before the date ("Fri 18 Feb"): a word elsewhere
        // may be a service name ("SAT.1")
        if (i > 0 && !teile[i - 1].zahl) d.wochentag = wochentag_aus(klein(teile[i - 1].text));
    }
    if (!d.monat) return std::nullopt;
    return d;
}

std::optional<std::string> datum_abweichung(std::string_view kopf, int ordner_tag) {
    if (ordner_tag <= 0) return std::nullopt;
    const auto k = datum_aus_kopf(kopf);
    if (!k) return std::nullopt;
    const int j = ordner_tag / 10000, m = ordner_tag / 100 % 100, t = ordner_tag % 100;
    const long ordner = tage_seit_1970(j, m, t);
    // the header's day in the folder's year (or the one next to it, around New Year)
    long kopf_tag = 0;
    bool passt_tag = false;
    // Without a header year, up to three years are tried. For folder 19941231 and "1 Jan", 1994
    // and 1993 fail, while 1995 lies one day after the folder's day and fits. A header year is
    // tried alone.
    for (const int jahr : {k->jahr ? k->jahr : j, j - 1, j + 1}) {
        if (k->jahr && jahr != k->jahr) continue;
        const long n = tage_seit_1970(jahr, k->monat, k->tag);
        if (n == ordner || n == ordner + 1) {
            passt_tag = true;
            kopf_tag = n;
            break;
        }
    }
    char text[96];
    if (!passt_tag) {
        if (k->jahr)
            std::snprintf(text, sizeof text, "Kopfzeile %02d.%02d.%04d, Ordner %02d.%02d.%04d", k->tag, k->monat, k->jahr, t, m, j);
        else
            std::snprintf(text, sizeof text, "Kopfzeile %02d.%02d., Ordner %02d.%02d.%04d", k->tag, k->monat, t, m, j);
        return std::string(text);
    }
    // For folder 19920218 and "Fri 18 Feb", day and month fit but that day was a Tuesday, so the
    // text names Freitag and Dienstag. Without a weekday in the header this check is skipped.
    if (k->wochentag >= 0 && static_cast<int>(((kopf_tag % 7) + 11) % 7) != k->wochentag) {
        static const char* const tage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
        std::snprintf(text, sizeof text, "Kopfzeile nennt %s %02d.%02d., im Jahr %04d ein %s", tage[k->wochentag], k->tag,
                      k->monat, j, tage[wochentag_von(j, k->monat, k->tag)]);
        return std::string(text);
    }
    return std::nullopt;
}

}  // namespace orvendo::katalog
