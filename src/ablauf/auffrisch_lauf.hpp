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

struct auffrisch_lauf {
    std::future<archive::suchlauf_fund> fund;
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

    bool laeuft() const { return fund.valid(); }
    bool fertig() const { return fund.valid() && fund.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void anhalten() {
        if (abbruch) abbruch->store(true);
    }
};

}  // namespace orvendo::ablauf
