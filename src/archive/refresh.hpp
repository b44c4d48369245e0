#pragma once
// The folder scan and the TOP reader. The display driver calls that end a scan and
// the refresh sequence around it belong to the control layer (ablauf/).
#include <optional>
#include <string>
#include <vector>

#include "archive/archiv.hpp"
#include "common/oberflaeche.hpp"

namespace orvendo::archive {

// Steps of the scan up to the page list: collect the page files of every folder,
// write the index in the order of the raw header codes, let the TOP reader look
// through it, read it back into the page list and the lookup tables.
void suchen_und_auflisten(archiv_tafeln& archiv, top_tafeln& top, oberflaeche& ui);

// The TOP page and title tables from the files of the index.
void top_lesen(top_tafeln& top, const archiv_tafeln& archiv, oberflaeche& ui);
// The same from index lines already read (index_lesen); nothing: no index.
void top_lesen(top_tafeln& top, const std::optional<std::vector<std::string>>& index, oberflaeche& ui);

}  // namespace orvendo::archive
