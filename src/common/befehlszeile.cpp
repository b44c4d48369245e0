/*
 * Windows is asked for the UTF-16 command line and module name, which are converted here;
 * elsewhere main's bytes pass through unchanged and the /proc/self/exe link is resolved. The path
 * function reports failure as an empty path, so callers must test for that.
 */
#include "common/befehlszeile.hpp"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace orvendo {

namespace fs = std::filesystem;

#ifdef _WIN32
std::vector<std::string> argumente_utf8(int argc, char** argv) {
    int anzahl = 0;
    LPWSTR* breit = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (breit == nullptr || anzahl != argc) {
        // The UTF-16 command line does not match main's: keep what main was given.
        if (breit != nullptr) LocalFree(breit);
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> r;
    for (int i = 0; i < anzahl; ++i) {
        // Length -1 makes n count the terminating zero: "ab" gives 3, cut back to 2 below. A
        // failed conversion gives 0 and leaves an empty argument, so later ones keep their
        // positions.
        const int n = WideCharToMultiByte(CP_UTF8, 0, breit[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
        if (n > 0) WideCharToMultiByte(CP_UTF8, 0, breit[i], -1, text.data(), n, nullptr, nullptr);
        text.pop_back();  // the terminating zero
        r.push_back(std::move(text));
    }
    LocalFree(breit);
    return r;
}

fs::path eigene_programm_datei() {
    std::wstring name(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    // A name that fills the buffer was cut short, so it counts as a failure.
    if (n == 0 || n >= name.size()) return {};
    name.resize(n);
    std::error_code fehler;
    const fs::path pfad = fs::canonical(fs::path(name), fehler);
    return fehler ? fs::path{} : pfad;
}
#else
std::vector<std::string> argumente_utf8(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

fs::path eigene_programm_datei() {
    std::error_code fehler;
    const fs::path pfad = fs::canonical("/proc/self/exe", fehler);
    return fehler ? fs::path{} : pfad;
}
#endif

}  // namespace orvendo
