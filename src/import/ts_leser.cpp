#include "import/ts_leser.hpp"

#include <algorithm>

namespace orvendo::einlesen {

namespace {

constexpr std::uint8_t sync_byte = 0x47;
constexpr std::size_t pes_hoechstens = 6 + 0xFFFF;   // the longest PES a length field can give

int pid_von(const std::uint8_t* p) { return ((p[1] & 0x1F) << 8) | p[2]; }
bool start_bit(const std::uint8_t* p) { return p[1] & 0x40; }

// Offset of the payload in a TS packet, or -1 when there is none or the
// adaptation field is longer than the packet.
int nutzlast_anfang(const std::uint8_t* p) {
    const int feld = (p[3] >> 4) & 3;
    if (!(feld & 1)) return -1;
    int anfang = 4;
    if (feld & 2) anfang += 1 + p[4];
    return anfang < ts_laenge ? anfang : -1;
}

bool teletext_pes_anfang(std::span<const std::uint8_t> n) {
    if (n.size() < 9 || n[0] != 0 || n[1] != 0 || n[2] != 1 || n[3] != 0xBD) return false;
    const std::size_t daten = 9u + n[8];
    return daten < n.size() && n[daten] >= 0x10 && n[daten] <= 0x1F;
}

}  // namespace

long ts_pakete_zerlegen(std::vector<std::uint8_t>& rest, std::span<const std::uint8_t> bytes,
                        const std::function<void(const std::uint8_t*)>& paket, bool ende) {
    long uebersprungen = 0;
    rest.insert(rest.end(), bytes.begin(), bytes.end());
    std::size_t i = 0;
    while (i + ts_laenge <= rest.size()) {
        // A sync byte counts when the next packet starts with one too, or the data ends with this packet.
        if (i + ts_laenge == rest.size() && !ende && rest[i] == sync_byte) break;   // wait for the next bytes
        if (rest[i] != sync_byte || (i + ts_laenge < rest.size() && rest[i + ts_laenge] != sync_byte)) {
            ++i;
            ++uebersprungen;
            continue;
        }
        paket(rest.data() + i);
        i += ts_laenge;
    }
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(i));
    return uebersprungen;
}

// --- PID search -----------------------------------------------------------

void ts_pid_suche::fuettern(std::span<const std::uint8_t> bytes) {
    ts_pakete_zerlegen(rest_, bytes, [this](const std::uint8_t* p) { ts_paket(p); });
}

void ts_pid_suche::ende() {
    ts_pakete_zerlegen(rest_, {}, [this](const std::uint8_t* p) { ts_paket(p); }, true);
}

std::set<int> ts_pid_suche::pids() const {
    std::set<int> beide;
    for (int p : pmt_pids_)
        if (inhalt_pids_.count(p)) beide.insert(p);
    return beide.empty() ? inhalt_pids_ : beide;
}

bool ts_pid_suche::aus_pmt() const {
    return std::any_of(pmt_pids_.begin(), pmt_pids_.end(), [&](int p) { return inhalt_pids_.count(p) > 0; });
}

void ts_pid_suche::ts_paket(const std::uint8_t* p) {
    if (p[1] & 0x80 || (p[3] & 0xC0)) return;   // damaged or scrambled
    const int pid = pid_von(p);
    const int anfang = nutzlast_anfang(p);
    if (anfang < 0) return;
    std::span<const std::uint8_t> n(p + anfang, p + ts_laenge);

    if (pid == 0 || pmt_pid_liste_.count(pid)) {
        auto& a = abschnitte_[pid];
        if (start_bit(p)) {
            const std::size_t zeiger = n[0];
            if (zeiger + 1 > n.size()) return;
            if (!a.empty()) {
                a.insert(a.end(), n.begin() + 1, n.begin() + 1 + static_cast<std::ptrdiff_t>(zeiger));
                abschnitt(pid, a);
            }
            a.assign(n.begin() + 1 + static_cast<std::ptrdiff_t>(zeiger), n.end());
        } else if (!a.empty()) {
            a.insert(a.end(), n.begin(), n.end());
        }
        // Several sections may follow each other; hand on each complete one.
        while (a.size() >= 3 && a[0] != 0xFF) {
            const std::size_t laenge = 3u + (((a[1] & 0x0F) << 8) | a[2]);
            if (a.size() < laenge) break;
            std::vector<std::uint8_t> fertig(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(laenge));
            a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(laenge));
            abschnitt(pid, fertig);
        }
        if (!a.empty() && a[0] == 0xFF) a.clear();
        return;
    }
    if (start_bit(p) && teletext_pes_anfang(n)) inhalt_pids_.insert(pid);
}

