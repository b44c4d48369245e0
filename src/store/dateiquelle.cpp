#include "store/dateiquelle.hpp"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orvendo::store {

namespace {

// What fstat says of an open file: a regular one, its size and last write.
struct datei_stand {
    bool regulaer = false;
    std::size_t groesse = 0;
    std::chrono::system_clock::time_point geaendert{};
};

#ifdef _WIN32
int oeffnen(const std::filesystem::path& datei) { return ::_wopen(datei.c_str(), _O_RDONLY | _O_BINARY); }
datei_stand stand_von(int fd) {
    struct _stat64 st {};
    if (::_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) return {};
    return {true, static_cast<std::size_t>(st.st_size), std::chrono::system_clock::from_time_t(st.st_mtime)};
}
void schliessen(int fd) { ::_close(fd); }
long einmal_lesen(int fd, std::uint8_t* ziel, std::size_t n) {
    return ::_read(fd, ziel, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
#else
// O_NONBLOCK: opening a FIFO for reading returns at once instead of waiting for a
// writer; on a regular file the flag changes nothing.
int oeffnen(const std::filesystem::path& datei) {
    return ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
datei_stand stand_von(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return {true, static_cast<std::size_t>(st.st_size), std::chrono::system_clock::from_time_t(st.st_mtime)};
}
void schliessen(int fd) { ::close(fd); }
long einmal_lesen(int fd, std::uint8_t* ziel, std::size_t n) {
    ssize_t r;
    do r = ::read(fd, ziel, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}
#endif

}  // namespace

dateiquelle::dateiquelle(const std::filesystem::path& datei, std::size_t hoechstens) : rest_(hoechstens) {
    if (datei.empty()) return;
    const int fd = oeffnen(datei);
    if (fd < 0) return;
    // What the name pointed to when it was opened counts, not what a look before
    // the open saw: the file may have been replaced in between.
    const datei_stand stand = stand_von(fd);
    if (!stand.regulaer) {
        schliessen(fd);
        return;
    }
    fd_ = fd;
    ungelesen_ = stand.groesse;
    geaendert_ = stand.geaendert;
}

dateiquelle::~dateiquelle() {
    if (fd_ >= 0) schliessen(fd_);
}

std::size_t dateiquelle::lesen(std::span<std::uint8_t> ziel) {
    if (fd_ < 0) return 0;
    std::size_t gelesen = 0;
    const std::size_t gewollt = std::min(ziel.size(), rest_);
    // Reading stops at the size the open found: no read is spent to see the end.
    while (gelesen < gewollt && ungelesen_ > 0) {
        const long n = einmal_lesen(fd_, ziel.data() + gelesen, std::min(gewollt - gelesen, ungelesen_));
        if (n < 0) {
            fehler_ = true;
            break;
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
        ungelesen_ -= std::min(ungelesen_, static_cast<std::size_t>(n));
    }
    rest_ -= gelesen;
    return gelesen;
}

}  // namespace orvendo::store
