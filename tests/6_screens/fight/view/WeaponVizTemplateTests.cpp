/*
 * Checks the shipped battleship weapons against their visual templates, first as data and then by
 * firing them. For each weapon the template is loaded and its state machine, animator and firing
 * clip are inspected. A copy is then set up as a turret on a dock, and one firing is followed from
 * the order to the drawn projectile. A second test covers the mapping from a visual's id to the
 * look of its shot.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/ProjectileViz.h"
#include "6_screens/fight/view/WeaponViz.h"

#include "1_foundation/definitions/BattleshipWeaponDatabase.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIComponents.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Fight {
namespace {

// The shipped battleship weapons with their visual templates, each made into a turret for a weapon
// dock of the player's battleship the way the top view's weapon door makes it.
class WeaponVizTemplateTest : public TestSupport::FightViewTest {
protected:
    // The component types are registered before a test asks for a template, because loading one
    // has to be able to build the engine components and the weapon visual it holds.
    void SetUp() override {
        FightViewTest::SetUp();
        Engine::UIComponents::Register();
        Engine::AnimationComponents::Register();
        Engine::StateMachineComponent::Register();
        WeaponViz::Register();
    }
};

TEST_F(WeaponVizTemplateTest, EveryBattleshipWeaponsTemplateLoadsAndReleasesOneShotFromItsFiringClip) {
    const Definitions* shipped = GameConfig::Definitions();
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->BattleshipWeapons(), nullptr);
    StartFight();
    PlayerStatus::BattleshipState& ours = player->BattleshipState();
    // Moves on by one per weapon, so that a weapon never meets a dock still holding the one before
    // it.
    std::size_t dockIndex = 0;
    for (const auto& definition : shipped->BattleshipWeapons()->Entries()) {
        SCOPED_TRACE(definition->Id() + " / " + definition->WeaponVizId());
        // The weapon definition names its visual by id, and that id is looked up among the
        // prefabs.
        const auto* prefab =
            GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, definition->WeaponVizId());
        ASSERT_NE(prefab, nullptr);
        const Engine::GameObject* source = prefab->GetPrefabSync();
        ASSERT_NE(source, nullptr) << "the template loads";
        ASSERT_NE(source->GetComponent<WeaponViz>(), nullptr);
        const auto* machine = source->GetComponent<Engine::StateMachineComponent>();
        ASSERT_TRUE(machine != nullptr && machine->Graph() != nullptr);
        const auto* animator = source->GetComponent<Engine::Animator>();
        ASSERT_TRUE(animator != nullptr && animator->Controller() != nullptr);
        ASSERT_FALSE(animator->Controller()->Layers().empty());
        const Engine::AnimatorLayerRecord& layer = animator->Controller()->Layers()[0];
        // The state machine and the animator are separate and are matched by state name, so a name
        // missing from either one would leave the turret's logic and its animation out of step.
        for (const char* state : {"Undeployed", "Deploying", "Deployed", "Firing", "Undeploying"}) {
            EXPECT_TRUE(machine->Graph()->FindState(state).has_value()) << "state machine: " << state;
            EXPECT_TRUE(layer.FindState(state).has_value()) << "animator: " << state;
        }
        const auto firingIndex = layer.FindState("Firing");
        ASSERT_TRUE(firingIndex.has_value());
        // FindState gives an optional index into the layer's states, so it is checked before it is
        // used here.
        const Engine::AnimatorStateRecord& firing = layer.states[*firingIndex];
        ASSERT_NE(firing.clip, nullptr);
        const auto& events = firing.clip->Events();
        // The shot is released by this event in the clip, not by the order to fire; a clip without
        // it would have no moment at which to shoot.
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const Engine::AnimationClipEvent& _event) {
            return _event.function == WeaponViz::FIRE_EVENT_METHOD;
        })) << "the firing clip holds the fire event";
        EXPECT_TRUE(std::any_of(firing.behaviours.begin(), firing.behaviours.end(),
                                [](const Engine::AnimatorBehaviourRecord& _behaviour) {
                                    return _behaviour.type == WeaponViz::FIRING_EXIT_BEHAVIOUR;
                                }))
            << "leaving the firing state tells the visual";
        // The hook goes by two names: the animator record above holds one, and the registry must
        // also know it by the one used in scenes.
        EXPECT_TRUE(Engine::AnimatorStateBehaviourRegistry::Has(WeaponViz::FIRING_EXIT_BEHAVIOUR_SCENE_NAME))
            << "the scene behaviours' name for the hook";

        // Deployed in a dock of its own, the weapon fires through its turret, once per firing and
        // from its fire event (a late shot would be reported).
        while (ours.WeaponDocks().size() <= dockIndex) ours.AddWeaponDock();
        ours.AddBattleshipWeaponState(definition->Id(), -1);
        // The weapon state was added on the line before, so it is the last in the list. The casts
        // reach the fight's own weapon and dock types, and the assertion below stops the test if
        // either is something else.
        const auto weapon = std::dynamic_pointer_cast<DeployableWeapon>(ours.DeployableWeapons()->back());
        const auto dock = std::dynamic_pointer_cast<Dock>(ours.WeaponDocks()[dockIndex++]);
        ASSERT_TRUE(weapon && dock);
        dock->StartDeploying(weapon, true, true);
        // Charged at once, so that the firing order below does not have to wait for a charge to
        // build up.
        weapon->InstantCharge(1.0f);
        // The template is shared, so a copy is made and the original stays untouched. It hangs
        // under the hub, where the drawn projectiles are searched for later. The dock already has
        // its weapon when the visual is set up with it.
        Engine::GameObject& turret = Engine::EngineObject::Instantiate(*source, &hub->gameObject());
        WeaponViz& viz = *turret.GetComponent<WeaponViz>();
        viz.InitUponWeaponLoad(dock);
        StepFrames(1);
        EXPECT_EQ(std::string(viz.CurrentStateStr()), "Deployed");
        EXPECT_NE(viz.ProjectileAnchor(), &turret) << "shots leave from the end of the barrel";
        // The callback captures this counter by reference, so it is declared before the
        // subscription handle and outlives it.
        int shots = 0;
        const Engine::Subscription counting = weapon->GetWeapon().OnProjectileCreated.Subscribe(
            [&shots](Weapon&, const std::shared_ptr<Projectile>&) { ++shots; });
        weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
        // Checked before any frame runs: the order alone must not create a projectile, since the
        // animation has not reached its fire event.
        EXPECT_EQ(shots, 0) << "the model waits for the turret";
        // Runs the whole firing clip and 0.2 s more, enough to leave the firing state. Exactly one
        // shot must have come out and the turret must be back in Deployed, ready for another
        // order.
        StepSeconds(firing.clip->Duration() + 0.2f);
        EXPECT_EQ(shots, 1);
        EXPECT_EQ(std::string(viz.CurrentStateStr()), "Deployed");
        // Its shot is drawn in its class's own look, not the squadrons' plain bolt.
        const ProjectileViz::Look look = ProjectileViz::LookOfWeaponViz(definition->WeaponVizId());
        EXPECT_NE(look, ProjectileViz::Look::Basic);
        // Earlier weapons in the loop may have left projectiles behind, so the search asks for at
        // least one with this look and does not count them.
        std::vector<ProjectileViz*> drawn;
        hub->gameObject().GetComponentsInChildren(drawn, true);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                [look](const ProjectileViz* _shot) { return _shot->ShotLook() == look; }));
    }
}

// Each class of battleship weapon has a look of its own; an id of no weapon class (a squadron's
// shot has none) draws the plain bolt.
TEST_F(WeaponVizTemplateTest, EachWeaponClassShootsInALookOfItsOwn) {
    using Look = ProjectileViz::Look;
    // Five ids lead to five different looks, while an id that matches no class falls back to the
    // plain bolt and is not an error.
    const std::pair<const char*, Look> rows[] = {
        {"weapon-viz-laser", Look::Laser},     {"weapon-viz-missile", Look::Missile},
        {"weapon-viz-flak", Look::Flak},       {"weapon-viz-tesla", Look::Tesla},
        {"weapon-viz-mine-layer", Look::Mine}, {"", Look::Basic},
        {"weapon-viz-unknown", Look::Basic}};
    for (const auto& [id, look] : rows) EXPECT_EQ(ProjectileViz::LookOfWeaponViz(id), look) << id;
    const Definitions* shipped = GameConfig::Definitions();
    ASSERT_NE(shipped, nullptr);
    // A set keeps one entry per look, so several weapons of the same class count once. Five
    // entries with Basic absent means that no shipped weapon falls back to the plain bolt. A new
    // weapon class with its own look would change this count.
    std::set<Look> classes;
    for (const auto& definition : shipped->BattleshipWeapons()->Entries())
        classes.insert(ProjectileViz::LookOfWeaponViz(definition->WeaponVizId()));
    EXPECT_EQ(classes.size(), 5u) << "every shipped class has its look";
    EXPECT_FALSE(classes.contains(Look::Basic));
}

}  // namespace
}  // namespace Velmora::Fight
