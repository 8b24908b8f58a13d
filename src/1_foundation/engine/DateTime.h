#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Whether a date is shown in universal time or in the machine's local time zone.
enum class DateTimeKind { Utc, Local };

// The calendar fields of a date in its own zone. `fraction` is the part of the second in ticks
// (0 to 9999999).
struct DateTimeParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;
};

// A moment of calendar time, from 0001-01-01T00:00:00Z to 9999-12-31T23:59:59.9999999Z, with a
// resolution of one tick (100 ns), as the saves and language packs record them. A date holds the
// moment and the zone it is shown in; two dates compare by their moment whatever their kind.
// The default date is the zero date, 0001-01-01T00:00:00Z.
//
// The current time comes from the system clock, through UtcNow and Now only, so tests can fix it
// with SetNowOverride. The game's frame time is the engine's Time, not this.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01T00:00:00Z.
    static constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;

    static DateTime UtcNow();
    // The current moment shown in local time.
    static DateTime Now();
    // Fixes the moment UtcNow and Now answer (given in any kind); nothing returns to the clock.
    static void SetNowOverride(std::optional<DateTime> now);
    static void Reset();

    // Nothing when the fields do not name a valid moment (month 13, 30 February, hour 24 ...).
    // A local time that falls into a daylight-saving gap is moved by the gap, as the zone rules do.
    static std::optional<DateTime> FromParts(const DateTimeParts& parts,
                                             DateTimeKind kind = DateTimeKind::Utc);
    // Ticks since 0001-01-01T00:00:00Z; nothing outside the range of dates.
    static std::optional<DateTime> FromUtcTicks(std::int64_t ticks);
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);

    std::int64_t UtcTicks() const { return utcTicks_; }
    // Whole seconds since 1970-01-01T00:00:00Z, rounded down.
    std::int64_t ToUnixSeconds() const;
    DateTimeKind Kind() const { return kind_; }
    DateTime ToUniversalTime() const { return DateTime(utcTicks_, DateTimeKind::Utc); }
    DateTime ToLocalTime() const { return DateTime(utcTicks_, DateTimeKind::Local); }
    // Offset of the date's zone from UTC at its moment, in seconds (0 for UTC).
    int OffsetSeconds() const;
    // The calendar fields in the date's own zone.
    DateTimeParts Parts() const;

    // Moves the date by a number of ticks, stopping at the ends of the range.
    DateTime AddTicks(std::int64_t ticks) const;

    // Round-trip form: "2024-05-01T10:20:30.1234567Z" for UTC, "...1234567+02:00" for local time.
    std::string ToRoundTripString() const;
    // Sortable form, in the date's own zone, no fraction and no zone: "2024-05-01T10:20:30".
    std::string ToSortableString() const;
    // Custom form in the date's own zone. Tokens: yyyy, MM, dd, HH, mm, ss, and f to fffffff
    // (that many digits of the fraction); every other character is copied as it is.
    std::string Format(std::string_view pattern) const;

    // ISO 8601 date and time as the saves write it: "yyyy-MM-ddTHH:mm:ss", an optional fraction
    // of 1 to 7 digits, then "Z", a "+hh:mm"/"-hh:mm" offset or nothing. A text with "Z" or no
    // zone is a UTC moment; one with an offset gives that moment held in local time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // Reads a text written in a custom form (the tokens of Format, each with exactly its number of
    // digits; other characters must match). Fields the pattern lacks are those of 0001-01-01 00:00.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              DateTimeKind kind);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.utcTicks_ == b.utcTicks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.utcTicks_ <=> b.utcTicks_;
    }
    friend Ticks operator-(const DateTime& a, const DateTime& b) { return Ticks(a.utcTicks_ - b.utcTicks_); }

private:
    DateTime(std::int64_t utcTicks, DateTimeKind kind) : utcTicks_(utcTicks), kind_(kind) {}

    std::int64_t utcTicks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace Velmora::Engine
