#include "update/versionsvergleich.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvendo::update {
namespace {

// An answer of 11 or more characters is not a version of ours (usually an error page).
constexpr std::size_t laenge_hoechstens = 10;

bool leerraum(char z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; }

// "1.45.0101" -> {1, 45, 101}; nothing unless the text is numbers joined by single dots.
std::optional<std::vector<std::uint32_t>> teile(std::string_view text) {
    if (text.empty() || text.size() > laenge_hoechstens) return std::nullopt;
    std::vector<std::uint32_t> zahlen{0};
    bool ziffer_gesehen = false;
    for (const char z : text) {
        if (z == '.') {
            if (!ziffer_gesehen) return std::nullopt;
            zahlen.push_back(0);
            ziffer_gesehen = false;
        } else if (z >= '0' && z <= '9') {
            // A part of ten digits can pass 32 bits: refuse it rather than wrap around.
            if (zahlen.back() > (UINT32_MAX - 9) / 10) return std::nullopt;
            zahlen.back() = zahlen.back() * 10 + static_cast<std::uint32_t>(z - '0');
            ziffer_gesehen = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffer_gesehen) return std::nullopt;
    return zahlen;
}

}  // namespace

std::string version_bereinigen(std::string_view antwort) {
    while (!antwort.empty() && leerraum(antwort.front())) antwort.remove_prefix(1);
    while (!antwort.empty() && leerraum(antwort.back())) antwort.remove_suffix(1);
    return std::string(antwort);
}

bool ist_neuer(std::string_view angebot, std::string_view eigene) {
    const auto neu = teile(angebot);
    const auto alt = teile(eigene);
    if (!neu || !alt) return false;
    const std::size_t n = std::max(neu->size(), alt->size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t a = i < neu->size() ? (*neu)[i] : 0;
        const std::uint32_t b = i < alt->size() ? (*alt)[i] : 0;
        if (a != b) return a > b;
    }
    return false;
}

}  // namespace orvendo::update
