// The daily reward's clock arithmetic. A claim time is kept as text in one fixed form whatever the device's language
// or date format, ISO 8601 in UTC ("2027-01-01T09:30:00Z"), so that a change of locale never loses or shifts a claim.
// Times are seconds since the epoch, as the device's clock gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

std::string formatClaimTime(int64_t secondsSinceEpoch);
// The time the text names, or none when it is not exactly that form or names no real date and time.
std::optional<int64_t> parseClaimTime(std::string_view text);

// The day index of the next claim: 0 for the very first claim, else the whole days since the last claim (truncated
// toward zero). A player away seven days or more starts a fresh cycle at 0, rather than stranding him past the table.
int claimDayIndex(bool firstClaim, int64_t lastClaim, int64_t now);
