#pragma once
// A programm with a composed level 1 area and triplets placed straight into the page
// store, for tests of the enhancement passes that need no page file.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "ablauf/programm.hpp"
#include "compose/erweiterung.hpp"
#include "render/seitengrund.hpp"
#include "support/fake_oberflaeche.hpp"
#include "seitenbauer/seitenbauer.hpp"

namespace orvendo::test {

using bauer::tripel;

// Row triplet addresses: 40 is row 24, 41..63 rows 1..23.
constexpr int zeile(int r) { return r == 24 || r == 0 ? 40 : 40 + r; }
// A local object invocation (source 1) of the object at designation code d, triplet t.
// The pointer's two high bits sit in the address, above the source bits.
constexpr int aufruf(int typ, int d, int t) {
    return tripel(40 + ((d * 16 + t) >> 7), 0x10 + typ, (d * 16 + t) & 0x7F);
}
// An object definition of type 1 active, 2 adaptive, 3 passive, required at levels
// 2.5 and 3.5 (address bits 0x08 and 0x10).
constexpr int definition(int typ) { return tripel(56, 0x14 + typ, 0); }
constexpr int ende() { return tripel(63, 0x1F, 0); }

struct erweiterung_seite : ::testing::Test {
    fake_oberflaeche ui;
    std::unique_ptr<programm> p;
    compose::zellmodell* z = nullptr;

    void SetUp() override { neu(); }

    // A fresh page: every table case starts from one.
    void neu() {
        p = std::make_unique<programm>(ui);
        z = &p->zellen;
        for (auto& satz : p->seite.tripel) satz.fill(fuell_tripel);
        p->anzeige.ttx_level = level_35;
        p->seite.erweiterung_da = true;
        // What the level 1 pass leaves in rows 0..24 of a page without attributes.
        for (int r = 0; r < 25; ++r) {
            z->vg_wechsel(0, r) = z->hg_wechsel(0, r) = true;
            for (int c = 0; c < 40; ++c) {
                z->zeichen_rang(c, r) = 0.0;
                z->objekt_art(c, r) = 0;
            }
        }
    }

    // Packet X/26/d with these triplets, the rest filler.
    void x26(int d, std::initializer_list<int> werte) {
        int t = 0;
        for (int v : werte) p->seite.tripel[static_cast<std::size_t>(21 + d)][static_cast<std::size_t>(t++)] = v;
        p->seite.tripel_ende_satz = std::max(p->seite.tripel_ende_satz, 21 + d);
        p->seite.tripel_ende_tripel = 12;
    }

    // Composition, and the side panels as a full draw (modes 0..2) paints them.
    void komponieren(int modus = 2) {
        compose::farben_und_panels(*z, p->seite, p->anzeige.ttx_level, p->anzeige.blink_aktiv);
        compose::erweiterungen_anwenden(*z, p->seite, p->anzeige.ttx_level);
        if (modus < 3) render::panels_zeichnen(p->bild, *z, p->seite, p->anzeige.palette);
    }
};

}  // namespace orvendo::test
