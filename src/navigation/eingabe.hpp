#pragma once
#include <string>

namespace orvendo::navigation {

struct eingabe_zustand {
    std::string eingabe;  // digits of a page number typed so far, 0..2 between keys
};

}  // namespace orvendo::navigation
