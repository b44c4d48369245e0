#include "common/pfad_text.hpp"

#include <exception>
#include <system_error>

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

namespace {

std::filesystem::path normal(std::string_view text) {
    const std::filesystem::path p = pfad_aus_text(text);
    if (p.empty()) return {};
    std::error_code f;
    const std::filesystem::path absolut = std::filesystem::absolute(p, f);
    return f ? std::filesystem::path() : absolut.lexically_normal();
}

}  // namespace

bool gleicher_pfad(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const std::filesystem::path na = normal(a);
    return !na.empty() && na == normal(b);
}

}  // namespace orvendo
