/*
 * Exercises how a hull module goes from its intact look to its damaged one, whether through
 * animated blasts or at once. The tests call the module's damage and restore methods, step the
 * fight scene's time, and read back state, look and pending blasts as separate things, since the
 * state changes at the call while the look can wait for a blast. Blasts are counted and inspected
 * as children of the module's destruction holder. Modules made within one test share a canvas.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/view/BattleshipModuleDestruction.h"
#include "6_screens/fight/view/BattleshipModuleViz.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

// Hull modules of a top view on a canvas of the fight scene, as the code-built rigs make them.
class BattleshipModuleVizTest : public FightViewTest {
protected:
    // The first call makes the canvas and later calls reuse it, so a test can make several
    // modules. With `_twoBlasts` left true an animated damage makes two blasts; with false it
    // makes one, which lets a test address that blast as child 0.
    BattleshipModuleViz& MakeModule(bool _twoBlasts = true) {
        if (moduleCanvas == nullptr) {
            moduleCanvas = &Engine::SceneManager::GetSceneByName("Fight")->CreateGameObject("ModuleCanvas");
            moduleCanvas->UseTransform<Engine::RectTransform>();
            moduleCanvas->AddComponent<Engine::Canvas>();
        }
        Engine::GameObject& object =
            WidgetKit::Rect(*moduleCanvas, "Module", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 28});
        auto& module = object.AddComponent<BattleshipModuleViz>();
        module.Build(Engine::Color{0.22f, 0.26f, 0.36f, 1.0f}, _twoBlasts);
        return module;
    }
    static bool ShowsIntact(const BattleshipModuleViz& _module) { return _module.intactModule->ActiveSelf(); }
    static bool ShowsDamaged(const BattleshipModuleViz& _module) {
        return _module.damagedModule->ActiveSelf();
    }

    Engine::GameObject* moduleCanvas = nullptr;
};

TEST_F(BattleshipModuleVizTest, ABlastKeepsTheIntactLookUntilTheFirstBlastReachesItsMoment) {
    BattleshipModuleViz& module = MakeModule();
    // The flags are, in order: final blast, with animation, forced even if already damaged, and
    // visual only.
    module.DamageModule(false, true, false, false);
    EXPECT_TRUE(module.IsDamaged());
    EXPECT_EQ(module.PendingBlasts(), 2) << "both blasts are made";
    EXPECT_TRUE(ShowsIntact(module));
    EXPECT_FALSE(ShowsDamaged(module));
    StepSeconds(0.1f);
    EXPECT_TRUE(ShowsIntact(module)) << "0.1 s into a blast whose moment is at 0.2 s";
    // 0.1 + 0.15 = 0.25 s, just past the 0.2 s moment, so the two looks must have swapped together
    // by now.
    StepSeconds(0.15f);
    EXPECT_FALSE(ShowsIntact(module));
    EXPECT_TRUE(ShowsDamaged(module));
    StepSeconds(0.5f);
    EXPECT_EQ(module.PendingBlasts(), 0);
    EXPECT_EQ(module.destructionHolder->ChildCount(), 0u) << "a blast removes itself when it ends";
}

TEST_F(BattleshipModuleVizTest, ABlastSwitchedOffBeforeItsMomentStillBreaksTheLook) {
    BattleshipModuleViz& module = MakeModule(false);
    module.DamageModule(false, true, false, false);
    ASSERT_EQ(module.destructionHolder->ChildCount(), 1u);
    // No time is stepped in this test: the swap has to come from the blast being switched off.
    // Otherwise a blast hidden early would leave a damaged module looking intact for good.
    module.destructionHolder->GetChild(0)->SetActive(false);
    EXPECT_FALSE(ShowsIntact(module));
    EXPECT_TRUE(ShowsDamaged(module));
    EXPECT_EQ(module.PendingBlasts(), 0);
}

// What one call does to a module in a given state: the blasts made, the state and the look after it.
TEST_F(BattleshipModuleVizTest, DamageAndRestoreByState) {
    // The two `Before` fields set up the module, the next four choose the call under test, and the
    // rest are what is expected after it.
    struct ModuleCase {
        const char* name;
        bool damagedBefore;
        bool visualOnlyBefore;
        bool restore;  // RestoreModule instead of DamageModule
        bool withAnimation, force, visualOnly;
        int blasts;
        bool intact, looksDamaged;
    };
    // State and look are separate columns because visual-only damage parts them: in the first row
    // the module still counts as intact while its damaged look shows. `intact` follows real damage
    // alone.
    const ModuleCase cases[] = {
        {"a visual-only damage keeps the module intact", false, false, false, false, false, true, 0, true,
         true},
        {"a damaged module spawns no new blast", true, false, false, true, false, false, 0, false, true},
        {"unless forced", true, false, false, true, true, false, 2, false, true},
        {"a restore keeps the visual-only look", false, true, true, false, false, false, 0, true, true},
        {"a real damage clears the visual-only flag", false, true, false, false, false, false, 0, false,
         true},
        {"a restore of a real damage shows it intact", true, false, true, false, false, false, 0, true,
         false},
        {"without animation the look changes at once", false, false, false, false, false, false, 0, false,
         true},
    };
    for (const ModuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleshipModuleViz& module = MakeModule();
        // The setup damage runs without animation, so it leaves no blast pending and
        // `PendingBlasts` counts just those of the call under test.
        if (c.damagedBefore) module.DamageModule(false, false, false, false);
        if (c.visualOnlyBefore) module.DamageModule(false, false, false, true);
        if (c.restore) {
            module.RestoreModule();
        } else {
            module.DamageModule(false, c.withAnimation, c.force, c.visualOnly);
        }
        EXPECT_EQ(module.PendingBlasts(), c.blasts);
        EXPECT_EQ(module.IsIntact(), c.intact);
        // A pending blast swaps the look later, at its own moment, so the look is compared just
        // for the rows that make none.
        if (c.blasts == 0) {
            EXPECT_EQ(ShowsDamaged(module), c.looksDamaged);
            EXPECT_EQ(ShowsIntact(module), !c.looksDamaged);
        }
        if (c.visualOnly) {
            EXPECT_TRUE(module.IsVisuallyDamaged());
        }
        if (c.visualOnlyBefore && !c.restore) {
            EXPECT_FALSE(module.IsVisuallyDamaged());
        }
        // The module stays on the shared canvas until the fixture goes, so it is switched off
        // before the next case makes its own.
        module.gameObject().SetActive(false);
    }
}

TEST_F(BattleshipModuleVizTest, AFinalBlastLeavesItsHeartOutAndBlastsFaceTheModulesCamera) {
    BattleshipModuleViz& module = MakeModule(false);
    module.UpdateLookAts("SystemCamera");
    EXPECT_EQ(module.LookAtCameraTag(), "SystemCamera");
    module.DamageModule(true, true, true, false);
    ASSERT_EQ(module.destructionHolder->ChildCount(), 1u);
    Engine::GameObject& blast = *module.destructionHolder->GetChild(0);
    ASSERT_NE(blast.FindChild("Core"), nullptr);
    ASSERT_NE(blast.FindChild("Core")->FindChild("Heart"), nullptr);
    EXPECT_FALSE(blast.FindChild("Core")->FindChild("Heart")->ActiveSelf())
        << "a dying battleship burns amber";
    EXPECT_TRUE(blast.FindChild("Core")->ActiveSelf());
    // The module is already damaged, so without the force flag this call would make no blast. No
    // time has passed since the first one, which therefore still sits at index 0 and puts the new
    // one at index 1.
    module.DamageModule(false, true, true, false);
    ASSERT_EQ(module.destructionHolder->ChildCount(), 2u);
    EXPECT_TRUE(module.destructionHolder->GetChild(1)->FindChild("Core")->FindChild("Heart")->ActiveSelf());
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
