/*
 * Runs full-text searches over the catalogue and reads stored page versions from it. A search text
 * is first translated into a MATCH expression; SQLite then returns the hit rows with marker bytes
 * around each hit, and zeilen_zerlegen turns these into rows with byte ranges. Searches, page
 * histories and the lookup by path share one column list and one row reader. The grouping
 * functions work on versions already read and do not touch the database, while the two parsers
 * turn typed days and page ranges into numbers.
 */
#include "katalog/suche.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <optional>

#include "katalog/dienste.hpp"

namespace orvendo::katalog {

namespace {

// These must stay equal to the char(1) and char(2) in both highlight queries, or the markers would
// end up in the text and no row would count as a hit.
constexpr char marke_an = '\x01', marke_aus = '\x02';

// seite_lesen reads these columns by position, so a change of order or number must be made there
// and in spalten_anzahl too. The table has to be called s in every query that uses the list.
const std::string seiten_spalten =
    std::string("s.id, s.pfad, s.quelle, s.unterordner, s.seite, s.unterseite, s.kopf, s.titel, s.inhalt, s.sendezeit, ") +
    dienst_name_sql + ", s.tag";
constexpr int spalten_anzahl = 12;

katalog_seite seite_lesen(const anweisung& a) {
    katalog_seite s;
    s.id = a.ganz(0);
    s.pfad = a.text(1);
    s.quelle = a.text(2);
    s.unterordner = a.text(3);
    s.seite = static_cast<int>(a.ganz(4));
    s.unterseite = static_cast<int>(a.ganz(5));
    s.kopf = a.text(6);
    s.titel = a.text(7);
    s.inhalt = a.text(8);
    s.sendezeit = a.ganz(9);
    s.dienst = a.text(10);
    s.tag = static_cast<int>(a.ganz(11));
    return s;
}

// The lines of a highlighted column as rows with their marked ranges. A hit may
// run over a line end (a phrase from the end of one row into the next): then
// both rows are marked.
void zeilen_zerlegen(const std::string& markiert, int erste_zeile, std::vector<treffer_zeile>& aus) {
    // Ranges are byte offsets into the text without markers, the end not included: "ab", marker,
    // "cd", marker gives the text "abcd" with the range 2 to 4. Rows without a range are dropped,
    // but still counted in the numbering.
    treffer_zeile z;
    z.zeile = erste_zeile;
    bool drin = false;
    std::size_t anfang = 0;
    auto abschliessen = [&] {
        if (drin) z.markiert.emplace_back(anfang, z.text.size());
        if (!z.markiert.empty()) aus.push_back(z);
        z = treffer_zeile{};
        anfang = 0;
    };
    for (const char c : markiert) {
        if (c == marke_an) {
            drin = true;
            anfang = z.text.size();
        } else if (c == marke_aus) {
            if (drin) z.markiert.emplace_back(anfang, z.text.size());
            drin = false;
        } else if (c == '\n') {
            const bool weiter = drin;
            // abschliessen resets z and its row number, so the next number is taken beforehand. A
            // hit from "heute" at the end of row 1 to "abend" at the start of row 2 gives two
            // rows, each with the range 0 to 5.
            const int naechste = z.zeile + 1;
            abschliessen();
            z.zeile = naechste;
            drin = weiter;
        } else {
            z.text += c;
        }
    }
    // The last row has no line end after it and is closed here.
    abschliessen();
}

std::vector<treffer_zeile> markierte_zeilen(datenbank& db, std::int64_t id, const std::string& ausdruck) {
    std::vector<treffer_zeile> zeilen;
    // The index row is found through text_id, not through the page's own id. MATCH is needed
    // although the row is already known, since highlight marks the hits of that expression.
    anweisung a(db,
                "SELECT highlight(volltext, 0, char(1), char(2)), highlight(volltext, 1, char(1), char(2)) "
                "FROM volltext WHERE volltext MATCH ?1 AND rowid = (SELECT text_id FROM seiten WHERE id = ?2)");
    a.binden(1, std::string_view(ausdruck)).binden(2, id);
    if (a.zeile()) {
        zeilen_zerlegen(a.text(0), 0, zeilen);
        // Column 0 holds row 0 alone; the lines of column 1 count from row 1.
        zeilen_zerlegen(a.text(1), 1, zeilen);
    }
    return zeilen;
}

}  // namespace

std::variant<std::vector<treffer>, anfrage_fehler> suchen(datenbank& db, std::string_view anfrage, reihenfolge r,
                                                          std::size_t hoechstens) {
    return suchen(db, anfrage, r, hoechstens, such_filter{});
}

std::variant<std::vector<treffer>, anfrage_fehler> suchen(datenbank& db, std::string_view anfrage, reihenfolge r,
                                                          std::size_t hoechstens, const such_filter& filter) {
    auto uebersetzt = anfrage_uebersetzen(anfrage);
    // A query that cannot be translated returns its message before the database is asked.
    if (auto* f = std::get_if<anfrage_fehler>(&uebersetzt)) return *f;
    const std::string ausdruck = std::get<std::string>(uebersetzt);

    // The hit rows come from the same query: SQLite marks them only for the rows
    // it returns, where a query per page would search the index once per result.
    const std::string sql = std::string("SELECT ") + seiten_spalten +
                            ", highlight(volltext, 0, char(1), char(2)), highlight(volltext, 1, char(1), char(2))"
                            " FROM volltext JOIN seiten s ON s.text_id = volltext.rowid WHERE volltext MATCH ?1 AND s.seite <> 0"
                            " AND (?3 IS NULL OR " + dienst_name_sql + " = ?3)"
                            " AND (?4 IS NULL OR s.tag >= ?4) AND (?5 IS NULL OR s.tag <= ?5)"
                            " AND (?6 IS NULL OR s.seite >= ?6) AND (?7 IS NULL OR s.seite <= ?7) ORDER BY " +
                            (r == reihenfolge::neueste_zuerst ? "volltext.rowid DESC"
                                                              : "s.seite, s.unterseite, volltext.rowid DESC") +
                            " LIMIT ?2";
    std::vector<treffer> ergebnis;
    anweisung a(db, sql.c_str());
    // SQLite takes a negative LIMIT as no limit.
    a.binden(1, std::string_view(ausdruck)).binden(2, hoechstens == alle_treffer ? -1 : static_cast<std::int64_t>(hoechstens));
    // A filter that is not set is bound as NULL, which makes its "IS NULL OR" condition true for
    // every row.
    if (filter.dienst) a.binden(3, std::string_view(*filter.dienst));
    else a.binden_null(3);
    // The order must match ?4 to ?7 in the query: index 2, von_seite, goes to ?6. A 0 leaves that
    // end of the range open, and both ends are inclusive.
    const int grenzen[] = {filter.von_tag, filter.bis_tag, filter.von_seite, filter.bis_seite};
    for (int i = 0; i < 4; ++i) {
        if (grenzen[i]) a.binden(4 + i, static_cast<std::int64_t>(grenzen[i]));
        else a.binden_null(4 + i);
    }
    while (a.zeile()) {
        treffer t{seite_lesen(a), {}};
        zeilen_zerlegen(a.text(spalten_anzahl), 0, t.zeilen);
        zeilen_zerlegen(a.text(spalten_anzahl + 1), 1, t.zeilen);
        ergebnis.push_back(std::move(t));
    }
    return ergebnis;
}

std::optional<int> tag_lesen(std::string_view t) {
    std::string ziffern;
    if (t.size() == 10 && t[4] == '-' && t[7] == '-') ziffern = std::string(t.substr(0, 4)) + std::string(t.substr(5, 2)) + std::string(t.substr(8, 2));
    else if (t.size() == 8) ziffern = std::string(t);
    else return std::nullopt;
    int w = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9') return std::nullopt;
        w = w * 10 + (c - '0');
    }
    // For 19970317, w / 100 is 199703, which leaves month 3; the last two digits give day 17.
    const int m = w / 100 % 100, d = w % 100;
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    return w;
}

