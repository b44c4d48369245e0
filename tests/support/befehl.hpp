#pragma once
// Runs a command line through the system's shell, for tests of the command-line tools.
// The command is UTF-8 text on every platform, so that file names of any language
// reach the program as they are.
#include <cstdio>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "archive/pfade.hpp"

namespace orvendo::test {

struct befehl_ergebnis {
    std::string ausgabe;  // what the command wrote to standard output
    int status;           // its exit code; -1 when it did not end normally
};

// A path as one quoted argument of the command line.
inline std::string argument(const std::filesystem::path& pfad) { return "\"" + orvendo::text_aus_pfad(pfad) + "\""; }

inline befehl_ergebnis befehl_ausfuehren(const std::string& befehl) {
    befehl_ergebnis r{"", -1};
    char puffer[4096];
    std::size_t n;
#ifdef _WIN32
    // cmd.exe /c drops the first and the last quote of a line that starts with one:
    // a pair around the whole line keeps the quotes of the program and its arguments.
    const std::string zeile = "\"" + befehl + "\"";
    std::wstring breit(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, zeile.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, zeile.c_str(), -1, breit.data(), static_cast<int>(breit.size()));
    FILE* rohr = _wpopen(breit.c_str(), L"rb");
    if (rohr == nullptr) return r;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) r.ausgabe.append(puffer, n);
    r.status = _pclose(rohr);
#else
    FILE* rohr = popen(befehl.c_str(), "r");
    if (rohr == nullptr) return r;
    while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) r.ausgabe.append(puffer, n);
    const int status = pclose(rohr);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return r;
}

// Where a command sends what it writes to standard error, to throw it away.
#ifdef _WIN32
inline constexpr const char* nirgendwo = "NUL";
#else
inline constexpr const char* nirgendwo = "/dev/null";
#endif

}  // namespace orvendo::test
