#pragma once
// The reason of a failed transfer in German, for the update messages. libcurl explains
// its failures in English: the common ones get German words first, and libcurl's own
// text stays after them as the technical detail for whoever has to look further.
#include <curl/curl.h>

#include <string>
#include <string_view>

namespace orvendo::update {

struct netz_fehler {
    CURLcode ergebnis = CURLE_OK;  // what the transfer returned
    long http_status = 0;          // the server's status code, 0 when none came
    long os_fehler = 0;            // the system's error number of the connection, 0 when none
    std::string_view technisch;    // libcurl's message; its text for the code when empty
};

std::string netz_fehler_text(const netz_fehler& f);

}  // namespace orvendo::update
