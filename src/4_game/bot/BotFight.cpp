/*
 * Plays a whole fight inside one call, on the process-wide battlefield, clock and scene that
 * FightStatics sets up and gives back. Subscriptions made before the loop gather units appearing,
 * shots started and surrender offers into locals, and the frame loop acts on them at fixed points.
 * Each frame runs the battlefield first, then both battleships, the enemy admiral, the bot, the
 * queued shots and the journal. Once the loop ends, the battlefield's last state and the hulls
 * left become the record.
 */
#include "4_game/bot/BotFight.h"

#include "4_game/bot/BotAdmiral.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/admirals/ai/AICombatLibrary.h"
#include "4_game/fight/admirals/ai/CombatLogger.h"
#include "4_game/fight/admirals/ai/EnemyAdmiral.h"
#include "4_game/fight/flow/ActionDescriptor.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/FightBuilder.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"

#include <sstream>
#include <utility>
#include <vector>

namespace Velmora::Bot {

namespace {
std::string CellText(const Fight::HexCell* _cell) {
    return _cell != nullptr ? "(" + std::to_string(_cell->X()) + "," + std::to_string(_cell->Y()) + ")" : "-";
}

// The fight's statics set for the bot and given back however the fight ends. The fight plays on a
// clock of its own from zero, so the same seed plays the same fight; the run's clock then goes on
// from where it was by the fight's length, as the saves the run spaces by it expect of a clock.
class FightStatics {
public:
    // Read in the initializer list because the body resets the clock, after which the run's time
    // would be lost.
    FightStatics() : runClock(Engine::Time::RealtimeSinceStartup()) {
        Fight::FightSideFactory::Register();
        Fight::Battlefield::ResetSpeed();
        Fight::HexCellObject::ResetCounter();
        Engine::Time::Reset();
        Fight::AI::CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::Fight, false);
    }
    // Runs on each way out of Play, the early return included. The admiral maker has to go because
    // it refers to a local of Play.
    ~FightStatics() {
        Fight::Battlefield::Clear();
        Fight::Battlefield::ResetSpeed();
        Fight::FightBuilder::ResetEnemyAdmiralMaker();
        Fight::DeployableOfficer::ResetActionMakers();
        Fight::HcoSquadronFactory::Reset();
        Fight::AI::AICombatLibrary::Reset();
        Fight::AI::CombatLogger::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        // Read before the reset wipes it. A run clock at 120 s and a fight of 45 s leave the clock
        // at 165 s, reached with a frame delta of zero.
        const double fightClock = Engine::Time::RealtimeSinceStartup();
        Engine::Time::Reset();
        Engine::Time::BeginFrame(0.0f, runClock + fightClock);
    }
    FightStatics(const FightStatics&) = delete;
    FightStatics& operator=(const FightStatics&) = delete;

private:
    double runClock;
};
}  // namespace

