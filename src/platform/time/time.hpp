// The date and time of day.
#pragma once

#include <cstdint>
#include <optional>

namespace torvane::inline time {

struct DateAndTime {
    std::int16_t year = 1970; ///< 1970 to 2099.
    std::int16_t month = 1;   ///< From 1.
    std::int16_t weekday = 4; ///< Sunday is 0.
    std::int16_t day = 1;     ///< From 1.
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0; ///< Never 60.
};

/// The local time.
DateAndTime getDateAndTime();

/// Stops the clock at a moment, or lets it run again.
void setDateAndTime(std::optional<DateAndTime> moment);

} // namespace torvane::inline time
