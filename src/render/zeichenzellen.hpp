#pragma once
// The cell model as one draw sees it. The cell loop resolves a few things as it goes:
// boxes from adjacent Start Box codes, the end of X/26 conceal at a level 1 colour
// code, the pairing of double-width cells, the backgrounds of rows it leaves out, the
// header row's background. It keeps what it resolves in draw-time copies of those
// planes, so the composed model stays as composition wrote it; every other plane is
// read as composed. The enhancement characters are listed from these planes
// (compose/erweiterungsplan.hpp) and write none of them.
#include <array>
#include <cstdint>

#include "compose/zellmodell.hpp"

namespace orvendo::render {

// The planes a draw resolves further, copied from the model at the start of the draw.
struct aufgeloeste_ebenen {
    compose::ebene<std::int8_t> hintergrund{0}, kasten{0}, verdeckt_x26{2}, doppelbreit_x26{2}, unterstrich{2};
    compose::ebene<bool> aktiv_zeichen{false}, zeichen_anfang{true};
    int kopf_hintergrund = 0;

    void uebernehmen(const compose::zellmodell& z) {
        hintergrund = z.hintergrund;
        kasten = z.kasten;
        verdeckt_x26 = z.verdeckt_x26;
        doppelbreit_x26 = z.doppelbreit_x26;
        unterstrich = z.unterstrich;
        aktiv_zeichen = z.aktiv_zeichen;
        zeichen_anfang = z.zeichen_anfang;
        kopf_hintergrund = z.kopf_hintergrund;
    }
};

// Plane by plane: the resolved ones writable, the composed ones read-only.
struct zeichenzellen {
    using i8 = std::int8_t;
    zeichenzellen(const compose::zellmodell& m, aufgeloeste_ebenen& a)
        : vordergrund(m.vordergrund), hintergrund(a.hintergrund), vg_stufe1(m.vg_stufe1), hg_stufe1(m.hg_stufe1),
          vg_wechsel(m.vg_wechsel), hg_wechsel(m.hg_wechsel), verdeckt(m.verdeckt), verdeckt_x26(a.verdeckt_x26),
          blinken(m.blinken), doppelhoch(m.doppelhoch), doppelbreit(m.doppelbreit), doppelhoch_x26(m.doppelhoch_x26),
          doppelbreit_x26(a.doppelbreit_x26), getrennt(m.getrennt), unterstrich(a.unterstrich), invers(m.invers),
          kasten(a.kasten), fett(m.fett), kursiv(m.kursiv), proportional(m.proportional), objekt_art(m.objekt_art),
          zeichen_rang(m.zeichen_rang), aktiv_zeichen(a.aktiv_zeichen), seiten_zeichen(m.seiten_zeichen),
          adaptiv_zeichen(m.adaptiv_zeichen), passiv_zeichen(m.passiv_zeichen), zeichen_anfang(a.zeichen_anfang),
          zeilenfarbe(m.zeilenfarbe), kopf_hintergrund(a.kopf_hintergrund), erweiterung_rang(m.erweiterung_rang) {}

    const compose::ebene<i8>& vordergrund;
    compose::ebene<i8>& hintergrund;
    const compose::ebene<i8>&vg_stufe1, &hg_stufe1;
    const compose::ebene<bool>&vg_wechsel, &hg_wechsel;
    const compose::ebene<i8>& verdeckt;
    compose::ebene<i8>& verdeckt_x26;
    const compose::ebene<i8>&blinken, &doppelhoch, &doppelbreit, &doppelhoch_x26;
    compose::ebene<i8>& doppelbreit_x26;
    const compose::ebene<i8>& getrennt;
    compose::ebene<i8>& unterstrich;
    const compose::ebene<bool>& invers;
    compose::ebene<i8>& kasten;
    const compose::ebene<bool>&fett, &kursiv, &proportional;
    const compose::ebene<i8>& objekt_art;
    const compose::ebene<float>& zeichen_rang;
    compose::ebene<bool>& aktiv_zeichen;
    const compose::ebene<bool>&seiten_zeichen, &adaptiv_zeichen, &passiv_zeichen;
    compose::ebene<bool>& zeichen_anfang;
    const std::array<i8, 25>& zeilenfarbe;
    int& kopf_hintergrund;
    const double& erweiterung_rang;
};

}  // namespace orvendo::render
