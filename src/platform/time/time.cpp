// The local clock.

#include "time.hpp"

#include <algorithm>
#include <ctime>

namespace torvane::inline time {
namespace {

// Gives the local time with its fields brought into the ranges of DateAndTime, or the moment at
// which setDateAndTime has stopped the clock, which is returned just as it was handed in.
constexpr int firstYear = 1970;
constexpr int lastYear = 2099;
constexpr int lastSecond = 59;

std::optional<DateAndTime> stoppedAt;

} // namespace

DateAndTime getDateAndTime()
{
    if (stoppedAt)
        return *stoppedAt;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto field = [](int value) { return static_cast<std::int16_t>(value); };
    // The library counts years from 1900 and months from 0. A leap second arrives as 60 and
    // becomes 59.
    return {.year = field(std::clamp(local.tm_year + 1900, firstYear, lastYear)),
            .month = field(local.tm_mon + 1),
            .weekday = field(local.tm_wday),
            .day = field(local.tm_mday),
            .hour = field(local.tm_hour),
            .minute = field(local.tm_min),
            .second = field(std::min(local.tm_sec, lastSecond))};
}

void setDateAndTime(std::optional<DateAndTime> moment)
{
    stoppedAt = moment;
}

} // namespace torvane::inline time
