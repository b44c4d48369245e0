/*
 * Derives a page file's service and capture day from its path. The path is cut into folder names,
 * which are searched from the innermost outwards for a date held in one folder or in three; up to
 * two year or month folders above it are stepped over, and the next one up is the service.
 */
#include "katalog/dienst.hpp"

#include <cstdio>
#include <vector>

#include "common/pfad_text.hpp"
#include "katalog/sendezeit.hpp"

namespace orvendo::katalog {

namespace {

bool nur_ziffern(std::string_view s, std::size_t n) {
    if (s.size() != n) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Expects digits alone: the callers check with nur_ziffern first and pass at most four, so the sum
// cannot overflow.
int zahl(std::string_view s) {
    int w = 0;
    for (const char c : s) w = w * 10 + (c - '0');
    return w;
}

// The pieces are views into datei, which has to outlive them.
std::vector<std::string_view> ordner_teile(std::string_view datei) {
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    // The loop runs one past the end so that the last piece is closed too; empty pieces from
    // doubled or leading separators are dropped.
    for (std::size_t i = 0; i <= datei.size(); ++i) {
        if (i < datei.size() && !ist_pfad_trenner(datei[i])) continue;
        if (i > anfang) teile.push_back(datei.substr(anfang, i - anfang));
        anfang = i + 1;
    }
    if (!teile.empty()) teile.pop_back();  // the file name
    return teile;
}

}  // namespace

int datum_aus_name(std::string_view name) {
    // The catalogue reads dates inside names too; a date folder is one whose whole
    // name is the date.
    if (name.size() == 8 && !nur_ziffern(name, 8)) return 0;
    if (name.size() == 10) {
        // Both separators of "1994-02-18" must be the same sign, so "1994-02_18" is refused.
        const bool jahr_vorn = name[4] == name[7] && (name[4] == '-' || name[4] == '_' || name[4] == '.');
        const bool tag_vorn = name[2] == '.' && name[5] == '.';
        if (!jahr_vorn && !tag_vorn) return 0;
    } else if (name.size() != 8) {
        return 0;
    }
    return datum_aus_ordner(name);
}

dienst_tag dienst_aus_pfad(std::string_view datei) {
    const std::vector<std::string_view> teile = ordner_teile(datei);
    dienst_tag e;
    for (std::size_t i = teile.size(); i-- > 0;) {
        std::size_t erster = i;  // the first (outermost) folder of the date
        int tag = datum_aus_name(teile[i]);
        // YYYY/MM/DD: three folders
        if (!tag && i >= 2 && nur_ziffern(teile[i], 2) && nur_ziffern(teile[i - 1], 2) && nur_ziffern(teile[i - 2], 4)) {
            const int j = zahl(teile[i - 2]), m = zahl(teile[i - 1]), t = zahl(teile[i]);
            if (j >= 1970 && j <= 2099 && m >= 1 && m <= 12 && t >= 1 && t <= 31) {
                tag = j * 10000 + m * 100 + t;
                erster = i - 2;
            }
        }
        if (!tag) continue;
        // a year folder ("1994") or a month folder ("1994-02", "199402") above the day belongs to the date
        const std::string jahr = std::to_string(tag / 10000);
        char monat[8];
        std::snprintf(monat, sizeof monat, "%02d", tag / 100 % 100);
        // In SERVICE/1994/1994-02/1994-02-18, erster goes from 3 to 2 to 1, and folder 0 is the
        // service.
        for (int schritt = 0; schritt < 2 && erster > 0; ++schritt) {
            const std::string_view oben = teile[erster - 1];
            if (oben == jahr || oben == jahr + "-" + monat || oben == jahr + "_" + monat || oben == jahr + monat)
                --erster;
            else
                break;
        }
        e.tag = tag;
        // With no folder above the date, the innermost date folder gives its own name as the
        // service.
        e.dienst = erster > 0 ? std::string(teile[erster - 1]) : std::string(teile[i]);
        return e;
    }
    if (!teile.empty()) e.dienst = std::string(teile.back());
    return e;
}

}  // namespace orvendo::katalog
