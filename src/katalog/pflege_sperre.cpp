#include "katalog/pflege_sperre.hpp"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace orvendo::katalog {

namespace {

// The progress as text at the start of the file: "erledigt zu_lesen", padded to
// a fixed length so that a shorter number leaves nothing of a longer one behind.
constexpr std::size_t stand_laenge = 42;

std::string stand_text(std::size_t erledigt, std::size_t zu_lesen) {
    char t[stand_laenge + 1];
    std::snprintf(t, sizeof t, "%20zu %20zu", erledigt, zu_lesen);
    return t;
}

std::optional<fremder_stand> stand_aus(const char* t, std::size_t n) {
    if (n < stand_laenge - 1) return std::nullopt;
    unsigned long long e = 0, z = 0;
    const std::string text(t, n);
    if (std::sscanf(text.c_str(), "%llu %llu", &e, &z) != 2) return std::nullopt;
    return fremder_stand{static_cast<std::size_t>(e), static_cast<std::size_t>(z)};
}

}  // namespace

#ifdef _WIN32

// The lock is one byte far past the progress text: a locked range cannot be read.
constexpr DWORD sperr_versatz_hoch = 1;

pflege_sperre::pflege_sperre(const std::filesystem::path& katalog) : pfad_(katalog) {
    pfad_ += "-pflege";
    HANDLE h = CreateFileW(pfad_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        datei_ok_ = false;
    else
        griff_ = h;
}

pflege_sperre::~pflege_sperre() {
    if (!griff_) return;
    if (gehalten_) {
        OVERLAPPED o{};
        o.OffsetHigh = sperr_versatz_hoch;
        UnlockFileEx(static_cast<HANDLE>(griff_), 0, 1, 0, &o);
    }
    CloseHandle(static_cast<HANDLE>(griff_));
}

bool pflege_sperre::versuchen() {
    if (gehalten_) return true;
    if (!griff_) return false;
    OVERLAPPED o{};
    o.OffsetHigh = sperr_versatz_hoch;
    gehalten_ =
        LockFileEx(static_cast<HANDLE>(griff_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o) != 0;
    return gehalten_;
}

void pflege_sperre::stand_schreiben(std::size_t erledigt, std::size_t zu_lesen) {
    if (!gehalten_) return;
    const std::string t = stand_text(erledigt, zu_lesen);
    OVERLAPPED o{};
    DWORD n = 0;
    WriteFile(static_cast<HANDLE>(griff_), t.data(), static_cast<DWORD>(t.size()), &n, &o);
}

std::optional<fremder_stand> pflege_sperre::stand_lesen() const {
    if (!griff_) return std::nullopt;
    char t[stand_laenge];
    OVERLAPPED o{};
    DWORD n = 0;
    if (!ReadFile(static_cast<HANDLE>(griff_), t, sizeof t, &n, &o)) return std::nullopt;
    return stand_aus(t, n);
}

#else

pflege_sperre::pflege_sperre(const std::filesystem::path& katalog) : pfad_(katalog) {
    pfad_ += "-pflege";
    griff_ = ::open(pfad_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (griff_ < 0) datei_ok_ = false;
}

pflege_sperre::~pflege_sperre() {
    if (griff_ < 0) return;
    if (gehalten_) ::flock(griff_, LOCK_UN);
    ::close(griff_);
}

bool pflege_sperre::versuchen() {
    if (gehalten_) return true;
    if (griff_ < 0) return false;
    gehalten_ = ::flock(griff_, LOCK_EX | LOCK_NB) == 0;
    return gehalten_;
}

void pflege_sperre::stand_schreiben(std::size_t erledigt, std::size_t zu_lesen) {
    if (!gehalten_) return;
    const std::string t = stand_text(erledigt, zu_lesen);
    [[maybe_unused]] const auto n = ::pwrite(griff_, t.data(), t.size(), 0);
}

std::optional<fremder_stand> pflege_sperre::stand_lesen() const {
    if (griff_ < 0) return std::nullopt;
    char t[stand_laenge];
    const auto n = ::pread(griff_, t, sizeof t, 0);
    if (n <= 0) return std::nullopt;
    return stand_aus(t, static_cast<std::size_t>(n));
}

#endif

}  // namespace orvendo::katalog
