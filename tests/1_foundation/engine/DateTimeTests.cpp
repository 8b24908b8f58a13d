/*
 * Pins down how moments are counted in ticks, written as text, parsed back and moved between UTC
 * and local time. Most tests build their expected values through Utc and compare whole moments, so
 * two values in different zones can be equal while their Kind differs. Tests that depend on the
 * local zone use the DateTimeInZone fixture, which changes the process's TZ variable and restores
 * it. The fixed current time is static state as well and has to be reset by whoever sets it.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Velmora::Engine {
namespace {

// The fraction is counted in ticks, ten million to the second. Fields that are refused fail the
// test, and the value falls back to the default date so that the caller can go on without reading
// an empty optional.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int fraction = 0) {
    const auto date = DateTime::FromParts({y, mo, d, h, mi, s, fraction});
    EXPECT_TRUE(date);
    return date.value_or(DateTime());
}

// Runs a test in a fixed time zone (central Europe, with its daylight-saving rules written out so
// that no zone database is needed) and puts the machine's zone back afterwards.
class DateTimeInZone : public testing::Test {
protected:
    void SetUp() override {
        // The text is copied because the pointer getenv returns may not survive the setenv that
        // follows. An empty optional means the variable was not set at all.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // The sign in a POSIX zone text runs backwards: CET-1 is one hour ahead of UTC. Summer
        // time runs from the last Sunday in March to the last Sunday in October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // The C library reads TZ again only when told to, so each change of the variable is
        // followed by this call.
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            // A variable that was not set before is removed, since setting it to an empty text
            // would not be the same thing.
            unsetenv("TZ");
        }
        tzset();
        DateTime::Reset();
    }

private:
    std::optional<std::string> saved_;
};

TEST(DateTime, WritesTheFormsTheSavesUse) {
    const DateTime date = Utc(2026, 12, 27, 15, 4, 31, 1234567);
    EXPECT_EQ(date.ToRoundTripString(), "2026-12-27T15:04:31.1234567Z");
    EXPECT_EQ(date.ToSortableString(), "2026-12-27T15:04:31");
    EXPECT_EQ(date.Format("yyyy-MM-ddTHHmmss"), "2026-12-27T150431");
    EXPECT_EQ(date.Format("dd/MM/yyyy"), "27/12/2026");
    EXPECT_EQ(date.Format("HH:mm:ss.fff"), "15:04:31.123");
    // Short values are padded with zeros: year 33 becomes 0033 and 60 ticks become .0000060.
    EXPECT_EQ(Utc(33, 1, 2, 3, 4, 5, 60).ToRoundTripString(), "0033-01-02T03:04:05.0000060Z");
    EXPECT_EQ(DateTime().ToSortableString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime().ToRoundTripString(), "0001-01-01T00:00:00.0000000Z");
}

TEST(DateTime, CountsTicksFromYearOneAndSecondsFromTheUnixEpoch) {
    EXPECT_EQ(DateTime().UtcTicks(), 0);
    EXPECT_EQ(Utc(1970, 1, 1).UtcTicks(), DateTime::unixEpochTicks);
    EXPECT_EQ(Utc(2000, 1, 1).UtcTicks(), 630'822'816'000'000'000);
    EXPECT_EQ(Utc(9999, 12, 31, 23, 59, 59, 9'999'999).UtcTicks(), DateTime::maxTicks);
    EXPECT_EQ(Utc(2024, 2, 29, 12).ToUnixSeconds(), 1'709'208'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'208'000), Utc(2024, 2, 29, 12));
    // The moment is half a second before the epoch. Plain integer division would cut it to 0, the
    // wrong side of the epoch.
    EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 59, 5'000'000).ToUnixSeconds(), -1);  // rounds down
    EXPECT_EQ(DateTime::FromUtcTicks(DateTime::maxTicks)->UtcTicks(), DateTime::maxTicks);
    // Valid counts run from 0 to maxTicks, both included. The factories return nothing outside
    // that range.
    EXPECT_FALSE(DateTime::FromUtcTicks(DateTime::maxTicks + 1));
    EXPECT_FALSE(DateTime::FromUtcTicks(-1));
    EXPECT_FALSE(DateTime::FromUnixSeconds(400'000'000'000));
    // Unlike the factories, AddTicks stops at the nearest end of the range.
    EXPECT_EQ(DateTime().AddTicks(-5).UtcTicks(), 0);
    // Adding INT64_MAX to a positive count overflows 64 bits, so the limit has to be checked
    // without relying on the plain sum.
    EXPECT_EQ(Utc(9999, 12, 31).AddTicks(INT64_MAX).UtcTicks(), DateTime::maxTicks);
    // 2024 is a leap year, so 29 February lies between the two dates and they are two days apart.
    EXPECT_EQ(Utc(2024, 3, 1) - Utc(2024, 2, 28), DateTime::Ticks(2 * 86'400 * DateTime::ticksPerSecond));
}

TEST(DateTime, RefusesFieldsThatNameNoMoment) {
    // Most entries go just one step past a limit. 1900 was not a leap year, because a century year
    // must divide by 400, which is why 2000 is accepted below.
    for (const DateTimeParts bad : {
             DateTimeParts{2023, 2, 29, 0, 0, 0, 0},
             DateTimeParts{1900, 2, 29, 0, 0, 0, 0},
             DateTimeParts{2024, 13, 1, 0, 0, 0, 0},
             DateTimeParts{2024, 4, 31, 0, 0, 0, 0},
             DateTimeParts{2024, 1, 1, 24, 0, 0, 0},
             DateTimeParts{2024, 1, 1, 0, 60, 0, 0},
             DateTimeParts{2024, 1, 1, 0, 0, 60, 0},
             DateTimeParts{2024, 1, 1, 0, 0, 0, 10'000'000},
             DateTimeParts{0, 1, 1, 0, 0, 0, 0},
             DateTimeParts{10000, 1, 1, 0, 0, 0, 0},
         }) {
        EXPECT_FALSE(DateTime::FromParts(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
    }
    EXPECT_TRUE(DateTime::FromParts({2000, 2, 29, 0, 0, 0, 0}));
}

TEST(DateTime, ParsesIsoTextsAndRejectsOthers) {
    const DateTime moment = Utc(2021, 3, 4, 5, 6, 7, 1234567);
    EXPECT_EQ(DateTime::ParseIso("2021-03-04T05:06:07.1234567Z"), moment);
    EXPECT_EQ(DateTime::ParseIso("2021-03-04T05:06:07.1234567Z")->Kind(), DateTimeKind::Utc);
    // Fraction digits count from the left, so .5 is 5,000,000 ticks and not 5.
    EXPECT_EQ(DateTime::ParseIso("2021-03-04T05:06:07.5"), Utc(2021, 3, 4, 5, 6, 7, 5'000'000));
    EXPECT_EQ(DateTime::ParseIso("2021-03-04T05:06:07")->Kind(), DateTimeKind::Utc);  // no zone: UTC
    // 10:36:07 at five and a half hours ahead is 05:06:07 UTC, the same moment as above.
    const auto offset = DateTime::ParseIso("2021-03-04T10:36:07.1234567+05:30");
    ASSERT_TRUE(offset);
    EXPECT_EQ(*offset, moment);
    EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
    // Six hours behind UTC, the moment still falls on the evening before, so the conversion has to
    // carry into the next day.
    EXPECT_EQ(DateTime::ParseIso("2021-03-03T23:06:07.1234567-06:00"), moment);
    // The last text is well formed, but an hour before the start of year one lies below tick 0, so
    // it has no moment to stand for.
    for (const char* bad : {"", "2021-03-04", "2021-03-04T05:06", "2021-03-04 05:06:07Z",
                            "2021-3-04T05:06:07Z", "2021-03-04T05:06:07.Z", "2021-03-04T05:06:07.12345678Z",
                            "2021-03-04T05:06:07z", "2021-03-04T05:06:07Zjunk", "2021-02-29T05:06:07Z",
                            "2021-03-04T24:00:00Z", "2021-03-04T05:06:07+5:30", "2021-03-04T05:06:07+15:00",
                            "2021-03-04T05:06:07+0530", "0001-01-01T00:00:00+01:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(DateTime, TheOverrideFixesNow) {
    const DateTime fixed = Utc(2026, 12, 27, 15, 44, 31);
    DateTime::SetNowOverride(fixed);
    EXPECT_EQ(DateTime::UtcNow(), fixed);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), fixed);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // This test has no fixture to do it, and the comparison with the system clock below needs the
    // real time back.
    DateTime::Reset();
    const std::int64_t systemSeconds = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().ToUnixSeconds()), static_cast<double>(systemSeconds),
                5.0);
}

TEST_F(DateTimeInZone, LocalTimesCarryTheirOffsetAndRoundTrip) {
    const DateTime summer = Utc(2021, 7, 1, 10, 0, 0, 5);
    EXPECT_EQ(summer.ToLocalTime().ToRoundTripString(), "2021-07-01T12:00:00.0000005+02:00");
    EXPECT_EQ(Utc(2021, 1, 15, 10).ToLocalTime().ToRoundTripString(), "2021-01-15T11:00:00.0000000+01:00");
    EXPECT_EQ(summer.ToLocalTime().OffsetSeconds(), 7200);
    EXPECT_EQ(summer.ToLocalTime(), summer);  // one moment, whatever the zone it is shown in
    const auto back = DateTime::ParseIso(summer.ToLocalTime().ToRoundTripString());
    ASSERT_TRUE(back);
    // The text with its offset leads back to the same moment, down to the last 5 ticks, and the
    // parsed value keeps the +02:00 it was written with.
    EXPECT_EQ(*back, summer);
    EXPECT_EQ(back->ToRoundTripString(), "2021-07-01T12:00:00.0000005+02:00");
    EXPECT_EQ(back->ToUniversalTime().ToRoundTripString(), "2021-07-01T10:00:00.0000005Z");
}

TEST_F(DateTimeInZone, LocalFieldsBecomeTheRightMoment) {
    const auto noon = DateTime::FromParts({2021, 7, 1, 12, 0, 0, 0}, DateTimeKind::Local);
    ASSERT_TRUE(noon);
    EXPECT_EQ(*noon, Utc(2021, 7, 1, 10));
    // 02:30 does not exist on the morning clocks go forward; it lands an hour later.
    const auto gap = DateTime::FromParts({2021, 3, 28, 2, 30, 0, 0}, DateTimeKind::Local);
    ASSERT_TRUE(gap);
    // Read with the winter offset, 02:30 is 01:30 UTC. The clocks went forward at 01:00 UTC, so
    // that moment shows as 03:30.
    EXPECT_EQ(gap->ToSortableString(), "2021-03-28T03:30:00");
    // News periods are written as local dates.
    const auto start = DateTime::ParseExact("27/12/2026", "dd/MM/yyyy", DateTimeKind::Local);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->ToSortableString(), "2026-12-27T00:00:00");
    // Midnight in winter is one hour ahead of UTC, so the moment falls on the previous day there.
    EXPECT_EQ(*start, Utc(2026, 12, 26, 23));
    EXPECT_EQ(DateTime::ParseExact("2026-12-27T154431", "yyyy-MM-ddTHHmmss", DateTimeKind::Utc),
              Utc(2026, 12, 27, 15, 44, 31));
    // The text must fit the pattern exactly: two-digit days, four-digit years, the same separators
    // and nothing left over, not even a space. It must also name a real date.
    for (const char* bad : {"7/12/2026", "27/12/26", "31/02/2026", "27/12/2026 ", "27-12-2026", ""}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, "dd/MM/yyyy", DateTimeKind::Local)) << bad;
    }
}

}  // namespace
}  // namespace Velmora::Engine
