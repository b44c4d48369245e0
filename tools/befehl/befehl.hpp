#pragma once
// The command line of a tool, the same for all of them: German help under --help, the
// program's version under --version (both end with 0), and a mistyped call ends with
// exit code 2 and one line that names the fault and points to --help.
#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

namespace orvendo::werkzeug {

// Exit codes every tool shares; 3 and above are each tool's own.
namespace ende {
inline constexpr int ok = 0;
inline constexpr int nichts = 1;   // nothing found, different, or an input partly unreadable
inline constexpr int aufruf = 2;   // wrong command line
}  // namespace ende

// German headings and the --help/--version flags; name is the program's name.
// Call before adding options and subcommands (they inherit the settings).
void befehl_einrichten(CLI::App& app, const std::string& name);

// Reads the command line into app. An exit code means: end with it (0 after help or
// version, which are printed; 2 after a usage error, which is said on stderr);
// nothing means: go on with the values app has filled. An argument CLI11 did not take
// (an unknown option, one argument too many) is a usage error unless annehmen takes it
// (for a value that starts with a minus, like a search for -regen).
std::optional<int> befehl_lesen(CLI::App& app, int argc, char** argv,
                                const std::function<bool(const std::string&)>& annehmen = {});

// The one-line message of a usage error, the form befehl_lesen uses, for the checks a
// tool makes itself after reading (values out of range, missing arguments): returns 2.
int aufruf_fehler(const CLI::App& app, const std::string& meldung);

}  // namespace orvendo::werkzeug
