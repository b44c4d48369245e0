#pragma once
// Fetch: the whole answer of a location as a byte string. Locations that begin with
// "htt" or "ftp" are fetched over the network, everything else is read as a file.
#include <cstddef>
#include <string>

namespace orvendo::update {

struct abruf_grenzen {
    std::size_t hoechstens = 4096;        // larger answers are refused, not cut
    long zeitlimit_ms = 30000;            // whole transfer, connection included
};

struct abruf_ergebnis {
    std::string daten;   // empty means failure
    std::string fehler;  // the system's text for the failure, empty on success
};

abruf_ergebnis abrufen(const std::string& ort, const abruf_grenzen& grenzen = {});

}  // namespace orvendo::update
