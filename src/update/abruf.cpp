#include "update/abruf.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <memory>
#include <system_error>

#include "store/dateiquelle.hpp"
#include "update/netz_fehler.hpp"

namespace orvendo::update {
namespace {

struct sammler {
    std::string daten;
    std::size_t hoechstens;
    bool zu_gross = false;
};

// libcurl hands the answer over in blocks; each one is appended until the transfer ends.
// Returning less than was given aborts the transfer, which is how the size cap stops a
// server that sends without end (or lies about its length).
std::size_t block_anhaengen(char* block, std::size_t groesse, std::size_t anzahl, void* ziel) {
    auto& s = *static_cast<sammler*>(ziel);
    const std::size_t n = groesse * anzahl;
    if (n > s.hoechstens - s.daten.size()) {
        s.zu_gross = true;
        return 0;
    }
    s.daten.append(block, n);
    return n;
}

// libcurl's progress callback: the counts for the window, and a nonzero answer
// when the user cancelled, which ends the transfer with CURLE_ABORTED_BY_CALLBACK.
int fortschritt(void* ziel, curl_off_t gesamt, curl_off_t jetzt, curl_off_t, curl_off_t) {
    auto* arbeit = static_cast<hintergrund_arbeit*>(ziel);
    if (!arbeit) return 0;
    arbeit->erhalten = static_cast<std::int64_t>(jetzt);
    arbeit->erwartet = static_cast<std::int64_t>(gesamt);
    return arbeit->abbrechen ? 1 : 0;
}

constexpr const char* abgebrochen_text = "abgebrochen";

std::string zu_gross_text(std::size_t hoechstens) {
    return "Antwort größer als " + std::to_string(hoechstens) + " Bytes";
}

bool curl_bereit() {
    static const bool bereit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return bereit;
}

abruf_ergebnis aus_dem_netz(const std::string& ort, const abruf_grenzen& grenzen, hintergrund_arbeit* arbeit) {
    if (!curl_bereit()) return {{}, "libcurl nicht verfügbar"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {{}, "libcurl nicht verfügbar"};
    CURL* c = curl.get();

    sammler s{{}, grenzen.hoechstens};
    char fehlertext[CURL_ERROR_SIZE] = {};
    curl_slist* kopf = nullptr;
    kopf = curl_slist_append(kopf, "Cache-Control: no-cache");
    kopf = curl_slist_append(kopf, "Pragma: no-cache");
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> kopf_halter(kopf, curl_slist_free_all);

    curl_easy_setopt(c, CURLOPT_URL, ort.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Kestrin:HTTP");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf);
    // Only the network protocols the locations are meant for, also after a redirect;
    // no file://, no scp, nothing a crafted address could turn into something else.
    if (curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps") != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp,ftps") != CURLE_OK)
        return {{}, "libcurl kann die Protokolle nicht beschränken"};
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);  // 4xx and 5xx are failures, not answers
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, grenzen.zeitlimit_ms);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, grenzen.zeitlimit_ms);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, grenzen.langsam_bytes_pro_s);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, grenzen.langsam_sekunden);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(grenzen.hoechstens));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, fortschritt);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, arbeit);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, block_anhaengen);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &s);
    // The proxy comes from the environment (http_proxy, https_proxy, no_proxy), which
    // libcurl reads by itself when no proxy is set here.

    const CURLcode ergebnis = curl_easy_perform(c);
    if (ergebnis == CURLE_ABORTED_BY_CALLBACK) return {{}, abgebrochen_text, true};
    if (s.zu_gross || ergebnis == CURLE_FILESIZE_EXCEEDED) return {{}, zu_gross_text(grenzen.hoechstens)};
    if (ergebnis != CURLE_OK) {
        netz_fehler f{ergebnis, 0, 0, fehlertext};
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &f.http_status);
        curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &f.os_fehler);
        return {{}, netz_fehler_text(f)};
    }
    if (s.daten.empty()) return {{}, "leere Antwort"};
    return {std::move(s.daten), {}};
}

abruf_ergebnis aus_der_datei(const std::string& ort, const abruf_grenzen& grenzen, hintergrund_arbeit* arbeit) {
    // Locations are UTF-8 text; the path type converts them for the platform.
    const std::filesystem::path pfad(std::u8string(ort.begin(), ort.end()));
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler) return {{}, fehler.message()};
    if (groesse > grenzen.hoechstens) return {{}, zu_gross_text(grenzen.hoechstens)};
    // Opened as a page file is: a FIFO put there since the size was looked at is
    // never waited on, and no more than the size seen is read.
    store::dateiquelle datei(pfad, static_cast<std::size_t>(groesse));
    if (!datei.offen()) return {{}, std::make_error_code(std::errc::permission_denied).message()};
    std::string daten(static_cast<std::size_t>(groesse), '\0');
    if (arbeit) arbeit->erwartet = static_cast<std::int64_t>(groesse);
    // A block at a time, so that a large file on a slow share can be cancelled.
    std::size_t gelesen = 0;
    while (gelesen < daten.size()) {
        if (arbeit && arbeit->abbrechen) return {{}, abgebrochen_text, true};
        const std::size_t n = std::min<std::size_t>(daten.size() - gelesen, std::size_t{1} << 20);
        const std::size_t block =
            datei.lesen(std::span(reinterpret_cast<std::uint8_t*>(daten.data()) + gelesen, n));
        gelesen += block;
        if (arbeit) arbeit->erhalten = static_cast<std::int64_t>(gelesen);
        if (block < n) break;
    }
    if (datei.fehler()) return {{}, std::make_error_code(std::errc::io_error).message()};
    daten.resize(gelesen);
    if (daten.empty()) return {{}, "leere Antwort"};
    return {std::move(daten), {}};
}

}  // namespace

abruf_ergebnis abrufen(const std::string& ort, const abruf_grenzen& grenzen, hintergrund_arbeit* arbeit) {
    if (ort.starts_with("htt") || ort.starts_with("ftp")) return aus_dem_netz(ort, grenzen, arbeit);
    return aus_der_datei(ort, grenzen, arbeit);
}

}  // namespace orvendo::update
