/*
 * Converts between a count of 100 ns ticks in UTC and calendar fields, text and Unix seconds. The
 * stored moment is in UTC; the kind only decides which offset Parts adds before the fields are
 * split out, and Format and the string forms build on Parts. In the other direction the parsers
 * fill a DateTimeParts, TicksFromParts checks it and counts its ticks, and the zone's offset is
 * subtracted. Format and ParseExact share NextToken, so both read a pattern alike. The one piece
 * of changeable shared state is the override of the current time, which UtcNow looks at first.
 */
#include "1_foundation/engine/DateTime.h"

#include <ctime>

namespace Velmora::Engine {

namespace {

constexpr std::int64_t ticksPerDay = 86'400 * DateTime::ticksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t unixEpochDays = 719'162;

struct NowState {
    // Held as UTC ticks, so the kind of the date given to SetNowOverride is not kept.
    std::optional<std::int64_t> overrideTicks;
};

NowState& State() {
    static NowState state;
    return state;
}

// C++ division rounds toward zero; this rounds down, so moments before 1970 fall in the right
// second: FloorDiv(-1, 10000000) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::maxTicks) return DateTime::maxTicks;
    return ticks;
}

// The local zone's offset from UTC, in seconds, at a UTC moment.
int LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::unixEpochTicks, DateTime::ticksPerSecond));
    std::tm local{};
    // A moment the C library cannot convert is treated as having no offset.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

// Needs ticks of zero or more, as / and % round toward zero; Parts clamps first. Each step takes
// out the larger unit and leaves the remainder to the next: 37230 s gives 10 h and 1230 s, then 20
// min and 30 s.
DateTimeParts PartsFromTicks(std::int64_t ticks) {
    const std::int64_t days = ticks / ticksPerDay;
    std::int64_t rest = ticks % ticksPerDay;
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days - unixEpochDays}}};
    DateTimeParts p;
    p.year = static_cast<int>(ymd.year());
    p.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    p.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    p.hour = static_cast<int>(rest / (3600 * DateTime::ticksPerSecond));
    rest %= 3600 * DateTime::ticksPerSecond;
    p.minute = static_cast<int>(rest / (60 * DateTime::ticksPerSecond));
    rest %= 60 * DateTime::ticksPerSecond;
    p.second = static_cast<int>(rest / DateTime::ticksPerSecond);
    p.fraction = static_cast<int>(rest % DateTime::ticksPerSecond);
    return p;
}

std::optional<std::int64_t> TicksFromParts(const DateTimeParts& p) {
    // Ranges are tested before the chrono types are built, because those store months and days in
    // narrow unsigned fields where a bad number could turn into a valid one.
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 || p.day > 31) {
        return std::nullopt;
    }
    if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59 ||
        p.fraction < 0 || p.fraction >= DateTime::ticksPerSecond) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{p.year},
                                          std::chrono::month{static_cast<unsigned>(p.month)},
                                          std::chrono::day{static_cast<unsigned>(p.day)}};
    // The tests above let day 31 through for each month; ok() rejects days that the month lacks,
    // such as 30 February.
    if (!ymd.ok()) return std::nullopt;
    // chrono counts days from 1970, and adding unixEpochDays moves the origin to year 1. For
    // 1970-01-01 the sum is 0 + 719162 days, which times ticksPerDay is exactly unixEpochTicks.
    const std::int64_t days = std::chrono::sys_days{ymd}.time_since_epoch().count() + unixEpochDays;
    return days * ticksPerDay +
           (static_cast<std::int64_t>(p.hour) * 3600 + p.minute * 60 + p.second) * DateTime::ticksPerSecond +
           p.fraction;
}

