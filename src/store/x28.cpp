/*
 * Sets up palette and presentation values of a page from its magazine's stored defaults and then
 * overlays them with each enhancement packet. magazin_vorgaben has to run first, since x28_lesen
 * replaces only the parts its designation covers. A row 28 packet changes the page alone; a row 29
 * packet is also written back to the magazine store, from which the next page of that magazine
 * starts.
 */
#include "store/x28.hpp"

#include "store/bezeichnung.hpp"
#include "store/dienstpakete.hpp"
#include "store/hamming.hpp"

namespace orvendo::store {

namespace {

// Full and half intensity colours for CLUT 0 and 1, used below level 3.5, where the magazine's own
// versions of these two are not taken.
constexpr std::array<farbe, 8> voll = {farbe_12bit(0x000), farbe_12bit(0xF00), farbe_12bit(0x0F0), farbe_12bit(0xFF0),
                                       farbe_12bit(0x00F), farbe_12bit(0xF0F), farbe_12bit(0x0FF), farbe_12bit(0xFFF)};
constexpr std::array<farbe, 8> halb = {farbe_12bit(0x000), farbe_12bit(0x700), farbe_12bit(0x070), farbe_12bit(0x770),
                                       farbe_12bit(0x007), farbe_12bit(0x707), farbe_12bit(0x077), farbe_12bit(0x777)};

// (foreground base, background base) of each colour table remapping.
constexpr int umbelegung[8][2] = {{0, 0}, {0, 20}, {0, 30}, {20, 20}, {20, 30}, {30, 20}, {30, 30}, {30, 40}};

}  // namespace

void magazin_vorgaben(seitenspeicher& s, std::array<farbe, palette_groesse>& palette,
                      const std::array<magazin_daten, 9>& magazine, int level) {
    const auto& mag = magazine[static_cast<std::size_t>(s.kopf.magazin)];
    for (int i = 0; i < 8; ++i) {
        palette[i] = level == level_35 ? mag.magazin_clut[i] : voll[i];
        palette[20 + i] = level == level_35 ? mag.magazin_clut[8 + i] : halb[i];
        palette[30 + i] = mag.magazin_clut[16 + i];
        palette[40 + i] = mag.magazin_clut[24 + i];
    }
    auto& w = s.werte;
    // Resets everything first, so that nothing from an earlier page remains and lower levels keep
    // the plain defaults.
    w = seiten_werte{};
    if (level >= level_25) {
        w.panel_spalten = mag.magazin_panel_spalten;
        w.panel_links = mag.magazin_panel_links != 0;
        w.panel_rechts = mag.magazin_panel_rechts != 0;
        w.vg_basis = mag.magazin_vg_basis;
        w.hg_basis = mag.magazin_hg_basis;
        w.bildfarbe = mag.magazin_bildfarbe;
        w.zeilenfarbe_vorgabe = mag.magazin_zeilenfarbe;
        w.schwarzersatz = mag.magazin_schwarzersatz;
    }
    if (level == level_35) w.drcs_farben = mag.magazin_drcs_farben;
}

void x28_lesen(seitenspeicher& s, std::array<farbe, palette_groesse>& palette,
               std::array<magazin_daten, 9>& magazine, const std::array<std::uint8_t, 41>& paket, int level) {
    const int y = paket[0];
    const int d = hamming84(paket[1]);
    auto& w = s.werte;
    auto& bez = s.bez;
    // Recorded before the packet can be ignored, so the value may belong to a packet that changed
    // nothing else.
    bez.letzte_bezeichnung = d;
    w.bildfarbe = 0;

    // Designation 0 takes precedence: once one has been read, a designation 4 packet no longer
    // sets panels, default colours or remapping, though its colour table is still loaded below.
    const bool definition = (level >= level_25 && d == 0) || (level == level_35 && d == 4 && !bez.bezeichnung0_gelesen);
    std::array<int, 14> v{};  // v[t], t = 1..13
    // Triplet t fills positions 3t-1 to 3t+1: triplet 1 is at 2 to 4, triplet 13 at 38 to 40.
    // Position 1 holds the designation.
    for (int t = 1; t <= 13; ++t) v[t] = hamming2418(paket[3 * t - 1], paket[3 * t], paket[3 * t + 1]);

    // Only row 28 is classified; a row 29 packet speaks for the magazine and leaves the page kind
    // and x28_quelle alone.
    if (y == 28 && (d == 0 || d == 3 || d == 4)) {
        if (!x28_klassifizieren(s.art, v[1])) return;
        bez.x28_quelle = true;
    }
    if (definition) bezeichnung_aus_paket(bez, v[1], v[2]);
    if (definition) {
        w.panel_spalten = (v[2] >> 6) & 15;
        w.panel_links = (v[2] >> 3) & 1;
        w.panel_rechts = (v[2] >> 4) & 1;
        // A width of 0 needs the panel flags to be read: with no panel it becomes the default 8,
        // with the left panel alone it means the full 16, and with the right panel present it
        // stays 0.
        if (!w.panel_links && !w.panel_rechts && w.panel_spalten == 0) w.panel_spalten = 8;
        if (w.panel_links && !w.panel_rechts && w.panel_spalten == 0) w.panel_spalten = 16;
    }
    // Sixteen colours of 12 bits run on without gaps from triplet 2 bit 10 to
    // triplet 13 bit 3; a field may straddle two triplets.
    auto feld = [&v](int bit) {
        // Bits count from triplet 1 bit 0, 18 to a triplet. The red field of colour 2 starts at
        // bit 52: its two low bits are bits 16 and 17 of triplet 3, its two high bits are bits 0
        // and 1 of triplet 4.
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = bit + i;
            n |= ((v[1 + b / 18] >> (b % 18)) & 1) << i;
        }
        return kanal_breit(n);
    };
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 3; ++k) w.farben[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = feld(28 + 12 * i + 4 * k);
    // X/28/1, M/29/1: the DRCS colour tables, forty 5-bit colour numbers from triplet 2
    // bit 0 on, low bit first.
    if (level == level_35 && d == 1) {
        // Here bit 0 is triplet 2 bit 0. The forty numbers take 200 bits, so the last bit read,
        // 199, is bit 1 of triplet 13 and stays within v.
        auto bit = [&v](int b) { return (v[2 + b / 18] >> (b % 18)) & 1; };
        for (int i = 0; i < drcs_farben_anzahl; ++i) {
            int n = 0;
            for (int k = 0; k < 5; ++k) n |= bit(5 * i + k) << k;
            w.drcs_farben[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(n);
        }
    }
    int remap = 0;
    if (definition) {
        // Triplet 13 goes on after the last colour field with 5 + 5 + 1 + 3 bits. Colour numbers
        // are turned into palette positions: number 9, the second entry of CLUT 1, becomes index
        // 21.
        w.bildfarbe = paletten_index((v[13] >> 4) & 31);
        w.zeilenfarbe_vorgabe = paletten_index((v[13] >> 9) & 31);
        w.schwarzersatz = (v[13] >> 14) & 1;
        remap = (v[13] >> 15) & 7;
    }

    auto farbe_von = [&w](int i) {
        const auto& c = w.farben[static_cast<std::size_t>(i)];
        return rgb(c[0], c[1], c[2]);
    };
    // Designation 0 carries CLUT 2 and 3, designation 4 carries CLUT 0 and 1; each leaves the
    // other pair as it was.
    if (level >= level_25 && d == 0)
        for (int i = 0; i < 8; ++i) {
            palette[30 + i] = farbe_von(i);
            palette[40 + i] = farbe_von(8 + i);
        }
    if (level == level_35 && d == 4)
        for (int i = 0; i < 8; ++i) {
            palette[i] = farbe_von(i);
            palette[20 + i] = farbe_von(8 + i);
        }
    if (definition) {
        // The bases are palette offsets of whole CLUTs: remap 4 puts the foreground at 20 and the
        // background at 30.
        w.vg_basis = umbelegung[remap][0];
        w.hg_basis = umbelegung[remap][1];
    }
    // Stores the complete current state, not just this packet's share, so earlier packets of the
    // page that changed palette or values are included. The CLUT order 0, 20, 30, 40 must match
    // the one magazin_vorgaben reads.
    if (y == 29) {
        auto& mag = magazine[static_cast<std::size_t>(s.kopf.magazin)];
        mag.magazin_g0 = bez.g0_code;
        mag.magazin_g0_zweit = bez.zweit_code;
        mag.magazin_bildfarbe = w.bildfarbe;
        mag.magazin_zeilenfarbe = w.zeilenfarbe_vorgabe;
        mag.magazin_schwarzersatz = w.schwarzersatz;
        mag.magazin_panel_spalten = w.panel_spalten;
        mag.magazin_panel_links = w.panel_links ? -1 : 0;
        mag.magazin_panel_rechts = w.panel_rechts ? -1 : 0;
        mag.magazin_vg_basis = w.vg_basis;
        mag.magazin_hg_basis = w.hg_basis;
        mag.magazin_drcs_farben = w.drcs_farben;
        for (int i = 0; i < 8; ++i) {
            mag.magazin_clut[static_cast<std::size_t>(i)] = palette[i];
            mag.magazin_clut[static_cast<std::size_t>(8 + i)] = palette[20 + i];
            mag.magazin_clut[static_cast<std::size_t>(16 + i)] = palette[30 + i];
            mag.magazin_clut[static_cast<std::size_t>(24 + i)] = palette[40 + i];
        }
    }
    // Set last and at every level, by row 28 and row 29 alike; an ignored packet has returned
    // before this and does not block a later designation 4.
    if (d == 0) bez.bezeichnung0_gelesen = true;
}

}  // namespace orvendo::store
