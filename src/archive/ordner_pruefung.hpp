#pragma once
// The folder check of the change watch, on a worker thread: it looks at the
// folders it is given (all of them the first time, when it also begins the
// watches) and hands back what it found; the watch decides on the
// user-interface thread what that means. Looking through a folder of the list
// costs a stat per page file, which the user-interface thread cannot spend at
// archive scale.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "archive/ordner_meldungen.hpp"
#include "archive/stempel.hpp"

namespace orvendo::archive {

struct pruef_ergebnis {
    std::vector<std::pair<std::size_t, ordner_ansicht>> ansichten;  // folder of the list, what was found, in list order
    std::optional<ordner_meldungen> meldungen;  // the watches, when this check began them
};

// A check that runs (or ran) on a worker. Going out of scope, it asks the worker
// to stop after the folder it is looking at, and waits for that.
struct pruef_lauf {
    std::future<pruef_ergebnis> ergebnis;
    std::shared_ptr<std::atomic<bool>> abbruch;
    std::string liste;  // the folder list it looks at

    pruef_lauf() = default;
    pruef_lauf(pruef_lauf&&) noexcept = default;
    pruef_lauf& operator=(pruef_lauf&& o) noexcept {
        if (this != &o) {
            anhalten();
            ergebnis = std::move(o.ergebnis);
            abbruch = std::move(o.abbruch);
            liste = std::move(o.liste);
        }
        return *this;
    }
    ~pruef_lauf() { anhalten(); }

    bool laeuft() const { return ergebnis.valid(); }
    bool fertig() const {
        return ergebnis.valid() && ergebnis.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    void anhalten() {
        if (abbruch) abbruch->store(true);
    }
};

// Starts the check of the folders `welche` (indexes into `ordner`). beginnen: the
// watches are begun first (notifications where `meldungen_nutzen`, else none),
// so that nothing written after the look goes unreported.
pruef_lauf pruefung_starten(std::string liste, std::vector<std::filesystem::path> ordner,
                            std::vector<std::size_t> welche, bool beginnen, bool meldungen_nutzen);

}  // namespace orvendo::archive
