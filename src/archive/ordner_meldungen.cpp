#include "archive/ordner_meldungen.hpp"

#include <utility>

#include "archive/pfade.hpp"

#if defined(__linux__)
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace orvendo::archive {

namespace fs = std::filesystem;

#if defined(__linux__)

ordner_meldungen::ordner_meldungen(ordner_meldungen&& o) noexcept
    : beobachtet(std::move(o.beobachtet)), fd(std::exchange(o.fd, -1)), ordner_von(std::move(o.ordner_von)) {}

ordner_meldungen& ordner_meldungen::operator=(ordner_meldungen&& o) noexcept {
    if (this != &o) {
        if (fd >= 0) ::close(fd);
        beobachtet = std::move(o.beobachtet);
        fd = std::exchange(o.fd, -1);
        ordner_von = std::move(o.ordner_von);
    }
    return *this;
}

ordner_meldungen::~ordner_meldungen() {
    if (fd >= 0) ::close(fd);
}

ordner_meldungen meldungen_beginnen(const std::vector<fs::path>& ordner) {
    ordner_meldungen m;
    m.beobachtet.assign(ordner.size(), false);
    m.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m.fd < 0) return m;
    // A page file written in place (closed after writing), created or linked in,
    // renamed in or out, removed, touched; the folder itself removed or renamed.
    constexpr std::uint32_t maske = IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                    IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        const int wd = ::inotify_add_watch(m.fd, ordner[i].c_str(), maske);
        if (wd < 0) continue;  // missing, no folder, or the system's watches used up
        // two entries of the list may name one folder: the watch serves both
        if (const auto [es, neu] = m.ordner_von.emplace(wd, i); !neu) {
            m.beobachtet[i] = false;
            continue;
        }
        m.beobachtet[i] = true;
    }
    return m;
}

gemeldet meldungen_abholen(ordner_meldungen& m) {
    gemeldet g;
    if (m.fd < 0) return g;
    alignas(inotify_event) char puffer[16384];
    for (;;) {
        const ssize_t n = ::read(m.fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t stelle = 0; stelle + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(puffer + stelle);
            stelle += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW) {
                g.alle = true;
                continue;
            }
            const auto es = m.ordner_von.find(e->wd);
            if (es == m.ordner_von.end()) continue;
            const std::size_t i = es->second;
            if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                // the entry's path no longer names the watched folder: looked at in every check from now on
                g.ordner.push_back(i);
                if (i < m.beobachtet.size()) m.beobachtet[i] = false;
                if (!(e->mask & IN_IGNORED)) ::inotify_rm_watch(m.fd, e->wd);
                m.ordner_von.erase(es);
                continue;
            }
            const std::size_t laenge = ::strnlen(e->name, e->len);
            if (e->len > 0 && ist_seitendatei_name(std::string_view(e->name, laenge))) g.ordner.push_back(i);
        }
    }
    return g;
}

#elif defined(_WIN32)

namespace {
void schliessen(std::vector<void*>& griffe) {
    for (void* h : griffe)
        if (h) FindCloseChangeNotification(static_cast<HANDLE>(h));
    griffe.clear();
}
}  // namespace

ordner_meldungen::ordner_meldungen(ordner_meldungen&& o) noexcept
    : beobachtet(std::move(o.beobachtet)), griffe(std::move(o.griffe)) {
    o.griffe.clear();
}

ordner_meldungen& ordner_meldungen::operator=(ordner_meldungen&& o) noexcept {
    if (this != &o) {
        schliessen(griffe);
        beobachtet = std::move(o.beobachtet);
        griffe = std::move(o.griffe);
        o.griffe.clear();
    }
    return *this;
}

ordner_meldungen::~ordner_meldungen() { schliessen(griffe); }

ordner_meldungen meldungen_beginnen(const std::vector<fs::path>& ordner) {
    ordner_meldungen m;
    m.beobachtet.assign(ordner.size(), false);
    m.griffe.assign(ordner.size(), nullptr);
    // Names (created, renamed, removed) and last-write times of the folder's files.
    constexpr DWORD was = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE;
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        std::error_code ec;
        if (!fs::is_directory(ordner[i], ec)) continue;
        const HANDLE h = FindFirstChangeNotificationW(ordner[i].c_str(), FALSE, was);
        if (h == INVALID_HANDLE_VALUE) continue;
        m.griffe[i] = h;
        m.beobachtet[i] = true;
    }
    return m;
}

gemeldet meldungen_abholen(ordner_meldungen& m) {
    gemeldet g;
    for (std::size_t i = 0; i < m.griffe.size(); ++i) {
        const HANDLE h = static_cast<HANDLE>(m.griffe[i]);
        if (!h || WaitForSingleObject(h, 0) != WAIT_OBJECT_0) continue;
        // The handle tells only that something in the folder changed: the check looks.
        g.ordner.push_back(i);
        if (!FindNextChangeNotification(h)) {
            FindCloseChangeNotification(h);
            m.griffe[i] = nullptr;
            m.beobachtet[i] = false;
        }
    }
    return g;
}

#else

ordner_meldungen::ordner_meldungen(ordner_meldungen&& o) noexcept : beobachtet(std::move(o.beobachtet)) {}
ordner_meldungen& ordner_meldungen::operator=(ordner_meldungen&& o) noexcept {
    beobachtet = std::move(o.beobachtet);
    return *this;
}
ordner_meldungen::~ordner_meldungen() = default;

ordner_meldungen meldungen_beginnen(const std::vector<fs::path>& ordner) {
    ordner_meldungen m;
    m.beobachtet.assign(ordner.size(), false);
    return m;
}

gemeldet meldungen_abholen(ordner_meldungen&) { return {}; }

#endif

}  // namespace orvendo::archive
