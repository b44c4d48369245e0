#include "archive/stempel.hpp"

#include <chrono>
#include <ctime>

#include "archive/pfade.hpp"

namespace orvendo::archive {

namespace fs = std::filesystem;

namespace {
std::optional<uhrzeit> ortszeit(fs::file_time_type zeit) {
    const auto system = fs::file_time_type::clock::to_sys(zeit);
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm z{};
#ifdef _WIN32
    if (localtime_s(&z, &t) != 0) return std::nullopt;
#else
    if (!localtime_r(&t, &z)) return std::nullopt;
#endif
    return uhrzeit{z.tm_year + 1900, z.tm_mon + 1, z.tm_mday, z.tm_hour, z.tm_min, z.tm_sec, z.tm_wday};
}
}  // namespace

ordner_art art_von(const fs::path& pfad) {
    std::error_code ec;
    const auto status = fs::status(pfad, ec);
    if (ec || !fs::exists(status)) return ordner_art::fehlt;
    return fs::is_directory(status) ? ordner_art::ordner : ordner_art::datei;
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
    const auto u = ortszeit(*neueste);
    if (!u) return std::nullopt;
    return stempel_von(*u);
}

}  // namespace orvendo::archive
