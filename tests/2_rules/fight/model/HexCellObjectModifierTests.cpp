/*
 * Checks how timed and sourced attribute modifiers combine on a single unit, and how modifier keys
 * are turned into names, icons and colours. Tests change a unit through its own calls or raw
 * AddModifier, then read the resulting speed, stun or modifier list. The addresses of local ints
 * serve as sources: the same address means the same source, and a different one a separate source.
 * A battlefield must exist while the units are used, since they take their tuning from it.
 */
#include "2_rules/fight/model/HexCellObject.h"

#include "CombatGround.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora::Fight {
namespace {

using Name = HcoAttributeModifierName;
using SubName = HcoAttributeModifierSubName;
using Type = Tools::AttributeModifierType;

// The base speed is a parameter so that a test can work out the modified speed by hand.
std::shared_ptr<HexCellObject> MakeUnit(float _speed) {
    auto unit = std::make_shared<HexCellObject>(PlayerStatus::Team::player, "test");
    unit->AttributeSet().SetBaseValue(HcoAttribute::Speed, _speed);
    unit->SetLifeMax(100.0f);
    unit->SetLife(100.0f);
    return unit;
}

TEST(HexCellObjectModifiers, StackingFollowsSetThenSumAndProductRules) {
    Velmora::TestSupport::LogCapture log;
    // The units read their tuning from the battlefield they stand on.
    Velmora::Fight::TestSupport::CombatGround ground(4, 4);
    auto unit = MakeUnit(2.0f);
    int a = 0;
    int b = 0;
    unit->AddModifier("Boost", &a, HcoAttribute::Speed, Type::Multiply, 1.5f);
    unit->AddModifier("Boost", &b, HcoAttribute::Speed, Type::Add, 1.0f);
    // The added 1 is not multiplied: 1 + 1.5 * 2 = 4, whereas adding first would give (2 + 1) *
    // 1.5 = 4.5.
    EXPECT_FLOAT_EQ(unit->Speed(), 1.0f + 1.5f * 2.0f);
    unit->AddModifier("Fix", &a, HcoAttribute::Speed, Type::Set, 7.0f);
    unit->AddModifier("Fix", &b, HcoAttribute::Speed, Type::Set, 4.0f);
    EXPECT_FLOAT_EQ(unit->Speed(), 4.0f);  // the last Set wins
}

TEST(HexCellObjectModifiers, OneGenericSlowWhateverItsSourceAndValue) {
    Velmora::TestSupport::LogCapture log;
    // The units read their tuning from the battlefield they stand on.
    Velmora::Fight::TestSupport::CombatGround ground(4, 4);
    // The message is announced before the call that triggers it, two statements further down.
    log.Expect("Generic slow value(0.900000) must match");
    auto unit = MakeUnit(2.0f);
    int a = 0;
    int b = 0;
    unit->SetSlow(&a, 2.0f);
    // The slow from the second source neither replaces the first factor nor multiplies with it,
    // which would give 0.4 * 0.9 = 0.36. The speed stays at 2 * 0.4 = 0.8.
    unit->AddModifier("GenericSlow", &b, HcoAttribute::Speed, Type::Multiply, 0.9f, 5.0f);
    EXPECT_FLOAT_EQ(unit->Speed(), 2.0f * 0.4f);
    EXPECT_FLOAT_EQ(unit->GetSpeedFactorsNoStun(), 0.4f);
}

TEST(HexCellObjectModifiers, StunFromTheSameSourceIsANoOpAndFreezesTheUnit) {
    Velmora::TestSupport::LogCapture log;
    // The units read their tuning from the battlefield they stand on.
    Velmora::Fight::TestSupport::CombatGround ground(4, 4);
    auto unit = MakeUnit(2.0f);
    int a = 0;
    unit->Stun(&a, 2.0f);
    // Advancing the attribute set directly runs the stun timer down from 2 seconds to 1.
    unit->AttributeSet().Update(1.0f);
    // A repeated stun from the same source neither extends nor restarts the running one, so 1
    // second remains, not 5.
    unit->Stun(&a, 5.0f);
    EXPECT_FLOAT_EQ(unit->GetStunDuration(), 1.0f);
    EXPECT_EQ(unit->Speed(), 0.0f);
    EXPECT_TRUE(unit->IsDeactivated());
    int b = 0;
    // A new source does get its own stun. Its negative duration is reported unchanged, ahead of
    // the 1 second still left from the first source.
    unit->Stun(&b, -1.0f);
    EXPECT_EQ(unit->GetStunDuration(), -1.0f);
}

TEST(HexCellObjectModifiers, AFreeMovingUnitIgnoresSlowsButTwoPoisonsDrainTwice) {
    Velmora::TestSupport::LogCapture log;
    // The units read their tuning from the battlefield they stand on.
    Velmora::Fight::TestSupport::CombatGround ground(4, 4);
    auto unit = MakeUnit(2.0f);
    int a = 0;
    int b = 0;
    unit->SetFreeMove(&a, "AbilityFreeMove");
    // Without free movement this factor would halve the speed to 1.
    unit->AddSpeedFactor(Name::OfficerBoostSpeed, &a, 0.5f);
    EXPECT_FLOAT_EQ(unit->Speed(), 2.0f);

    // One drain per source: the same source prolongs its own.
    auto poisoned = MakeUnit(1.0f);
    // Looks the list up again on each call, so the count reflects the poisons added since the last
    // one.
    const auto drains = [&] {
        return poisoned->AttributeSet()
            .GetAttributeItem(HcoAttribute::PercentHealthPerSecond)
            ->Modifiers()
            .size();
    };
    poisoned->AddPoison(&a, 10.0f);
    // The second dose adds its 10 seconds to the first instead of creating another entry: one
    // modifier with 20 seconds left.
    poisoned->AddPoison(&a, 10.0f);
    EXPECT_EQ(drains(), 1u);
    EXPECT_FLOAT_EQ(poisoned->AttributeSet()
                        .GetAttributeItem(HcoAttribute::PercentHealthPerSecond)
                        ->Modifiers()[0]
                        .modifierTimer.TimeLeft(),
                    20.0f);
    // A different source gets its own entry, so both drains run side by side.
    poisoned->AddPoison(&b, 10.0f);
    EXPECT_EQ(drains(), 2u);
}

TEST(HexCellObjectModifiers, NamesKeysIconsAndColours) {
    Velmora::TestSupport::LogCapture log;
    // The units read their tuning from the battlefield they stand on.
    Velmora::Fight::TestSupport::CombatGround ground(4, 4);
    using Ext = HcoAttributeModifierExtensions;
    log.Expect("Unimplemented 'IsNegative' for HcoAttributeModifier AbilityDecoy SubName None");
    EXPECT_FALSE(Ext::IsNegative(Name::AbilityDecoy, SubName::None));
    // For this name the answer depends on the sub name: without one the query logs a message and
    // falls back to false.
    EXPECT_TRUE(Ext::IsNegative(Name::AbilityDecoy, SubName::AbilityDecoyImmobilize));

    const auto emp = Ext::GetIcon("Stun", "Emp");
    ASSERT_TRUE(emp);
    EXPECT_EQ(emp->name, "StunIcon");
    EXPECT_EQ(Ext::GetIconColor("Stun", "Emp", 0.0f), ModifierIconColor::Negative);

    Name name{};
    // The icon lookup accepts the lower-case key, while parsing the same text into a name fails.
    EXPECT_TRUE(Ext::GetIcon("stun", std::nullopt).has_value());
    EXPECT_FALSE(Ext::TryGetNameFromKey("stun", name));
    EXPECT_FALSE(Ext::ShouldBeVisibleInStatusBar("SquadronFleeing", std::nullopt));
    log.Expect("Unable to parse HcoAttributeModifierSubName: Nope");
    // An unknown sub name is logged but not fatal: the icon of the main name is still returned.
    EXPECT_EQ(Ext::GetIcon("Regen", "Nope")->name, "RegenIcon");
}

}  // namespace
}  // namespace Velmora::Fight
