/*
 * Exercises the top view of a battleship through its destruction: the death animation, the final
 * explosion, the loss of life bars, the variants and the squadron doors. Each rig is built from a
 * small layout and tied to the enemy's state, so damage to that state reaches the rig's modules. A
 * probe supplies the running dialog, which decides whether the death is animated. The rest is
 * driven by direct calls and stepped frames, with event subscriptions counting what the explosion
 * reports.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/BattleshipDoorController.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/DyingExplosionController.h"
#include "6_screens/battleship/FinalDeathExplosion.h"
#include "6_screens/battleship/OnClosingDoors.h"
#include "6_screens/battleship/OnOpeningDoors.h"
#include "6_screens/battleship/RunningDialogProbe.h"
#include "6_screens/fight/view/BattleshipModuleDestruction.h"
#include "6_screens/fight/view/BattleshipModuleViz.h"

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

// A flagship's rig as the shipped layouts describe it: a death animation and the final explosion.
class TopVizDeathTest : public HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        // Registered before any rig is built, since the rigs made below rely on both components.
        FinalDeathExplosion::Register();
        DyingExplosionController::Register();
    }
    void TearDown() override {
        // The probe's function captures this fixture, so it is dropped before the fixture goes
        // away.
        RunningDialogProbe::Reset();
        HudFightTest::TearDown();
    }
    // Three modules, hence the count of 3 wherever a whole wreck is expected. Without the
    // explosion, the layout's prefab id stays unset.
    BattleshipTopViz& MakeFlagship(bool _withExplosion = true) {
        BattleshipTopViz::Layout layout;
        layout.modules = 3;
        layout.deathAnimation = "animations/BattleshipTopVizDeath";
        if (_withExplosion) layout.finalDeathExplosionPrefabId = "battleship-final-death-explosion";
        Engine::GameObject& object =
            WidgetKit::Rect(*canvas, "Flagship", {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 120});
        auto& rig = object.AddComponent<BattleshipTopViz>();
        rig.Build(layout);
        rig.Init(enemy->SharedState(), Palette::Hex(0xFF5A4E));
        return rig;
    }
    void RunDialog(std::vector<Tools::Tag> _tags) {
        dialog = std::make_shared<Dialogs::DialogDefinition>();
        dialog->GenericDefinition::Init("boss-dialog", std::span<const Tools::Tag>(_tags));
        // The probe hands out a plain pointer, so the fixture's member keeps the dialog alive
        // while it is set.
        RunningDialogProbe::Set([this] { return dialog.get(); });
    }
    std::shared_ptr<Dialogs::DialogDefinition> dialog;
};

TEST_F(TopVizDeathTest, TheDeathAnimationPlaysOnlyDuringADialogThatLeavesTheDestructionToIt) {
    struct DeathCase {
        const char* name;
        bool dialogRunning;
        std::vector<Tools::Tag> tags;
        bool animated;
    };
    // The animation needs a running dialog without the special tag. The last case shows that the
    // tag alone turns it off while a dialog runs.
    const DeathCase cases[] = {
        {"no dialog", false, {}, false},
        {"a dialog", true, {Tools::Tag("story")}, true},
        {"a dialog that destroys the battleship itself",
         true,
         {Tools::Tag("special=no-auto-destruction")},
         false},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunningDialogProbe::Reset();
        if (c.dialogRunning) RunDialog(c.tags);
        BattleshipTopViz& rig = MakeFlagship();
        ASSERT_NE(rig.Animator(), nullptr);
        EXPECT_FALSE(rig.Animator()->Enabled()) << "the animation waits for the death";
        rig.Die();
        // Three seconds, enough for all three modules to break and, where the animation plays, for
        // its three blasts.
        Frames(30, 0.1f, false);
        EXPECT_EQ(rig.BrokenModulesCount(), 3) << "the modules blow up either way";
        EXPECT_EQ(rig.Animator()->Enabled(), c.animated);
        auto* sounds = rig.gameObject().GetComponent<DyingExplosionController>();
        ASSERT_NE(sounds, nullptr);
        EXPECT_EQ(sounds->Explosions(), c.animated ? 3 : 0) << "the death animation's three blasts";
        // The rig is only switched off, so it stays on the canvas while the next case builds its
        // own.
        rig.gameObject().SetActive(false);
    }
}

TEST_F(TopVizDeathTest, TheFinalExplosionHidesTheWreckThenLetsTheDialogGoOnThenEnds) {
    BattleshipTopViz& rig = MakeFlagship();
    int mainBlows = 0;
    Engine::Subscription blow = rig.FinalDeathExplosionMainBlowCompleted.Subscribe([&] { ++mainBlows; });
    rig.FinalDestruction();
    FinalDeathExplosion* explosion = rig.CurrentFinalDeathExplosion();
    ASSERT_NE(explosion, nullptr);
    // A child would be switched off together with the wreck, long before the explosion has
    // reported its main blow and its end.
    EXPECT_NE(explosion->gameObject().Parent(), &rig.gameObject()) << "the blast is not part of the wreck";
    int ended = 0;
    Engine::Subscription end = explosion->AnimationCompleted.Subscribe([&] { ++ended; });
    EXPECT_EQ(mainBlows, 0);
    // The checks fall at 0.5, 0.7, 1.0 and 2.1 s of summed frame time, on either side of each
    // step: wreck hidden by 0.7 s, main blow reported between 0.7 and 1.0 s, end reported between
    // 1.0 and 2.1 s.
    Frames(5, 0.1f, false);
    EXPECT_TRUE(rig.gameObject().ActiveSelf()) << "0.5 s: the wreck still shows";
    Frames(2, 0.1f, false);
    EXPECT_FALSE(rig.gameObject().ActiveSelf()) << "past 0.6 s the wreck is gone";
    EXPECT_EQ(mainBlows, 0);
    Frames(3, 0.1f, false);
    EXPECT_EQ(mainBlows, 1) << "past 0.9 s the main blow is over";
    EXPECT_EQ(ended, 0);
    Frames(11, 0.1f, false);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(mainBlows, 1);
    EXPECT_EQ(rig.CurrentFinalDeathExplosion(), nullptr) << "the blast removed itself";
}

TEST_F(TopVizDeathTest, WithoutAnExplosionTheMainBlowIsOverAtOnce) {
    BattleshipTopViz& rig = MakeFlagship(false);
    int mainBlows = 0;
    // Subscribed before the destruction, because without an explosion the event is raised inside
    // that call and a later subscriber would miss it.
    Engine::Subscription blow = rig.FinalDeathExplosionMainBlowCompleted.Subscribe([&] { ++mainBlows; });
    rig.FinalDestruction();
    EXPECT_EQ(mainBlows, 1);
    // It is the explosion that hides the wreck, so without one the rig stays visible.
    EXPECT_TRUE(rig.gameObject().ActiveSelf());
}

TEST_F(TopVizDeathTest, LosingTheShieldBarBurstsTheShieldAndBreaksNoModule) {
    BattleshipModuleDestruction::Register();
    BattleshipTopViz& rig = MakeFlagship();
    PlayerStatus::BattleshipLife& life = *enemy->BattleshipState().BattleshipLife();
    // The added bar is on top and the regeneration makes it a shield, so it is the first one to be
    // lost.
    life.AddLifeBar(30.0f);
    life.SetShieldRegen(30.0f);
    // Counts the bursts currently under the rig, afresh at each call.
    const auto blasts = [&rig] {
        std::vector<BattleshipModuleDestruction*> found;
        rig.gameObject().GetComponentsInChildren(found);
        return found.size();
    };
    ASSERT_EQ(blasts(), 0u);
    // A hit of 100 against a bar of 30 still costs just the shield: the surplus does not reach the
    // hull bar below, and no module breaks.
    life.Decrease(100.0f);
    ASSERT_TRUE(life.LastDestroyedBarWasShield());
    EXPECT_EQ(rig.BrokenModulesCount(), 0);
    EXPECT_EQ(blasts(), 1u) << "the shield's burst";
    Frames(12, 0.05f, false);
    EXPECT_EQ(blasts(), 0u) << "the burst removes itself";
    life.Decrease(100.0f);
    EXPECT_EQ(rig.BrokenModulesCount(), 1) << "a hull bar breaks a module";
}

TEST_F(TopVizDeathTest, VariantsAndCameraTags) {
    // Announced before the call that logs it, so that this one message is accepted.
    log.Allow("Variant damaged not implemented");
    BattleshipTopViz& rig = MakeFlagship();
    rig.SetVariantTo("damaged");
    EXPECT_EQ(rig.BrokenModulesCount(), 0) << "an unknown variant changes nothing";
    // This variant breaks all three modules directly, with no call to Die and no frame in between.
    rig.SetVariantTo("destroyed");
    EXPECT_EQ(rig.BrokenModulesCount(), 3);
    rig.UpdateLookAts("SystemCamera");
    for (const BattleshipModuleViz* module : rig.Modules())
        EXPECT_EQ(module->LookAtCameraTag(), "SystemCamera");
    // On a rig that is already destroyed this neither restores a module nor counts one twice.
    rig.DisplayAsDamaged();
    EXPECT_EQ(rig.BrokenModulesCount(), 3);
}

TEST_F(TopVizDeathTest, LeavingTheDoorStatesEndsTheMovementAndReissuesALateCommand) {
    OnOpeningDoors::Register();
    OnClosingDoors::Register();
    BattleshipTopViz& rig = MakeFlagship();
    // The state behaviours are given an animator alone, so it has to sit on the same object as the
    // door controller they act on.
    Engine::Animator& doorAnimator = rig.SquadronDoors().gameObject().AddComponent<Engine::Animator>();
    BattleshipDoorController& doors = rig.SquadronDoors();
    auto opening = Engine::AnimatorStateBehaviourRegistry::Create(OnOpeningDoors::TYPE_NAME);
    auto closing = Engine::AnimatorStateBehaviourRegistry::Create(OnClosingDoors::TYPE_NAME);
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(closing, nullptr);
    // No state machine runs here; leaving a state is played by calling OnStateExit by hand. With
    // nothing asked in the meantime, the exit clears the command to None.
    doors.StartOpeningDoors();
    opening->OnStateExit(doorAnimator, {}, 0);
    EXPECT_EQ(doors.LastReceivedCommand(), BattleshipDoorController::CommandType::None);
    doors.StartOpeningDoors();
    // The close command arrives before the opening state is left, so the exit must not clear it:
    // Close is still the last command and the doors no longer count as open.
    doors.StartClosingDoors();  // asked while opening
    opening->OnStateExit(doorAnimator, {}, 0);
    EXPECT_EQ(doors.LastReceivedCommand(), BattleshipDoorController::CommandType::Close);
    EXPECT_FALSE(doors.DoorsAreOpened());
    doors.StartOpeningDoors();  // asked while closing
    // The same in the other direction: the late Open survives the end of the closing movement, and
    // the doors count as open again.
    closing->OnStateExit(doorAnimator, {}, 0);
    EXPECT_EQ(doors.LastReceivedCommand(), BattleshipDoorController::CommandType::Open);
    EXPECT_TRUE(doors.DoorsAreOpened());
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
