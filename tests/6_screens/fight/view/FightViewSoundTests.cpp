/*
 * Counts the sound events that firing and impacts post, using the sound engine's recorder in place
 * of real audio. The tests trigger shots through the model or the ship visuals and ask `Take` what
 * was posted since it was last asked for that event. That makes the order of `Take` calls part of
 * each test: a count once taken is not seen again. The running totals are static and have to be
 * cleared at the start of a test.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/ProjectileImpactSound.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/fight/model/PositionVector.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using Tools::Audio::WwiseEventLinks;

// The shipped link table and sound table, with every sound posted on one object and recorded.
class FightViewSoundTest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        FightViewTest::SetUp();
        Engine::SoundEngine::Reset();
        // The lambda reads `listener` when it is called, not now, so it may be registered before
        // the object is created on the next line.
        WwiseEventLinks::SetDefaultObjectSources([this] { return listener; }, {});
        listener = &Engine::SceneManager::CreateScene("Audio").CreateGameObject("Listener");
    }
    void TearDown() override {
        // The links hold a lambda that captures this fixture, and its listener lives in a scene,
        // so they are dropped before the base takes the scenes down.
        WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        FightViewTest::TearDown();
    }

    // How often the event was posted since the last call.
    static int Take(std::string_view _event) {
        const Engine::NullSoundEngine* recorder = Engine::SoundEngine::Recorder();
        // A count below zero matches no expectation, so a missing recorder fails the test where 0
        // would pass for silence.
        if (recorder == nullptr) return -1;
        const std::uint32_t id = Engine::SoundEngine::IdFromName(_event);
        const auto& posted = recorder->Posted();
        const auto count = std::count_if(posted.begin(), posted.end(),
                                         [id](const auto& _post) { return _post.eventId == id; });
        // Total now minus the total at the last call, which is stored in the same step. With one
        // post in all, the first call gives 1 - 0 = 1 and the next 1 - 1 = 0. An id not asked for
        // before starts at 0.
        return static_cast<int>(count) - std::exchange(seen[id], static_cast<int>(count));
    }

    Engine::GameObject* listener = nullptr;
    // Outlives the test, while the recorder is reset with the sound engine. A leftover total of 5
    // against a fresh count of 0 would give -5.
    static inline std::map<std::uint32_t, int> seen;
};

TEST_F(FightViewSoundTest, SquadronsSoundTheirRangedShotsAndEveryCosmeticShot) {
    seen.clear();
    const auto ours = AddSquadron({5, 4}, Team::player, "drone-mk1");
    const auto theirs = AddSquadron({6, 4}, Team::enemy);
    ASSERT_TRUE(ours->HasRangedWeapon());
    EXPECT_EQ(Take("Sfx_Fight_Drone_Ranged_Fire"), 0);
    ours->RangedWeapon()->StartFiring(theirs, false);
    // Each class of squadron fires with a sound of its own.
    EXPECT_EQ(Take("Sfx_Fight_Drone_Ranged_Fire"), 1);
    EXPECT_EQ(Take("Sfx_Fight_Fighter_Ranged_Fire"), 0);

    // The fight is not started: the model leaves the engagement as the test sets it. Ships of a
    // fixed formation stay over their squadron, close enough to their place to fire.
    // Every shot changes its ship's burst counter when a burst has several shots.
    const auto skirmisher = AddSquadron({4, 4}, Team::player, "fighter-mk1");
    HcoSquadronViz* hubViz = hub->GetSquadronVizFromSquadron(skirmisher.get());
    ASSERT_NE(hubViz, nullptr);
    // The hub's own visual is removed because its ships could fire as well, and their sounds would
    // not be among the shots counted from `viz`.
    hubViz->Remove();
    HcoSquadronViz* viz = &HcoSquadronViz::Create(hub->HcoHolder());
    viz->Init(nullptr, skirmisher, SquadronFormationType::centerAndFixed, 3, 1, hub->HcoHolder(),
              hub->ShipPool(skirmisher->GetSquadronType()));
    for (HcoSquadronShipViz* ship : viz->SquadronShipVizList()) {
        ASSERT_GT(ship->ShotByFire(), 1);
        // Fixed draws take chance out of the delays between bursts.
        ship->SetFireDelayDraws({0.3f});
    }
    skirmisher->SetEngagedTargetHco(theirs.get());
    int shots = 0;
    std::vector<int> counters;
    // Taken before the first frame, so that the first shot already counts as a change.
    for (const HcoSquadronShipViz* ship : viz->SquadronShipVizList()) counters.push_back(ship->FireCounter());
    for (int frame = 0; frame < 300; ++frame) {
        // 300 frames of 0.01 s make three seconds. The steps are short because a changed counter
        // counts as one shot: two shots of a ship within one frame would be counted once but sound
        // twice.
        StepFrames(1, 0.01f);
        for (std::size_t i = 0; i < counters.size(); ++i) {
            const int counter = viz->SquadronShipVizList()[i]->FireCounter();
            if (counter != counters[i]) ++shots;
            counters[i] = counter;
        }
    }
    // Without a shot the comparison below would hold as 0 == 0 and prove nothing.
    ASSERT_GT(shots, 0);
    EXPECT_EQ(Take("Sfx_Fight_Fighter_Skirmish_Fire"), shots) << "one sound per cosmetic shot";
    EXPECT_EQ(Take("Sfx_Fight_Fighter_Ranged_Fire"), 0) << "cosmetic shots are not ranged shots";
    EXPECT_EQ(Take("Sfx_Fight_Squadron_Skirmish_Fire"), 0) << "a fighter's shots are its own";
}

TEST_F(FightViewSoundTest, ImpactsSoundAfterTheWeaponThatFiredThem) {
    seen.clear();
    player->BattleshipState().AddBattleshipWeaponState("laser-mk1", -1);
    // The weapon just added is the last in the list. The cast gives null if it is of another kind,
    // which the assertion catches.
    const auto deployable =
        std::dynamic_pointer_cast<DeployableWeapon>(player->BattleshipState().DeployableWeapons()->back());
    ASSERT_NE(deployable, nullptr);
    const std::shared_ptr<Weapon> battleshipWeapon = deployable->WeaponHandle();
    const auto squadron = AddSquadron({5, 4}, Team::enemy, "drone-mk1");
    const auto place = std::make_shared<PositionVector>(1.0f, 1.0f, 0.0f);
    const auto target = std::make_shared<PositionVector>(4.0f, 2.0f, 0.0f);
    const Tools::Audio::SoundEventReference* chain = WwiseEventLinks::GetEventFromLinkName(
        Tools::Audio::WwiseEventLinkNames::Wea_Cannon_ChainReaction_Impact);
    ASSERT_NE(chain, nullptr);
    // Taken from the link table, so the test follows the table if the event linked there changes.
    const std::string chainEvent = chain->Name();

    ProjectileData straight;
    ProjectileData chained;
    chained.propagationType = ProjectilePropagationType::HcoChain;
    const auto own = std::make_shared<Projectile>(place, target, straight, 1.0f, battleshipWeapon);
    struct Case {
        const char* name;
        std::shared_ptr<Projectile> shot;
        int impact;
        int chainReaction;
    };
    // The source and the weapon decide together. `own` starts from a plain position and sounds the
    // laser's impact; shots whose source is `own` were spawned by it, and sound only if they
    // chain, with the chain event. A squadron's weapon or no weapon at all leaves both counts at
    // 0.
    const Case cases[] = {
        {"a battleship weapon's own shot", own, 1, 0},
        {"its chain reaction", std::make_shared<Projectile>(own, target, chained, 1.0f, battleshipWeapon), 0,
         1},
        {"a spawned shot that does not chain",
         std::make_shared<Projectile>(own, target, straight, 1.0f, battleshipWeapon), 0, 0},
        {"a squadron's shot",
         std::make_shared<Projectile>(squadron, target, straight, 1.0f,
                                      squadron->RangedWeapon()->shared_from_this()),
         0, 0},
        {"a shot without a weapon",
         std::make_shared<Projectile>(place, target, straight, 1.0f, std::weak_ptr<Weapon>()), 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ProjectileImpactSound::Play(*test.shot);
        // Taking both events in each case also empties them, so the next case starts from nothing.
        EXPECT_EQ(Take("Sfx_Fight_Laser_Impact"), test.impact);
        EXPECT_EQ(Take(chainEvent), test.chainReaction);
    }

    // The shot's visual plays it when the model reports the impact.
    hub->OnProjectileCreation(own);
    // Raised by hand, so no flight has to be simulated. The loop has already taken its own
    // impacts, which leaves exactly the one the visual plays.
    own->OnImpact.Raise(*own, target->Position());
    EXPECT_EQ(Take("Sfx_Fight_Laser_Impact"), 1);
}

}  // namespace
}  // namespace Velmora::Fight
