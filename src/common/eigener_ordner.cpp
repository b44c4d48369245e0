#include "common/eigener_ordner.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvendo::common {

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
fs::path aus_der_umgebung(const char* name) {
    const char* wert = std::getenv(name);
    if (!wert || !*wert) return {};
    fs::path p(wert);
    // a relative value would depend on the working folder: not a place of one's own
    return p.is_absolute() ? p : fs::path();
}

struct kandidat {
    fs::path ordner;
    bool eltern_anlegen = false;  // the user's own cache folder may not exist yet
};

std::vector<kandidat> kandidaten() {
    std::vector<kandidat> k;
    if (const fs::path laufzeit = aus_der_umgebung("XDG_RUNTIME_DIR"); !laufzeit.empty())
        k.push_back({laufzeit / "orvendo"});
    std::error_code egal;
    if (const fs::path tmp = fs::temp_directory_path(egal); !egal && tmp.is_absolute())
        k.push_back({tmp / ("orvendo-" + std::to_string(::geteuid()))});
    fs::path cache = aus_der_umgebung("XDG_CACHE_HOME");
    if (cache.empty())
        if (const fs::path heim = aus_der_umgebung("HOME"); !heim.empty()) cache = heim / ".cache";
    if (!cache.empty()) k.push_back({cache / "orvendo", true});
    return k;
}
#endif

}  // namespace

bool ordner_ist_eigen(const fs::path& ordner) {
#ifdef _WIN32
    std::error_code egal;
    return fs::is_directory(fs::symlink_status(ordner, egal));
#else
    struct stat st {};
    if (::lstat(ordner.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return false;
    struct stat oben {};
    if (::stat(ordner.parent_path().c_str(), &oben) != 0) return false;
    // In a parent others may write, another user could rename the folder away and
    // put one of their own in its place, unless the sticky bit forbids it.
    const bool andere_schreiben = (oben.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !andere_schreiben || (oben.st_mode & S_ISVTX) != 0;
#endif
}

std::optional<fs::path> eigener_ordner() {
#ifdef _WIN32
    std::error_code fehler;
    const fs::path ordner = fs::temp_directory_path(fehler) / "Orvendo";
    if (fehler) return std::nullopt;
    fs::create_directories(ordner, fehler);
    if (fehler || !ordner_ist_eigen(ordner)) return std::nullopt;
    return ordner;
#else
    for (const auto& [ordner, eltern_anlegen] : kandidaten()) {
        std::error_code egal;
        if (eltern_anlegen) fs::create_directories(ordner.parent_path(), egal);
        // mkdir fails on any existing name, a link included; what stands there is
        // then judged by ordner_ist_eigen, which never follows a link.
        ::mkdir(ordner.c_str(), 0700);
        if (ordner_ist_eigen(ordner)) return ordner;
    }
    return std::nullopt;
#endif
}

}  // namespace orvendo::common