BotFightRecord BotFight::Play(int _seed, float _capSeconds, float _step) {
    BotFightRecord record;
    std::ostringstream journal;
    // Declared before the battlefield handle, the subscriptions and the bot, so it is destroyed
    // after them: the statics are cleared once those have let go.
    FightStatics statics;
    std::shared_ptr<Fight::IEnemyAdmiral> admiral;
    // The builder has the admiral made, but the loop below must update and stop it, so the maker
    // keeps a second share in the local.
    Fight::FightBuilder::SetEnemyAdmiralMaker([&admiral] {
        admiral = std::make_shared<Fight::AI::EnemyAdmiral>();
        return admiral;
    });
    const Configuration* configuration = GameConfig::Configuration();
    // The shared_ptr is built on an empty owner: it points at the configuration without ever
    // deleting it, so the configuration must outlive the battlefield. Without a configuration it
    // is null.
    Fight::Battlefield& battlefield = Fight::Battlefield::CreateInstance(
        configuration != nullptr ? std::shared_ptr<const FightConfiguration>(
                                       std::shared_ptr<void>(), &configuration->FightConfiguration())
                                 : nullptr);
    // Keeps the battlefield alive if the static instance is cleared or replaced in mid-fight. The
    // loop compares the two to notice that, and the result is still read from this one.
    const std::shared_ptr<Fight::Battlefield> keep = battlefield.shared_from_this();
    std::vector<Engine::Subscription> subscriptions;
    // Subscribed before SetupNewFight, so a unit created while the fight is laid out is journalled
    // too. Battleship parts are left out.
    subscriptions.push_back(
        battlefield.OnHcoCreated.Subscribe([&journal](const std::shared_ptr<Fight::HexCellObject>& _unit) {
            if (!_unit || dynamic_cast<const Fight::HcoBattleshipPart*>(_unit.get()) != nullptr) return;
            journal << Engine::Time::TimeSinceStart() << " appears " << _unit->DebugName() << " "
                    << CellText(_unit->MainCell()) << "\n";
        }));
    Fight::FightBuilder builder;
    builder.SetupNewFight();
    const std::shared_ptr<Fight::BattleshipStateForFight> player = builder.PlayerBattleship();
    const std::shared_ptr<Fight::BattleshipStateForFight> enemy = builder.EnemyBattleship();
    // All three are needed by the loop. This return leaves the clock and both hulls at zero and
    // the enemy id empty.
    if (!player || !enemy || !admiral) {
        record.outcome = "not set up";
        record.journal = journal.str();
        return record;
    }
    if (const Fight::BattleshipDefinition* definition = enemy->BattleshipState().BattleshipDef()) {
        record.enemyId = definition->Id();
        record.enemyIsBoss = definition->HasTag(Tools::Tag("boss"));
    }
    journal << "enemy " << record.enemyId << "\n";
    // A battleship weapon's shot leaves as soon as its firing starts, as its view would let it.
    std::vector<Fight::Weapon*> pending;
    for (auto* side : {player.get(), enemy.get()}) {
        if (const auto* weapons = side->BattleshipState().DeployableWeapons()) {
            for (const auto& weapon : *weapons) {
                // Entries that are not a DeployableWeapon are passed over. The callback only
                // queues the weapon; its projectile leaves later in the frame, after both admirals
                // have acted.
                if (auto* deployable = dynamic_cast<Fight::DeployableWeapon*>(weapon.get()))
                    subscriptions.push_back(deployable->GetWeapon().OnFireStarted.Subscribe(
                        [&pending](Fight::Weapon& _weapon) { pending.push_back(&_weapon); }));
            }
        }
    }
    BotAdmiral bot(*player, *enemy, Tools::SeededRandomizer(_seed));
    journal << "focus " << static_cast<int>(bot.FocusRoom()) << "\n";
    bool surrenderOffered = false;
    // Only raises a flag, so the answer, which may end the fight, is given between updates and not
    // from inside the battlefield's event.
    subscriptions.push_back(battlefield.OnEnemySurrenderProposal.Subscribe([&] { surrenderOffered = true; }));
    bool surrendered = false;

    Fight::Battlefield::ChangeState(Fight::Battlefield::FightState::InProgress);
    Fight::Battlefield::SetNormalSpeed();
    player->InitForFight();
    enemy->InitForFight();
    bot.Init();
    // Below zero because the journal skips orders at or before this mark: starting at 0 would lose
    // an order executed at clock 0.
    float recordedUpTo = -1.0f;
    // The cap counts steps, not the clock: 10 s at a step of 0.5 gives frames 0 to 19. The step
    // must be above zero, or the cap never ends the loop. A cap of zero plays no frame.
    for (int frame = 0; frame * _step < _capSeconds && Fight::Battlefield::Instance() == keep.get();
         ++frame) {
        Engine::Time::BeginFrame(_step, _step);
        const float delta = Engine::Time::DeltaTime();
        keep->Update(delta);
        // The update may have ended this battlefield; the sides must not be stepped once it is no
        // longer the current one.
        if (Fight::Battlefield::Instance() != keep.get()) break;
        if (surrenderOffered) {
            // Lowered before answering, so each offer noted gets one answer and a later offer is
            // heard again.
            surrenderOffered = false;
            const bool accepted = bot.AcceptsSurrender();
            journal << Engine::Time::TimeSinceStart() << " surrender " << (accepted ? "taken" : "refused")
                    << "\n";
            if (accepted) {
                surrendered = true;
                // No break follows: if the battlefield is still current, the rest of the frame
                // plays and the state check at the bottom ends the loop.
                keep->TriggerPlayerVictory();
            } else {
                Fight::Battlefield::RestorePreviousSpeed();
            }
            if (Fight::Battlefield::Instance() != keep.get()) break;
        }
        player->BattleshipState().Update(delta);
        enemy->BattleshipState().Update(delta);
        admiral->Update();
        bot.Update();
        bot.Think(static_cast<float>(Engine::Time::TimeSinceStart()));
        // The exchange empties the queue before the first shot, so a weapon that starts firing
        // during this loop waits for the next frame instead of changing the list being walked.
        for (Fight::Weapon* weapon : std::exchange(pending, {})) weapon->FireProjectile();
        // Leaving here keeps this frame's orders out of the journal.
        if (Fight::Battlefield::Instance() != keep.get()) break;
        for (const Fight::ActionDescriptor& action : bot.ActionHistory()) {
            // The history is walked from its start each frame, and the time mark keeps orders from
            // being written twice: with the mark at 2.0, orders at 1.5 and 2.0 are skipped and one
            // at 2.5 is written.
            if (action.ExecutedAt() <= recordedUpTo) continue;
            journal << action.ExecutedAt() << " order " << static_cast<int>(action.ActionType()) << " "
                    << CellText(action.TargetedCell());
            if (const auto target = action.TargetedHco()) journal << " at " << target->DebugName();
            journal << "\n";
        }
        recordedUpTo = static_cast<float>(Engine::Time::TimeSinceStart());
        // Checked after the journal, so the orders of the deciding frame are written before the
        // loop ends.
        const auto state = keep->CurrentFightState();
        if (state == Fight::Battlefield::FightState::PlayerWon ||
            state == Fight::Battlefield::FightState::EnemyWon)
            break;
    }
    // Must be read before the function returns, as the guard's destructor resets the clock.
    record.clock = static_cast<float>(Engine::Time::TimeSinceStart());
    admiral->StopThinking();
    // The battlefield's state decides and the accepted offer only renames a win: if the enemy has
    // won, the outcome is "defeat" even after a surrender was taken. The default covers the cap
    // and a battlefield that went away without a winner.
    switch (keep->CurrentFightState()) {
        case Fight::Battlefield::FightState::PlayerWon:
            record.outcome = surrendered ? "surrender" : "victory";
            break;
        case Fight::Battlefield::FightState::EnemyWon:
            record.outcome = "defeat";
            break;
        default:
            record.outcome = "unfinished";
            break;
    }
    // A side without a life model keeps the record's hull of 0, which then reads the same as a
    // destroyed one.
    if (const auto* life = player->BattleshipState().BattleshipLife())
        record.playerHull = life->GetTotalHullLife();
    if (const auto* life = enemy->BattleshipState().BattleshipLife())
        record.enemyHull = life->GetTotalHullLife();
    journal << "end " << record.outcome << " at " << record.clock << " hull " << record.playerHull
            << " against " << record.enemyHull << "\n";
    record.journal = journal.str();
    return record;
}

}  // namespace Velmora::Bot
