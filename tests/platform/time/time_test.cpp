// The clock.

#include "platform/time/time.hpp"
#include "support/sandbox/sandbox.hpp"

#include <chrono>

namespace torvane::test {
namespace {

// Brackets the program's clock between two readings of the system clock, with the time zone set to
// UTC because sys_days counts in UTC.
TEST(Clock, AgreesWithTheCalendar)
{
    using namespace std::chrono;
    setenv("TZ", "UTC", 1);
    tzset();
    // The reading holds whole seconds, so the lower bound is rounded down too, with a second to
    // spare.
    const auto before = floor<seconds>(system_clock::now()) - 1s;
    const DateAndTime now = getDateAndTime();
    const sys_days date = year{now.year} / now.month / now.day;
    const auto moment = date + hours{now.hour} + minutes{now.minute} + seconds{now.second};
    EXPECT_TRUE(before <= moment && moment <= system_clock::now());
    EXPECT_EQ(now.weekday, weekday{date}.c_encoding());
}

} // namespace
} // namespace torvane::test
