// Every faction's boss fought headless as the game sets the fight up: a new run's player
// battleship against the boss fight of the shipped content, laid out by the fight builder from a
// seeded fight descriptor, the enemy played by its admiral and the player by a script.
#include "4_game/fight/admirals/ScriptedPlayerAdmiral.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AICombatLibrary.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/CombatLogger.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/FightBuilder.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IEnemyAdmiral.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using PlayerStatus::Team;

// The enemy admiral the fight builder asks for, kept at hand to step it.
class EnemyAdmiral : public IEnemyAdmiral {
public:
    void SetConfigId(std::string _configId) override { controller.SetConfigId(std::move(_configId)); }
    void Init() override { controller.Init(); }
    void MakeMultipleActionChoices(int _count) override { controller.MakeMultipleActionChoices(_count); }
    void Update() override { controller.Update(); }
    void StopThinking() override { controller.StopThinking(); }

    AIController controller;
};

struct BossCase {
    const char* faction;
    const char* fight;
};

class BossFightTest : public ::testing::TestWithParam<BossCase> {
protected:
    void SetUp() override {
        FightSideFactory::Register();
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        Engine::Time::Reset();
        CombatLogger::Reset();
        log.Allow("Wwise/WwiseEventLinks").Allow("StartNewRun");
        // The top-view rig is a HUD component, not known at this level: the fight goes on without it.
        log.Allow("unknown component type \"BattleshipTopVizRig\"").Allow("has no battleship view");
        // A squadron back at its battleship of its own accord finds no undeploy under way.
        log.Allow("The undeployment was complete but no event callback is registered");
        GameState::StartNewRun(4242, true);
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        // A battleship of a run's last sector carries more hull bars than a new one: enough to
        // see each boss's power strike before the fight is decided.
        PlayerStatus::BattleshipLife& hull = *RunState::PlayerBattleship()->BattleshipLife();
        const float bar = hull.GetTotalHullLife();
        for (int extra = 0; extra < 3; ++extra) hull.AddLifeBar(bar);
        FightBuilder::SetEnemyAdmiralMaker([this] {
            admiral = std::make_shared<EnemyAdmiral>();
            return admiral;
        });
        GameState::SetCurrentScene(SceneName::Fight, false);
    }

    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        FightBuilder::ResetEnemyAdmiralMaker();
        DeployableOfficer::ResetActionMakers();
        HcoSquadronFactory::Reset();
        AICombatLibrary::Reset();
        CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        Engine::Time::Reset();
    }

    // Builds the fight from a descriptor of the seed, then plays it in steps of `_step` seconds
    // for at most `_seconds` of fight time; the outcome, or "unfinished".
    std::string Play(const FightDefinition& _fight, int _seed, float _step, float _seconds) {
        Tools::SeededRandomizer randomizer(_seed);
        GameState::PlayerState()->SetCurrentFightDescriptor(std::make_shared<PlayerStatus::FightDescriptor>(
            randomizer, &_fight, "", false, false, nullptr, nullptr));
        // The fight scene gives the battlefield the game's fight tuning, which lives as long as the game.
        Battlefield& battlefield = Battlefield::CreateInstance(std::shared_ptr<const FightConfiguration>(
            std::shared_ptr<void>(), &GameConfig::Configuration()->FightConfiguration()));
        FightBuilder builder;
        builder.SetupNewFight();
        player = builder.PlayerBattleship();
        enemy = builder.EnemyBattleship();
        if (!player || !enemy || !admiral) return "not set up";
        // Every battleship weapon's shot leaves as soon as its firing starts, as its view would let it.
        std::vector<Weapon*> pending;
        std::vector<Engine::Subscription> releases;
        for (const auto* side : {player.get(), enemy.get()}) {
            for (const auto& weapon : *side->BattleshipState().DeployableWeapons()) {
                auto* deployable = dynamic_cast<DeployableWeapon*>(weapon.get());
                releases.push_back(deployable->GetWeapon().OnFireStarted.Subscribe(
                    [&pending](Weapon& _weapon) { pending.push_back(&_weapon); }));
            }
        }
        strikes = 0;
        Engine::Subscription struck;
        if (BossSuperPower* power = enemy->GetBossSuperPower()) {
            struck = power->OnSuperPowerApplied.Subscribe([this] { ++strikes; });
        }
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
        player->InitForFight();
        enemy->InitForFight();
        ScriptedPlayerAdmiral script(*player, *enemy);
        script.Init();
        const std::shared_ptr<Battlefield> keep = battlefield.shared_from_this();
        for (int frame = 0; frame * _step < _seconds && Battlefield::Instance() == keep.get(); ++frame) {
            Engine::Time::BeginFrame(_step, _step);
            const float delta = Engine::Time::DeltaTime();
            keep->Update(delta);
            if (Battlefield::Instance() != keep.get()) break;
            player->BattleshipState().Update(delta);
            enemy->BattleshipState().Update(delta);
            admiral->Update();
            script.Update();
            script.Think(static_cast<float>(Engine::Time::TimeSinceStart()));
            for (Weapon* weapon : std::exchange(pending, {})) weapon->FireProjectile();
        }
        fightClock = static_cast<float>(Engine::Time::TimeSinceStart());
        admiral->StopThinking();
        switch (keep->CurrentFightState()) {
            case Battlefield::FightState::PlayerWon:
                return "victory";
            case Battlefield::FightState::EnemyWon:
                return "defeat";
            default:
                return "unfinished";
        }
    }

    Velmora::TestSupport::RunGame game;
    Velmora::TestSupport::LogCapture log;
    std::shared_ptr<EnemyAdmiral> admiral;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    float fightClock = 0.0f;
    int strikes = 0;
};

TEST_P(BossFightTest, ASeededFightAgainstEveryFactionsBossRunsToItsEndWithoutAnError) {
    const BossCase& c = GetParam();
    const auto* fight =
        GameConfig::GetDefinition<FightDefinition>(DatabaseType::FightConfigurations, c.fight);
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(fight->IsBoss());
    const std::string outcome = Play(*fight, 100, 0.25f, 1200.0f);
    ASSERT_TRUE(enemy);
    const BattleshipDefinition* boss = enemy->BattleshipState().BattleshipDef();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->HasTag(Tools::Tag("boss"))) << boss->Id();
    EXPECT_EQ(boss->GetTagValue(Tools::Tag("faction")), c.faction);
    if (boss->BossSuperPowerDefinition() != nullptr) {
        EXPECT_GE(strikes, 1) << "the fight is decided before the boss's power strikes";
    }
    EXPECT_TRUE(outcome == "victory" || outcome == "defeat")
        << outcome << " after " << fightClock << " s; hulls "
        << player->BattleshipState().BattleshipLife()->GetTotalHullLife() << " / "
        << enemy->BattleshipState().BattleshipLife()->GetTotalHullLife();
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest,
                         ::testing::Values(BossCase{"scrapper", "fight-boss-scrapper"},
                                           BossCase{"church", "fight-boss-church-sector-3"},
                                           BossCase{"houseas", "fight-boss-houseas-sector-3"},
                                           BossCase{"housekb", "fight-boss-housekb-sector-3"},
                                           BossCase{"empire", "fight-boss-empire-sector-3"},
                                           BossCase{"pirate", "fight-boss-pirate-sector-1"},
                                           BossCase{"pragmah", "sector-3-chapter-6-boss-2"},
                                           BossCase{"phalanx", "sector-3-chapter-6-boss-3"}),
                         [](const ::testing::TestParamInfo<BossCase>& _info) {
                             return std::string(_info.param.faction);
                         });

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
