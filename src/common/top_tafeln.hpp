#pragma once
// The TOP tables of the archive: filled by the TOP reader of the scan, read by the
// TOP row of the page decoder and by the display of TOP pages.
#include <array>
#include <string>

namespace orvendo {

struct top_tafeln {
    std::array<int, 800> top_btt{};               // type code of page 100 + i
    std::array<std::string, 800> top_titel;       // title of page 100 + i
    std::string top_btt_seite = "000";            // "1F0" once a page table was read
    std::array<std::string, 10> top_ait_seiten = {"000", "000", "000", "000", "000",
                                                  "000", "000", "000", "000", "000"};
};

}  // namespace orvendo
