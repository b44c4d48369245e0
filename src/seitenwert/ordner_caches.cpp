#include "seitenwert/ordner_caches.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/pfad_text.hpp"
#include "store/dateiquelle.hpp"
#include "store/dateiname.hpp"
#include "store/seitensatz.hpp"

namespace orvendo::seitenwert {

namespace fs = std::filesystem;

namespace {

bool seitendatei(const fs::path& p) {
    std::string endung = text_aus_pfad(p.extension());
    std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == ".htt";
}

}  // namespace

void ordner_einlesen(ordner_cache& o) {
    o.caches = std::make_unique<store::dauerspeicher>();
    o.top = std::make_unique<top_tafeln>();
    store::magazine_zuruecksetzen(o.caches->magazine);
    std::vector<fs::path> dateien;
    std::error_code f;
    const fs::path ordner = o.ordner.empty() ? fs::path(".") : pfad_aus_text(o.ordner);
    for (fs::directory_iterator i(ordner, f), ende; !f && i != ende; i.increment(f))
        if (seitendatei(i->path())) dateien.push_back(i->path());
    std::sort(dateien.begin(), dateien.end());
    // A scratch page and view: only what the files leave in the tables is kept. The
    // reading alone writes the tables; the steps after it only read them.
    auto w = std::make_unique<seiten_wert>();
    anzeige_zustand ansicht;
    const seiten_quellen q{*o.caches, *o.top};
    for (const fs::path& d : dateien) {
        seite_vorbereiten(*w, ansicht);
        w->seite.art = store::seiten_art{};
        store::dateiquelle quelle(d, store::saetze_hoechstens * store::satz_laenge);
        seite_einlesen(*w, quelle, ansicht, q, false);
    }
}

seiten_quellen quellen_fuer(ordner_caches& c, const std::string& pfad) {
    const std::string ordner = store::ordner_teil(pfad);
    auto i = std::find_if(c.folgen.begin(), c.folgen.end(), [&](const ordner_cache& o) { return o.ordner == ordner; });
    if (i != c.folgen.end()) {
        c.folgen.splice(c.folgen.begin(), c.folgen, i);
    } else {
        // Room first, so that no more tables than the limit are ever held.
        while (c.folgen.size() >= std::max<std::size_t>(c.hoechstens, 1)) c.folgen.pop_back();
        ordner_cache neu;
        neu.ordner = ordner;
        ordner_einlesen(neu);
        c.folgen.push_front(std::move(neu));
    }
    return {*c.folgen.front().caches, *c.folgen.front().top};
}

}  // namespace orvendo::seitenwert
