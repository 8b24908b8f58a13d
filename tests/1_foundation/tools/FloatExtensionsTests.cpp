/*
 * Checks rounding, number and percent texts, and float comparison. The texts depend on the current
 * culture, which is static state: tests that need a language set it first, and the others rely on
 * the default with a decimal point. Expected values are mostly compared exactly, so a change in
 * rounding order or number format shows up here.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/FloatExtensions.h"

#include <cmath>
#include <string>

namespace Velmora::Tools {
namespace {

class FloatExtensionsTest : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a language set by one test does not reach the next.
    void TearDown() override { Culture::Reset(); }
};

TEST_F(FloatExtensionsTest, RoundSendsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(FloatExtensions::ERound(2.5f), 2.0f);
    EXPECT_EQ(FloatExtensions::ERound(3.5f), 4.0f);
    EXPECT_EQ(FloatExtensions::ERound(-2.5f), -2.0f);
    EXPECT_EQ(FloatExtensions::ERound(0.125f, 2), 0.12f);  // 12.5 goes down to 12
    EXPECT_EQ(FloatExtensions::ERound(12.46f, 1), 12.5f);
    // Negative digits round to the left of the decimal point: -2 keeps whole hundreds.
    EXPECT_EQ(FloatExtensions::ERound(1234.0f, -2), 1200.0f);
}

TEST_F(FloatExtensionsTest, RoundStrFollowsTheThresholdAndTheForcedDecimals) {
    // Halves go to the even digit here too: 2.5 gives 2 and -1.25 gives -1.2. Rounding -0.3 to a
    // whole number must not leave a minus sign on the zero.
    const struct {
        float x;
        int precision;
        // When true, the text is padded to the full precision, so 3 becomes 3.00 instead of 3.
        bool forceDecimals;
        // Limit up to which decimals are kept: 12.46 stays 12.5 with a limit of 13 but becomes 12
        // with 10.
        int maxForDecimals;
        const char* expected;
    } cases[] = {
        {12.46f, 1, false, 100, "12.5"}, {12.46f, 1, false, 10, "12"},
        {12.46f, 1, false, 13, "12.5"},  {3.0f, 2, true, 1000, "3.00"},
        {3.0f, 2, false, 1000, "3"},     {2.5f, 0, true, 1000, "2"},
        {0.1f, 1, false, 1000, "0.1"},   {-1.25f, 1, true, 1000, "-1.2"},
        {-0.3f, 0, false, 1000, "0"},    {1.0e15f, 0, false, std::numeric_limits<int>::max(), "1E+15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensions::ERoundStr(c.x, c.precision, c.forceDecimals, c.maxForDecimals), c.expected)
            << c.x << " at " << c.precision;
    }
    EXPECT_EQ(FloatExtensions::ERoundStr(7.0f), "7");
}

TEST_F(FloatExtensionsTest, TextsUseTheCurrentCulturesDecimalSeparator) {
    Culture::SetCurrent(SupportedLanguages::FR);
    EXPECT_EQ(FloatExtensions::ERoundStr(3.0f, 2, true), "3,00");
    EXPECT_EQ(FloatExtensions::ERoundStr(12.46f, 1), "12,5");
    Culture::SetCurrent(SupportedLanguages::DE);
    EXPECT_EQ(FloatExtensions::ERoundStr(0.5f, 1), "0,5");
    Culture::SetCurrent(SupportedLanguages::JA);
    EXPECT_EQ(FloatExtensions::ERoundStr(0.5f, 1), "0.5");

    const struct {
        SupportedLanguages language;
        const char* separator;
    } separators[] = {
        {SupportedLanguages::UNKNOWN, "."}, {SupportedLanguages::EN, "."}, {SupportedLanguages::FR, ","},
        {SupportedLanguages::DE, ","},      {SupportedLanguages::RU, ","}, {SupportedLanguages::ZH, "."},
        {SupportedLanguages::ES, ","},      {SupportedLanguages::JA, "."},
    };
    // The language is passed in, so the current culture, still JA here, plays no part. UNKNOWN
    // falls back to a point.
    for (const auto& s : separators) EXPECT_EQ(Culture::DecimalSeparator(s.language), s.separator);
}

// The countdowns keep exactly their decimals, and the configured values show as written; both
// in the separator of the language being played.
TEST_F(FloatExtensionsTest, FixedAndGeneralTextsWriteTheDecimalsAsEachLanguageDoes) {
    const struct {
        SupportedLanguages language;
        const char* fixed;    // 3.46 with one decimal
        const char* rounded;  // 9.96 with one decimal, which reaches 10
        const char* general;  // 1.5 as written
    } cases[] = {
        {SupportedLanguages::EN, "3.5", "10.0", "1.5"}, {SupportedLanguages::FR, "3,5", "10,0", "1,5"},
        {SupportedLanguages::DE, "3,5", "10,0", "1,5"}, {SupportedLanguages::RU, "3,5", "10,0", "1,5"},
        {SupportedLanguages::ZH, "3.5", "10.0", "1.5"}, {SupportedLanguages::ES, "3,5", "10,0", "1,5"},
        {SupportedLanguages::JA, "3.5", "10.0", "1.5"},
    };
    for (const auto& c : cases) {
        Culture::SetCurrent(c.language);
        EXPECT_EQ(FloatExtensions::EFixedStr(3.46f, 1), c.fixed) << static_cast<int>(c.language);
        // The carry into a second digit must not cost the decimal: the text is 10.0, not 10.
        EXPECT_EQ(FloatExtensions::EFixedStr(9.96f, 1), c.rounded) << static_cast<int>(c.language);
        EXPECT_EQ(FloatExtensions::EGeneralStr(1.5f), c.general) << static_cast<int>(c.language);
        // Whole values carry no separator at all.
        EXPECT_EQ(FloatExtensions::EGeneralStr(20.0f), "20") << static_cast<int>(c.language);
        EXPECT_EQ(FloatExtensions::EFixedStr(4.0f, 0), "4") << static_cast<int>(c.language);
    }
}

TEST_F(FloatExtensionsTest, PercentTexts) {
    EXPECT_EQ(FloatExtensions::EToAdditionalPercent(1.25f), 25.0f);
    // A factor becomes its change in percent, here 20 less. The check is exact although 0.8 has no
    // exact float, so no residue may remain.
    EXPECT_EQ(FloatExtensions::EToAdditionalPercent(0.8f), -20.0f);
    EXPECT_EQ(FloatExtensions::EToAdditionalPercentStr(0.8f), "-20");

    // The signed form puts a plus before a rise but nothing before 0; the absolute form drops the
    // direction, so 0.75 gives 25.
    const struct {
        float x;
        const char* signedText;
        const char* absoluteText;
    } cases[] = {
        {1.0f, "0", "0"},
        {1.5f, "+50", "50"},
        {0.75f, "-25", "25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatExtensions::EToAdditionalSignedPercentStr(c.x), c.signedText) << c.x;
        EXPECT_EQ(FloatExtensions::EToAbsoluteAdditionalPercentStr(c.x), c.absoluteText) << c.x;
    }
    // This one takes a share, not a factor: 0.256 is 25.6 percent, rounded to 26.
    EXPECT_EQ(FloatExtensions::EToPercentStr(0.256f), "26");
    EXPECT_EQ(FloatExtensions::EToPercentStr(0.125f), "12");  // 12.5 to even
}

TEST_F(FloatExtensionsTest, EqualWithEpsilonIsStrict) {
    EXPECT_TRUE(FloatExtensions::EEqualWithEpsilon(1.0f, 1.05f, 0.1f));
    // The difference is exactly 0.5, equal to the epsilon, and that is not enough.
    EXPECT_FALSE(FloatExtensions::EEqualWithEpsilon(1.0f, 1.5f, 0.5f));
    // The default epsilon is so small that two different ordinary floats never match, nor equal ones.
    EXPECT_FALSE(FloatExtensions::EEqualWithEpsilon(1.0f, 1.0f));
    // Near 0 a tiny epsilon survives being added or subtracted, whereas at 1.0 float rounding
    // swallows it.
    EXPECT_TRUE(FloatExtensions::EEqualWithEpsilon(0.0f, 0.0f));
}

TEST_F(FloatExtensionsTest, GeneralFormatIsTheShortestRoundTripText) {
    // The text holds the fewest digits that give the same float back. Small values switch to
    // exponent form: 0.0001 is still written out, but 1.5e-5 becomes 1.5E-05 with a two-digit
    // exponent.
    const struct {
        float x;
        int precision;
        const char* expected;
    } cases[] = {
        {0.3f, 1, "0.3"},       {100.0f, 0, "100"},      {123456.0f, 0, "123456"},
        {1.0e-4f, 4, "0.0001"}, {1.5e-5f, 6, "1.5E-05"}, {16777216.0f, 0, "16777216"},
        {-2.75f, 2, "-2.75"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatExtensions::ERoundStr(c.x, c.precision), c.expected) << c.x;
    EXPECT_EQ(FloatExtensions::ERoundStr(NAN), "NaN");
}

}  // namespace
}  // namespace Velmora::Tools
