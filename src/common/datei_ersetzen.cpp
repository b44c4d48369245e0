/*
 * Content goes into an exclusively created file beside the target, which is then renamed over it.
 * neu_schreiben opens, writes, sets rights, flushes and closes in that order, keeps the first
 * error and removes its file if there was one. datei_ersetzen adds the rename and cleans up if
 * that fails. The small functions at the top hide the differences between Windows and POSIX calls.
 */
#include "common/datei_ersetzen.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orvendo::common {

namespace fs = std::filesystem;

namespace {

// An errno of 0 becomes EIO, because an error code of 0 would read as success.
std::error_code letzter_fehler() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

#ifdef _WIN32
int exklusiv_oeffnen(const fs::path& p) {
    return ::_wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long einmal_schreiben(int fd, const char* daten, std::size_t n) {
    // _write returns an int, so one call is capped at 1 GiB; alles_schreiben loops for the rest.
    return ::_write(fd, daten, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
bool auf_die_platte(int fd) { return ::_commit(fd) == 0; }
bool schliessen(int fd) { return ::_close(fd) == 0; }
#else
// O_EXCL with O_CREAT refuses any existing name, a link included; O_NOFOLLOW says
// the same once more for systems where the two were ever weaker together.
int exklusiv_oeffnen(const fs::path& p) {
    return ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
long einmal_schreiben(int fd, const char* daten, std::size_t n) {
    ssize_t r;
    // A signal can interrupt the call before any byte is written; that is no error, so it is
    // repeated.
    do r = ::write(fd, daten, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}
bool auf_die_platte(int fd) { return ::fsync(fd) == 0; }
bool schliessen(int fd) { return ::close(fd) == 0; }
#endif

std::error_code alles_schreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        errno = 0;
        const long n = einmal_schreiben(fd, inhalt.data(), inhalt.size());
        // A result of 0 also ends the loop, which would otherwise never finish; with errno cleared
        // above it is reported as EIO.
        if (n <= 0) return letzter_fehler();
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace

std::string zufalls_name() {
    static thread_local std::mt19937_64 zufall{std::random_device{}() ^
                                               (static_cast<std::uint64_t>(std::random_device{}()) << 32)};
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string name;
    std::uint64_t wert = zufall();
    // Sixteen digits of 4 bits use up the 64-bit value, lowest digit first: a value ending in 1F
    // starts the name with "f1".
    for (int i = 0; i < 16; ++i, wert >>= 4) name.push_back(ziffern[wert & 15]);
    return name;
}

neue_datei neu_schreiben(const fs::path& ordner, std::string_view praefix, std::string_view inhalt,
                         std::optional<fs::perms> rechte, const std::function<std::string()>& namen,
                         bool sofort_sichern) {
    fs::path pfad;
    int fd = -1;
    errno = 0;
    for (int versuch = 0; versuch < 16 && fd < 0; ++versuch) {
        fs::path name(std::u8string(praefix.begin(), praefix.end()));
        name += "." + namen() + ".tmp";
        pfad = ordner / name;
        fd = exklusiv_oeffnen(pfad);
        // Only a taken name is worth another try, at most 16 in all; a missing folder or denied
        // access would fail again.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {{}, letzter_fehler()};

    std::error_code fehler = alles_schreiben(fd, inhalt);
#ifndef _WIN32
    // The mode given to open is reduced by the umask, so exact rights need this separate call.
    if (!fehler && rechte && ::fchmod(fd, static_cast<mode_t>(*rechte)) != 0) fehler = letzter_fehler();
#endif
    errno = 0;
    if (!fehler && sofort_sichern && !auf_die_platte(fd)) fehler = letzter_fehler();
    errno = 0;
    // The file is closed even after an earlier error, and that earlier error is the one kept.
    if (!schliessen(fd) && !fehler) fehler = letzter_fehler();
#ifdef _WIN32
    if (!fehler && rechte) fs::permissions(pfad, *rechte, fehler);
#endif
    if (fehler) {
        std::error_code egal;
        fs::remove(pfad, egal);
        return {{}, fehler};
    }
    return {pfad, {}};
}

std::error_code datei_ersetzen(const fs::path& ziel, std::string_view inhalt) {
    const std::u8string name = ziel.filename().u8string();
    // A bare file name has no parent; "." keeps the new file in the same folder, so the rename
    // stays within one file system.
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    const neue_datei neu = neu_schreiben(ordner, std::string(name.begin(), name.end()), inhalt);
    if (neu.fehler) return neu.fehler;
    std::error_code fehler;
    fs::rename(neu.pfad, ziel, fehler);
    if (fehler) {
        std::error_code egal;
        fs::remove(neu.pfad, egal);
    }
    return fehler;
}

}  // namespace orvendo::common
