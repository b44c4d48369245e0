#include "import/datei_ablage.hpp"

#include <algorithm>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvendo::einlesen {

namespace fs = std::filesystem;

namespace {

std::error_code letzter_fehler() {
#ifdef _WIN32
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

}  // namespace

common::neue_datei temporaer_schreiben(const fs::path& ordner, std::span<const std::uint8_t> bytes) {
    // Not ending in .htt, the name is never taken for a page; the dot hides it on POSIX.
    return common::neu_schreiben(ordner, ".orvendo-import",
                                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 std::nullopt, common::zufalls_name, false);
}

#ifdef _WIN32

einsetz_stand einsetzen(const fs::path& von, const fs::path& nach, bool ersetzen, std::error_code& fehler) {
    // Without MOVEFILE_REPLACE_EXISTING an existing name makes the move fail: never replaced.
    const DWORD art = MOVEFILE_WRITE_THROUGH | (ersetzen ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(von.c_str(), nach.c_str(), art)) return einsetz_stand::ok;
    fehler = letzter_fehler();
    if (!ersetzen && (fehler.value() == ERROR_ALREADY_EXISTS || fehler.value() == ERROR_FILE_EXISTS))
        return einsetz_stand::vorhanden;
    return einsetz_stand::fehler;
}

std::error_code entfernen(const fs::path& datei) {
    if (DeleteFileW(datei.c_str())) return {};
    const std::error_code e = letzter_fehler();
    if (e.value() == ERROR_FILE_NOT_FOUND || e.value() == ERROR_PATH_NOT_FOUND) return {};
    return e;
}

std::optional<std::vector<std::uint8_t>> anfang_lesen(const fs::path& datei, std::size_t hoechstens) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(datei, ec))) return std::nullopt;
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<std::uint8_t> r(hoechstens);
    DWORD n = 0;
    const bool ok = ReadFile(h, r.data(), static_cast<DWORD>(r.size()), &n, nullptr);
    CloseHandle(h);
    if (!ok) return std::nullopt;
    r.resize(n);
    return r;
}

void ordner_sichern(const fs::path&) {}

std::error_code inhalte_sichern(const fs::path&, const std::vector<fs::path>& dateien) {
    for (const auto& d : dateien) {
        HANDLE h = CreateFileW(d.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) return letzter_fehler();
        const bool ok = FlushFileBuffers(h);
        const std::error_code e = ok ? std::error_code{} : letzter_fehler();
        CloseHandle(h);
        if (!ok) return e;
    }
    return {};
}

#else

einsetz_stand einsetzen(const fs::path& von, const fs::path& nach, bool ersetzen, std::error_code& fehler) {
    if (ersetzen) {
        if (::rename(von.c_str(), nach.c_str()) == 0) return einsetz_stand::ok;
        fehler = letzter_fehler();
        return einsetz_stand::fehler;
    }
    // A hard link never replaces an existing name; the temporary name goes afterwards.
    if (::link(von.c_str(), nach.c_str()) == 0) {
        ::unlink(von.c_str());
        return einsetz_stand::ok;
    }
    if (errno == EEXIST) return einsetz_stand::vorhanden;
#ifdef __linux__
    // File systems without hard links (FAT, some network shares) may still rename without replacing.
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return einsetz_stand::ok;
    if (errno == EEXIST) return einsetz_stand::vorhanden;
#endif
    fehler = letzter_fehler();
    return einsetz_stand::fehler;
}

std::error_code entfernen(const fs::path& datei) {
    if (::unlink(datei.c_str()) == 0 || errno == ENOENT) return {};
    return letzter_fehler();
}

std::optional<std::vector<std::uint8_t>> anfang_lesen(const fs::path& datei, std::size_t hoechstens) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::vector<std::uint8_t> r(hoechstens);
    std::size_t belegt = 0;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    while (ok && belegt < r.size()) {
        const ssize_t n = ::read(fd, r.data() + belegt, r.size() - belegt);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        belegt += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    r.resize(belegt);
    return r;
}

void ordner_sichern(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::error_code inhalte_sichern(const fs::path&, const std::vector<fs::path>& dateien) {
    // Only the run's own files: a flush of the whole file system would wait for
    // every other program's unwritten data too. Each file is opened and closed in
    // turn: a run may write more files than a process may hold open.
    auto eine = [](const fs::path& d, auto&& tun) -> std::error_code {
        const int fd = ::open(d.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return letzter_fehler();
        const bool ok = tun(fd);
        const std::error_code e = ok ? std::error_code{} : letzter_fehler();
        ::close(fd);
        return e;
    };
#ifdef __linux__
    // Every file's writing is started first, so that the disk gets the whole run's
    // pages in one go.
    for (const auto& d : dateien)
        if (const std::error_code e = eine(d, [](int fd) {
                return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0 || errno == ESPIPE || errno == EINVAL;
            }))
            return e;
#endif
    // Then the flushes, from a few threads at once: the file system joins flushes
    // that wait at the same time into one commit of its journal, where one after
    // the other would each wait for a commit of their own.
    const std::size_t faeden = std::min<std::size_t>(8, dateien.size());
    std::vector<std::error_code> fehler(faeden);
    auto teil = [&](std::size_t k) {
        for (std::size_t i = k; i < dateien.size() && !fehler[k]; i += faeden)
            fehler[k] = eine(dateien[i], [](int fd) {
#ifdef __APPLE__
                return ::fsync(fd) == 0;
#else
                return ::fdatasync(fd) == 0;
#endif
            });
    };
    std::vector<std::thread> laeufe;
    for (std::size_t k = 1; k < faeden; ++k) {
        try {
            laeufe.emplace_back(teil, k);
        } catch (const std::system_error&) {
            teil(k);  // no thread to be had: this share here
        }
    }
    if (faeden > 0) teil(0);
    for (auto& l : laeufe) l.join();
    for (const auto& e : fehler)
        if (e) return e;
    return {};
}

#endif

}  // namespace orvendo::einlesen
