#pragma once
// What the update check keeps between two checks of one run.
#include <string>

namespace orvendo::update {

struct update_zustand {
    std::string neue_version;         // the version text last fetched
    bool update_laeuft = false;       // a check runs: its question is on screen, or a download
    bool update_installiert = false;  // a new program file is in place; stays until the end
};

}  // namespace orvendo::update
