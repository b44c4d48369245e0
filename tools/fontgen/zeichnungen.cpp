/*
 * Parses text-art drawings into a map from key to glyph. A folder's files are read in sorted order
 * into one shared map, and problems become messages with file name and line number. Parsing
 * resumes after a bad drawing, so one pass can report several.
 */
#include "zeichnungen.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace orvendo::schriftbau {

// Pads to four capital hex digits; larger code points get more. Keys in the drawings must be
// spelled the same way to be found.
std::string unicode_schluessel(char32_t zeichen) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(zeichen));
    return text;
}

void zeichnungen_lesen(std::string_view text, std::string_view quelle, zeichnungen& ziel,
                       std::vector<std::string>& fehler) {
    std::vector<std::string> zeilen;
    std::istringstream ein{std::string(text)};
    for (std::string z; std::getline(ein, z);) {
        // Files are read in binary mode, so a CR would otherwise make a row nine characters long.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
    }
    auto melden = [&](std::size_t nr, const std::string& was) {
        fehler.push_back(std::string(quelle) + ":" + std::to_string(nr + 1) + ": " + was);
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        if (z.empty() || z.starts_with("//")) continue;
        if (!z.starts_with("= ") || z.size() < 3) {
            melden(i, "expected \"= KEY\"");
            continue;
        }
        std::string schluessel = z.substr(2);
        // The rest of the header line is free for a remark: "= U+00C4 capital" has the key U+00C4.
        if (auto ende = schluessel.find_first_of(" \t"); ende != std::string::npos) schluessel.resize(ende);
        glyphe g;
        bool gut = true;
        for (int y = 0; y < 10 && gut; ++y) {
            const std::size_t nr = i + 1 + static_cast<std::size_t>(y);
            if (nr >= zeilen.size() || zeilen[nr].size() != 8 ||
                zeilen[nr].find_first_not_of("#.") != std::string::npos) {
                melden(nr, "drawing " + schluessel + " needs ten rows of eight '#' or '.'");
                gut = false;
                break;
            }
            for (int x = 0; x < 8; ++x)
                if (zeilen[nr][static_cast<std::size_t>(x)] == '#') g.setzen(x, y);
        }
        if (!gut) {  // go on at the next drawing
            while (i + 1 < zeilen.size() && !zeilen[i + 1].starts_with("= ")) ++i;
            continue;
        }
        // The first drawing keeps the key; the repeated one is dropped and reported.
        if (!ziel.emplace(schluessel, g).second) melden(i, "drawing " + schluessel + " given twice");
        // Steps over the ten rows: from a header at index 4 to index 14, and the loop goes on at
        // 15.
        i += 10;
    }
}

zeichnungen zeichnungen_laden(const std::filesystem::path& ordner, std::vector<std::string>& fehler) {
    zeichnungen z;
    std::vector<std::filesystem::path> dateien;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(ordner, ec))
        if (e.path().extension() == ".txt") dateien.push_back(e.path());
    if (ec) fehler.push_back(ordner.string() + ": " + ec.message());
    // Directory order is unspecified; sorting fixes which file wins a repeated key and the order
    // of messages.
    std::sort(dateien.begin(), dateien.end());
    for (const auto& d : dateien) {
        std::ifstream ein(d, std::ios::binary);
        std::ostringstream inhalt;
        inhalt << ein.rdbuf();
        zeichnungen_lesen(inhalt.str(), d.filename().string(), z, fehler);
    }
    return z;
}

}  // namespace orvendo::schriftbau
