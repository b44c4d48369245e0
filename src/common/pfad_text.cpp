/*
 * Converts between UTF-8 text and paths through char8_t strings, turning a conversion exception
 * into an empty result, so callers must check for empty.
 */
#include "common/pfad_text.hpp"

#include <exception>

namespace orvendo {

std::filesystem::path pfad_aus_text(std::string_view text) {
    try {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    } catch (const std::exception&) {
        return {};
    }
}

std::string text_aus_pfad(const std::filesystem::path& pfad) {
    try {
        const std::u8string u = pfad.u8string();
        return std::string(u.begin(), u.end());
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace orvendo
