// Importer throughput in teletext packets per second: a t42 capture of a small
// service sent round after round, and the same packets in a transport stream,
// through assembly, best-copy choice or voting.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "import/einlesen.hpp"
#include "seitenbauer/seitenbauer.hpp"

namespace {

using namespace orvendo::einlesen;

// Each round sends all 50 pages once, so a page recurs with the same s1 every third round.
std::vector<paket> dienst(int runden) {
    std::vector<paket> r;
    for (int runde = 0; runde < runden; ++runde)
        for (int seite = 0; seite < 50; ++seite) {
            orvendo::bauer::kopf k;
            // Page numbers hold decimal digits in hex places: seite 37 gives 0x100 + 3 * 16 + 7 =
            // 0x137.
            k.seitennummer = 0x100 + (seite / 10) * 16 + seite % 10;
            k.s1 = runde % 3;
            k.c4 = true;
            k.text = "ORVENDO  Mo 01 Jan 12:00:00";
            orvendo::bauer::seitendatei d(k);
            for (int y = 1; y <= 24; ++y) d.zeile(y, "Zeile " + std::to_string(y) + " der Seite " + std::to_string(seite));
            d.links({0x100, 0x200, 0x300, 0x400, 0x8FF, 0x100});
            const auto b = d.bytes();
            for (std::size_t i = 0; i + 45 <= b.size(); i += 45) {
                paket p;
                // A record is 45 bytes, of which the 42 after the 3-byte prefix are the packet;
                // the file stores their bits reversed.
                for (int j = 0; j < 42; ++j) p[j] = bits_spiegeln(b[i + 3 + j]);
                // The two address bytes stay intact. Packet 3 of a page is hit in rounds 4, 11 and
                // 18; over 20 rounds, at most one of the 6 or 7 copies sharing an s1 has a given
                // packet damaged, so voting keeps a clean majority.
                if ((i / 45 + runde) % 7 == 0) p[2 + runde % 40] ^= 0x01;   // damage now and then
                r.push_back(p);
            }
        }
    return r;
}

std::vector<std::uint8_t> als_t42(const std::vector<paket>& pakete) {
    std::vector<std::uint8_t> r;
    for (const auto& p : pakete) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Eleven packets per PES, padded to whole TS packets, as DVB teletext inserters send it.
std::vector<std::uint8_t> als_ts(const std::vector<paket>& pakete, int pid) {
    std::vector<std::uint8_t> r;
    int zaehler = 0;
    for (std::size_t i = 0; i < pakete.size(); i += 11) {
        // Private stream 1 header without a time stamp; bytes 4 and 5 are filled in once the size
        // is known.
        std::vector<std::uint8_t> pes = {0, 0, 1, 0xBD, 0, 0, 0x80, 0x00, 0x00, 0x10};
        for (std::size_t k = i; k < std::min(i + 11, pakete.size()); ++k) {
            // The unit length 0x2C is 44: the two bytes after it plus the 42 packet bytes, which
            // DVB carries bit-reversed.
            pes.insert(pes.end(), {0x02, 0x2C, 0xC7, 0xE4});
            for (auto b : pakete[k]) pes.push_back(bits_spiegeln(b));
        }
        while ((pes.size() % 184) != 0) pes.push_back(0xFF);   // stuffing data unit bytes
        // The length field counts what follows it, padding included: 11 packets give 10 + 11 * 46
        // = 516 bytes, padded to 552, so 546.
        const std::size_t laenge = pes.size() - 6;
        pes[4] = static_cast<std::uint8_t>(laenge >> 8), pes[5] = static_cast<std::uint8_t>(laenge);
        for (std::size_t o = 0; o < pes.size(); o += 184) {
            // 0x40 marks the packet that starts a PES; the 4-bit continuity counter runs on across
            // PES boundaries.
            r.insert(r.end(), {0x47, static_cast<std::uint8_t>((o == 0 ? 0x40 : 0) | (pid >> 8)),
                               static_cast<std::uint8_t>(pid), static_cast<std::uint8_t>(0x10 | (zaehler++ & 15))});
            r.insert(r.end(), pes.begin() + static_cast<std::ptrdiff_t>(o), pes.begin() + static_cast<std::ptrdiff_t>(o + 184));
        }
    }
    return r;
}

void lauf(benchmark::State& state, eingabe_art art, bool abstimmen) {
    const auto pakete = dienst(static_cast<int>(state.range(0)));
    const auto daten = art == eingabe_art::t42 ? als_t42(pakete) : als_ts(pakete, 0x42C);
    for (auto _ : state) {
        // A fresh importer per iteration keeps earlier copies out of the result; its 0x42C must
        // match the PID given to als_ts.
        importeur imp({abstimmen, 0x42C, {}, {}}, [](const std::string&) {});
        imp.daten_lesen(daten, art, "bench");
        benchmark::DoNotOptimize(imp.sammlung().ergebnis());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(pakete.size()));
}

void BM_t42_beste_kopie(benchmark::State& s) { lauf(s, eingabe_art::t42, false); }
void BM_t42_abstimmung(benchmark::State& s) { lauf(s, eingabe_art::t42, true); }
void BM_ts_beste_kopie(benchmark::State& s) { lauf(s, eingabe_art::ts, false); }

// The argument is the number of rounds: 20 make 1000 page transmissions.
BENCHMARK(BM_t42_beste_kopie)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_t42_abstimmung)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ts_beste_kopie)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
