#pragma once
// Collects the received copies of every subpage and makes one page of them: the
// best copy (fewest uncorrectable errors, then fewest parity errors, ties to the
// latest), or with voting each packet byte by byte from the majority of copies.
// It also estimates each subpage's dwell time from the times of the headers.
#include <bitset>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "import/seiten_kopie.hpp"

namespace orvendo::einlesen {

struct fertige_seite {
    int seitennummer = 0x100;
    int unterseite = 0;           // the subpage number of the file name
    int subcode = 0;              // S4 S3 S2 S1: several subcodes may share one subpage number
    int verweil_takte = 0;        // dwell time in watch ticks; 0 when unknown
    std::vector<paket> pakete;    // header first, transmission order
    int kopien = 0;               // copies the page was made from
    int unkorrigierbar = 0, paritaetsfehler = 0;  // of the copy kept (best copy)
    // TTI blocks are one copy each: two of them here shared one stored subcode (a
    // repeated SC, or digits the subcode fields cannot hold, S2 above 7 or S4 above
    // 3). Where they were read (the first tti_bloecke_genannt), how many, and the
    // one kept; tti_behalten is empty when voting merged them.
    std::vector<std::string> tti_bloecke;
    int tti_bloecke_anzahl = 0;
    std::string tti_behalten;
};

inline constexpr std::size_t tti_bloecke_genannt = 8;

// The message for a subpage made from several TTI blocks; empty when it came from
// one block or from a packet stream.
std::string geteilter_subcode_text(const fertige_seite& f);

// The packet keys of a page: rows 0..31, each with designations 0..15.
using schluessel_menge = std::bitset<32 * 16>;

// Copies of one subpage that take part in a vote: the latest ones.
inline constexpr std::size_t abstimmung_hoechstens = 64;

// Subpages a collection keeps: far more than any service sends (the viewer lists
// at most 65,536 files), so that a damaged or hostile input with a new subcode in
// every header cannot fill the memory. Copies of further subpages are counted.
inline constexpr std::size_t unterseiten_hoechstens = 65536;

// Dwell samples kept per subpage; their median is the estimate.
inline constexpr std::size_t dauern_hoechstens = 1024;

// One tick of the viewer's watch timer, in seconds.
inline constexpr double takt_sekunden = 1.0;

struct bewertung {
    bool ohne_text = false;   // no row shows a character: an erased or blanked transmission
    int unkorrigierbar = 0;
    int paritaetsfehler = 0;
    friend bool operator<=(const bewertung& a, const bewertung& b) {
        return std::tuple(a.ohne_text, a.unkorrigierbar, a.paritaetsfehler) <=
               std::tuple(b.ohne_text, b.unkorrigierbar, b.paritaetsfehler);
    }
};

// Errors of a copy; every packet the subpage is known to have and the copy lacks
// counts as one uncorrectable error. A copy with text always beats one without:
// subtitles and other rewritten pages are erased between their texts, and the
// empty transmission in between is no copy of what the page shows.
bewertung kopie_bewerten(const seiten_kopie& k, const schluessel_menge& bekannte_schluessel);

class seiten_sammlung {
public:
    explicit seiten_sammlung(bool abstimmen = false) : abstimmen_(abstimmen) {}

    void kopie_aufnehmen(seiten_kopie&& k);
    std::vector<fertige_seite> ergebnis() const;  // by page number, then subpage

    long kopien() const { return kopien_; }
    long verworfen() const { return verworfen_; }   // copies of subpages beyond unterseiten_hoechstens

private:
    struct gruppe {
        seiten_kopie beste;
        seiten_kopie letzte;              // the latest copy, for the rows a copy without erase keeps
        std::vector<seiten_kopie> alle;   // only when voting
        schluessel_menge schluessel;      // every packet key seen in a copy
        int anzahl = 0;
        bool text_gesehen = false;        // some copy showed text
        bool beste_text = false;          // the best copy shows text
        std::vector<double> dauern;       // dwell samples in seconds
        int verweilzeit = -1;             // from the source
        std::vector<std::string> tti_bloecke;   // where the TTI blocks came from, the first tti_bloecke_genannt
        int tti_anzahl = 0;
    };
    struct lauf {
        int subcode = -1;
        double beginn = 0;
    };
    void dauer_messen(const seiten_kopie& k);
    fertige_seite abstimmung(const gruppe& g) const;

    bool abstimmen_;
    long kopien_ = 0;
    long verworfen_ = 0;
    std::map<std::pair<int, int>, gruppe> gruppen_;         // by page number and subcode
    std::map<std::pair<int, int>, lauf> laeufe_;           // per stream and page: the subpage on air and since when
};

}  // namespace orvendo::einlesen
