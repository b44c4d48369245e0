/*
 * Gives the page functions their building blocks: a prepared header, text recoded for the page,
 * rows joined from pieces, and the step that writes a page and records its name.
 */
#include "demo_archiv.hpp"

#include <utility>

namespace orvendo::demo {

bauer::kopf demo_kopf(int seitennummer, int unterseite) {
    bauer::kopf k;
    k.seitennummer = seitennummer;
    // The archive's subpage number is S1 + 16 x S2; the file name counts decimally.
    k.s1 = unterseite % 10;
    // Subpage 12 becomes S1 = 2 and S2 = 1, archive number 2 + 16 = 18, or 0x12.
    k.s2 = unterseite / 10;
    k.c14 = true;  // German
    k.text = std::string(kopf_text);
    return k;
}

std::string de(std::string_view s) {
    static const std::pair<std::string_view, char> tafel[] = {
        {"Ä", 0x5B}, {"Ö", 0x5C}, {"Ü", 0x5D}, {"ä", 0x7B}, {"ö", 0x7C},
        {"ü", 0x7D}, {"ß", 0x7E}, {"§", 0x40}, {"°", 0x60},
    };
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        bool ersetzt = false;
        for (const auto& [utf8, c] : tafel) {
            if (s.substr(i, utf8.size()) == utf8) {
                r += c;
                i += utf8.size();
                ersetzt = true;
                break;
            }
        }
        // A byte that starts no table entry is copied unchanged, so other UTF-8 letters keep their
        // several bytes.
        if (!ersetzt) r += s[i++];
    }
    return r;
}

std::string zeile(std::initializer_list<stueck> teile) {
    std::string r;
    for (const stueck& t : teile) r += t.text;
    return r;
}

void archiv_schreiber::ablegen(const bauer::seitendatei& d, int unterseite, int intervall) {
    const std::string name = bauer::dateiname(d.kopfdaten().seitennummer, unterseite, intervall);
    bauer::datei_schreiben(ordner / name, d);
    // Recorded after the write call, so an exception there leaves the name out.
    geschrieben.push_back(name);
}

}  // namespace orvendo::demo
