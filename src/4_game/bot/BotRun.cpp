#include "4_game/bot/BotRun.h"

#include "4_game/bot/BotDialog.h"
#include "4_game/bot/BotFight.h"

#include "1_foundation/core/RunDefinitionPicks.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/ShopItemType.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/SupportedLanguages.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/ExpeditionProgress.h"
#include "2_rules/expedition/ExpeditionTypes.h"
#include "2_rules/exploration/OmniForge.h"
#include "2_rules/exploration/OmniForgeItem.h"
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
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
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
        // A player's action takes its second or so: the clock the saves are spaced by moves on.
        Engine::Time::BeginFrame(STEP_SECONDS, STEP_SECONDS);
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
        ChooseBattleship(*run);
        run->Initialize();
        run->ResetPlayerPosition(true);
        return RunState::PlayerBattleship() != nullptr && run->CurrentSystem() != nullptr;
    }

    // As run customization lets a player: the settings' battleship with a crew of officers drawn
    // from the roster's own filter, no two with the same ability when the draws allow.
    void ChooseBattleship(RunState& _run) {
        const SaveState* profile = GameState::CurrentSaveState();
        const auto filter = Tools::TagFilter::FromString(RunDefinitionPicks::GetStartingOfficerFilter(
            profile != nullptr ? profile->LaunchCount() : 0, settings.difficulty));
        std::vector<std::shared_ptr<const Fight::OfficerDefinition>> generated;
        std::vector<const Fight::OfficerDefinition*> crew;
        std::set<int> abilities;
        for (int draw = 0; draw < OFFICER_DRAWS && static_cast<int>(crew.size()) < CREW_SIZE; ++draw) {
            const Fight::OfficerDefinition* picked =
                _run.Picks().GetOfficerDefinitionFromFilter(filter.get(), choices, true);
            if (picked == nullptr) break;
            const int ability = static_cast<int>(picked->OfficerAbillity());
            if (abilities.contains(ability) && draw + 1 < OFFICER_DRAWS) continue;
            if (std::find(crew.begin(), crew.end(), picked) != crew.end()) continue;
            abilities.insert(ability);
            if (picked->IsProcedural()) {
                generated.push_back(picked->CreateRandomOfficerDefinition(choices.IntValue()));
                crew.push_back(generated.back().get());
            } else {
                crew.push_back(picked);
            }
        }
        _run.SetBattleShip(settings.battleshipId, crew);
        if (const auto battleship = RunState::PlayerBattleship()) {
            for (const auto& officer : generated) battleship->KeepGeneratedDefinition(officer);
        }
        for (const Fight::OfficerDefinition* officer : crew)
            journal << "officer " << officer->Id() << " ability "
                    << static_cast<int>(officer->OfficerAbillity()) << "\n";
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
        if (_poi.HasForge()) Forge(_poi);
        if (_poi.HasShopFlag() && !_poi.HasForge() && !_poi.HasExpedition()) Shop(_poi);
        if (_poi.HasExpedition()) GoOnExpedition(_run, _poi);
        if (_poi.HasEvent()) MeetEvent(_run, _poi);
        if (record.end.empty()) Upgrade();
    }

    // Every squadron the forge takes and the scrap pays for, while it has stock.
    void Forge(Navigation::POI& _poi) {
        Exploration::OmniForge* forge = _poi.Forge();
        if (forge == nullptr || !forge->HasStock()) return;
        forge->SetOpened(true);
        forge->RefreshForgeItems();
        for (std::size_t i = 0; i < forge->OmniForgeItems().size() && forge->HasStock(); ++i) {
            Exploration::OmniForgeItem& item = forge->OmniForgeItems()[i];
            if (!item.CanBeForged()) continue;
            if (!Step()) return;
            const std::string before = item.Label();
            if (item.TryForge()) {
                ++record.forged;
                journal << "forge " << before << "\n";
            }
        }
    }

    // An expedition the commandos aboard can man, led by the first officer fit to lead, walked to
    // its end without a retreat; its outcome applied as the expedition screen's end applies it.
    void GoOnExpedition(RunState& _run, Navigation::POI& _poi) {
        Expedition::ExpeditionModel* model = _poi.Expedition();
        const auto battleship = RunState::PlayerBattleship();
        if (model == nullptr || _poi.ExpeditionIsDone() || battleship == nullptr) return;
        if (_run.PlayerState().Commandos() < model->GetMinCommandos()) return;
        std::shared_ptr<PlayerStatus::OfficerState> leader;
        for (const auto& officer : battleship->Officers())
            if (officer != nullptr && !officer->Damaged() && !officer->IsOutOfCombat()) {
                leader = officer;
                break;
            }
        if (leader == nullptr || !Step()) return;
        SaveState* profile = GameState::CurrentSaveState();
        if (profile != nullptr && !profile->hasDoneFirstExpedition)
            model->SimplifyExpeditionFor(battleship->Officers().back()->Skills());
        model->SetSafeStops();
        Expedition::ExpeditionProgress progress(leader, *model);
        for (int step = 0; step < EXPEDITION_STEPS; ++step) {
            if (progress.ProgressStatus() != Expedition::ExpeditionProgressStatus::InProgress ||
                progress.NextSituation() == nullptr)
                break;
            progress.AdvanceExpedition();
        }
        Outcomes::OutcomeResult toApply = progress.OutcomeToApply();
        Outcomes::OutcomeContext context = Outcomes::OutcomeContext::ExpeditionFailure;
        const bool won = progress.ProgressStatus() == Expedition::ExpeditionProgressStatus::Victory;
        if (won)
            context = Outcomes::OutcomeContext::ExpeditionSuccess;
        else
            toApply.RemoveAllBut(Outcomes::OutcomeItemType::Commando);
        Outcomes::OutcomeResult applied(context);
        applied.Add(toApply.OutcomeItems());
        _run.ApplyOutcome(applied);
        _poi.MarkExpeditionAsDone();
        if (profile != nullptr) profile->hasDoneFirstExpedition = true;
        ++record.expeditions;
        journal << "expedition " << (won ? "won" : "lost") << " with " << progress.DeadCommandoCount()
                << " commandos lost\n";
    }

    // The battleship's upgrades, bought from the scrap the repairs leave: a seeded pick among the
    // affordable ones that help in a fight, until none is affordable.
    void Upgrade() {
        const auto battleship = RunState::PlayerBattleship();
        PlayerStatus::UpgradeModel* upgrades = battleship != nullptr ? battleship->UpgradeModel() : nullptr;
        const Configuration* configuration = GameConfig::Configuration();
        PlayerStatus::PlayerState* player = GameState::PlayerState();
        if (upgrades == nullptr || configuration == nullptr || player == nullptr) return;
        using PlayerStatus::UpgradeType;
        constexpr std::array<UpgradeType, 7> USEFUL = {UpgradeType::Hull,
                                                       UpgradeType::HullBar,
                                                       UpgradeType::SquadronDock,
                                                       UpgradeType::WeaponDock,
                                                       UpgradeType::HullSupportDock,
                                                       UpgradeType::SquadronsSupportDock,
                                                       UpgradeType::WeaponsSupportDock};
        while (true) {
            std::vector<std::pair<UpgradeType, int>> affordable;
            for (const UpgradeType type : USEFUL) {
                const PlayerStatus::UpgradeItem* item = upgrades->GetUpgradeItem(type);
                if (item == nullptr || item->IsAtMaxLevel()) continue;
                const int price = configuration->UpgradeConfiguration().GetUpgradePrice(*item);
                if (price >= 0 && player->Scrap() - price >= SCRAP_KEPT_FOR_REPAIRS)
                    affordable.emplace_back(type, price);
            }
            if (affordable.empty() || !Step()) return;
            const auto [type, price] =
                affordable[static_cast<std::size_t>(choices.Range(0, static_cast<int>(affordable.size())))];
            if (!player->TryPayScrap(price, Outcomes::OutcomeContext::Upgrade)) return;
            upgrades->ApplyOneUpgrade(type);
            ++record.upgrades;
            journal << "upgrade " << static_cast<int>(type) << " for " << price << "\n";
        }
    }

    // The shop's services first: the hull repaired as far as it goes, every wrecked squadron
    // repaired and every hurt officer healed that the scrap pays for; then fuel when it runs low
    // and commandos by a seeded coin.
    void Shop(Navigation::POI& _poi) {
        Velmora::Shop* shop = _poi.GetShop();
        if (shop == nullptr) return;
        const auto battleship = RunState::PlayerBattleship();
        if (battleship == nullptr) return;
        for (const auto& item : shop->ShopItems()) {
            if (item == nullptr) continue;
            switch (item->Type()) {
                case ShopItemType::BattleshipRepair:
                    while (item->CanBeBought())
                        if (!Buy(*item, nullptr)) break;
                    break;
                case ShopItemType::SquadronRepair:
                    for (const auto& squadron : battleship->Squadrons())
                        if (squadron != nullptr && squadron->Wrecked()) Buy(*item, squadron.get());
                    break;
                case ShopItemType::OfficerHeal:
                    for (const auto& officer : battleship->Officers())
                        if (officer != nullptr && officer->Damaged()) Buy(*item, officer.get());
                    break;
                default:
                    break;
            }
            if (!record.end.empty()) return;
        }
        for (const auto& item : shop->ShopItems()) {
            if (item == nullptr) continue;
            const ShopItemType type = item->Type();
            if ((type != ShopItemType::Fuel && type != ShopItemType::Commandos) || !item->CanBeBought())
                continue;
            const bool wanted = (type == ShopItemType::Fuel && GameState::PlayerState()->Fuel() < LOW_FUEL) ||
                                (type == ShopItemType::Commandos && choices.Range(0, 2) == 0);
            if (wanted) Buy(*item, nullptr);
            if (!record.end.empty()) return;
        }
    }

    bool Buy(ShopItem& _item, IBattleshipProp* _for) {
        if (!Step()) return false;
        const int price = _item.PriceFor(_for);
        if (!_item.TryBuy(_for)) return false;
        ++record.purchases;
        journal << "buy " << static_cast<int>(_item.Type()) << " for " << price << "\n";
        return true;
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

    static constexpr int CREW_SIZE = 2;
    static constexpr int OFFICER_DRAWS = 15;
    static constexpr int SCRAP_KEPT_FOR_REPAIRS = 25;
    static constexpr int LOW_FUEL = 4;
    static constexpr int EXPEDITION_STEPS = 512;
    static constexpr float STEP_SECONDS = 1.0f;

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
