#pragma once
// The tables of other pages belong to the capture they were read from: one set per
// folder that holds page files (one capture of one service, usually one day), so
// that no page is ever drawn or read with the magazine defaults, DRCS characters,
// objects or TOP data of another folder, and what a page shows does not depend on
// which pages were read before it.
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "common/top_tafeln.hpp"
#include "seitenwert/seitenwert.hpp"
#include "store/dauerspeicher.hpp"

namespace orvendo::seitenwert {

struct ordner_cache {
    std::string ordner;  // the folder, as the page paths spell it
    std::unique_ptr<store::dauerspeicher> caches;
    std::unique_ptr<top_tafeln> top;
};

// The folders' tables last used first. Past `hoechstens` folders the least recently
// used is dropped (it is built again when one of its pages comes back), so that
// memory stays bounded however many folders are read.
struct ordner_caches {
    std::size_t hoechstens = 8;
    std::list<ordner_cache> folgen;
};

// The tables of the folder that holds `pfad`. The first use builds them as the
// refresh's pre-pass does: every page file of the folder, in the order of their
// names, decoded into them (magazine defaults, row cache, DRCS links).
seiten_quellen quellen_fuer(ordner_caches& c, const std::string& pfad);

// The folder's tables built anew from its page files.
void ordner_einlesen(ordner_cache& o);

}  // namespace orvendo::seitenwert
