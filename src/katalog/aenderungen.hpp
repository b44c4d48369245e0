#pragma once
// Stepping through the versions of a page by what changed: from one version to the
// next (or the one before) that shows something else than the version before it,
// passing over the copies that show the same. Versions of other subpages are other
// pages and are passed over too.
#include <cstddef>
#include <optional>
#include <vector>

#include "katalog/fassungsvergleich.hpp"
#include "katalog/suche.hpp"

namespace orvendo::katalog {

// The version of the same subpage before fassungen[i]; nothing for the first.
std::optional<std::size_t> vorige_fassung(const std::vector<katalog_seite>& fassungen, std::size_t i);

// From fassungen[von] (oldest first), the nearest version in direction schritt
// (+1 newer, -1 older) that differs from the version before it, cell by cell;
// nothing when there is none.
std::optional<std::size_t> naechste_aenderung(const std::vector<katalog_seite>& fassungen, std::size_t von,
                                              int schritt, bild_leser& leser, const vergleich_optionen& o = {});

}  // namespace orvendo::katalog
