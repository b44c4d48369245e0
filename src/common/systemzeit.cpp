/*
 * Reads the clock once and converts it to local time with the reentrant call of each platform.
 */
#include <chrono>
#include <ctime>

#include "common/systemzeit.hpp"

namespace orvendo {

uhrzeit systemzeit() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &jetzt);
#else
    localtime_r(&jetzt, &t);
#endif
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return uhrzeit{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

}  // namespace orvendo
