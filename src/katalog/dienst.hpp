#pragma once
// Which service a page file belongs to and which day it was captured on, from
// its path. Archives keep one folder per service and capture date, in any of
// the layouts keepers use: SERVICE/1994-02-18, SERVICE/19940218,
// SERVICE/1994/1994-02-18, SERVICE/1994/02/18 (each with any folders below the
// date). The folder above the date folders names the service; where no folder
// is named by a date, the folder that holds the file does.
#include <string>
#include <string_view>

namespace orvendo::katalog {

struct dienst_tag {
    std::string dienst;  // folder name as the file system spells it (bytes)
    int tag = 0;         // YYYYMMDD from a date folder; 0 when no folder is named by a date
};

// datei: the full path of a page file, "/"-separated (and "\" on Windows).
dienst_tag dienst_aus_pfad(std::string_view datei);

// The date YYYYMMDD a whole folder name stands for ("1994-02-18", "1994_02_18",
// "1994.02.18", "18.02.1994", "19940218"), 0 for any other name.
int datum_aus_name(std::string_view name);

}  // namespace orvendo::katalog
