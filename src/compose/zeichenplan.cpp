// The character pass on its own: the walk without a visitor.
#include "compose/zeichenplan.hpp"

#include "compose/zeichenplan_lauf.hpp"

namespace orvendo::compose {

namespace {

struct ohne_besucher {
    void zeile_anfang(int) {}
    void zelle(int, int, const plan_zelle&) {}
    void zeile_ende(int) {}
};

}  // namespace

void zeichen_aufloesen(zellmodell& zellen, const store::seitenspeicher& seite, const top_tafeln& top, int ttx_level,
                       bool steuerzeichen, bool voll) {
    ohne_besucher b;
    zeichen_laufen(zellen, zellen.plan, seite, top, ttx_level, steuerzeichen, voll, b);
}

}  // namespace orvendo::compose
