#pragma once
// The folders the program itself uses: the Kestrin fonts beside it, and the folder
// for its page index file.
#include <QString>
#include <filesystem>

namespace orvendo::shell {

std::filesystem::path als_pfad(const QString& s);

// "fonts" beside the program, else the folder named in the settings (when it exists),
// else "fonts" beside the program all the same.
std::filesystem::path schriften_finden(const QString& programm_ordner);

// The demo archive of an installed program (share/orvendo/RivuvidData); empty when
// the program runs from its build folder or the archive is not there.
std::filesystem::path demo_finden(const QString& programm_ordner);

// The program folder keeps the page index file. An installed program often may not
// write there, and an installed one never does; then the index goes into the
// user's cache folder for Orvendo.
std::filesystem::path index_ordner_finden(const QString& programm_ordner);

}  // namespace orvendo::shell
