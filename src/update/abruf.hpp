#pragma once
// Fetch: the whole answer of a location as a byte string. Locations that begin with
// "htt" or "ftp" are fetched over the network, everything else is read as a file.
#include <cstddef>
#include <string>

#include "common/oberflaeche.hpp"

namespace orvendo::update {

struct abruf_grenzen {
    std::size_t hoechstens = 4096;        // larger answers are refused, not cut
    long zeitlimit_ms = 30000;            // whole transfer, connection included
    // A server that trickles: slower than this many bytes per second for this many
    // seconds in a row ends the transfer long before the whole-transfer limit.
    long langsam_bytes_pro_s = 64;
    long langsam_sekunden = 20;
};

struct abruf_ergebnis {
    std::string daten;         // empty means failure
    std::string fehler;        // the system's text for the failure, empty on success
    bool abgebrochen = false;  // the user cancelled
};

// With `arbeit` the fetch reports its progress there and stops soon after
// `arbeit->abbrechen` is set (libcurl asks at least once a second, also while it
// waits for the server).
abruf_ergebnis abrufen(const std::string& ort, const abruf_grenzen& grenzen = {},
                       hintergrund_arbeit* arbeit = nullptr);

}  // namespace orvendo::update