void ts_pid_suche::abschnitt(int pid, const std::vector<std::uint8_t>& a) {
    const std::size_t gesamt = std::min<std::size_t>(a.size(), 3u + (((a[1] & 0x0F) << 8) | a[2]));
    if (gesamt < 12) return;
    const std::size_t ende = gesamt - 4;  // before the CRC
    if (pid == 0 && a[0] == 0x00) {
        for (std::size_t i = 8; i + 4 <= ende; i += 4) {
            const int programm = (a[i] << 8) | a[i + 1];
            if (programm != 0) pmt_pid_liste_.insert(((a[i + 2] & 0x1F) << 8) | a[i + 3]);
        }
    } else if (a[0] == 0x02) {
        std::size_t i = 12u + (((a[10] & 0x0F) << 8) | a[11]);
        while (i + 5 <= ende) {
            const int es_pid = ((a[i + 1] & 0x1F) << 8) | a[i + 2];
            const std::size_t info = ((a[i + 3] & 0x0F) << 8) | a[i + 4];
            for (std::size_t d = i + 5; d + 2 <= std::min(ende, i + 5 + info); d += 2u + a[d + 1])
                if (a[d] == 0x56 || a[d] == 0x46) pmt_pids_.insert(es_pid);
            i += 5 + info;
        }
    }
}

// --- demultiplexing -------------------------------------------------------

void ts_zerleger::fuettern(std::span<const std::uint8_t> bytes) {
    zaehler_.sync_verloren += ts_pakete_zerlegen(rest_, bytes, [this](const std::uint8_t* p) { ts_paket(p); });
}

void ts_zerleger::ende() {
    zaehler_.sync_verloren += ts_pakete_zerlegen(rest_, {}, [this](const std::uint8_t* p) { ts_paket(p); }, true);
    for (auto& [pid, z] : zustand_) pes_abschliessen(pid, z);
}

void ts_zerleger::pes_abschliessen(int pid, pid_zustand& z) {
    if (!z.pes_offen) return;
    z.pes_offen = false;
    const auto& pes = z.pes;
    const std::size_t laenge = pes.size() >= 6 ? 6u + ((pes[4] << 8) | pes[5]) : 0;
    if (pes.size() < 6 || (laenge > 6 && pes.size() < laenge)) {
        ++zaehler_.pes_defekt;
    } else {
        pes_auswerten(pid, pes);
    }
    z.pes.clear();
}

