#include "archive/stempel.hpp"

#include <chrono>

#include "archive/pfade.hpp"

namespace orvendo::archive {

namespace fs = std::filesystem;

std::int64_t stempel_von(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // floor rounds down even before 1970, so the time of day left after taking off the day is
    // never negative.
    const auto sekunden = floor<seconds>(moment);
    const auto tag = floor<days>(sekunden);
    const year_month_day datum(tag);
    const hh_mm_ss uhr(sekunden - tag);
    return stempel_von(uhrzeit{static_cast<int>(datum.year()), static_cast<int>(static_cast<unsigned>(datum.month())),
                               static_cast<int>(static_cast<unsigned>(datum.day())), static_cast<int>(uhr.hours().count()),
                               static_cast<int>(uhr.minutes().count()), static_cast<int>(uhr.seconds().count()), 0});
}

ordner_art art_von(const fs::path& pfad) {
    std::error_code ec;
    const auto status = fs::status(pfad, ec);
    if (ec || !fs::exists(status)) return ordner_art::fehlt;
    // status follows links, so a link to a folder counts as a folder; whatever else exists is
    // datei.
    return fs::is_directory(status) ? ordner_art::ordner : ordner_art::datei;
}

namespace {
std::int64_t stempel_der_zeit(fs::file_time_type zeit) {
    const auto system = fs::file_time_type::clock::to_sys(zeit);
    return stempel_von(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
}
}  // namespace

ordner_ansicht ordner_ansehen(const fs::path& ordner) {
    ordner_ansicht a;
    a.art = art_von(ordner);
    if (a.art != ordner_art::ordner) return a;
    std::error_code ec;
    fs::directory_iterator it(ordner, fs::directory_options::skip_permission_denied, ec);
    if (ec) return a;
    std::optional<fs::file_time_type> neueste;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string name = text_aus_pfad(it->path().filename());
        if (!ist_seitendatei_name(name)) continue;
        std::error_code ec_zeit;
        const auto zeit = it->last_write_time(ec_zeit);
        if (ec_zeit) continue;  // deleted meanwhile
        if (!neueste || zeit > *neueste) neueste = zeit;
        // counted as the scan collects: a name with a line break stands on no index line
        std::error_code ec_art;
        if (name.find_first_of("\r\n") == std::string::npos && it->is_regular_file(ec_art)) ++a.seitendateien;
    }
    a.vollstaendig = !ec;
    if (neueste) a.stempel = stempel_der_zeit(*neueste);
    return a;
}

std::optional<std::int64_t> ordner_stempel(const fs::path& ordner) {
    std::error_code ec;
    fs::directory_iterator it(ordner, fs::directory_options::skip_permission_denied, ec);
    if (ec) return std::nullopt;
    std::optional<fs::file_time_type> neueste;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!ist_seitendatei_name(text_aus_pfad(it->path().filename()))) continue;
        std::error_code ec_zeit;
        const auto zeit = it->last_write_time(ec_zeit);
        if (ec_zeit) continue;  // deleted meanwhile
        if (!neueste || zeit > *neueste) neueste = zeit;
    }
    if (!neueste) return std::nullopt;
    return stempel_der_zeit(*neueste);
}

}  // namespace orvendo::archive
