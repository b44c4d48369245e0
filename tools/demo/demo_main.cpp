// orvendo-demo FOLDER: writes the demo archive into FOLDER, replacing its page files.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "demo_archiv.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvendo-demo FOLDER\n");
        return 2;
    }
    const std::filesystem::path ordner = argv[1];
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    // Only page files are replaced: the folder may hold other things.
    for (const auto& e : std::filesystem::directory_iterator(ordner, fehler))
        if (e.path().extension() == ".htt") std::filesystem::remove(e.path(), fehler);
    orvendo::demo::archiv_schreiber a{ordner, {}};
    orvendo::demo::demo_erzeugen(a);
    std::printf("%zu page files in %s\n", a.geschrieben.size(), ordner.string().c_str());
    return 0;
}
