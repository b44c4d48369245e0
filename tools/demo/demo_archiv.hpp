#pragma once
// The demo archive RivuvidData/: every page is one readable description (one
// function in seiten/, listed in demo_seiten.cpp) turned into page files by the
// shared page-file builder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::demo {

// Spacing attributes of level 1, as they stand in a row.
namespace code {
inline constexpr char alpha_schwarz = 0x00, alpha_rot = 0x01, alpha_gruen = 0x02, alpha_gelb = 0x03,
                      alpha_blau = 0x04, alpha_magenta = 0x05, alpha_cyan = 0x06, alpha_weiss = 0x07;
inline constexpr char blinken = 0x08, stetig = 0x09, box_ende = 0x0A, box_anfang = 0x0B;
inline constexpr char normal = 0x0C, doppelhoch = 0x0D, doppelbreit = 0x0E, doppelgross = 0x0F;
inline constexpr char mosaik_rot = 0x11, mosaik_gruen = 0x12, mosaik_gelb = 0x13, mosaik_blau = 0x14,
                      mosaik_magenta = 0x15, mosaik_cyan = 0x16, mosaik_weiss = 0x17;
inline constexpr char verdeckt = 0x18, zusammenhaengend = 0x19, getrennt = 0x1A;
inline constexpr char schwarzer_grund = 0x1C, neuer_grund = 0x1D, halten = 0x1E, loslassen = 0x1F;
}  // namespace code

// The header template of every demo page: name, page number, weekday, date and a
// running clock.
inline constexpr std::string_view kopf_text = "ORVENDO %kk %a %d.%m. %h:%n:%s";

// A header for the page in German (national option C12-C14 = 0, 0, 1).
bauer::kopf demo_kopf(int seitennummer, int unterseite = 0);

// Text with German letters written as UTF-8 ("Grüße") in the codes of the German
// national option (Ä Ö Ü ä ö ü ß § ° at 0x5B 0x5C 0x5D 0x7B 0x7C 0x7D 0x7E 0x40 0x60).
std::string de(std::string_view utf8);

// Concatenation of text pieces and attribute codes: zeile({code::alpha_gelb, "Text"}).
struct stueck {
    std::string text;
    stueck(char c) : text(1, c) {}
    stueck(const char* s) : text(s) {}
    stueck(std::string s) : text(std::move(s)) {}
};
std::string zeile(std::initializer_list<stueck> teile);

struct archiv_schreiber {
    std::filesystem::path ordner;
    std::vector<std::string> geschrieben;  // file names, in the order written
    // Stores the page under the usual name: page, subpage, rotation interval.
    void ablegen(const bauer::seitendatei& d, int unterseite = 0, int intervall = 0);
};

// Writes every page of the demo archive into the folder.
void demo_erzeugen(archiv_schreiber& a);

}  // namespace orvendo::demo
