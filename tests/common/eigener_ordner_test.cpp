// The folder of one's own for lock, socket and tool caches: the first place that
// is truly the user's, and never one that another user made, can write or has
// turned into a link.
#include "common/eigener_ordner.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "common/datei_ersetzen.hpp"

namespace orvendo::common {
namespace {

namespace fs = std::filesystem;

// Remembers the named environment variables on construction and puts them back on destruction, so
// a test that returns early at a failed ASSERT still restores them. A variable that was unset is
// kept as nullopt, distinct from one set to an empty value.
struct umgebung_merken {
    std::vector<std::pair<std::string, std::optional<std::string>>> alt;
    explicit umgebung_merken(std::initializer_list<const char*> namen) {
        for (const char* n : namen) {
            // Copied into a string at once, because a later setenv or unsetenv may invalidate the
            // pointer getenv returns.
            const char* w = std::getenv(n);
            alt.emplace_back(n, w ? std::optional<std::string>(w) : std::nullopt);
        }
    }
    ~umgebung_merken() {
        for (const auto& [n, w] : alt)
            if (w)
                ::setenv(n.c_str(), w->c_str(), 1);
            else
                ::unsetenv(n.c_str());
    }
};

// Without a value the variable is removed, not set to an empty string, so a case can run with no
// runtime folder at all.
void setzen(const char* name, const std::optional<fs::path>& wert) {
    if (wert)
        ::setenv(name, wert->c_str(), 1);
    else
        ::unsetenv(name);
}

TEST(eigener_ordner, TheFirstPlaceThatIsTheUsersOwn) {
    const umgebung_merken merken{"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"};
    // Resolved before the loop points TMPDIR into this tree: temp_directory_path reads that
    // variable.
    const fs::path t = fs::temp_directory_path() / ("orvendo_eigen_" + zufalls_name());
    const std::string uid = std::to_string(::geteuid());
    const fs::path laufzeit = t / "laufzeit", tmp = t / "tmp", cache = t / "cache", offen = t / "offen";

    // The expected places fall back in the order runtime folder, temporary folder, cache. The name
    // in the shared temporary folder carries the user id, for example orvendo-1000 for user 1000.
    const struct {
        const char* name;
        std::optional<fs::path> xdg_laufzeit;
        std::function<void()> vorbereiten;
        fs::path erwartet;
    } faelle[] = {
        {"runtime folder", laufzeit, [] {}, laufzeit / "orvendo"},
        {"no runtime folder: the temporary folder", std::nullopt, [] {}, tmp / ("orvendo-" + uid)},
        {"a relative runtime folder does not count", fs::path("laufzeit"), [] {}, tmp / ("orvendo-" + uid)},
        {"runtime folder in a folder others may write", offen, [] {}, tmp / ("orvendo-" + uid)},
        {"the temporary name is a link to a folder of one's own", std::nullopt,
         [&] { fs::create_directory_symlink(laufzeit, tmp / ("orvendo-" + uid)); }, cache / "orvendo"},
        {"the temporary name is a folder anyone may write", std::nullopt,
         [&] {
             fs::create_directory(tmp / ("orvendo-" + uid));
             // Set in a second step because the umask cuts the rights a new folder gets.
             fs::permissions(tmp / ("orvendo-" + uid), fs::perms::all);
         },
         cache / "orvendo"},
        {"the temporary name is a plain file", std::nullopt,
         [&] { std::ofstream(tmp / ("orvendo-" + uid)) << "x"; }, cache / "orvendo"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(t);
        fs::create_directories(laufzeit);
        fs::permissions(laufzeit, fs::perms::owner_all);
        fs::create_directories(tmp);
        // Writable by everyone but with the sticky bit, this folder still counts as a place to
        // build in; "offen" below has the same rights without that bit and must be passed over.
        fs::permissions(tmp, fs::perms::all | fs::perms::sticky_bit);
        fs::create_directories(offen);
        fs::permissions(offen, fs::perms::all);
        setzen("XDG_RUNTIME_DIR", f.xdg_laufzeit);
        setzen("TMPDIR", tmp);
        setzen("XDG_CACHE_HOME", cache);
        f.vorbereiten();

        const auto ordner = eigener_ordner();

        ASSERT_TRUE(ordner.has_value());
        EXPECT_EQ(*ordner, f.erwartet);
        EXPECT_EQ(fs::symlink_status(*ordner).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    fs::remove_all(t);
}

// Another user made the folder first (only root can stage that here).
TEST(eigener_ordner, AFolderOfAnotherUserIsNotOnesOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
    const fs::path t = fs::temp_directory_path() / ("orvendo_fremd_" + zufalls_name());
    fs::create_directories(t / "fremd");
    fs::permissions(t / "fremd", fs::perms::owner_all);
    // Accepted while the caller still owns it, so the refusal after chown comes from the owner
    // alone: the mode stays 0700.
    ASSERT_TRUE(ordner_ist_eigen(t / "fremd"));
    ASSERT_EQ(::chown((t / "fremd").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(ordner_ist_eigen(t / "fremd"));
    fs::remove_all(t);
}

}  // namespace
}  // namespace orvendo::common
#endif
