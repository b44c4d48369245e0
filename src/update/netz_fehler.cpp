/*
 * Turns the result of a failed transfer into one line: a German reason, a colon, then libcurl's
 * own detail. The result code picks the reason; the HTTP status refines it for server errors, and
 * the system's error number or the detail text does so for failed connections.
 */
#include "update/netz_fehler.hpp"

#include <cerrno>

namespace orvendo::update {
namespace {

// The status stays in every text, so a code without wording of its own, such as 429, can still be
// told apart.
std::string http_text(long status) {
    const std::string code = "HTTP-Status " + std::to_string(status);
    if (status == 404 || status == 410) return "Datei auf dem Server nicht gefunden, " + code;
    if (status == 401 || status == 403) return "Zugriff vom Server verweigert, " + code;
    if (status >= 500 && status <= 599) return "Fehler auf dem Server, " + code;
    return "der Server meldet " + code;
}

// A closed port answers with a refusal, an unreachable host not at all; libcurl gives
// both the same code, the system's error number tells them apart.
bool abgelehnt(const netz_fehler& f, std::string_view technisch) {
    // Written as a number because the ECONNREFUSED of <cerrno> on Windows has a different value
    // from the Winsock code. The search for "refused" still recognises a refusal when the error
    // number is 0.
    constexpr long wsa_abgelehnt = 10061;  // WSAECONNREFUSED
    return f.os_fehler == ECONNREFUSED || f.os_fehler == wsa_abgelehnt ||
           technisch.find("refused") != std::string_view::npos;
}

std::string deutsch(const netz_fehler& f, std::string_view technisch) {
    switch (f.ergebnis) {
        case CURLE_COULDNT_RESOLVE_HOST: return "Server nicht gefunden";
        case CURLE_COULDNT_RESOLVE_PROXY: return "Proxy-Server nicht gefunden";
        case CURLE_COULDNT_CONNECT: return abgelehnt(f, technisch) ? "Verbindung abgelehnt" : "Server nicht erreichbar";
        case CURLE_OPERATION_TIMEDOUT: return "Zeitüberschreitung";
        case CURLE_PEER_FAILED_VERIFICATION: return "Zertifikat des Servers ungültig oder nicht vertrauenswürdig";
        // These codes share one German text; which of them it was shows only in the detail that
        // netz_fehler_text appends.
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED: return "Fehler der verschlüsselten Verbindung (TLS)";
        case CURLE_HTTP_RETURNED_ERROR:
            // A status of 0 means none was recorded, so no number is named.
            return f.http_status > 0 ? http_text(f.http_status) : "der Server meldet einen Fehler";
        case CURLE_TOO_MANY_REDIRECTS: return "zu viele Weiterleitungen";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Adresse oder Weiterleitung mit nicht erlaubtem Protokoll";
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR: return "Verbindung unterbrochen";
        default: return "Übertragungsfehler";
    }
}

}  // namespace

std::string netz_fehler_text(const netz_fehler& f) {
    // The detail is settled before deutsch runs, because abgelehnt searches the same text that is
    // shown at the end. An empty message falls back to libcurl's fixed text for the code.
    const std::string detail = f.technisch.empty() ? std::string(curl_easy_strerror(f.ergebnis)) : std::string(f.technisch);
    return deutsch(f, detail) + ": " + detail;
}

}  // namespace orvendo::update
