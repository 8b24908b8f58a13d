#include "4_game/bot/BotRun.h"

#include "4_game/bot/BotDialog.h"
#include "4_game/bot/BotFight.h"

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/ShopItemType.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/SupportedLanguages.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationPlayerController.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace Velmora::Bot {

namespace {

float HullLeft() {
    const auto battleship = RunState::PlayerBattleship();
    const PlayerStatus::BattleshipLife* life = battleship != nullptr ? battleship->BattleshipLife() : nullptr;
    return life != nullptr ? life->GetTotalHullLife() : 0.0f;
}

// The neighbours of `_from` on a shortest way to the sector's exit (none when it is the exit or
// no way leads there), in the map's own order.
std::vector<Navigation::NavigationSystem*> WaysToExit(Navigation::NavigationSystem* _from) {
    std::map<Navigation::NavigationSystem*, int> distance;
    std::vector<Navigation::NavigationSystem*> queue{_from};
    distance[_from] = 0;
    int exitDistance = -1;
    std::vector<Navigation::NavigationSystem*> exits;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Navigation::NavigationSystem* system = queue[next];
        if (exitDistance >= 0 && distance[system] > exitDistance) break;
        if (system->Type() == Navigation::SystemType::Exit) {
            exitDistance = distance[system];
            exits.push_back(system);
            continue;
        }
        for (Navigation::NavigationSystem* connected : system->ConnectedSystems()) {
            if (connected == nullptr || distance.count(connected) != 0) continue;
            distance[connected] = distance[system] + 1;
            queue.push_back(connected);
        }
    }
    std::vector<Navigation::NavigationSystem*> ways;
    if (exitDistance <= 0) return ways;
    // Walk back from the exits: a neighbour of `_from` is on a shortest way when an exit lies
    // exitDistance − 1 further from it.
    for (Navigation::NavigationSystem* neighbour : _from->ConnectedSystems()) {
        if (neighbour == nullptr || distance.count(neighbour) == 0 || distance[neighbour] != 1) continue;
        std::map<Navigation::NavigationSystem*, int> from{{neighbour, 0}};
        std::vector<Navigation::NavigationSystem*> walk{neighbour};
        bool reaches = false;
        for (std::size_t next = 0; next < walk.size() && !reaches; ++next) {
            Navigation::NavigationSystem* system = walk[next];
            if (system->Type() == Navigation::SystemType::Exit) {
                reaches = from[system] == exitDistance - 1;
                if (reaches) break;
                continue;
            }
            if (from[system] >= exitDistance - 1) continue;
            for (Navigation::NavigationSystem* connected : system->ConnectedSystems()) {
                if (connected == nullptr || connected == _from || from.count(connected) != 0) continue;
                from[connected] = from[system] + 1;
                walk.push_back(connected);
            }
        }
        if (reaches) ways.push_back(neighbour);
    }
    return ways;
}

class RunPlayer {
public:
    RunPlayer(const BotRunSettings& _settings, BotRunRecord& _record)
        : settings(_settings), record(_record), choices(_settings.seed) {}

    void Play() {
        if (!Start()) {
            record.end = "not started";
            return;
        }
        EnterSector();
        while (record.end.empty()) {
            if (!Step()) return;
            RunState& run = *GameState::CurrentRunState();
            Navigation::NavigationSystem* system = run.CurrentSystem();
            for (const auto& poi : system->PointsOfInterest()) {
                if (poi == nullptr) continue;
                MeetPoint(run, *poi);
                if (!record.end.empty()) return;
            }
            if (system->Type() == Navigation::SystemType::Exit) {
                if (GameState::IsEndOfChapter() || GameState::IsEndGame()) {
                    record.end = "chapter end";
                    return;
                }
                run.NextSector(-1);
                run.ResetPlayerPosition(true);
                EnterSector();
                continue;
            }
            Jump(run, *system);
        }
    }

private:
    bool Step() {
        if (++record.steps <= settings.maxSteps) return true;
        record.end = "cap";
        journal << "cap\n";
        return false;
    }

    bool Start() {
        GameState::StartNewRun(settings.seed, false);
        RunState* run = GameState::CurrentRunState();
        if (run == nullptr) return false;
        run->SetChapterNumber(settings.chapter);
        run->SetDifficulty(settings.difficulty);
        run->SetBattleShip(settings.battleshipId, {});
        run->Initialize();
        run->ResetPlayerPosition(true);
        return RunState::PlayerBattleship() != nullptr && run->CurrentSystem() != nullptr;
    }

    void EnterSector() {
        RunState& run = *GameState::CurrentRunState();
        BotRunSectorStart start;
        start.sector = run.SectorNumber();
        start.hull = HullLeft();
        start.scrap = run.PlayerState().Scrap();
        start.fuel = run.PlayerState().Fuel();
        record.sectors.push_back(start);
        record.sectorReached = start.sector;
        journal << "sector " << start.sector << " hull " << start.hull << " scrap " << start.scrap << " fuel "
                << start.fuel << "\n";
    }

    // The point as the system view offers it: the sun's fuel, the shop, then the event.
    void MeetPoint(RunState& _run, Navigation::POI& _poi) {
        _run.ChangeCurrentPOI(&_poi);
        if (_poi.CanGenerateFuel() && !_poi.HasGeneratedFuel()) {
            const int fuel = _poi.GenerateFuel();
            ++record.refuels;
            journal << "refuel " << fuel << "\n";
        }
        if (_poi.HasShopFlag()) Shop(_poi);
        if (_poi.HasEvent()) MeetEvent(_run, _poi);
    }

    // Consumables only, each affordable one by a seeded coin: hull repair, fuel, commandos.
    void Shop(Navigation::POI& _poi) {
        Velmora::Shop* shop = _poi.GetShop();
        if (shop == nullptr) return;
        for (const auto& item : shop->ShopItems()) {
            if (item == nullptr) continue;
            const ShopItemType type = item->Type();
            if (type != ShopItemType::BattleshipRepair && type != ShopItemType::Fuel &&
                type != ShopItemType::Commandos)
                continue;
            if (!item->CanBeBought() || choices.Range(0, 2) != 0) continue;
            if (!Step()) return;
            const int price = item->Price();
            if (item->TryBuy()) {
                ++record.purchases;
                journal << "buy " << static_cast<int>(type) << " for " << price << "\n";
            }
        }
    }

    void MeetEvent(RunState& _run, Navigation::POI& _poi) {
        const Events::EventDefinition* event = _poi.EventDefinition();
        const Dialogs::DialogDefinition* dialog =
            event != nullptr ? event->GetLocalizedDialog(Tools::SupportedLanguages::EN) : nullptr;
        const std::string id = event != nullptr ? event->Id() : std::string("?");
        if (dialog == nullptr) {
            record.unfinishedEvents.push_back(id + " (no dialog)");
            _run.EndPointEvent(_poi);
            return;
        }
        if (!Step()) return;
        ++record.dialogs;
        journal << "event " << id << "\n";
        const BotDialogRecord played = BotDialog::Play(
            *dialog, choices,
            std::make_shared<Tools::SeededRandomizer>(_run.CurrentRunRandomizer().CreateChild()));
        journal << played.journal;
        if (!played.noChoiceAt.empty()) record.noChoiceAt.push_back(id + " at " + played.noChoiceAt);
        if (!played.completed && !played.fight) record.unfinishedEvents.push_back(id);
        if (played.fight) Fight(_run, _poi, *played.fight);
        if (record.end.empty()) _run.EndPointEvent(_poi);
    }

    // The fight the event started, its result applied as the fight's end applies it.
    void Fight(RunState& _run, Navigation::POI& _poi, const std::string& _data) {
        if (!Step()) return;
        PlayerStatus::PlayerState& player = _run.PlayerState();
        Tools::SeededRandomizer randomizer = _poi.Randomizer().CreateChild(-1);
        auto descriptor = std::make_shared<PlayerStatus::FightDescriptor>(randomizer, _data);
        player.SetCurrentFightDescriptor(descriptor);
        Outcomes::OutcomeResult outcome = descriptor->GetFightOutcomeResult();
        _run.SavePreFightState();
        const BotFightRecord fought =
            BotFight::Play(settings.seed * 7919 + record.steps, settings.fightCapSeconds);
        BotRunFight fight{_run.SectorNumber(), fought.enemyId, fought.enemyIsBoss, fought.outcome,
                          fought.clock};
        record.fights.push_back(fight);
        journal << "fight " << fought.enemyId << (fought.enemyIsBoss ? " (boss) " : " ") << fought.outcome
                << " at " << fought.clock << " hull " << fought.playerHull << "\n";
        if (fought.outcome != "victory" && fought.outcome != "surrender") {
            player.SetCurrentFightDescriptor(nullptr);
            record.end = fought.outcome == "defeat" ? "defeat" : "unfinished fight";
            return;
        }
        if (fought.outcome == "surrender") outcome = descriptor->GetSurrenderOutcomeResult();
        SaveState* profile = GameState::CurrentSaveState();
        const bool last = _run.IsLastSystemOfRun();
        if (!last) _run.GetPostFightResults();
        player.SetCurrentFightDescriptor(nullptr);
        if (profile != nullptr) ++profile->fightWonCount;
        ++_run.fightWonCount;
        if (!last) _run.ApplyOutcome(outcome);
        if (const auto battleship = RunState::PlayerBattleship()) {
            if (PlayerStatus::BattleshipLife* life = battleship->BattleshipLife()) {
                life->RepairDamagedHullPart();
                life->TryRepairRegenShieldBar();
            }
        }
    }

    // A jump, paid in fuel, to a connected system on a shortest way to the exit.
    void Jump(RunState& _run, Navigation::NavigationSystem& _from) {
        if (!Step()) return;
        const std::vector<Navigation::NavigationSystem*> ways = WaysToExit(&_from);
        if (ways.empty()) {
            record.end = "stranded";
            journal << "no way to the exit\n";
            return;
        }
        Navigation::NavigationPlayerController controller;
        if (!controller.HasFuel()) {
            record.end = "stranded";
            journal << "no fuel\n";
            return;
        }
        Navigation::NavigationSystem* to =
            ways[static_cast<std::size_t>(choices.Range(0, static_cast<int>(ways.size())))];
        controller.StartMoving();
        controller.FinalizeMovementTo(to);
        if (to->Sun() != nullptr) _run.ChangeCurrentPOI(to->Sun());
        journal << "jump to " << to->VisibleName() << " fuel " << _run.PlayerState().Fuel() << "\n";
    }

    const BotRunSettings& settings;
    BotRunRecord& record;
    Tools::SeededRandomizer choices;

public:
    std::ostringstream journal;
};

}  // namespace

BotRunRecord BotRun::Play(const BotRunSettings& _settings) {
    BotRunRecord record;
    RunPlayer player(_settings, record);
    player.Play();
    record.journal = player.journal.str() + "end " + record.end + " in sector " +
                     std::to_string(record.sectorReached) + "\n";
    return record;
}

}  // namespace Velmora::Bot
