#pragma once
// The command line and the program's own file, the same on every platform: arguments
// as UTF-8 text, the running executable as a path.
#include <filesystem>
#include <string>
#include <vector>

namespace orvendo {

// The arguments as UTF-8. Windows hands main() its arguments in the ANSI code page,
// which cannot hold every file name; there they are read again as UTF-16.
std::vector<std::string> argumente_utf8(int argc, char** argv);

// The running executable with its full path; empty when the system does not say.
std::filesystem::path eigene_programm_datei();

}  // namespace orvendo
