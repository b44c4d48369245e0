#include "render/schrift.hpp"

namespace orvendo::render {

// placeholders until the font reader lands
std::string schrift_dateiname(std::string_view name, int groesse) {
    std::string s(name);
    for (auto& c : s)
        if (c == ' ') c = '_';
    return s + "-" + std::to_string(groesse) + ".bdf";
}
std::optional<schrift> bdf_lesen(const std::filesystem::path&) { return std::nullopt; }

}  // namespace orvendo::render