// Writes exactly `digits` digits, collected lowest first and then reversed: 7 at width 2 gives
// "07". Higher digits are dropped, and the value must not be negative, since % would then give a
// negative digit.
void AppendNumber(std::string& out, std::int64_t value, int digits) {
    char buffer[24];
    int n = 0;
    for (int i = 0; i < digits; ++i) {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    while (n > 0) out += buffer[--n];
}

// One element of a custom pattern: a field (yyyy, MM, dd, HH, mm, ss, f…) or literal text.
struct PatternToken {
    char field = 0;  // 0 for literal text
    int width = 0;
    // A view into the pattern, so the pattern must outlive the token.
    std::string_view literal;
};

// Takes one run of the same character and moves i past it; i must be inside the pattern. A run is
// a field only at an accepted length, so "yy" or "MMM" comes out as literal text.
PatternToken NextToken(std::string_view pattern, std::size_t& i) {
    const char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int n = static_cast<int>(run);
    PatternToken token;
    const bool isField = (c == 'y' && n == 4) ||
                         ((c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's') && n == 2) ||
                         (c == 'f' && n <= 7);
    if (isField) {
        token.field = c;
        token.width = n;
    } else {
        token.literal = pattern.substr(i, run);
    }
    i += run;
    return token;
}

// Moves pos only when all the digits are there; after a failure `value` may hold part of a number.
// Callers ask for at most 7 digits, which fit an int.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
    if (pos > text.size() || text.size() - pos < static_cast<std::size_t>(count)) return false;
    value = 0;
    for (int k = 0; k < count; ++k) {
        const char c = text[pos + static_cast<std::size_t>(k)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(count);
    return true;
}

bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

// The fraction digits as ticks: "5" is 5000000, "1234567" is 1234567.
int FractionTicks(int value, int digits) {
    for (int k = digits; k < 7; ++k) value *= 10;
    return value;
}

}  // namespace

DateTime DateTime::UtcNow() {
    if (State().overrideTicks) return DateTime(*State().overrideTicks, DateTimeKind::Utc);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(Clamp(std::chrono::floor<Ticks>(sinceEpoch).count() + unixEpochTicks), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

void DateTime::SetNowOverride(std::optional<DateTime> now) {
    State().overrideTicks = now ? std::optional<std::int64_t>(now->utcTicks_) : std::nullopt;
}

void DateTime::Reset() {
    State().overrideTicks.reset();
}

std::optional<DateTime> DateTime::FromParts(const DateTimeParts& parts, DateTimeKind kind) {
    const std::optional<std::int64_t> wall = TicksFromParts(parts);
    if (!wall) return std::nullopt;
    if (kind == DateTimeKind::Utc) return DateTime(*wall, kind);
    // The offset depends on the moment we are looking for: guess with the offset at the wall time
    // read as UTC, then correct once with the offset at the guess.
    const std::int64_t guess = *wall - LocalOffsetAt(*wall) * ticksPerSecond;
    // The second look matters near a clock change. In a zone that goes from +1 to +2 at 01:00 UTC,
    // wall time 01:30 first gets +2 and a guess of 23:30 the day before; the offset there is +1,
    // so the result is 00:30 UTC.
    return DateTime(Clamp(*wall - LocalOffsetAt(guess) * ticksPerSecond), kind);
}

std::optional<DateTime> DateTime::FromUtcTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > maxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limits are compared in seconds before the multiplication below, which a large input
    // would overflow. They come to -62135596800 and 253402300799.
    constexpr std::int64_t minSeconds = -unixEpochTicks / ticksPerSecond;
    constexpr std::int64_t maxSeconds = (maxTicks - unixEpochTicks) / ticksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) return std::nullopt;
    return DateTime(seconds * ticksPerSecond + unixEpochTicks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return FloorDiv(utcTicks_ - unixEpochTicks, ticksPerSecond);
}

int DateTime::OffsetSeconds() const {
    return kind_ == DateTimeKind::Utc ? 0 : LocalOffsetAt(utcTicks_);
}

DateTimeParts DateTime::Parts() const {
    // The offset can push a moment near either end out of range, so the sum is clamped before it
    // is split: five hours behind UTC, the zero date still shows 0001-01-01 00:00.
    return PartsFromTicks(Clamp(utcTicks_ + static_cast<std::int64_t>(OffsetSeconds()) * ticksPerSecond));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both terms lie within ±maxTicks after clamping the step, so the sum cannot overflow.
    const std::int64_t step = ticks > maxTicks ? maxTicks : (ticks < -maxTicks ? -maxTicks : ticks);
    return DateTime(Clamp(utcTicks_ + step), kind_);
}

std::string DateTime::ToRoundTripString() const {
    std::string out = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
        return out;
    }
    const int offset = OffsetSeconds();
    // The sign is written apart from the size, so -12600 s becomes 210 minutes and then "-03:30".
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    out += offset < 0 ? '-' : '+';
    AppendNumber(out, minutes / 60, 2);
    out += ':';
    AppendNumber(out, minutes % 60, 2);
    return out;
}

std::string DateTime::ToSortableString() const {
    return Format("yyyy-MM-ddTHH:mm:ss");
}

std::string DateTime::Format(std::string_view pattern) const {
    const DateTimeParts p = Parts();
    std::string out;
    out.reserve(pattern.size() + 8);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const PatternToken token = NextToken(pattern, i);
        switch (token.field) {
            case 'y':
                AppendNumber(out, p.year, 4);
                break;
            case 'M':
                AppendNumber(out, p.month, 2);
                break;
            case 'd':
                AppendNumber(out, p.day, 2);
                break;
            case 'H':
                AppendNumber(out, p.hour, 2);
                break;
            case 'm':
                AppendNumber(out, p.minute, 2);
                break;
            case 's':
                AppendNumber(out, p.second, 2);
                break;
            case 'f': {
                std::int64_t digits = p.fraction;
                // Cuts the fraction to the token's width without rounding: 1234567 under "fff"
                // gives 123.
                for (int k = token.width; k < 7; ++k) digits /= 10;
                AppendNumber(out, digits, token.width);
                break;
            }
            default:
                out += token.literal;
                break;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    DateTimeParts p;
    std::size_t pos = 0;
    if (!ReadDigits(text, pos, 4, p.year) || !ReadChar(text, pos, '-') ||
        !ReadDigits(text, pos, 2, p.month) || !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, p.day) ||
        !ReadChar(text, pos, 'T') || !ReadDigits(text, pos, 2, p.hour) || !ReadChar(text, pos, ':') ||
        !ReadDigits(text, pos, 2, p.minute) || !ReadChar(text, pos, ':') ||
        !ReadDigits(text, pos, 2, p.second)) {
        return std::nullopt;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        int value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Seven digits are the full resolution of a tick, and the limit also keeps `value`
            // within an int.
            if (++digits > 7) return std::nullopt;
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        p.fraction = FractionTicks(value, digits);
    }
    const std::optional<std::int64_t> wall = TicksFromParts(p);
    if (!wall) return std::nullopt;
    if (pos == text.size()) return DateTime(*wall, DateTimeKind::Utc);
    if (text[pos] == 'Z') {
        return pos + 1 == text.size() ? std::optional<DateTime>(DateTime(*wall, DateTimeKind::Utc))
                                      : std::nullopt;
    }
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(text, pos, 2, hours) || !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, minutes) ||
        pos != text.size() || hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    // The text holds wall time, so the offset is taken away to reach UTC: 10:20:30+02:00 is
    // 08:20:30Z. Near the ends of the calendar this can leave the range, which the next test turns
    // into a failure.
    const std::int64_t offset =
        sign * (static_cast<std::int64_t>(hours) * 3600 + minutes * 60) * ticksPerSecond;
    const std::int64_t utc = *wall - offset;
    if (utc < 0 || utc > maxTicks) return std::nullopt;
    // The written offset is not kept; the date will show in the machine's zone, whose offset may
    // differ.
    return DateTime(utc, DateTimeKind::Local);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             DateTimeKind kind) {
    DateTimeParts p;
    std::size_t pos = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const PatternToken token = NextToken(pattern, i);
        bool ok = true;
        switch (token.field) {
            case 'y':
                ok = ReadDigits(text, pos, 4, p.year);
                break;
            case 'M':
                ok = ReadDigits(text, pos, 2, p.month);
                break;
            case 'd':
                ok = ReadDigits(text, pos, 2, p.day);
                break;
            case 'H':
                ok = ReadDigits(text, pos, 2, p.hour);
                break;
            case 'm':
                ok = ReadDigits(text, pos, 2, p.minute);
                break;
            case 's':
                ok = ReadDigits(text, pos, 2, p.second);
                break;
            case 'f': {
                int value = 0;
                ok = ReadDigits(text, pos, token.width, value);
                p.fraction = FractionTicks(value, token.width);
                break;
            }
            default:
                // pos cannot pass the end of the text here, because a failed token returns before
                // the next one is read, so substr does not throw. A text that ends early gives a
                // shorter piece, which fails the comparison.
                ok = text.substr(pos, token.literal.size()) == token.literal;
                pos += token.literal.size();
                break;
        }
        if (!ok) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    // Only digits have been checked so far; FromParts rejects values such as month 13.
    return FromParts(p, kind);
}

}  // namespace Velmora::Engine
