/*
 * Converts claim times between epoch seconds and one fixed UTC text, and turns the gap between two
 * claims into a day of the seven-day cycle. Parsing checks the shape first, then the digits, then
 * the ranges, so malformed text gives none instead of a wrong time.
 */
#include "Shell/UI/ClaimTime.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kDaysInCycle = 7;

// Reads `n` decimal digits at `at`; -1 when any is not a digit.
int digits(std::string_view s, size_t at, size_t n) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}  // namespace

std::string formatClaimTime(int64_t secondsSinceEpoch) {
    using namespace std::chrono;
    const sys_seconds t{seconds{secondsSinceEpoch}};
    // floor rounds down even before 1970, which keeps the time of day non-negative: -1 gives
    // 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                  int(hms.seconds().count()));
    return text;
}

std::optional<int64_t> parseClaimTime(std::string_view text) {
    using namespace std::chrono;
    constexpr std::string_view shape = "0000-00-00T00:00:00Z";
    if (text.size() != shape.size()) return std::nullopt;
    // A '0' in the shape stands for a digit, which digits() checks later; other characters must
    // match exactly.
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] != '0' && text[i] != shape[i]) return std::nullopt;
    const int y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const int h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    const year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // Rejects dates the calendar lacks, such as 2027-02-30.
    if (!ymd.ok()) return std::nullopt;
    return sys_days{ymd}.time_since_epoch().count() * kSecondsPerDay + h * 3600 + mi * 60 + s;
}

int claimDayIndex(bool firstClaim, int64_t lastClaim, int64_t now) {
    if (firstClaim) return 0;
    // A gap of 36 hours is 129600 / 86400, so index 1; exactly seven days gives 7 and wraps to 0.
    const int64_t wholeDays = (now - lastClaim) / kSecondsPerDay;
    return wholeDays >= kDaysInCycle ? 0 : int(wholeDays);
}
