#pragma once
// Marks a text of the interface that the core makes (a message, a menu entry, a tool
// tip) for translation. The text stays as it is, German; the translation tools find
// it (lupdate reads ORVENDO_TEXT as QT_TR_NOOP), and the shell shows it translated
// into the language the user chose (settings/sprache.hpp).
#include <initializer_list>
#include <string>
#include <string_view>

#define ORVENDO_TEXT(text) text

namespace orvendo {

// A marked text with values put in for %1, %2, ... %9, so that the shell can find the
// text it was made from and show it translated with the same values.
inline std::string text_einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string r;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(muster[i + 1] - '1');
            if (n < werte.size()) {
                r += *(werte.begin() + n);
                ++i;
                continue;
            }
        }
        r += muster[i];
    }
    return r;
}

}  // namespace orvendo
