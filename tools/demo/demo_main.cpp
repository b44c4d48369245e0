// orvendo-demo FOLDER: writes the demo archive into FOLDER, replacing its page files.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "befehl.hpp"
#include "demo_archiv.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Schreibt das Demo-Archiv in ORDNER; dessen Seitendateien werden ersetzt."};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-demo");
    std::string ordner_text;
    app.add_option("ORDNER", ordner_text, "der Ordner des Demo-Archivs")->type_name("");
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    if (ordner_text.empty()) return orvendo::werkzeug::aufruf_fehler(app, "kein ORDNER genannt");
    const std::filesystem::path ordner = ordner_text;
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    // Only page files are replaced: the folder may hold other things.
    for (const auto& e : std::filesystem::directory_iterator(ordner, fehler))
        if (e.path().extension() == ".htt") std::filesystem::remove(e.path(), fehler);
    orvendo::demo::archiv_schreiber a{ordner, {}};
    orvendo::demo::demo_erzeugen(a);
    std::printf("%zu Seitendateien in %s\n", a.geschrieben.size(), ordner.string().c_str());
    return 0;
}
