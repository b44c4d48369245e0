// orvendo-muster FOLDER: writes the sample pages as page files, one folder per
// feature, each file under its conventional name (so that the display driver can
// find it again by name, as flash redraws do).
#include <cstdio>
#include <filesystem>

#include "befehl.hpp"
#include "musterseiten.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Schreibt die Musterseiten als Seitendateien, ein Ordner je Merkmal."};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-muster");
    std::string ordner_text;
    app.add_option("ORDNER", ordner_text, "wohin die Musterseiten kommen")->type_name("");
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    if (ordner_text.empty()) return orvendo::werkzeug::aufruf_fehler(app, "kein ORDNER genannt");
    const std::filesystem::path ordner = ordner_text;
    std::error_code f;
    std::filesystem::create_directories(ordner, f);
    for (const auto& m : orvendo::muster::alle_musterseiten()) {
        const auto& k = m.datei.kopfdaten();
        const auto datei = ordner / m.name / orvendo::bauer::dateiname(k.seitennummer, k.s1 + 10 * k.s2, 0);
        std::filesystem::create_directories(datei.parent_path(), f);
        orvendo::bauer::datei_schreiben(datei, m.datei);
        std::printf("%s %s\n", m.name.c_str(), datei.string().c_str());
    }
    return 0;
}
