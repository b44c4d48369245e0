#pragma once
// A refresh whose folder reading runs on a worker (ablauf/auffrischen.hpp).
// Going out of scope, it asks the worker to leave the folders not yet read and
// waits for it.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "archive/refresh.hpp"

namespace orvendo::ablauf {

// Taking a scan's result over, in steps.
struct uebernahme {
    bool aktiv = false;
    bool von_wache = false, nach_wache = false, sichtbar = true;
    int seite_vorher = -1, unterseite_vorher = 0;  // the page on screen, when it is to stay
    int durchgang = 0;  // 1: the scan's pass over the entries, 2: the pre-pass, 3: done
    int naechster = 0;  // the next entry of the pass
};

struct auffrisch_lauf {
    std::future<archive::suchlauf_fund> fund;
    uebernahme schritte;  // after the worker: the result being taken over
    std::shared_ptr<std::atomic<bool>> abbruch;
    bool von_wache = false, nach_wache = false;
    // asked for again while it ran
    bool nochmal = false, nochmal_von_wache = false, nochmal_nach_wache = false;

    auffrisch_lauf() = default;
    auffrisch_lauf(auffrisch_lauf&&) noexcept = default;
    auffrisch_lauf& operator=(auffrisch_lauf&& o) noexcept {
        if (this != &o) {
            anhalten();
            fund = std::move(o.fund);
            schritte = o.schritte;
            abbruch = std::move(o.abbruch);
            von_wache = o.von_wache;
            nach_wache = o.nach_wache;
            nochmal = o.nochmal;
            nochmal_von_wache = o.nochmal_von_wache;
            nochmal_nach_wache = o.nochmal_nach_wache;
        }
        return *this;
    }
    ~auffrisch_lauf() { anhalten(); }

    bool laeuft() const { return fund.valid() || schritte.aktiv; }
    bool fertig() const { return fund.valid() && fund.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void anhalten() {
        if (abbruch) abbruch->store(true);
    }
};

}  // namespace orvendo::ablauf
