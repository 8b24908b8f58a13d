/*
 * Checks a model that keeps keys a profile may unlock apart from keys it has unlocked, each of the
 * latter with its moment. Unlocking raises an event, and only unlocked keys go into the saved
 * data. Loading returns an optional that is empty when a date cannot be read.
 */
#include "2_rules/profile/UnlocksModel.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus {
namespace {

Engine::DateTime Moment() {
    // Seven fractional digits let the save test notice any loss of precision.
    return *Engine::DateTime::ParseIso("2021-03-04T05:06:07.1234567Z");
}

TEST(UnlocksModelTests, UnlockableKeyIsNotUnlockedNorSaved) {
    UnlocksModel model;
    model.AddUnlockable("chapter-selection");
    EXPECT_TRUE(model.IsUnlockable("chapter-selection"));
    EXPECT_FALSE(model.IsUnlocked("chapter-selection"));
    // Starts from a real moment so that the check below proves a failed lookup resets the output
    // to the default date.
    Engine::DateTime date = Moment();
    EXPECT_FALSE(model.TryGetUnlockAt("chapter-selection", date));
    EXPECT_EQ(date, Engine::DateTime());
    EXPECT_TRUE(model.ToSerialisableData().empty());
    EXPECT_FALSE(model.IsUnlockable("absent"));
    EXPECT_FALSE(model.IsUnlocked("absent"));
}

TEST(UnlocksModelTests, UnlockKeepsUnlockableAndRaisesOnEveryCall) {
    UnlocksModel model;
    model.AddUnlockable("officer-x");
    std::vector<std::string> raised;
    auto subscription = model.OnUnlocked().Subscribe([&](const UnlockItem& _item) {
        raised.push_back(_item.unlockKey);
        // Adding a key inside the handler checks that the model can grow while it is raising. The
        // second raise adds the same key again.
        model.AddUnlockable("added-during-raise");
    });
    model.AddUnlocked("officer-x", Moment());
    model.AddUnlocked("officer-x", Moment());
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_TRUE(model.IsUnlockable("officer-x"));
    EXPECT_TRUE(model.IsUnlocked("officer-x"));
}

TEST(UnlocksModelTests, SavingAndLoadingKeepsKeysMomentsAndOrder) {
    UnlocksModel model;
    model.AddUnlockable("locked");
    model.AddUnlocked("b", Moment());
    // A moment given in local time must load back equal to the original, including the five extra
    // ticks.
    model.AddUnlocked("a", Moment().AddTicks(5).ToLocalTime());
    const auto data = model.ToSerialisableData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].unlockKey, "b");
    EXPECT_EQ(data[0].unlockedAt, "2021-03-04T05:06:07.1234567Z");

    const std::optional<UnlocksModel> loaded = UnlocksModel::CreateFromData(&data);
    ASSERT_TRUE(loaded.has_value());
    std::vector<std::string> keys;
    for (const UnlockItem& item : *loaded) keys.push_back(item.unlockKey);
    // Keys keep the order in which they were unlocked, not alphabetical order, and "locked" is
    // left out.
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    Engine::DateTime date;
    EXPECT_TRUE(loaded->TryGetUnlockAt("a", date));
    EXPECT_EQ(date, Moment().AddTicks(5));
    EXPECT_FALSE(loaded->IsUnlockable("b"));
    // Null data means an empty model, not a failed load.
    EXPECT_EQ(UnlocksModel::CreateFromData(nullptr)->Count(), 0);
}

TEST(UnlocksModelTests, UnreadableDateFailsTheRestoration) {
    // The first entry is valid, yet one bad date rejects the whole load, and the error quotes the
    // offending text.
    const std::vector<SerializableUnlockItemData> data{{"a", "2021-03-04T05:06:07Z"}, {"b", "yesterday"}};
    std::string error;
    EXPECT_FALSE(UnlocksModel::CreateFromData(&data, &error).has_value());
    EXPECT_NE(error.find("yesterday"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::PlayerStatus
