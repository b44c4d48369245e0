// The TOP reader: the page table (BTT, on page xF0 of any magazine) gives a type
// code for each decimal page 100..899 and names the title tables (AIT); the title
// tables give the 12-character titles the TOP row shows.
#include <cstdio>

#include "archive/index_datei.hpp"
#include "archive/pfade.hpp"
#include "archive/refresh.hpp"
#include "archive/seitendatei.hpp"

namespace orvendo::archive {

namespace fs = std::filesystem;

namespace {

using ergebnis = satz_leser::ergebnis;

int h(const satz& s, int stelle) { return store::hamming84_gespeichert(s[static_cast<std::size_t>(stelle)]); }

std::string hex3(int wert) {
    char text[8];
    std::snprintf(text, sizeof text, "%03X", wert & 0xFFF);
    return text;
}

// A link of type 2 in the page table names a title table page.
void ait_merken(top_tafeln& top, const std::string& seite) {
    for (auto& platz : top.top_ait_seiten) {
        if (platz == "000" || platz == seite) {
            platz = seite;
            return;
        }
    }
}

// Every further record of a file with its row number; false on a record cut short
// or when pro_zeile says stop.
template <class F>
bool rest_lesen(satz_leser& leser, F&& pro_zeile) {
    satz s;
    for (;;) {
        const ergebnis e = leser.naechster(s);
        if (e == ergebnis::ende) return true;
        if (e == ergebnis::abgeschnitten) return false;
        if (!pro_zeile(s, store::adresse_lesen(s[3], s[4]).zeile)) return false;
    }
}

// The rest of a page table file; false on a record cut short.
bool seitentabelle_lesen(satz_leser& leser, top_tafeln& top) {
    return rest_lesen(leser, [&top](const satz& s, int Y) {
        if (Y == 21 || Y == 22) {
            // five links of 8 bytes: three page digits, four bytes of subcode, the link type
            for (int link = 0; link < 5; ++link) {
                const int b = 5 + 8 * link;
                const int seite = h(s, b) * 256 + h(s, b + 1) * 16 + h(s, b + 2);
                if (h(s, b + 7) == 2) ait_merken(top, hex3(seite));
            }
        } else if (Y >= 1 && Y <= 20) {
            for (int j = 0; j < 40; ++j) top.top_btt[static_cast<std::size_t>((Y - 1) * 40 + j)] = h(s, 5 + j);
        }
        return true;
    });
}

// The rest of a title table file; false on a record cut short or an index
// outside the table.
bool titeltabelle_lesen(satz_leser& leser, top_tafeln& top) {
    return rest_lesen(leser, [&top](const satz& s, int Y) {
        if (Y < 1 || Y > 22) return true;
        // two titles of 20 bytes: page digits m, t, u, five bytes of subcode, 12 characters
        for (int eintrag = 0; eintrag < 2; ++eintrag) {
            const int b = 5 + 20 * eintrag;
            const int m = h(s, b), t = h(s, b + 1), u = h(s, b + 2);
            if (m >= 9) continue;
            // computed decimally: a title for page 1A0 lands at the index of page 200
            const int i = m * 100 + t * 10 + u - 100;
            if (i < 0 || i >= 800) return false;
            std::string titel;
            for (int k = 0; k < 12; ++k)
                titel.push_back(static_cast<char>(store::bits_spiegeln(s[static_cast<std::size_t>(b + 8 + k)]) & 0x7F));
            top.top_titel[static_cast<std::size_t>(i)] = std::move(titel);
        }
        return true;
    });
}

// Every indexed file that exists and has a whole header record, with its reader
// standing after the header; a false from mit_kopf ends the reading at once. A
// file whose first bytes are known is opened only when koennte (given its
// magazine, units and tens) says it may be one the pass wants.
template <class K, class F>
bool je_seitendatei(const std::vector<std::string>& zeilen, const kopf_anfaenge* anfaenge, K&& koennte, F&& mit_kopf) {
    satz s;
    for (const std::string& zeile : zeilen) {
        if (anfaenge) {
            if (const auto bekannt = anfaenge->find(zeile); bekannt != anfaenge->end() && bekannt->second.size() >= 7) {
                const auto* b = reinterpret_cast<const std::uint8_t*>(bekannt->second.data());
                const int magazin = store::adresse_lesen(b[3], b[4]).magazin;
                if (!koennte(magazin, store::hamming84_gespeichert(b[5]), store::hamming84_gespeichert(b[6]))) continue;
            }
        }
        // a file that is gone, no regular file, or without a whole header record
        // (being written, or no page file) is passed over: it must not cost the
        // whole archive its TOP tables
        satz_leser leser(pfad_aus_text(zeile));
        if (leser.naechster(s) != ergebnis::satz) continue;
        if (!mit_kopf(s, leser)) return false;
    }
    return true;
}

bool ist_ait(const top_tafeln& top, const std::string& seite) {
    for (const auto& platz : top.top_ait_seiten)
        if (platz == seite) return true;
    return false;
}

// Both passes; false ends the reading at once.
bool lesen(const std::vector<std::string>& zeilen, top_tafeln& top, const kopf_anfaenge* anfaenge) {
    const bool seitentabellen = je_seitendatei(
        zeilen, anfaenge, [](int, int einer, int zehner) { return zehner == 15 && einer == 0; },
        [&top](const satz& s, satz_leser& leser) {
            if (h(s, 6) != 15 || h(s, 5) != 0) return true;
            top.top_btt_seite = "1F0";
            return seitentabelle_lesen(leser, top);
        });
    return seitentabellen &&
           je_seitendatei(
               zeilen, anfaenge,
               [&top](int magazin, int einer, int zehner) {
                   return ist_ait(top, hex3(magazin * 256 + zehner * 16 + einer));
               },
               [&top](const satz& s, satz_leser& leser) {
                   const int magazin = store::adresse_lesen(s[3], s[4]).magazin;
                   const std::string seite = hex3(magazin * 256 + h(s, 6) * 16 + h(s, 5));
                   return !ist_ait(top, seite) || titeltabelle_lesen(leser, top);
               });
}

}  // namespace

void top_lesen(top_tafeln& top, const std::optional<std::vector<std::string>>& index, oberflaeche& ui,
               const kopf_anfaenge* anfaenge) {
    ui.zeitgeber_aktiv(zeitgeber::tmr1, false);
    ui.zeitgeber_aktiv(zeitgeber::tmr2, false);
    top.top_btt_seite = "000";
    top.top_ait_seiten.fill("000");
    for (int i = 0; i < 800; ++i) top.top_titel[static_cast<std::size_t>(i)] = std::to_string(100 + i);
    if (index) lesen(*index, top, anfaenge);
    ui.zeitgeber_aktiv(zeitgeber::tmr1, true);
    ui.zeitgeber_aktiv(zeitgeber::tmr2, true);
}

void top_lesen(top_tafeln& top, const archiv_tafeln& archiv, oberflaeche& ui) { top_lesen(top, index_lesen(archiv), ui); }

}  // namespace orvendo::archive
