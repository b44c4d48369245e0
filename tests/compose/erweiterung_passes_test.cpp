// Enhancement passes B..F on triplets placed straight into the page store.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "compose/erweiterung_hilfe.hpp"

namespace orvendo::test {
namespace {

using P = erweiterung_seite;

constexpr int rot = 1, blau = 4;
constexpr int seite_eigen = 0, aktiv = 1, adaptiv = 2, passiv = 3;
// Set Active Position to (column c, row r).
constexpr int ap(int c, int r) { return tripel(zeile(r), 0x04, c); }

// Places `koerper` either as the page's own data at (c, r), or as the body of an
// object of type `art` invoked there (definition first, termination last).
void platzieren(erweiterung_seite& s, int art, int c, int r, std::initializer_list<int> koerper) {
    if (art == seite_eigen) {
        std::vector<int> v{ap(c, r)};
        for (int k : koerper) v.push_back(k + c);  // column addresses relative to c
        v.push_back(ende());
        std::size_t t = 0;
        for (int w : v) s.p->seite.tripel[21][t++] = w;
        s.p->seite.tripel_ende_satz = 21;
        return;
    }
    s.x26(0, {ap(c, r), aufruf(art, 1, 0), ende()});
    std::vector<int> v{definition(art)};
    v.insert(v.end(), koerper);
    v.push_back(ende());
    std::size_t t = 0;
    for (int w : v) s.p->seite.tripel[22][t++] = w;
    s.p->seite.tripel_ende_satz = 22;
}

// A level 1 foreground colour code in column 20 of row 5 and an X/26 foreground run
// from column 10: the page's own run includes the code cell, an active object's run
// stops before it.
TEST_F(P, VordergrundLaufEndetAmFarbcode) {
    struct fall {
        const char* name;
        int art, letzte;
    } faelle[] = {{"page's own data", seite_eigen, 20}, {"active object", aktiv, 19}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        z->vg_wechsel(20, 5) = true;
        platzieren(*this, f.art, 10, 5, {tripel(0, 0x00, rot)});
        komponieren();
        EXPECT_EQ(z->vordergrund(9, 5), 7);
        for (int c = 10; c <= f.letzte; ++c) EXPECT_EQ(z->vordergrund(c, 5), rot) << c;
        EXPECT_EQ(z->vordergrund(f.letzte + 1, 5), 7);
    }
}

// Background runs stop before the next Black or New Background code, except in an
// adaptive object, whose run reaches to the end of its extent.
TEST_F(P, HintergrundLaufEndetAmHintergrundcodeOderAnDerObjektgrenze) {
    struct fall {
        const char* name;
        int art, letzte;
    } faelle[] = {{"page's own data", seite_eigen, 19}, {"active object", aktiv, 19},
                  {"adaptive object", adaptiv, 25}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        z->hg_wechsel(20, 5) = true;
        // The column triplet with address 15 only moves the Active Position: the
        // object's extent ends in column 25.
        platzieren(*this, f.art, 10, 5, {tripel(0, 0x03, blau), tripel(15, 0x04, 0)});
        komponieren();
        for (int c = 10; c <= f.letzte; ++c) EXPECT_EQ(z->hintergrund(c, 5), blau) << c;
        EXPECT_EQ(z->hintergrund(f.letzte + 1, 5), 0);
        EXPECT_EQ(z->hintergrund(9, 5), 0);
    }
}

// Display attributes double width + double height in column 39: the height applies
// everywhere, the width only in an active object.
TEST_F(P, DoppeltBreitInSpalte39NurImAktivenObjekt) {
    struct fall {
        const char* name;
        int art, breite;
    } faelle[] = {{"page's own data", seite_eigen, 2}, {"active object", aktiv, 1},
                  {"adaptive object", adaptiv, 2}, {"passive object", passiv, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        // Passive objects pass attributes on to their characters only: place one.
        platzieren(*this, f.art, 0, 5, {tripel(39, 0x0C, 0x41), tripel(39, 0x0F, 0x41)});
        komponieren();
        EXPECT_EQ(z->doppelhoch_x26(39, 5), 1);
        EXPECT_EQ(z->doppelbreit_x26(39, 5), f.breite);
    }
}

// The passes mark the model as one whose enhancement planes are written, and a reset
// after them brings every byte back; below level 2.5 they write nothing and the mark
// stays, so that the reset may leave those planes alone.
TEST_F(P, ZuruecksetzenNachDenErweiterungenStelltIhreEbenenWiederHer) {
    struct fall {
        int level;
        bool geschrieben;
    } faelle[] = {{level_10, false}, {level_15, false}, {level_25, true}, {level_35, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.level);
        neu();
        p->anzeige.ttx_level = f.level;
        // Double height, box, underline, double width; a page character with a style.
        platzieren(*this, seite_eigen, 4, 5,
                   {tripel(0, 0x0C, 0x63), tripel(1, 0x0E, 0x07), tripel(1, 0x0F, 0x41)});
        komponieren();
        EXPECT_EQ(z->ohne_erweiterung, !f.geschrieben);
        EXPECT_EQ(z->doppelhoch_x26(4, 5) == 1, f.geschrieben);
        EXPECT_EQ(z->unterstrich(6, 5) == 1, f.geschrieben);
        EXPECT_EQ(z->fett(5, 5), f.level == level_35);
        EXPECT_EQ(z->seiten_zeichen(5, 5), f.geschrieben);
        compose::zellen_zuruecksetzen(*z);
        const auto neu_ = std::make_unique<compose::zellmodell>();
        const compose::zellebenen &ist = *z, &soll = *neu_;
        EXPECT_EQ(std::memcmp(static_cast<const void*>(&ist), static_cast<const void*>(&soll), sizeof ist), 0);
    }
}

// Where a character of each source is marked, and with which rank.
TEST_F(P, ZeichenMarkenJeQuelle) {
    struct fall {
        const char* name;
        int art;
        double rang;
        int bis_spalte;  // last column of the marked run
    } faelle[] = {{"page's own data", seite_eigen, 1.5, 12}, {"active object", aktiv, 1.0, 39},
                  {"adaptive object", adaptiv, 2.0, 12}, {"passive object", passiv, 3.0, 12}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        p->seite.zeilen[5][12] = 'X';
        platzieren(*this, f.art, 10, 5, {tripel(2, 0x0F, 0x41)});
        komponieren();
        const compose::ebene<bool>* marke[] = {&z->seiten_zeichen, &z->aktiv_zeichen, &z->adaptiv_zeichen,
                                               &z->passiv_zeichen};
        for (int a = 0; a < 4; ++a) {
            const bool soll = a == f.art;
            EXPECT_EQ((*marke[a])(12, 5), soll) << a;
            EXPECT_EQ((*marke[a])(f.bis_spalte, 5), soll) << a;
            EXPECT_FALSE((*marke[a])(11, 5)) << a;
            if (f.bis_spalte < 39) {
                EXPECT_FALSE((*marke[a])(f.bis_spalte + 1, 5)) << a;
            }
        }
        EXPECT_EQ(z->zeichen_rang(12, 5), f.rang);
        EXPECT_EQ(z->zeichen_rang(11, 5), 0.0);
        // The level 1 character gives way to an active object's character only.
        EXPECT_EQ(p->seite.zeilen[5][12], f.art == aktiv ? 0x20 : 'X');
    }
}

// A local object invoked at the Active Position (3, 7) with an Origin Modifier
// (2, 1): its column triplet with address 4 acts on column 9 of row 8.
TEST_F(P, UrsprungVerschiebtAufgerufenesObjekt) {
    x26(0, {ap(3, 7), tripel(zeile(1), 0x10, 2), aufruf(aktiv, 1, 0), ende()});
    x26(1, {definition(aktiv), tripel(4, 0x0F, 0x41), ende()});
    komponieren();
    EXPECT_TRUE(z->aktiv_zeichen(9, 8));
    EXPECT_FALSE(z->aktiv_zeichen(8, 8));
    EXPECT_FALSE(z->aktiv_zeichen(9, 7));
}

// Invocation pointers reach every set and triplet of X/26: the two high bits of the
// pointer stand in the address.
TEST_F(P, ZeigerErreichenJedesPaket) {
    for (const int d : {1, 7, 8, 15})
        for (const int t : {0, 7}) {
            SCOPED_TRACE(testing::Message() << d << "/" << t);
            neu();
            x26(0, {ap(10, 5), aufruf(aktiv, d, t), ende()});
            p->seite.tripel[static_cast<std::size_t>(21 + d)][static_cast<std::size_t>(t)] = definition(aktiv);
            p->seite.tripel[static_cast<std::size_t>(21 + d)][static_cast<std::size_t>(t + 1)] = tripel(2, 0x0F, 0x41);
            p->seite.tripel[static_cast<std::size_t>(21 + d)][static_cast<std::size_t>(t + 2)] = ende();
            p->seite.tripel_ende_satz = 36;
            komponieren();
            EXPECT_TRUE(z->aktiv_zeichen(12, 5));
            EXPECT_FALSE(z->aktiv_zeichen(11, 5));
        }
}

// Origin offsets up to 127 columns and relative rows put targets outside the model;
// nothing is written there and nothing else changes.
TEST_F(P, ZielAusserhalbDesZellmodellsBleibtUngeschrieben) {
    x26(0, {ap(30, 20), tripel(zeile(23), 0x10, 127), tripel(5, 0x0F, 0x41), tripel(5, 0x00, rot),
            ap(0, 23), tripel(zeile(4), 0x10, 0), tripel(1, 0x0F, 0x41)});
    komponieren();
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 72; ++c) {
            EXPECT_FALSE(z->seiten_zeichen(c, r));
            EXPECT_EQ(z->vordergrund(c, r), 7);
        }
}

// Planes that any pass may write, compared between two models.
bool gleich(const compose::zellmodell& a, const compose::zellmodell& b) {
    return a.vordergrund.werte == b.vordergrund.werte && a.hintergrund.werte == b.hintergrund.werte &&
           a.blinken.werte == b.blinken.werte && a.doppelhoch_x26.werte == b.doppelhoch_x26.werte &&
           a.doppelbreit_x26.werte == b.doppelbreit_x26.werte && a.objekt_art.werte == b.objekt_art.werte &&
           a.zeichen_rang.werte == b.zeichen_rang.werte && a.aktiv_zeichen.werte == b.aktiv_zeichen.werte &&
           a.seiten_zeichen.werte == b.seiten_zeichen.werte && a.adaptiv_zeichen.werte == b.adaptiv_zeichen.werte &&
           a.passiv_zeichen.werte == b.passiv_zeichen.werte && a.fett.werte == b.fett.werte &&
           a.zeilenfarbe == b.zeilenfarbe;
}

// Objects of object pages (sources 2 and 3) are not followed: the body the pointer
// would reach stays unwalked.
TEST_F(P, AufrufEinesFremdenObjektsAendertNichts) {
    for (int quelle : {2, 3}) {
        SCOPED_TRACE(quelle);
        neu();
        x26(0, {ap(10, 5), tripel(32 + 8 * quelle, 0x11, 16), ende()});
        x26(1, {definition(aktiv), tripel(0, 0x00, rot), tripel(0, 0x0F, 0x41), ende()});
        const auto vorher = std::make_unique<compose::zellmodell>(*z);
        komponieren();
        EXPECT_TRUE(gleich(*vorher, *z));
    }
}

// Where the walk stops: a termination marker, the end of the stored data, or a local
// definition met in sequence with no return pending.
TEST_F(P, WegEndetAnEndemarkeDatenendeUndDefinition) {
    struct fall {
        const char* name;
        int dazwischen;   // triplet between the two characters
        bool zweites;     // the character behind it is marked
        int zweite_zeile; // in this row
    } faelle[] = {
        {"filler", fuell_tripel, true, 5},
        {"termination marker", ende(), false, 5},
        {"local definition", definition(aktiv), false, 5},
        // The address bits of a definition tell the levels that need the object; the
        // walk ends whatever they say.
        {"definition required at level 3.5", tripel(48, 0x15, 0), false, 0},
        {"definition required at both levels", tripel(56, 0x16, 0), false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        x26(0, {ap(10, 5), tripel(10, 0x0F, 0x41), f.dazwischen, tripel(12, 0x0F, 0x41)});
        komponieren();
        EXPECT_TRUE(z->seiten_zeichen(10, 5));
        EXPECT_EQ(z->seiten_zeichen(12, f.zweite_zeile), f.zweites);
    }
    // A character in a set beyond the recorded end of the data is never reached.
    neu();
    x26(0, {ap(10, 5), tripel(10, 0x0F, 0x41)});
    p->seite.tripel[23][0] = tripel(12, 0x0F, 0x41);
    komponieren();
    EXPECT_TRUE(z->seiten_zeichen(10, 5));
    EXPECT_FALSE(z->seiten_zeichen(12, 5));
}

// An invoked object ends at the next object definition, whatever its address bits:
// the walk returns to the invocation, and the next object's body is no page data.
TEST_F(P, ObjektEndetAnDerNaechstenDefinition) {
    for (const int adresse : {40, 48, 56}) {
        SCOPED_TRACE(adresse);
        neu();
        x26(0, {ap(10, 5), aufruf(passiv, 1, 0), tripel(20, 0x0F, 0x41), ende()});
        x26(1, {definition(passiv), tripel(2, 0x0F, 0x41), tripel(adresse, 0x15, 0), tripel(4, 0x00, rot),
                tripel(4, 0x0F, 0x41), ende()});
        komponieren();
        EXPECT_TRUE(z->passiv_zeichen(12, 5));
        EXPECT_TRUE(z->seiten_zeichen(20, 5));
        EXPECT_FALSE(z->seiten_zeichen(4, 5));
        EXPECT_EQ(z->vordergrund(4, 5), 7);
    }
}

// The address bits of an object's definition name the levels that use it: 0x08 level
// 2.5, 0x10 level 3.5. At another level the invocation does nothing.
TEST_F(P, ObjektNurAufDenStufenSeinerDefinition) {
    struct fall {
        int adresse, stufe;
        bool aufgerufen;
    } faelle[] = {
        {40, level_25, true},  {40, level_35, false}, {48, level_25, false},
        {48, level_35, true},  {56, level_25, true},  {56, level_35, true},
        {32 + 8 + 16 + 7, level_35, true},  // the other address bits say nothing of levels
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.adresse) + " at level " + std::to_string(f.stufe));
        neu();
        p->anzeige.ttx_level = f.stufe;
        x26(0, {ap(10, 5), aufruf(aktiv, 1, 0), tripel(20, 0x0F, 0x41), ende()});
        x26(1, {tripel(f.adresse, 0x15, 0), tripel(0, 0x00, rot), tripel(2, 0x0F, 0x41), ende()});
        komponieren();
        EXPECT_EQ(z->aktiv_zeichen(12, 5), f.aufgerufen);
        EXPECT_EQ(z->vordergrund(10, 5) == rot, f.aufgerufen);
        EXPECT_TRUE(z->seiten_zeichen(20, 5)) << "the page's own data goes on";
    }
}

// Invocation pointers leading back to their own triplet or before it end all the same.
TEST_F(P, RueckwaertsZeigerEndenDennoch) {
    struct fall {
        const char* name;
        std::vector<int> werte;
    } faelle[] = {
        {"points at itself", {ap(10, 5), aufruf(aktiv, 0, 1), tripel(10, 0x0F, 0x41), ende()}},
        {"points before itself", {ap(10, 5), tripel(10, 0x0F, 0x41), aufruf(passiv, 0, 0), ende()}},
        {"two pointing at each other", {aufruf(aktiv, 0, 1), aufruf(adaptiv, 0, 0), ap(10, 5),
                                        tripel(10, 0x0F, 0x41), ende(), ende(), ende()}},
        {"termination loops back", {ap(10, 5), tripel(10, 0x0F, 0x41), aufruf(aktiv, 0, 0), ende(), ende()}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        neu();
        for (std::size_t s = 21; s < 37; ++s)
            for (std::size_t t = 0; t < f.werte.size(); ++t) p->seite.tripel[s][t] = f.werte[t];
        p->seite.tripel_ende_satz = 36;
        komponieren();
        EXPECT_TRUE(z->seiten_zeichen(10, 5) || z->aktiv_zeichen(10, 5));
    }
}

// Font style with a row count of 3 on row 22 reaches rows 22 and 23 only, and only
// at level 3.5.
TEST_F(P, SchriftstilNurAbStufe35UndBisZeile23) {
    for (int stufe : {level_25, level_35}) {
        SCOPED_TRACE(stufe);
        neu();
        p->anzeige.ttx_level = stufe;
        x26(0, {ap(5, 22), tripel(5, 0x0E, 0x30 | 0x02)});
        komponieren();
        const bool an = stufe == level_35;
        EXPECT_EQ(z->fett(5, 22), an);
        EXPECT_EQ(z->fett(39, 23), an);
        EXPECT_FALSE(z->fett(5, 24));
        EXPECT_FALSE(z->fett(4, 22));
        EXPECT_FALSE(z->kursiv(5, 22));
    }
}

// Below level 2.5 no attribute triplet changes anything; at 2.5 it does.
TEST_F(P, KompositionErstAbStufe25) {
    for (int stufe : {level_10, level_15, level_25}) {
        SCOPED_TRACE(stufe);
        neu();
        p->anzeige.ttx_level = stufe;
        x26(0, {ap(10, 5), tripel(10, 0x00, rot), tripel(11, 0x0F, 0x41)});
        komponieren();
        EXPECT_EQ(z->vordergrund(12, 5), stufe >= level_25 ? rot : 7);
        EXPECT_EQ(z->seiten_zeichen(11, 5), stufe >= level_25);
    }
}

// A passive object's attributes reach only the characters it places.
TEST_F(P, PassivesObjektGibtAttributeNurSeinenZeichen) {
    x26(0, {ap(10, 5), aufruf(passiv, 1, 0), ende()});
    x26(1, {definition(passiv), tripel(0, 0x00, rot), tripel(0, 0x03, blau), tripel(0, 0x0C, 0x20),
            tripel(0, 0x07, 0x05), tripel(2, 0x0F, 0x41), ende()});
    komponieren();
    EXPECT_EQ(z->vordergrund(12, 5), rot);
    EXPECT_EQ(z->hintergrund(12, 5), blau);
    EXPECT_EQ(z->unterstrich(12, 5), 1);
    EXPECT_EQ(z->blinken(12, 5), 5);
    for (int c : {10, 11, 13}) {
        EXPECT_EQ(z->vordergrund(c, 5), 7) << c;
        EXPECT_EQ(z->hintergrund(c, 5), 0) << c;
        EXPECT_EQ(z->blinken(c, 5), 0) << c;
    }
    // The last object definition of the passes leaves the character pass its priority.
    EXPECT_EQ(z->erweiterung_rang, 3.0);
}

// Object extents: the highest type over each cell, none for passive objects.
TEST_F(P, ObjektausdehnungTraegtDenHoechstenTyp) {
    x26(0, {ap(2, 3), aufruf(adaptiv, 1, 0), ap(4, 3), aufruf(aktiv, 2, 0), ap(0, 10), aufruf(passiv, 3, 0),
            ende()});
    x26(1, {definition(adaptiv), tripel(6, 0x04, 0), ap(0, 1), tripel(8, 0x04, 0), ende()});  // (2,3)..(10,4)
    x26(2, {definition(aktiv), tripel(2, 0x04, 0), ende()});                                   // (4,3)..(6,3)
    x26(3, {definition(passiv), tripel(5, 0x04, 0), ende()});
    komponieren();
    EXPECT_EQ(z->objekt_art(1, 3), 0);
    EXPECT_EQ(z->objekt_art(2, 3), 2);
    EXPECT_EQ(z->objekt_art(5, 3), 2);  // adaptive outranks active
    EXPECT_EQ(z->objekt_art(10, 4), 2);
    EXPECT_EQ(z->objekt_art(11, 4), 0);
    EXPECT_EQ(z->objekt_art(2, 10), 0);
}

}  // namespace
}  // namespace orvendo::test
