// mitschnitt_aus_seiten FOLDER OUT.t42: the page files of a folder, in name order, as
// one t42 capture: each record's 42 packet bytes in transmission bit order, as a
// receiver would have recorded them. Gives the importer comparison an input that
// every checkout has.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "archive/pfade.hpp"
#include "common/befehlszeile.hpp"
#include "import/hamming_korrektur.hpp"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace orvendo;
    const auto argumente = argumente_utf8(argc, argv);
    if (argumente.size() != 3) {
        std::fputs("usage: mitschnitt_aus_seiten FOLDER OUT.t42\n", stderr);
        return 2;
    }
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(pfad_aus_text(argumente[1])))
        if (archive::ist_seitendatei_name(text_aus_pfad(e.path().filename()))) dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    std::ofstream aus(pfad_aus_text(argumente[2]), std::ios::binary | std::ios::trunc);
    for (const auto& d : dateien) {
        std::ifstream ein(d, std::ios::binary);
        const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
        // A record: three prefix bytes, then the packet's 42 bytes.
        for (std::size_t i = 0; i + 45 <= b.size(); i += 45)
            for (std::size_t k = 3; k < 45; ++k) aus.put(static_cast<char>(einlesen::bits_spiegeln(b[i + k])));
    }
    aus.close();
    return dateien.empty() || !aus ? 1 : 0;
}
