#include "store/dateiquelle.hpp"

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orvendo::store {

namespace {

#ifdef _WIN32
int oeffnen(const std::filesystem::path& datei) { return ::_wopen(datei.c_str(), _O_RDONLY | _O_BINARY); }
using datei_stand = struct _stat64;
bool stand_regulaer(const datei_stand& st) { return (st.st_mode & _S_IFMT) == _S_IFREG; }
bool stand_lesen(int fd, datei_stand& st) { return ::_fstat64(fd, &st) == 0; }
bool stand_lesen(const std::filesystem::path& datei, datei_stand& st) { return ::_wstat64(datei.c_str(), &st) == 0; }
std::chrono::system_clock::time_point zeit(const datei_stand& st) {
    return std::chrono::system_clock::from_time_t(static_cast<std::time_t>(st.st_mtime));
}
std::chrono::system_clock::time_point status_zeit(const datei_stand& st) {
    return std::chrono::system_clock::from_time_t(static_cast<std::time_t>(st.st_ctime));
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
using datei_stand = struct stat;
bool stand_regulaer(const datei_stand& st) { return S_ISREG(st.st_mode); }
bool stand_lesen(int fd, datei_stand& st) { return ::fstat(fd, &st) == 0; }
bool stand_lesen(const std::filesystem::path& datei, datei_stand& st) { return ::stat(datei.c_str(), &st) == 0; }
// To the nanosecond, as the file system library reads it.
std::chrono::system_clock::time_point zeitpunkt(const struct timespec& t) {
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
}
#ifdef __APPLE__
std::chrono::system_clock::time_point zeit(const datei_stand& st) { return zeitpunkt(st.st_mtimespec); }
std::chrono::system_clock::time_point status_zeit(const datei_stand& st) { return zeitpunkt(st.st_ctimespec); }
#else
std::chrono::system_clock::time_point zeit(const datei_stand& st) { return zeitpunkt(st.st_mtim); }
std::chrono::system_clock::time_point status_zeit(const datei_stand& st) { return zeitpunkt(st.st_ctim); }
#endif
void schliessen(int fd) { ::close(fd); }
long einmal_lesen(int fd, std::uint8_t* ziel, std::size_t n) {
    ssize_t r;
    do r = ::read(fd, ziel, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}
#endif

datei_kennung kennung_von(const datei_stand& st) {
    datei_kennung k;
#ifndef _WIN32
    // The C runtime on Windows fills these differently for an open file and for a
    // name (the descriptor, the drive) and has no file number: they tell nothing there.
    k.geraet = static_cast<std::uint64_t>(st.st_dev);
    k.nummer = static_cast<std::uint64_t>(st.st_ino);
#endif
    k.groesse = static_cast<std::int64_t>(st.st_size);
    k.geaendert = zeit(st);
    k.status_geaendert = status_zeit(st);
    return k;
}

}  // namespace

dateiquelle::dateiquelle(const std::filesystem::path& datei, std::size_t hoechstens) : rest_(hoechstens) {
    if (datei.empty()) return;
    const int fd = oeffnen(datei);
    if (fd < 0) return;
    // What the name pointed to when it was opened counts, not what a look before
    // the open saw: the file may have been replaced in between.
    datei_stand st{};
    if (!stand_lesen(fd, st) || !stand_regulaer(st)) {
        schliessen(fd);
        return;
    }
    fd_ = fd;
    kennung_ = kennung_von(st);
    ungelesen_ = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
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

std::optional<std::chrono::system_clock::time_point> regulaere_datei_zeit(const std::filesystem::path& datei) {
    datei_stand st{};
    if (datei.empty() || !stand_lesen(datei, st) || !stand_regulaer(st)) return std::nullopt;
    return zeit(st);
}

std::optional<datei_kennung> regulaere_datei_kennung(const std::filesystem::path& datei) {
    datei_stand st{};
    if (datei.empty() || !stand_lesen(datei, st) || !stand_regulaer(st)) return std::nullopt;
    return kennung_von(st);
}

}  // namespace orvendo::store
