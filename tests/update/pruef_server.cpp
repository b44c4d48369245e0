/*
 * Answers HTTP requests on a worker thread with replies planned by the test. A connection goes
 * from laufen() to bedienen(), which records the request head, looks up the plan for its path and
 * plays it in a fixed order: delay, release, head, body, filler. The test and the worker share
 * plan_ and anfragen_ under sperre_, and the atomic halt_, by which the destructor ends the
 * thread. A reply has to be planned before its request arrives, since the lookup happens once and
 * takes a copy.
 */
#include "pruef_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace orvendo::test {
namespace {

// Returns a bound socket that the caller owns and must close; the port number comes back through
// the parameter.
int binden(int& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) throw std::runtime_error("socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;  // the system picks a free port
    socklen_t n = sizeof a;
    // Only after bind does getsockname know the chosen port. It reads n as the room available, so
    // n must hold the size beforehand.
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        ::close(s);
        throw std::runtime_error("bind");
    }
    port = ntohs(a.sin_port);
    return s;
}

bool senden(int verbindung, const std::string& daten) {
    std::size_t gesendet = 0;
    while (gesendet < daten.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t n = ::send(verbindung, daten.data() + gesendet, daten.size() - gesendet, MSG_NOSIGNAL);
        if (n <= 0) return false;  // the client went away
        gesendet += static_cast<std::size_t>(n);
    }
    return true;
}

std::string status_text(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

pruef_server::pruef_server() {
    lauscher_ = binden(port_);
    // The destructor does not run when a constructor throws, so the socket is closed by hand here.
    if (::listen(lauscher_, 8) != 0) {
        ::close(lauscher_);
        throw std::runtime_error("listen");
    }
    // The thread starts last, once the socket it polls is listening.
    faden_ = std::thread([this] { laufen(); });
}

pruef_server::~pruef_server() {
    // The flag comes first, or join would wait forever; the socket is closed after the join
    // because the thread still polls it until then.
    halt_ = true;
    faden_.join();
    ::close(lauscher_);
}

void pruef_server::planen(const std::string& pfad, geplante_antwort a) {
    const std::lock_guard<std::mutex> g(sperre_);
    // A second plan for the same path replaces the first, which lets a test override one answer of
    // a complete set.
    plan_[pfad] = std::move(a);
}

std::string pruef_server::adresse(const std::string& pfad) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pfad;
}

std::vector<std::string> pruef_server::anfragen() const {
    const std::lock_guard<std::mutex> g(sperre_);
    return anfragen_;
}

void pruef_server::laufen() {
    while (!halt_) {
        pollfd p{lauscher_, POLLIN, 0};
        // The 20 ms limit bounds how long an idle thread takes to notice halt_.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int verbindung = ::accept(lauscher_, nullptr, nullptr);
        if (verbindung < 0) continue;
        bedienen(verbindung);
        ::close(verbindung);
    }
}

void pruef_server::bedienen(int verbindung) {
    // Read the request head, bounded in size and time.
    std::string kopf;
    // At most 100 rounds of up to 20 ms, so a silent client holds the thread for about two
    // seconds.
    for (int versuch = 0; versuch < 100 && kopf.find("\r\n\r\n") == std::string::npos && kopf.size() < 16384;
         ++versuch) {
        pollfd p{verbindung, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char puffer[4096];
        const ssize_t n = ::recv(verbindung, puffer, sizeof puffer, 0);
        if (n <= 0) break;
        kopf.append(puffer, static_cast<std::size_t>(n));
    }
    // The path lies between the first two blanks: in "GET /version.txt HTTP/1.1" they are at 3 and
    // 16, giving 12 characters from position 4. A proxy request carries the full address there,
    // which then is the key.
    const auto a = kopf.find(' ');
    const auto b = a == std::string::npos ? a : kopf.find(' ', a + 1);
    const std::string pfad = b == std::string::npos ? std::string{} : kopf.substr(a + 1, b - a - 1);

    // Stands for a path without a plan.
    geplante_antwort plan{404, "nicht da"};
    {
        const std::lock_guard<std::mutex> g(sperre_);
        anfragen_.push_back(kopf);
        // The plan is copied so that the lock is free during the waits and the sending below.
        if (const auto it = plan_.find(pfad); it != plan_.end()) plan = it->second;
    }
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(plan.verzoegerung_ms);
    while (!halt_ && std::chrono::steady_clock::now() < ende) {
        // A client that gave up closes its end: stop waiting for it.
        pollfd p{verbindung, POLLIN, 0};
        if (::poll(&p, 1, 5) > 0) {
            char c;
            // MSG_PEEK leaves the byte in the queue; a result of 0 means the client has closed.
            if (::recv(verbindung, &c, 1, MSG_PEEK) <= 0) return;
        }
    }

    while (!halt_ && plan.freigabe && !*plan.freigabe) {
        pollfd p{verbindung, POLLIN, 0};
        if (::poll(&p, 1, 5) > 0) {
            char c;
            if (::recv(verbindung, &c, 1, MSG_PEEK) <= 0) return;
        }
    }

    std::string antwort = "HTTP/1.1 " + std::to_string(plan.status) + " " + status_text(plan.status) +
                          "\r\nConnection: close\r\nContent-Type: text/plain\r\n";
    // With koerper "NEU" and angekuendigt 1000 the head promises 1000 bytes, 3 follow and the
    // connection closes. An endless reply names no length, so the client reads until the close.
    if (plan.endlos == 0)
        antwort += "Content-Length: " + std::to_string(std::max(plan.angekuendigt, plan.koerper.size())) + "\r\n";
    antwort += plan.kopf_zusatz + "\r\n";
    if (plan.tropfen_ms == 0) antwort += plan.koerper;
    if (!senden(verbindung, antwort)) return;
    for (std::size_t i = 0; plan.tropfen_ms > 0 && i < plan.koerper.size() && !halt_; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(plan.tropfen_ms));
        if (!senden(verbindung, plan.koerper.substr(i, 1))) return;
    }
    const std::string block(65536, 'x');
    // Sends the filler in blocks of at most 64 KiB, ending early when the client leaves or the
    // server is to stop.
    for (std::size_t rest = plan.endlos; rest > 0 && !halt_;) {
        const std::size_t n = std::min(rest, block.size());
        if (!senden(verbindung, block.substr(0, n))) return;
        rest -= n;
    }
}

gesperrter_port::gesperrter_port() { sockel_ = binden(port_); }
gesperrter_port::~gesperrter_port() { ::close(sockel_); }
std::string gesperrter_port::adresse(const std::string& pfad) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pfad;
}

}  // namespace orvendo::test
