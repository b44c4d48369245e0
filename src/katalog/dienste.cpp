/*
 * Groups the page rows of the catalogue into services and days, and renames services. A row keeps
 * its folder name in s.dienst; the user's name is looked up in dienst_namen, and folders that
 * share a name form one service. dienste collects the folders of each service, and tag_oeffnen
 * queries folder by folder from that list. dienst_umbenennen writes to dienst_namen alone and
 * leaves the page rows as they are.
 */
#include "katalog/dienste.hpp"

#include <map>
#include <set>

namespace {
#ifdef _WIN32
constexpr const char* ordner_trenner = "/\\";
#else
constexpr const char* ordner_trenner = "/";
#endif
}  // namespace

namespace orvendo::katalog {

std::vector<dienst_eintrag> dienste(datenbank& db) {
    std::map<std::string, dienst_eintrag> nach_name;
    const std::string sql = std::string("SELECT ") + dienst_name_sql +
                            ", s.dienst, s.tag, count(*) FROM seiten s GROUP BY s.dienst, s.tag ORDER BY s.dienst, s.tag";
    anweisung a(db, sql.c_str());
    while (a.zeile()) {
        dienst_eintrag& e = nach_name[a.text(0)];
        e.name = a.text(0);
        const std::string ordner = a.text(1);
        // The query orders rows by folder, so a folder's rows arrive together and comparing with
        // the last entry is enough. A folder listed twice would be counted twice in tag_oeffnen.
        if (e.ordner.empty() || e.ordner.back() != ordner) e.ordner.push_back(ordner);
        const int tag = static_cast<int>(a.ganz(2));
        const std::int64_t n = a.ganz(3);
        e.seiten += n;
        e.tage.push_back({tag, n});
    }
    std::vector<dienst_eintrag> alle;
    for (auto& [name, e] : nach_name) {
        // merged folders give their days one after the other: one list by day
        std::map<int, std::int64_t> tage;
        // Two folders with 3 and 2 pages on the same day become one entry of 5; the map also puts
        // the days in order.
        for (const tag_seiten& t : e.tage) tage[t.tag] += t.seiten;
        e.tage.clear();
        for (const auto& [tag, n] : tage) e.tage.push_back({tag, n});
        alle.push_back(std::move(e));
    }
    return alle;
}

tages_inhalt tag_oeffnen(datenbank& db, const dienst_eintrag& dienst, int tag) {
    std::map<int, tages_seite> seiten;
    std::set<std::string> ordner;
    anweisung am_tag(db, "SELECT s.seite, s.pfad FROM seiten s WHERE s.dienst = ?1 AND s.tag = ?2");
    anweisung alle_tage(db, "SELECT count(*) FROM seiten s WHERE s.dienst = ?1 AND s.seite = ?2");
    for (const std::string& o : dienst.ordner) {
        am_tag.binden(1, std::string_view(o)).binden(2, static_cast<std::int64_t>(tag));
        while (am_tag.zeile()) {
            tages_seite& t = seiten[static_cast<int>(am_tag.ganz(0))];
            t.seite = static_cast<int>(am_tag.ganz(0));
            ++t.dateien;
            const std::string pfad = am_tag.text(1);
            // The query has no ORDER BY, so the smallest path is kept to make the choice
            // independent of row order.
            if (t.pfad.empty() || pfad < t.pfad) t.pfad = pfad;
            const std::size_t schnitt = pfad.find_last_of(ordner_trenner);
            ordner.insert(schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt));
        }
        // A statement that has been stepped needs a reset before it takes the next folder's
        // values.
        am_tag.zuruecksetzen();
    }
    // Counted in a second pass, when the day's pages are known from all folders. A page with 4
    // files in one folder and 2 in another gets 6 versions.
    for (auto& [seite, t] : seiten)
        for (const std::string& o : dienst.ordner) {
            alle_tage.binden(1, std::string_view(o)).binden(2, static_cast<std::int64_t>(seite));
            if (alle_tage.zeile()) t.fassungen += alle_tage.ganz(0);
            alle_tage.zuruecksetzen();
        }
    tages_inhalt e;
    for (const auto& [seite, t] : seiten) e.seiten.push_back(t);
    e.ordner.assign(ordner.begin(), ordner.end());
    return e;
}

bool dienst_umbenennen(datenbank& db, std::string_view bisher, std::string_view neu) {
    std::vector<std::string> ordner;
    {
        // With folders A and B both named X, "X" finds both, while "A" finds A alone unless A is
        // also the shown name of another folder.
        const std::string sql = std::string("SELECT DISTINCT s.dienst FROM seiten s WHERE s.dienst = ?1 OR ") +
                                dienst_name_sql + " = ?1";
        anweisung a(db, sql.c_str());
        a.binden(1, bisher);
        while (a.zeile()) ordner.push_back(a.text(0));
        // The loop also ends on a database error; stopping here keeps a partial folder list from
        // being renamed.
        if (db.fehler()) return false;
    }
    if (ordner.empty()) return false;
    schreib_vorgang v(db);
    if (!v.begonnen()) return false;
    anweisung weg(db, "DELETE FROM dienst_namen WHERE dienst = ?1");
    anweisung setzen(db, "INSERT OR REPLACE INTO dienst_namen(dienst, name) VALUES(?1, ?2)");
    // Deleting the entry is enough to restore the folder's name, because dienst_name_sql falls
    // back to s.dienst.
    for (const std::string& o : ordner) {
        // the folder's own name needs no entry
        const bool gut = neu.empty() || neu == o ? weg.binden(1, std::string_view(o)).fertig()
                                                 : setzen.binden(1, std::string_view(o)).binden(2, neu).fertig();
        if (!gut) return false;
    }
    return v.abschliessen();
}

}  // namespace orvendo::katalog
