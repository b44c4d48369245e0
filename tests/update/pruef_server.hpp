#pragma once
// A small HTTP server on the loopback address for the update tests: one thread, one
// connection at a time, answers from a table of planned replies. It binds a free port,
// waits in short polls and stops by itself when the object goes.
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvendo::test {

struct geplante_antwort {
    int status = 200;
    std::string koerper;
    std::size_t angekuendigt = 0;  // Content-Length sent when larger than koerper: a cut-off reply
    std::size_t endlos = 0;        // then send this many more bytes, without any length
    int verzoegerung_ms = 0;       // wait before the reply: a slow server
    std::string kopf_zusatz = {};  // further header lines, each ended by CRLF
    // The reply waits until the test sets this (a server that holds the request).
    std::shared_ptr<std::atomic<bool>> freigabe = {};
    int tropfen_ms = 0;  // send the body one byte at a time, this long apart: a trickle
};

class pruef_server {
public:
    pruef_server();
    ~pruef_server();
    pruef_server(const pruef_server&) = delete;
    pruef_server& operator=(const pruef_server&) = delete;

    void planen(const std::string& pfad, geplante_antwort a);
    std::string adresse(const std::string& pfad) const;
    std::vector<std::string> anfragen() const;  // request heads received, in order

private:
    void laufen();
    void bedienen(int verbindung);

    int lauscher_ = -1;
    int port_ = 0;
    std::atomic<bool> halt_{false};
    mutable std::mutex sperre_;
    std::map<std::string, geplante_antwort> plan_;
    std::vector<std::string> anfragen_;
    std::thread faden_;
};

// A loopback port that is bound but never listened on: connecting is refused.
class gesperrter_port {
public:
    gesperrter_port();
    ~gesperrter_port();
    gesperrter_port(const gesperrter_port&) = delete;
    gesperrter_port& operator=(const gesperrter_port&) = delete;
    std::string adresse(const std::string& pfad) const;

private:
    int sockel_ = -1;
    int port_ = 0;
};

}  // namespace orvendo::test
