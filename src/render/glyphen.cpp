/*
 * Builds the font names by joining a fixed prefix, the family where a set has one, and a set tag;
 * mit_schnitt then finishes each name for the chosen width.
 */
#include "render/glyphen.hpp"

namespace orvendo::render {

namespace {

std::string mit_schnitt(std::string name, bool breit) {
    // The space is part of the name, so g3_schriftname(true) gives "KestrinG3 breit".
    if (breit) name += " breit";
    return name;
}

}  // namespace

std::string g0g1_schriftname(std::string_view familie, bool breit) {
    return mit_schnitt("Kestrin" + std::string(familie) + "G0G1", breit);
}
std::string noss_schriftname(bool breit) { return mit_schnitt("KestrinNOSS", breit); }
std::string g2_schriftname(std::string_view familie, bool breit) {
    return mit_schnitt("Kestrin" + std::string(familie) + "G2", breit);
}
std::string g3_schriftname(bool breit) { return mit_schnitt("KestrinG3", breit); }
std::string diakritik_schriftname(bool breit) { return mit_schnitt("KestrinLatinDiac", breit); }

}  // namespace orvendo::render
