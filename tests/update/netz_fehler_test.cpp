// The German reasons of failed transfers, with libcurl's own text kept after them.
#include "update/netz_fehler.hpp"

#include <gtest/gtest.h>

#include <cerrno>

namespace orvendo::update {
namespace {

// The rows fix the whole result: a German reason, a colon and a space, then libcurl's text
// unchanged. Two codes have more than one cause and are split by a second value:
// CURLE_COULDNT_CONNECT by the system error, CURLE_HTTP_RETURNED_ERROR by the status. Status 418
// pins the wording for a status without its own reason, CURLE_BAD_CONTENT_ENCODING the one for a
// code without its own.
TEST(netz_fehler, haeufige_faelle_auf_deutsch_mit_dem_technischen_text) {
    const struct {
        const char* name;
        CURLcode ergebnis;
        long status;
        // An errno value, or 0 when none is given. ECONNREFUSED and EHOSTUNREACH turn the same
        // CURLcode into "Verbindung abgelehnt" and "Server nicht erreichbar"; with 0 the first
        // refused row must still come out as a refusal.
        long os_fehler;
        const char* technisch;
        const char* text;
    } faelle[] = {
        {"host not found", CURLE_COULDNT_RESOLVE_HOST, 0, 0, "Could not resolve host: orvendo.example",
         "Server nicht gefunden: Could not resolve host: orvendo.example"},
        {"proxy not found", CURLE_COULDNT_RESOLVE_PROXY, 0, 0, "Could not resolve proxy: p",
         "Proxy-Server nicht gefunden: Could not resolve proxy: p"},
        {"refused", CURLE_COULDNT_CONNECT, 0, 0, "Failed to connect to 127.0.0.1 port 9: Connection refused",
         "Verbindung abgelehnt: Failed to connect to 127.0.0.1 port 9: Connection refused"},
        {"refused, told by the system", CURLE_COULDNT_CONNECT, 0, ECONNREFUSED, "Couldn't connect to server",
         "Verbindung abgelehnt: Couldn't connect to server"},
        {"unreachable", CURLE_COULDNT_CONNECT, 0, EHOSTUNREACH, "Failed to connect to 10.0.0.1 port 80: No route to host",
         "Server nicht erreichbar: Failed to connect to 10.0.0.1 port 80: No route to host"},
        {"timeout", CURLE_OPERATION_TIMEDOUT, 0, 0, "Operation timed out after 300 milliseconds",
         "Zeitüberschreitung: Operation timed out after 300 milliseconds"},
        {"TLS handshake", CURLE_SSL_CONNECT_ERROR, 0, 0, "OpenSSL SSL_connect: SSL_ERROR_SYSCALL",
         "Fehler der verschlüsselten Verbindung (TLS): OpenSSL SSL_connect: SSL_ERROR_SYSCALL"},
        {"certificate", CURLE_PEER_FAILED_VERIFICATION, 0, 0, "SSL certificate problem: self-signed certificate",
         "Zertifikat des Servers ungültig oder nicht vertrauenswürdig: SSL certificate problem: self-signed certificate"},
        {"HTTP 404", CURLE_HTTP_RETURNED_ERROR, 404, 0, "The requested URL returned error: 404",
         "Datei auf dem Server nicht gefunden, HTTP-Status 404: The requested URL returned error: 404"},
        {"HTTP 403", CURLE_HTTP_RETURNED_ERROR, 403, 0, "The requested URL returned error: 403",
         "Zugriff vom Server verweigert, HTTP-Status 403: The requested URL returned error: 403"},
        {"HTTP 503", CURLE_HTTP_RETURNED_ERROR, 503, 0, "The requested URL returned error: 503",
         "Fehler auf dem Server, HTTP-Status 503: The requested URL returned error: 503"},
        {"other HTTP status", CURLE_HTTP_RETURNED_ERROR, 418, 0, "The requested URL returned error: 418",
         "der Server meldet HTTP-Status 418: The requested URL returned error: 418"},
        {"connection cut", CURLE_RECV_ERROR, 0, 0, "Recv failure: Connection reset by peer",
         "Verbindung unterbrochen: Recv failure: Connection reset by peer"},
        {"anything else", CURLE_BAD_CONTENT_ENCODING, 0, 0, "Unrecognized content encoding type",
         "Übertragungsfehler: Unrecognized content encoding type"},
    };
    for (const auto& f : faelle) {
        // All rows share one assertion, so the trace is what tells which row failed.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(netz_fehler_text({f.ergebnis, f.status, f.os_fehler, f.technisch}), f.text);
    }
}

// With an empty technical text the part after the colon must not stay empty; the general
// description of the code takes its place.
TEST(netz_fehler, ohne_eigenen_text_steht_der_von_libcurl_fuer_den_code) {
    // The expected text asks libcurl at run time, because its wording belongs to the linked
    // library and a fixed literal could break with another release.
    EXPECT_EQ(netz_fehler_text({CURLE_OPERATION_TIMEDOUT, 0, 0, ""}),
              std::string("Zeitüberschreitung: ") + curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
}

}  // namespace
}  // namespace orvendo::update
