/*
 * Checks how the fight hub turns a model danger into warnings and meteors on the battlefield, and
 * how those end in an impact. A test makes a danger, hands it to the hub with a template id, then
 * steps the danger and the views in turn, because nothing in these scenes but the environment of
 * the last test updates dangers by itself. Warnings and meteors are looked up under the hub's
 * danger holder, impacts under its general holder. The tests cover a strike, a flight past the
 * cell, the clearing of the battlefield and an unknown template.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/IncomingDangerViz.h"
#include "6_screens/fight/view/PassingByIncomingDangerViz.h"

#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Transform.h"
#include "2_rules/fight/model/Environment.h"
#include "2_rules/fight/model/IncomingDanger.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

class IncomingDangerVizTest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        FightViewTest::SetUp();
        StartFight();
    }

    // A danger on the cell at those coordinates that drops nothing and shows its impact.
    std::shared_ptr<IncomingDanger> Danger(Coords _at, float _duration) {
        // The grid cell is dereferenced unchecked, so the coordinates must lie on the grid.
        auto danger = std::make_shared<IncomingDanger>(*grid->GetCellAt(_at), HcoSpawnedData{},
                                                       "impact-meteor-shower", PlayerStatus::Team::all);
        danger->Init(_duration);
        return danger;
    }
    template <class T>
    std::vector<T*> Under(const Engine::GameObject& _holder) const {
        std::vector<T*> found;
        _holder.GetComponentsInChildren(found, false);
        // An object marked for destruction can still be found among the children, so it is
        // filtered out here. Without this, the checks that nothing is left could fail on views
        // that are already on their way out.
        std::erase_if(found, [](T* _t) { return _t->gameObject().IsBeingDestroyed(); });
        return found;
    }
    int PlayingImpacts() const {
        int count = 0;
        for (const EffectRingViz* ring : Under<EffectRingViz>(hub->HcoHolder()))
            count += ring->IsPlaying() ? 1 : 0;
        return count;
    }
    // Steps the dangers as their environment would, then a frame of the views.
    void Run(std::initializer_list<IncomingDanger*> _dangers, float _seconds, float _dt = 0.05f) {
        // Adding 0.5 before the cast rounds to the nearest frame count: 0.55 s at 0.05 s gives 11
        // frames even if the float division lands just under 11.
        const int frames = static_cast<int>(_seconds / _dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The dangers move first, so the views read the time left of the same step and not of
            // the one before.
            for (IncomingDanger* danger : _dangers) danger->Update(_dt);
            StepFrames(1, _dt);
        }
    }
};

TEST_F(IncomingDangerVizTest, AStrikePlaysItsImpactOnceAtTheRootAndTakesEveryWarningAway) {
    const auto root = Danger(Coords(5, 4), 1.0f);
    const auto child = Danger(Coords(6, 4), 1.0f);
    // With a parent set, the two dangers count as one strike, which is why a single impact is
    // expected below although both run out.
    child->SetParent(root.get());
    hub->OnIncomingDangerCreatedCb(root, "incoming-danger-warning");
    hub->OnIncomingDangerCreatedCb(child, "incoming-danger-warning");
    // An empty template id makes no view, so three dangers give two warnings.
    hub->OnIncomingDangerCreatedCb(Danger(Coords(7, 4), 1.0f), "");
    // A frame of zero length lets the new views update while both dangers keep their full second.
    StepFrames(1, 0.0f);
    const auto warnings = Under<IncomingDangerViz>(hub->IncomingDangerHolder());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0]->transform().LocalPosition().x, grid->GetCellAt(Coords(5, 4))->Position().x);
    Run({root.get(), child.get()}, 0.5f);
    EXPECT_NEAR(warnings[1]->LastTimeLeft(), 0.5f, 0.01f);
    EXPECT_EQ(PlayingImpacts(), 0);

    // The 10 steps before and these 11 make 1.05 s, just past the one second duration, so rounding
    // in the summed steps can't leave the strike undone.
    Run({root.get(), child.get()}, 0.55f);
    EXPECT_EQ(PlayingImpacts(), 1);
    EXPECT_TRUE(Under<IncomingDangerViz>(hub->IncomingDangerHolder()).empty());
}

TEST_F(IncomingDangerVizTest, AMeteorCrossesItsCellAsItStrikesThenFliesOnAndFadesWithoutReadingItsDanger) {
    auto danger = Danger(Coords(5, 4), 2.0f);
    const Engine::Vector3 cell = grid->GetCellAt(Coords(5, 4))->Position();
    hub->OnIncomingDangerCreatedCb(danger, "incoming-danger-meteor");
    const auto meteors = Under<PassingByIncomingDangerViz>(hub->IncomingDangerHolder());
    ASSERT_EQ(meteors.size(), 1u);
    PassingByIncomingDangerViz& meteor = *meteors[0];
    EXPECT_NEAR(Engine::Vector3::Distance(meteor.Position(), cell), 6.0f,
                1e-3f);  // 3 units a second, 2 s away

    // A step of 0.0625 is 1/16 and exact in binary, so 32 steps add up to 2 s with no drift, and
    // the 6 units at 3 a second end on the cell within the tight tolerance.
    Run({danger.get()}, 2.0f, 0.0625f);
    EXPECT_NEAR(Engine::Vector3::Distance(meteor.Position(), cell), 0.0f, 1e-3f);
    EXPECT_FALSE(meteor.DangerExists());
    EXPECT_EQ(PlayingImpacts(), 1);

    // The model lets the danger go: the meteor keeps what it read and flies on, fading.
    danger->CleanUponRemoval();
    // This lets go of the test's own reference, after which the meteor has to live on the values
    // it has stored.
    danger.reset();
    Run({}, 1.0f, 0.0625f);
    EXPECT_TRUE(meteor.DangerDropped());
    EXPECT_EQ(meteor.GetIncomingDanger(), nullptr);
    EXPECT_EQ(meteor.LastTimeLeft(), 0.0f);
    // One second past the strike at 3 units a second puts it 3 units beyond the cell, with about
    // half of its fade done.
    EXPECT_NEAR(Engine::Vector3::Distance(meteor.Position(), cell), 3.0f, 0.01f);
    EXPECT_NEAR(meteor.Alpha(), 0.5f, 0.04f);
    // Another 1.05 s brings the flight to just over 2 s after the strike, when the fade is over
    // and the view is gone.
    Run({}, 1.05f);
    EXPECT_TRUE(Under<PassingByIncomingDangerViz>(hub->IncomingDangerHolder()).empty());
}

TEST_F(IncomingDangerVizTest, TheEndOfTheBattlefieldTakesEveryWarningAwayAtOnce) {
    const auto marked = Danger(Coords(5, 4), 3.0f);
    const auto flying = Danger(Coords(6, 4), 3.0f);
    hub->OnIncomingDangerCreatedCb(marked, "incoming-danger-warning");
    hub->OnIncomingDangerCreatedCb(flying, "incoming-danger-meteor");
    Run({marked.get(), flying.get()}, 0.5f);
    // Both views must exist before the clearing, or finding none afterwards would prove nothing.
    ASSERT_EQ(hub->IncomingDangerHolder().ChildCount(), 2u);
    Battlefield::Clear();
    StepFrames(2);
    EXPECT_TRUE(Under<IncomingDangerViz>(hub->IncomingDangerHolder()).empty());
}

TEST_F(IncomingDangerVizTest, TheEnvironmentsDangersReachTheHubAndAnUnknownTemplateIsReported) {
    const auto* definition =
        GameConfig::GetDefinition<EnvironmentDefinition>(DatabaseType::Environments, "meteor-shower");
    ASSERT_NE(definition, nullptr);
    // The shared pointer is built from an empty owner and a raw pointer, so it refers to the
    // definition without owning it and never deletes it. The definition stays with the game
    // configuration.
    auto environment = std::make_shared<Environment>(
        EnvironmentType::Meteor,
        std::shared_ptr<const EnvironmentDefinition>(std::shared_ptr<void>(), definition));
    // The environment joins the battlefield and the hub is initialised before the first frame, so
    // the hub is ready when the opening strikes are made.
    battlefield->AddUpdatable(environment);
    hub->InitAfterFightBuilt();
    StepFrames(2);  // the environment's first update makes its opening strikes
    const auto meteors = Under<PassingByIncomingDangerViz>(hub->IncomingDangerHolder());
    ASSERT_FALSE(meteors.empty());
    for (const PassingByIncomingDangerViz* meteor : meteors) EXPECT_TRUE(meteor->DangerExists());

    // The message has to be expected before the call that logs it.
    log.Expect("Unable to find incoming danger viz prefab with id: no-such-warning");
    hub->OnIncomingDangerCreatedCb(Danger(Coords(2, 2), 1.0f), "no-such-warning");
}

}  // namespace
}  // namespace Velmora::Fight
