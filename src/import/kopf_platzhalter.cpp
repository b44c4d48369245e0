/*
 * Rewrites a header's placeholders in place, first the percent forms, then the whole words. Each
 * replacement is as long as what it replaces, so the columns stay put and word positions collected
 * earlier remain valid.
 */
#include "import/kopf_platzhalter.hpp"

#include <string_view>
#include <vector>

namespace orvendo::einlesen {

namespace {

using kopfzeichen = std::array<std::uint8_t, 32>;

bool passt(const kopfzeichen& k, std::size_t i, std::string_view muster) {
    if (i + muster.size() > k.size()) return false;
    for (std::size_t j = 0; j < muster.size(); ++j)
        if (k[i + j] != static_cast<std::uint8_t>(muster[j])) return false;
    return true;
}

void setzen(kopfzeichen& k, std::size_t i, std::string_view text) {
    for (std::size_t j = 0; j < text.size() && i + j < k.size(); ++j) k[i + j] = static_cast<std::uint8_t>(text[j]);
}

// '%' is no word character, so it separates words.
bool wortzeichen(std::uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

struct wort {
    std::size_t anfang, laenge;
};

// The percent placeholders, read left to right so that the letter after a
// placeholder's '%' is never taken for the start of the next one.
void prozent_formen(kopfzeichen& k) {
    struct form {
        std::string_view von, zu;
    };
    // "%%# %H:%M" becomes "%kk %h:%n"; the blank in "%a " fills the third column.
    static constexpr form formen[] = {
        {"%%#", "%kk"}, {"%%a", "%a "}, {"%%b", "%ll"}, {"%H", "%h"}, {"%M", "%n"},
        {"%S", "%s"},   {"%d", "%d"},   {"%m", "%m"},   {"%y", "%y"},
    };
    for (std::size_t i = 0; i < k.size();) {
        std::size_t weiter = 1;
        if (k[i] == '%')
            for (const auto& f : formen)
                if (passt(k, i, f.von)) {
                    setzen(k, i, f.zu);
                    weiter = f.von.size();
                    break;
                }
        i += weiter;
    }
}

// b must lie behind a, since the difference is unsigned. "hh:nn" has a gap of 1, and a gap of 3 is
// refused.
bool trennung(const kopfzeichen& k, const wort& a, const wort& b) {
    const std::size_t von = a.anfang + a.laenge, bis = b.anfang;
    if (bis - von < 1 || bis - von > 2) return false;
    for (std::size_t i = von; i < bis; ++i)
        if (std::string_view(" :./").find(static_cast<char>(k[i])) == std::string_view::npos) return false;
    return true;
}

void wort_formen(kopfzeichen& k) {
    std::vector<wort> woerter;
    for (std::size_t i = 0; i < k.size();) {
        if (!wortzeichen(k[i])) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        while (i + n < k.size() && wortzeichen(k[i + n])) ++n;
        woerter.push_back({i, n});
        i += n;
    }
    // The length must match as well, so the "dd" in "add" is not a placeholder.
    auto ist = [&](const wort& w, std::string_view text) { return w.laenge == text.size() && passt(k, w.anfang, text); };

    // Written as w + 2 < size() because size() - 2 would wrap around with fewer than two words.
    for (std::size_t w = 0; w + 2 < woerter.size(); ++w) {
        const wort &h = woerter[w], &n = woerter[w + 1], &s = woerter[w + 2];
        if (ist(h, "hh") && ist(n, "nn") && ist(s, "ss") && trennung(k, h, n) && trennung(k, n, s)) {
            setzen(k, h.anfang, "%h");
            setzen(k, n.anfang, "%n");
            setzen(k, s.anfang, "%s");
        }
    }

    struct form {
        std::string_view von, zu;
    };
    static constexpr form datum[] = {{"mpp", "%kk"}, {"DAY", "%a "}, {"dd", "%d"}, {"MTH", "%ll"}};
    // Hits are collected before anything is written, because a single one must leave the header
    // unchanged. "DAY dd MTH" has three and becomes "%a  %d %ll".
    std::vector<std::pair<std::size_t, std::string_view>> treffer;
    for (const auto& w : woerter)
        for (const auto& f : datum)
            if (ist(w, f.von)) treffer.emplace_back(w.anfang, f.zu);
    // Hits are counted, not kinds, and the time group does not count towards the two.
    if (treffer.size() < 2) return;
    for (const auto& [i, zu] : treffer) setzen(k, i, zu);
}

}  // namespace

void kopf_platzhalter_umsetzen(std::array<std::uint8_t, 32>& kopf) {
    prozent_formen(kopf);
    wort_formen(kopf);
}

}  // namespace orvendo::einlesen