// Page numbers are three hexadecimal digits: "100-1FF" gives 0x100 and 0x1FF, a single "100" gives
// the same page twice. Blanks, "900" and a range that runs backwards give no result.
std::optional<std::pair<int, int>> seiten_lesen(std::string_view t) {
    auto eine = [](std::string_view s) -> std::optional<int> {
        if (s.size() != 3) return std::nullopt;
        int w = 0;
        for (const char c : s) {
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) return std::nullopt;
            w = w * 16 + d;
        }
        if (w < 0x100 || w > 0x8FF) return std::nullopt;
        return w;
    };
    const std::size_t strich = t.find('-');
    const auto von = eine(t.substr(0, strich));
    const auto bis = strich == std::string_view::npos ? von : eine(t.substr(strich + 1));
    if (!von || !bis || *bis < *von) return std::nullopt;
    return std::make_pair(*von, *bis);
}

std::vector<treffer_zeile> treffer_in_seite(datenbank& db, std::int64_t id, std::string_view anfrage) {
    auto uebersetzt = anfrage_uebersetzen(anfrage);
    // The message is dropped here: a faulty query looks the same as a page without hits.
    if (!std::holds_alternative<std::string>(uebersetzt)) return {};
    return markierte_zeilen(db, id, std::get<std::string>(uebersetzt));
}

