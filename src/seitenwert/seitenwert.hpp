#pragma once
// One page file as every output reads it: decoded, composed and resolved into the
// character plane, with the facts of the information line and, when asked for, the
// picture. No page list, no entry number, no window: the control layer's driver adds
// those, the catalogue, the tools and the window's "show this file" call it as it is.
//
//   seitenwert::seiten_wert w;
//   anzeige_zustand ansicht;               // level, control codes, reveal, flash phase
//   seitenwert::seite_zeigen(w, datei, ansicht, {caches, top});   // text only
//   const render::seitentext t = render::seitentext_lesen(w.zeichen);
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "common/top_tafeln.hpp"
#include "common/typen.hpp"
#include "common/zustand.hpp"
#include "compose/erweiterungsplan.hpp"
#include "compose/zellmodell.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"
#include "store/bezeichnung.hpp"
#include "store/datei_lesen.hpp"
#include "store/dauerspeicher.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::seitenwert {

struct seiten_wert {
    store::seitenspeicher seite;  // the file as decoded, closed by the service packets
    compose::zellmodell zellen;   // the cells as composed; zellen.plan resolves them
    // What each cell shows, as characters and colours: text, HTML, search text and
    // the catalogue's comparison read it; a draw writes it as it paints.
    render::zeichenebene zeichen;
    compose::erweiterungsplan zeichenliste;  // the characters the enhancements place
    // For the information line: the sets the page uses and its magazine's default set.
    store::zeichensatz_wahl zeichensatz;
    int magazin_g0 = kein_eintrag;
};

// The tables of other pages a page is read and drawn with (M/29 magazine defaults,
// the row cache for DRCS and objects, DRCS pages, TOP data).
struct seiten_quellen {
    store::dauerspeicher& caches;
    const top_tafeln& top;
};

// Where the page comes from: a path or the bytes of a page file.
using seiten_datei = std::variant<std::string, std::span<const std::uint8_t>>;

// The picture, when one is wanted: the canvas and the draw's state, what the header
// row shows (the subpage counts of the archive, the clock) and the page-number label.
struct bild_wunsch {
    render::zeichenflaeche& bild;
    render::zeichenlauf& lauf;
    const std::array<int, seiten_anzahl>& tafel_unterseiten;
    std::function<uhrzeit()> uhr;
    etikett& lbl1;
    int phase = -1;  // a flash phase 0..5 other than the full draw's: one flash redraw to it
};

// The whole operation, as a newly chosen page is shown: reading, composition and the
// character plane; the picture besides when bild is given. False when the file holds
// no page (no header record, or it ends inside a record): nothing is resolved then.
bool seite_zeigen(seiten_wert& w, const seiten_datei& datei, anzeige_zustand& ansicht, const seiten_quellen& q,
                  const bild_wunsch* bild = nullptr);

// A page file decoded into the page value and the tables, its sets chosen and the
// page closed by its service packets, without composition: what a look at the file
// (orvendo-dump) and the refresh's pre-pass want. False as for seite_zeigen; what was
// read before a failure stays in the page value.
bool seite_dekodieren(seiten_wert& w, const std::string& pfad, anzeige_zustand& ansicht, const seiten_quellen& q);

// The steps, for the display driver that puts list and window steps between them.

// What every display starts from: links, designations, rows read. The header of the
// last page stays until a new one is read.
void seite_vorbereiten(seiten_wert& w, anzeige_zustand& ansicht);
// The page store and the cell model emptied, the file read into them, and with
// top_zeile the TOP row built when the file held a page (a decode for the caches
// alone leaves it out).
store::lese_stand seite_einlesen(seiten_wert& w, store::dateiquelle& datei, anzeige_zustand& ansicht,
                                 const seiten_quellen& q, bool top_zeile = true);
store::lese_stand seite_einlesen(seiten_wert& w, std::span<const std::uint8_t> bytes, anzeige_zustand& ansicht,
                                 const seiten_quellen& q, bool top_zeile = true);
// The sets the designations choose at the view's level; the families go to the view.
void zeichensatz_festlegen(seiten_wert& w, anzeige_zustand& ansicht, const seiten_quellen& q);
// The page closed by its service packets; with komponieren the objects fetched and
// the cell model composed besides (the refresh pre-pass stops before that).
void seite_komponieren(seiten_wert& w, const anzeige_zustand& ansicht, const seiten_quellen& q, bool komponieren);
// The character plane resolved without drawing: rows 1-24 as a full draw writes them.
void zeichen_aufloesen(seiten_wert& w, const anzeige_zustand& ansicht, const seiten_quellen& q);
// The page drawn (a flash redraw when not voll) over the erased canvas; what the draw
// found (flashing cells, concealed text) goes to the view.
void seite_malen(render::zeichenflaeche& bild, render::zeichenlauf& lauf, seiten_wert& w, anzeige_zustand& ansicht,
                 const seiten_quellen& q, bool voll);

}  // namespace orvendo::seitenwert
