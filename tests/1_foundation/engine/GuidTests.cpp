/*
 * Checks how identifiers are generated, seeded, written as text and parsed. New ones draw on a
 * static source that a seed makes repeatable, so the seeding test resets it before it ends, or
 * later tests would go on drawing from the seeded sequence. Parsing is tested by a round trip and
 * by texts that narrowly miss the standard form.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/GuidSource.h"

#include <set>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

TEST(Guid, NewIdentifiersAreDistinctVersionFourInTheStandardForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t k = 0; k < text.size(); ++k) {
            // The groups have 8, 4, 4, 4 and 12 digits, which puts the hyphens at 8, 13, 18 and 23
            // and makes 36 characters.
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                EXPECT_EQ(text[k], '-') << text;
            } else {
                EXPECT_NE(std::string("0123456789abcdef").find(text[k]), std::string::npos) << text;
            }
        }
        // The third group starts with the version digit.
        EXPECT_EQ(text[14], '4') << text;
        // The fourth group starts with the variant bits 10, which leaves 8, 9, a or b as its first
        // digit.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

// A replayed session seeds the identifiers: the same seed gives the same ones, still distinct.
TEST(Guid, ASeededSourceRepeatsItsIdentifiersAndResetGoesBackToEntropy) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (std::vector<std::string>* list : {&first, &second}) {
        // Seeding again with the same number restarts the sequence, so the second list must match
        // the first.
        GuidSource::Seed(11);
        for (int i = 0; i < 20; ++i) list->push_back(Guid::NewGuid().ToString());
    }
    GuidSource::Reset();
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
    EXPECT_EQ(first[0][14], '4');
    GuidSource::Seed(12);
    EXPECT_NE(Guid::NewGuid().ToString(), first[0]);
    GuidSource::Reset();
    EXPECT_NE(Guid::NewGuid().ToString(), Guid::NewGuid().ToString());
}

TEST(Guid, ParsesItsTextFormBackAndRejectsOthers) {
    const Guid id = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(id.ToString()), id);
    const auto upper = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    ASSERT_TRUE(upper);
    // Upper-case digits are accepted, but the text form is always lower case.
    EXPECT_EQ(upper->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(Guid::Parse("00000000-0000-0000-0000-000000000000"), Guid());
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_FALSE(id.IsEmpty());
    // One digit short, one too many, a hyphen moved to the end so that the length is still 36,
    // braces, a letter that is no hex digit, and spaces in place of hyphens.
    for (const char* bad :
         {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
          "0f8fad5bd9cb-469f-a165-70867728950e-", "{0f8fad5b-d9cb-469f-a165-70867728950}",
          "0f8fad5b-d9cb-469f-a165-70867728950g", "0f8fad5b d9cb 469f a165 70867728950e"}) {
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Velmora::Engine
