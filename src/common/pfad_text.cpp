/*
 * Converts between UTF-8 text and paths, and compares two path texts by a normalised absolute
 * form. Failure comes back as an empty value instead of an exception.
 */
#include "common/pfad_text.hpp"

#include <exception>
#include <system_error>

#ifdef _WIN32
#include <cwctype>
#endif

namespace orvendo {

std::filesystem::path pfad_aus_text(std::string_view text) {
    try {
        // The char8_t string marks the bytes as UTF-8; a plain std::string would be read in the
        // ANSI code page on Windows.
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
    if (f) return {};
    // "dir/." is "dir/" once normalised, or "dir" where the system's absolute path
    // drops the step: one folder either way.
    std::filesystem::path n = absolut.lexically_normal();
    // "/a/b/" has no file name and becomes "/a/b"; the root "/" has no relative part and stays.
    if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
    return n;
}

}  // namespace

bool gleicher_pfad(std::string_view a, std::string_view b) {
    if (a == b) return true;
    std::filesystem::path na = normal(a), nb = normal(b);
    // Without this, two texts that both fail to convert would compare equal as empty paths.
    if (na.empty() || nb.empty()) return false;
#ifdef _WIN32
    const std::wstring u = na.make_preferred().native(), v = nb.make_preferred().native();
    // Equal lengths keep v[i] in range below.
    if (u.size() != v.size()) return false;
    for (std::size_t i = 0; i < u.size(); ++i)
        if (std::towlower(u[i]) != std::towlower(v[i])) return false;
    return true;
#else
    return na == nb;
#endif
}

}  // namespace orvendo
