#pragma once
// Everything the program keeps, in one place. Only the control layer (this folder)
// takes it whole; every layer below gets the parts it reads and writes.
// Large: always allocate it on the heap (std::make_unique<programm>(ui)).
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "ablauf/auffrisch_lauf.hpp"
#include "ablauf/letzte_lesung.hpp"
#include "archive/archiv.hpp"
#include "common/oberflaeche.hpp"
#include "common/systemzeit.hpp"
#include "common/top_tafeln.hpp"
#include "common/typen.hpp"
#include "common/zustand.hpp"
#include "compose/zellmodell.hpp"
#include "navigation/eingabe.hpp"
#include "render/zeichenebene.hpp"
#include "render/zeichenflaeche.hpp"
#include "render/zeichenlauf.hpp"
#include "seitenwert/seitenwert.hpp"
#include "store/dauerspeicher.hpp"
#include "store/ordner_namen.hpp"
#include "store/seitenspeicher.hpp"
#include "update/update_zustand.hpp"

namespace orvendo {

struct programm {
    explicit programm(oberflaeche& ui_) : ui(ui_) {}
    programm(const programm&) = delete;
    programm& operator=(const programm&) = delete;

    oberflaeche& ui;
    std::function<uhrzeit()> uhr = systemzeit;
    // The moment itself, for comparing file times: the watch must not see the hour
    // that local time runs through twice.
    std::function<std::chrono::system_clock::time_point()> weltzeit = [] { return std::chrono::system_clock::now(); };

    anzeige_zustand anzeige;
    // The page on screen as the display driver read, composed and resolved it; the
    // three names below are its parts.
    seitenwert::seiten_wert wert;
    store::seitenspeicher& seite = wert.seite;
    store::dauerspeicher caches;
    store::ordner_namen unterseiten_ordner;  // the folder the subpage search looked in last
    compose::zellmodell& zellen = wert.zellen;
    render::zeichenflaeche bild;
    render::zeichenlauf lauf;  // state of the draw in progress
    render::zeichenebene& zeichen_ebene = wert.zeichen;  // the characters on screen, cell by cell
    archive::archiv_tafeln archiv;
    top_tafeln top;
    archive::wacht_zustand wache;
    navigation::eingabe_zustand eingabe;
    update::update_zustand update;
    ablauf::letzte_lesung letzte_lesung;  // what the page on screen was read and composed from
    // The window: the watch's refreshes read the folders on a worker.
    bool im_hintergrund = false;
    ablauf::auffrisch_lauf auffrisch;
    std::future<void> abraeumen;  // frees what the last refresh replaced
};

}  // namespace orvendo
