#pragma once
// The folder scan and the TOP reader. The display driver calls that end a scan and
// the refresh sequence around it belong to the control layer (ablauf/).
#include <atomic>
#include <map>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "archive/archiv.hpp"
#include "archive/seitendatei.hpp"
#include "common/oberflaeche.hpp"

namespace orvendo::archive {

// Steps of the scan up to the page list: collect the page files of every folder,
// write the index in the order of the raw header codes, let the TOP reader look
// through it, read it back into the page list and the lookup tables.
void suchen_und_auflisten(archiv_tafeln& archiv, top_tafeln& top, oberflaeche& ui);

// The same in two halves, so that the one that reads the folders and files can
// run on a worker: suchlauf_sammeln touches nothing but what it is given and what
// it returns; suchlauf_uebernehmen puts that into the list and the tables at once.
struct gelesene_zeile {
    std::string zeile;
    kopf_werte kopf;
};
struct suchlauf_fund {
    std::string pfadliste;  // the folder list it was made from
    std::size_t dateien_gefunden = 0;
    std::map<std::string, std::vector<std::string>> ordner_dateien;
    archiv_tafeln index;               // where the index went, its copy; no tables
    top_tafeln top;                    // the TOP tables read from it
    std::vector<gelesene_zeile> zeilen;  // the index lines to list, with their headers
};
// What suchlauf_sammeln needs of the archive: the folder list, where the index
// went; not the tables.
archiv_tafeln nur_index(const archiv_tafeln& archiv);
// abbruch: when set, the folders and files not yet read are left out.
suchlauf_fund suchlauf_sammeln(const archiv_tafeln& vorher, const top_tafeln& top_vorher,
                               const std::atomic<bool>* abbruch = nullptr);
// The fund is left holding the folder names and the index copy the archive had.
void suchlauf_uebernehmen(archiv_tafeln& archiv, top_tafeln& top, oberflaeche& ui, suchlauf_fund&& fund);

// The TOP page and title tables from the files of the index.
void top_lesen(top_tafeln& top, const archiv_tafeln& archiv, oberflaeche& ui);
// The first bytes of page files by their index line, as the scan read them
// (kopf_anfang): enough to tell a file's page number without opening it again.
using kopf_anfaenge = std::unordered_map<std::string, std::string>;

// The same from index lines already read (index_lesen); nothing: no index. With
// anfaenge, only files whose page number there may name a table are opened.
void top_lesen(top_tafeln& top, const std::optional<std::vector<std::string>>& index, oberflaeche& ui,
               const kopf_anfaenge* anfaenge = nullptr);

}  // namespace orvendo::archive
