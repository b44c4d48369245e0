/*
 * Builds the tail of the page information line and supplies the time that closes it. datei_zeit
 * reads a file's stamp and hands it to ortszeit; a failure in either gives nullopt, and
 * info_zeile_rest then ends at the bare label.
 */
#include "store/info_zeile.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "store/datei_lesen.hpp"

namespace orvendo::store {

std::optional<uhrzeit> datei_zeit(const std::string& pfad) {
    std::error_code f;
    const auto zeit = std::filesystem::last_write_time(pfad_aus_text(pfad), f);
    if (f) return std::nullopt;
    // The file clock may count from another epoch, so the stamp moves to the system clock before
    // ortszeit converts it.
    return ortszeit(std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(zeit)));
}

std::optional<uhrzeit> ortszeit(std::chrono::system_clock::time_point moment) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(moment);
    std::tm t{};
#ifdef _WIN32
    if (localtime_s(&t, &tt) != 0) return std::nullopt;
#else
    if (localtime_r(&tt, &t) == nullptr) return std::nullopt;
#endif
    return uhrzeit{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::string zeit_text(const uhrzeit& t) {
    char text[40];
    // Adding 100 keeps a negative year's remainder positive: 2024 gives 24, -1 gives 99.
    std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d:%02d:%02d", t.tag % 100, t.monat % 100,
                  ((t.jahr % 100) + 100) % 100, t.stunde % 100, t.minute % 100, t.sekunde % 100);
    return text;
}

std::string info_zeile_rest(const seitenspeicher& s, const zeichensatz_wahl& w, int level,
                            int magazin_g0, const std::optional<uhrzeit>& zeit) {
    std::string r = "." + s.kopf.unterseite_code + " ";
    r += "| " + w.g0_name + " ";
    if (w.zweit_nachgeschlagen) r += "(" + w.zweit_name + ") ";
    // The mask keeps the index within the sixteen digits; 10 prints as A.
    const char ziffer = "0123456789ABCDEF"[s.bez.letzte_bezeichnung & 15];
    // X/28 outranks M/29; below level 2.5 a valid choice is always credited to the C-bits.
    if (level >= level_25 && w.gueltig && s.bez.x28_quelle)
        r += std::string("via X/28/") + ziffer + " ";
    else if (level >= level_25 && w.gueltig && magazin_g0 > kein_eintrag)
        r += std::string("via M/29/") + ziffer + " ";
    else if (w.gueltig)
        r += "via C-bits ";
    r += info_aenderung;
    if (zeit) r += zeit_text(*zeit) + " ";
    return r;
}

}  // namespace orvendo::store
