/*
 * Checks how a PlatformIdentifier describes itself and what it matches. An identifier is empty,
 * names a group, or names a platform that may be narrowed to a device kind; the first test covers
 * the queries on each form, the second runs a table of platform and kind pairs against three
 * platform identifiers.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/PlatformIdentifier.h"

#include <optional>

namespace Velmora::Tools {
namespace {

using P = RuntimePlatform;
using G = PlatformGroup;
using Sub = RuntimePlatformSubCategory;

TEST(PlatformIdentifier, AnswersAsAProvider) {
    const PlatformIdentifier empty;
    EXPECT_FALSE(empty.HasValue());
    EXPECT_FALSE(empty.GetIdentifierGroup(true).has_value());
    EXPECT_FALSE(empty.IdentifierPlatform().has_value());

    // A group identifier reports its group whichever flag is passed, and it does not match a
    // platform of that group: Android belongs to Mobile but is refused below.
    const auto mobile = PlatformIdentifier::ForGroup(G::Mobile);
    EXPECT_EQ(mobile.GetIdentifierGroup(false), G::Mobile);
    EXPECT_EQ(mobile.GetIdentifierGroup(true), G::Mobile);
    EXPECT_FALSE(mobile.IdentifierPlatform().has_value());
    EXPECT_TRUE(mobile.MatchesPlatformGroup(G::Mobile));
    EXPECT_FALSE(mobile.MatchesPlatform(P::Android, std::nullopt));

    const auto tvos = PlatformIdentifier::ForPlatform({P::tvOS, false, Sub::Undefined});
    // The flag decides whether a platform identifier may derive its group from the platform. With
    // false there is no value; with true tvOS gives G::None, which is a present value and not an
    // empty optional.
    EXPECT_FALSE(tvos.GetIdentifierGroup(false).has_value());
    EXPECT_EQ(tvos.GetIdentifierGroup(true), G::None);
    EXPECT_EQ(tvos.IdentifierPlatform(), P::tvOS);
    EXPECT_FALSE(tvos.IdentifierPlatformSubCategory().has_value());
    // Deriving G::None does not make this a group identifier, so even a match against G::None
    // fails.
    EXPECT_FALSE(tvos.MatchesPlatformGroup(G::None));

    // A narrowing identifier reports its kind, Undefined included.
    const auto anyAndroid = PlatformIdentifier::ForPlatform({P::Android, true, Sub::Undefined});
    EXPECT_EQ(anyAndroid.IdentifierPlatformSubCategory(), Sub::Undefined);
}

TEST(PlatformIdentifier, MatchesPlatformAndDeviceKind) {
    const auto tablet = PlatformIdentifier::ForPlatform({P::Android, true, Sub::Android_Tablet});
    const auto anyAndroid = PlatformIdentifier::ForPlatform({P::Android, true, Sub::Undefined});
    // The kind is ignored unless the identifier narrows by it.
    const auto notNarrowing = PlatformIdentifier::ForPlatform({P::Android, false, Sub::Android_Tablet});
    // Holds the identifier by reference, so the three identifiers above must outlive the rows.
    struct Row {
        const PlatformIdentifier& identifier;
        P platform;
        std::optional<Sub> subCategory;
        bool matches;
    };
    // A narrowed identifier needs exactly its own kind: tablet refuses a phone, an absent kind and
    // Undefined alike. Narrowing by Undefined instead accepts any kind, or none, on the right
    // platform. The platform has to agree in each case, so IOS with a tablet kind still fails.
    const Row rows[] = {
        {tablet, P::Android, Sub::Android_Tablet, true},
        {tablet, P::Android, Sub::Android_Phone, false},
        {tablet, P::Android, std::nullopt, false},
        {tablet, P::Android, Sub::Undefined, false},
        {tablet, P::IOS, Sub::Android_Tablet, false},
        {anyAndroid, P::Android, std::nullopt, true},
        {anyAndroid, P::Android, Sub::Android_Phone, true},
        {anyAndroid, P::IOS, std::nullopt, false},
        {notNarrowing, P::Android, Sub::Android_Phone, true},
    };
    for (const Row& row : rows) {
        // An absent kind is printed as -1 in a failure message, which keeps it apart from
        // Undefined.
        EXPECT_EQ(row.identifier.MatchesPlatform(row.platform, row.subCategory), row.matches)
            << static_cast<int>(row.identifier.platformWithSubCategory.subCategory) << " vs "
            << static_cast<int>(row.subCategory.value_or(Sub{-1}));
    }
}

}  // namespace
}  // namespace Velmora::Tools
