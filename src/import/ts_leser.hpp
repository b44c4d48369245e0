#pragma once
// DVB transport streams: teletext travels in PES packets (stream id 0xBD, data
// identifier 0x10..0x1F) on the PIDs that the PMT marks with a teletext
// descriptor. Each data unit 0x02 or 0x03 of length 0x2C holds a field/line byte,
// the framing code 0xE4 and the 42 bytes of one packet with each byte's bits in
// reverse order (the stream sends the last bit first).
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "import/paket.hpp"

namespace orvendo::einlesen {

inline constexpr int ts_laenge = 188;

struct ts_zaehler {
    long ts_pakete = 0;
    long sync_verloren = 0;       // bytes skipped to find the next sync byte
    long kontinuitaet = 0;        // continuity counter jumps
    long verschluesselt = 0;      // scrambled packets
    long uebertragungsfehler = 0; // transport error indicator set
    long pes_defekt = 0;          // PES packets cut short or malformed
    long einheiten_defekt = 0;    // teletext data units of wrong length or framing
    long videotext_pakete = 0;    // teletext packets handed on
};

// Finds teletext PIDs: those the PMT describes with a teletext descriptor (0x56,
// or the VBI teletext descriptor 0x46) and that carry teletext; when no PMT names
// such a PID, the PIDs whose PES packets look like teletext (stream id 0xBD, data
// identifier 0x10..0x1F). A PMT may name a PID that never carries teletext.
class ts_pid_suche {
public:
    void fuettern(std::span<const std::uint8_t> bytes);
    void ende();
    std::set<int> pids() const;
    bool aus_pmt() const;
    const std::set<int>& pmt_pids() const { return pmt_pids_; }
    const std::set<int>& inhalt_pids() const { return inhalt_pids_; }

private:
    void ts_paket(const std::uint8_t* p);
    void abschnitt(int pid, const std::vector<std::uint8_t>& a);

    std::vector<std::uint8_t> rest_;
    std::map<int, std::vector<std::uint8_t>> abschnitte_;   // sections being assembled per PID
    std::set<int> pmt_pid_liste_;
    std::set<int> pmt_pids_;      // teletext PIDs named by a PMT
    std::set<int> inhalt_pids_;   // teletext PIDs found by content
};

class ts_zerleger {
public:
    using senke = std::function<void(int pid, const paket&, double zeit)>;
    ts_zerleger(std::set<int> pids, senke s) : pids_(std::move(pids)), senke_(std::move(s)) {}
    void fuettern(std::span<const std::uint8_t> bytes);
    void ende();   // hands on a PES packet of unbounded length still open
    const ts_zaehler& zaehler() const { return zaehler_; }

private:
    struct pid_zustand {
        int letzter_zaehler = -1;
        bool doppelt_gesehen = false;
        std::vector<std::uint8_t> pes;
        bool pes_offen = false;
    };
    void ts_paket(const std::uint8_t* p);
    void pes_auswerten(int pid, const std::vector<std::uint8_t>& pes);
    void pes_abschliessen(int pid, pid_zustand& z);

    std::set<int> pids_;
    senke senke_;
    std::vector<std::uint8_t> rest_;
    std::map<int, pid_zustand> zustand_;
    ts_zaehler zaehler_;
    double pts_versatz_ = 0, letzte_pts_ = -1;
};

// Shared by both: splits bytes into 188-byte packets, finding the sync byte
// again after damage; the last packet is only taken at the end of the data.
// Returns the bytes skipped.
long ts_pakete_zerlegen(std::vector<std::uint8_t>& rest, std::span<const std::uint8_t> bytes,
                        const std::function<void(const std::uint8_t*)>& paket, bool ende = false);

}  // namespace orvendo::einlesen
