#pragma once
// Sample pages of every level 1 feature, made with the page-file builder: for looking
// at the renderer's output and for the benchmarks.
#include <string>
#include <vector>

#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::muster {

struct musterseite {
    std::string name;  // what the page shows
    bauer::seitendatei datei;
};

// A typical level 1 page: text in colours, a mosaic logo, a double-height title,
// a flashing line.
bauer::seitendatei typische_seite();

std::vector<musterseite> alle_musterseiten();

}  // namespace orvendo::muster