void ts_zerleger::ts_paket(const std::uint8_t* p) {
    ++zaehler_.ts_pakete;
    const int pid = pid_von(p);
    if (!pids_.count(pid)) return;
    pid_zustand& z = zustand_[pid];
    if (p[1] & 0x80) {
        ++zaehler_.uebertragungsfehler;
        z.pes_offen = false, z.pes.clear();
        return;
    }
    const int anfang = nutzlast_anfang(p);
    if (anfang < 0) return;   // no payload: the counter does not advance
    const int zaehler = p[3] & 0x0F;
    const bool unterbrechung = ((p[3] >> 4) & 2) && p[4] > 0 && (p[5] & 0x80);  // discontinuity indicator
    if (z.letzter_zaehler >= 0 && !unterbrechung) {
        if (zaehler == z.letzter_zaehler && !z.doppelt_gesehen) {
            z.doppelt_gesehen = true;   // one repeated packet is allowed and dropped
            return;
        }
        if (zaehler != ((z.letzter_zaehler + 1) & 0x0F)) {
            ++zaehler_.kontinuitaet;
            z.pes_offen = false, z.pes.clear();
        }
    }
    z.letzter_zaehler = zaehler;
    z.doppelt_gesehen = false;
    if (p[3] & 0xC0) {
        ++zaehler_.verschluesselt;
        z.pes_offen = false, z.pes.clear();
        return;
    }
    std::span<const std::uint8_t> n(p + anfang, p + ts_laenge);
    if (start_bit(p)) {
        pes_abschliessen(pid, z);
        z.pes.assign(n.begin(), n.end());
        z.pes_offen = true;
    } else if (z.pes_offen) {
        z.pes.insert(z.pes.end(), n.begin(), n.end());
        if (z.pes.size() > pes_hoechstens) {   // a PES of unbounded length that never ends
            ++zaehler_.pes_defekt;
            z.pes_offen = false, z.pes.clear();
            return;
        }
    } else {
        return;   // the middle of a PES packet whose start was lost
    }
    if (z.pes.size() >= 6) {
        const std::size_t laenge = 6u + ((z.pes[4] << 8) | z.pes[5]);
        if (laenge > 6 && z.pes.size() >= laenge) {
            z.pes.resize(laenge);
            pes_abschliessen(pid, z);
        }
    }
}

void ts_zerleger::pes_auswerten(int pid, const std::vector<std::uint8_t>& pes) {
    if (pes.size() < 9 || pes[0] != 0 || pes[1] != 0 || pes[2] != 1) {
        ++zaehler_.pes_defekt;
        return;
    }
    if (pes[3] != 0xBD) return;   // another kind of stream on this PID
    const std::size_t daten = 9u + pes[8];
    if (daten >= pes.size()) {
        ++zaehler_.pes_defekt;
        return;
    }
    if (pes[daten] < 0x10 || pes[daten] > 0x1F) return;   // not EBU teletext data

    double zeit = -1;
    if ((pes[7] & 0x80) && pes[8] >= 5) {
        const std::uint64_t pts = (std::uint64_t((pes[9] >> 1) & 7) << 30) | (std::uint64_t(pes[10]) << 22) |
                                  (std::uint64_t(pes[11] >> 1) << 15) | (std::uint64_t(pes[12]) << 7) | (pes[13] >> 1);
        double s = static_cast<double>(pts) / 90000.0;
        // The 33-bit clock wraps after about 26.5 hours.
        if (letzte_pts_ >= 0 && s + pts_versatz_ < letzte_pts_ - 13 * 3600.0) pts_versatz_ += 8589934592.0 / 90000.0;
        zeit = s + pts_versatz_;
        letzte_pts_ = zeit;
    }

    std::size_t i = daten + 1;
    while (i + 2 <= pes.size()) {
        const int id = pes[i];
        const std::size_t laenge = pes[i + 1];
        if (id == 0xFF && i + 2 + laenge > pes.size()) break;   // stuffing up to the end of the packet
        if (i + 2 + laenge > pes.size()) {
            ++zaehler_.einheiten_defekt;
            break;
        }
        if (id == 0x02 || id == 0x03) {
            const std::uint8_t* e = pes.data() + i + 2;
            if (laenge != 0x2C || e[1] != 0xE4) {
                ++zaehler_.einheiten_defekt;
            } else {
                paket pk;
                for (int b = 0; b < 42; ++b) pk[b] = bits_spiegeln(e[2 + b]);
                ++zaehler_.videotext_pakete;
                senke_(pid, pk, zeit);
            }
        }
        i += 2 + laenge;
    }
}

}  // namespace orvendo::einlesen
