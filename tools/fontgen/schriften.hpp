#pragma once
// The Kestrin fonts: which glyph each font holds at each code, and the four cuts
// of every font (sizes 9 and 18, normal and " breit") as BDF text.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "glyphe.hpp"
#include "quelle.hpp"
#include "zeichnungen.hpp"

namespace orvendo::schriftbau {

struct bauschrift {
    std::string name;  // "KestrinLatinG0G1"
    std::array<std::optional<glyphe>, 256> glyphen;
    std::array<bool, 256> runden{};  // text is rounded at double height, mosaics are not
    std::array<std::string, 256> glyphnamen;
};

struct bau_ergebnis {
    std::vector<bauschrift> schriften;
    std::vector<std::string> fehler;  // glyphs that neither source nor drawings give
};

bau_ergebnis schriften_bauen(quellschrift& quelle, const zeichnungen& zeichnungen);

// One cut as BDF: size 9 or 18, breit for the double-width cut.
std::string bdf_text(const bauschrift& s, bool breit, int groesse);

struct bdf_datei {
    std::string dateiname;  // "KestrinLatinG0G1_breit-18.bdf"
    std::string inhalt;
};
std::vector<bdf_datei> alle_schnitte(const std::vector<bauschrift>& schriften);

}  // namespace orvendo::schriftbau
