// The layers of the source tree include only their own folder or lower ones:
// common < store < compose < render < seitenwert, archive, navigation, update < ablauf,
// import < katalog, settings < the libraries of tools/ < shell. Tools and tests may use every
// layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> rang = {
    {"common", 0}, {"store", 1},  {"compose", 2}, {"render", 3},   {"seitenwert", 4}, {"archive", 4},
    {"navigation", 4}, {"update", 4}, {"ablauf", 5}, {"import", 5}, {"katalog", 6}, {"settings", 6},
    {"werkzeuge", 7},  // libraries of tools/ (the importer), included without a folder
    {"shell", 8},
};

// Every include of a project header that leaves its folder for one of the same
// rank or higher, as "file: folder/header".
std::vector<std::string> verletzungen(const fs::path& src) {
    std::vector<std::string> gefunden;
    for (const auto& eintrag : fs::recursive_directory_iterator(src)) {
        if (!eintrag.is_regular_file()) continue;
        const fs::path datei = eintrag.path();
        const std::string ordner = fs::relative(datei, src).begin()->string();
        const auto eigener = rang.find(ordner);
        if (eigener == rang.end()) {
            gefunden.push_back(fs::relative(datei, src).generic_string() + ": folder without a layer");
            continue;
        }
        std::ifstream ein(datei);
        for (std::string zeile; std::getline(ein, zeile);) {
            const std::string vorne = "#include \"";
            if (zeile.rfind(vorne, 0) != 0) continue;
            const std::string ziel = zeile.substr(vorne.size(), zeile.find('"', vorne.size()) - vorne.size());
            // Without a folder: a header beside the file, or one of a tool library.
            const bool ohne_ordner = ziel.find('/') == std::string::npos;
            const std::string ziel_ordner = !ohne_ordner                              ? ziel.substr(0, ziel.find('/'))
                                            : fs::exists(datei.parent_path() / ziel) ? ordner
                                                                                     : "werkzeuge";
            if (ziel_ordner == ordner) continue;
            const auto anderer = rang.find(ziel_ordner);
            if (anderer == rang.end() || anderer->second >= eigener->second)
                gefunden.push_back(fs::relative(datei, src).generic_string() + ": " + ziel);
        }
    }
    return gefunden;
}

TEST(schichten, no_layer_includes_its_own_rank_or_a_higher_one) {
    const auto v = verletzungen(fs::path(ORVENDO_SOURCE_DIR) / "src");
    EXPECT_TRUE(v.empty()) << [&] {
        std::string s;
        for (const auto& z : v) s += z + "\n";
        return s;
    }();
}

// The check itself: a small tree with what it must find and what it must let pass.
TEST(schichten, the_check_finds_upward_and_sideways_includes) {
    const fs::path wurzel = fs::temp_directory_path() / ("orvendo-schichten-" + std::to_string(std::random_device{}()));
    fs::remove_all(wurzel);
    struct datei {
        const char* pfad;
        const char* inhalt;
    };
    const datei baum[] = {
        {"store/a.cpp", "#include \"store/a.hpp\"\n#include \"common/typen.hpp\"\n#include <vector>\n"},
        {"render/b.cpp", "#include \"compose/zellmodell.hpp\"\n#include \"ablauf/programm.hpp\"\n"},
        {"archive/c.cpp", "#include \"navigation/tasten.hpp\"\n"},
        {"shell/d.cpp", "#include \"settings/e.hpp\"\n#include \"ablauf/programm.hpp\"\n#include \"einlesen.hpp\"\n"},
        {"katalog/g.cpp", "#include \"g.hpp\"\n"},
        {"katalog/g.hpp", "#include \"einlesen.hpp\"\n"},
        {"neu/f.cpp", "\n"},
    };
    for (const auto& d : baum) {
        fs::create_directories((wurzel / d.pfad).parent_path());
        std::ofstream(wurzel / d.pfad) << d.inhalt;
    }
    auto v = verletzungen(wurzel);
    std::sort(v.begin(), v.end());
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], "archive/c.cpp: navigation/tasten.hpp");
    EXPECT_EQ(v[1], "katalog/g.hpp: einlesen.hpp");
    EXPECT_EQ(v[2], "neu/f.cpp: folder without a layer");
    EXPECT_EQ(v[3], "render/b.cpp: ablauf/programm.hpp");
    fs::remove_all(wurzel);
}

}  // namespace