std::vector<katalog_seite> geschichte(datenbank& db, int seite) { return geschichte(db, seite, std::nullopt); }

std::vector<katalog_seite> geschichte(datenbank& db, int seite, const std::optional<std::string>& dienst) {
    std::vector<katalog_seite> fassungen;
    // Oldest version first; subpage and path settle equal times, so the order stays the same from
    // call to call. ?2 exists only when a service is given, so the binding below depends on the
    // same condition.
    const std::string sql = std::string("SELECT ") + seiten_spalten + " FROM seiten s WHERE s.seite = ?1 AND s.seite <> 0" +
                            (dienst ? std::string(" AND ") + dienst_name_sql + " = ?2" : std::string()) +
                            " ORDER BY s.sendezeit, s.unterseite, s.pfad";
    anweisung a(db, sql.c_str());
    a.binden(1, static_cast<std::int64_t>(seite));
    if (dienst) a.binden(2, std::string_view(*dienst));
    while (a.zeile()) fassungen.push_back(seite_lesen(a));
    return fassungen;
}

std::optional<katalog_seite> seite_von_pfad(datenbank& db, std::string_view pfad) {
    const std::string sql = std::string("SELECT ") + seiten_spalten + " FROM seiten s WHERE s.pfad = ?1";
    anweisung a(db, sql.c_str());
    // SQLite never finds a blob equal to a text, so the path must be bound in the type in which
    // the column stores it.
    a.binden_blob(1, pfad);
    if (a.zeile()) return seite_lesen(a);
    return std::nullopt;
}

std::vector<std::vector<std::size_t>> gleiche_gruppieren(const std::vector<katalog_seite>& fassungen) {
    std::vector<std::vector<std::size_t>> gruppen;
    std::map<std::pair<int, std::string>, std::size_t> gruppe_von;
    for (std::size_t i = 0; i < fassungen.size(); ++i) {
        // the same rows of another subpage are another page
        const auto schluessel = std::make_pair(fassungen[i].unterseite, fassungen[i].inhalt);
        // The size before insertion is the index of the group about to be made; for a known key
        // emplace changes nothing and returns the old entry. Contents A, B, A of one subpage give
        // the groups 0, 2 and 1, in order of first appearance.
        const auto [it, neu] = gruppe_von.emplace(schluessel, gruppen.size());
        if (neu) gruppen.emplace_back();
        gruppen[it->second].push_back(i);
    }
    return gruppen;
}

std::vector<fassungs_gruppe> gleiche_je_dienst(const std::vector<katalog_seite>& fassungen) {
    std::vector<fassungs_gruppe> gruppen;
    std::map<std::tuple<std::string, int, std::string>, std::size_t> gruppe_von;
    for (std::size_t i = 0; i < fassungen.size(); ++i) {
        const katalog_seite& f = fassungen[i];
        const auto [it, neu] = gruppe_von.emplace(std::make_tuple(f.dienst, f.unterseite, f.inhalt), gruppen.size());
        if (neu) gruppen.push_back({{}, f.sendezeit, f.sendezeit});
        // Taken only after push_back, which may move the groups in memory.
        fassungs_gruppe& g = gruppen[it->second];
        g.kopien.push_back(i);
        // Both times start at the group's first copy and widen from there, so the versions need
        // not come sorted by time.
        g.erste = std::min(g.erste, f.sendezeit);
        g.letzte = std::max(g.letzte, f.sendezeit);
    }
    return gruppen;
}

std::int64_t seiten_anzahl(datenbank& db) {
    // Counts rows with page 0 too, which searches and histories leave out.
    anweisung a(db, "SELECT count(*) FROM seiten");
    return a.zeile() ? a.ganz(0) : 0;
}

}  // namespace orvendo::katalog
