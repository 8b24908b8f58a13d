#include "4_game/bot/BotRun.h"

#include "4_game/bot/BotDialog.h"
#include "4_game/bot/BotFight.h"

#include "1_foundation/core/RunDefinitionPicks.h"
#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/ShopItemType.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/SupportedLanguages.h"
#include "1_foundation/tools/Tag.h"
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
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/BufferedListType.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/IStoryDialogController.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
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

// The seat the story progression starts its dialogs on, headless: it keeps the dialog asked for,
// for the bot to play, and is told of each end as the bridge's dialog controller raises it.
class StorySeat : public PlayerStatus::IStoryDialogController {
public:
    const std::string& NextDialogId() const override { return next; }
    void StartWithDialogId(const std::string& _dialogId) override { started = _dialogId; }
    Engine::Event<>& OnDialogCompletedEvent() override { return completed; }

    std::string started;
    std::string next;
    Engine::Event<> completed;
};

class RunPlayer {
public:
    RunPlayer(const BotRunSettings& _settings, BotRunRecord& _record)
        : settings(_settings), record(_record), choices(_settings.seed) {}
    // The story's end hook listens to the seat, which goes with the player.
    ~RunPlayer() {
        if (SaveState* profile = GameState::CurrentSaveState())
            profile->StoryProgression().ResetEndEventAction();
    }
    RunPlayer(const RunPlayer&) = delete;
    RunPlayer& operator=(const RunPlayer&) = delete;

    void Play() {
        if (!Start()) {
            record.end = "not started";
            return;
        }
        Awaken();
        EnterSector();
        while (record.end.empty()) {
            if (!Step()) return;
            RunState& run = *GameState::CurrentRunState();
            Navigation::NavigationSystem* system = run.CurrentSystem();
            // The star map's story first (an arrival's), then the system's points.
            MeetMapStory(run);
            if (!record.end.empty()) return;
            DropWhatOverflows();
            GameState::SetCurrentScene(SceneName::Exploration, false);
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
            if (StopsBeforeTheExit(run, system)) return;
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

    // The settings' stop: the exit of the sector they name is the next jump.
    bool StopsBeforeTheExit(const RunState& _run, Navigation::NavigationSystem* _system) {
        if (settings.stopBeforeExitOfSector <= 0 || _run.SectorNumber() != settings.stopBeforeExitOfSector)
            return false;
        const std::vector<Navigation::NavigationSystem*> ways = WaysToExit(_system);
        if (ways.empty() || ways.front()->Type() != Navigation::SystemType::Exit) return false;
        record.end = "stopped";
        journal << "stopped before the exit\n";
        return true;
    }

    // As the main menu starts a run: its chapter choice sets the profile's chapter, which the new
    // run takes.
    bool Start() {
        if (GameState::CurrentChapterNumber() != settings.chapter) GameState::SetChapter(settings.chapter);
        GameState::SetCurrentScene(SceneName::Navigation, false);
        GameState::StartNewRun(settings.seed, false);
        RunState* run = GameState::CurrentRunState();
        if (run == nullptr) return false;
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

    // The awakening a run opens on past the profile's first start: the recap of the chapter's story
    // so far, as the awakening scene picks it.
    void Awaken() {
        const SaveState* profile = GameState::CurrentSaveState();
        RunState* run = GameState::CurrentRunState();
        if (profile == nullptr || run == nullptr || (run->ChapterNumber() == 1 && !profile->firstStartDone))
            return;
        record.recap = profile->StoryProgression().GetStoryRecapDialogIdLocalizer(run->ChapterNumber());
        journal << "recap " << record.recap << "\n";
        PlayChain(*run, nullptr, record.recap, record.recap, false);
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
        // The move to the point takes its moment too (the arrival may save at once, for the story
        // event it brings), though it is no step of the cap.
        Engine::Time::BeginFrame(STEP_SECONDS, STEP_SECONDS);
        _run.ChangeCurrentPOI(&_poi);
        if (_poi.CanGenerateFuel() && !_poi.HasGeneratedFuel()) {
            const int fuel = _poi.GenerateFuel();
            ++record.refuels;
            journal << "refuel " << fuel << "\n";
        }
        if (_poi.HasForge()) Forge(_poi);
        if (_poi.HasShopFlag() && !_poi.HasForge() && !_poi.HasExpedition()) Shop(_poi);
        if (_poi.HasExpedition()) GoOnExpedition(_run, _poi);
        if (!record.end.empty()) return;
        // The system view starts the story event due at the point before the point's own event.
        if (MeetStory(_run, &_poi))
            _run.EndPointEvent(_poi);
        else if (_poi.HasEvent())
            MeetEvent(_run, _poi);
        if (!record.end.empty()) return;
        DropWhatOverflows();
        Upgrade();
    }

    // As the system view's drop panel makes a player: while a hangar holds more than it takes, the
    // unit that came aboard last is left behind.
    void DropWhatOverflows() {
        const auto battleship = RunState::PlayerBattleship();
        if (battleship == nullptr) return;
        for (int dropped = 0; dropped < MAX_DROPS && battleship->HasOverflowingProp(); ++dropped) {
            const std::optional<PlayerStatus::BufferedListType> type =
                battleship->GetFirstOverflowingPropType();
            if (!type) return;
            IBattleshipProp* unit = nullptr;
            switch (*type) {
                case PlayerStatus::BufferedListType::Officers:
                    if (!battleship->Officers().empty()) unit = battleship->Officers().back().get();
                    break;
                case PlayerStatus::BufferedListType::Squadrons:
                    if (!battleship->Squadrons().empty()) unit = battleship->Squadrons().back().get();
                    break;
                case PlayerStatus::BufferedListType::Weapons:
                    if (!battleship->Weapons().empty()) unit = battleship->Weapons().back().get();
                    break;
                case PlayerStatus::BufferedListType::Systems: {
                    const int count = battleship->AuxiliarySystems().Count();
                    if (count > 0)
                        unit = battleship->AuxiliarySystems().GetAuxiliarySystemAt(count - 1).get();
                    break;
                }
            }
            if (unit == nullptr) return;
            const std::string id = unit->Id();
            if (!battleship->TryRemoveItem(*unit)) return;
            journal << "drop " << id << "\n";
        }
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
        const std::string id = event != nullptr ? event->Id() : std::string("?");
        if (event == nullptr || event->GetLocalizedDialog(Tools::SupportedLanguages::EN) == nullptr) {
            record.unfinishedEvents.push_back(id + " (no dialog)");
            _run.EndPointEvent(_poi);
            return;
        }
        if (!Step()) return;
        journal << "event " << id << "\n";
        PlayChain(_run, &_poi, event->DialogLocalizerId(), id, false);
        if (record.end.empty()) _run.EndPointEvent(_poi);
    }

    // The story event due on the star map where the fleet has just arrived (a sector's arrival, or
    // an event that may start there), its fights at the system's sun.
    void MeetMapStory(RunState& _run) {
        GameState::SetCurrentScene(SceneName::Navigation, false);
        Navigation::NavigationSystem* system = _run.CurrentSystem();
        MeetStory(_run, system != nullptr ? system->Sun() : nullptr);
    }

    // The story event due where the fleet stands, started by the story progression on the bot's
    // seat: its dialogs played to the end of their chain, the progression hearing each end as it
    // hears the bridge's. False when none is due.
    bool MeetStory(RunState& _run, Navigation::POI* _poi) {
        SaveState* profile = GameState::CurrentSaveState();
        if (profile == nullptr) return false;
        PlayerStatus::StoryProgression& story = profile->StoryProgression();
        std::string mainId;
        if (!story.GetFirstAvailableStoryEventId(mainId)) return false;
        seat.started.clear();
        seat.next.clear();
        if (!story.TryStartingStoryDialog(seat) || seat.started.empty()) return false;
        if (!Step()) return true;
        journal << "story " << mainId << "\n";
        PlayChain(_run, _poi, seat.started, mainId, true);
        if (!record.end.empty()) return true;
        if (story.GetEventState(mainId) == PlayerStatus::StoryEventInProgressState::Ended)
            record.storyEnded.push_back(mainId);
        else
            record.unfinishedEvents.push_back(mainId + " (story not ended)");
        return true;
    }

    // A dialog and those it queues after it, as the bridge's dialog controller chains them: each
    // fight it stops at played and, once won, the dialog resumed; a story dialog's seat told of
    // each end. A cutscene dialog plays as its scene does, then hands back to the bridge.
    void PlayChain(RunState& _run, Navigation::POI* _poi, std::string _dialogId, const std::string& _eventId,
                   bool _story) {
        for (int link = 0; link < MAX_CHAINED_DIALOGS && record.end.empty(); ++link) {
            const Dialogs::DialogDefinition* dialog =
                Dialogs::DialogDatabase::GetRealDialog(_dialogId, "BotRun");
            if (dialog == nullptr) {
                record.unfinishedEvents.push_back(_eventId + " (no dialog " + _dialogId + ")");
                return;
            }
            if (dialog->HasSceneTag()) {
                const std::string tag = dialog->GetTagValue(Tools::Tag("scene")).value_or("");
                const std::optional<SceneName> scene = SceneNameExtensions::FromTag(tag);
                if (!scene) {
                    record.unfinishedEvents.push_back(_eventId + " (no scene " + tag + ")");
                    return;
                }
                record.cutscenes.emplace_back(SceneNameExtensions::ToString(*scene));
                journal << "cutscene " << record.cutscenes.back() << "\n";
            }
            ++record.dialogs;
            BotDialogSession session(
                *dialog, choices,
                std::make_shared<Tools::SeededRandomizer>(_run.CurrentRunRandomizer().CreateChild()));
            std::size_t written = 0;
            auto writeJournal = [&] {
                const std::string& lines = session.Record().journal;
                journal << lines.substr(written);
                written = lines.size();
            };
            session.PlayOn();
            while (session.Record().fight && record.end.empty()) {
                writeJournal();
                Navigation::POI* at = _poi;
                if (at == nullptr) {
                    record.unfinishedEvents.push_back(_eventId + " (a fight with nowhere to fight)");
                    return;
                }
                const std::string data = *session.Record().fight;
                Fight(_run, *at, data);
                if (!record.end.empty()) break;
                session.ResumeAfterFight();
            }
            writeJournal();
            if (!record.end.empty()) return;
            const BotDialogRecord& played = session.Record();
            if (!played.noChoiceAt.empty())
                record.noChoiceAt.push_back(_eventId + " at " + played.noChoiceAt);
            if (!played.completed) {
                record.unfinishedEvents.push_back(_eventId);
                return;
            }
            std::string next = played.nextDialogId;
            if (!next.empty() && next.find("_localizer") == std::string::npos) next += "_localizer";
            if (_story) {
                seat.next = next;
                seat.completed.Raise();
                seat.next.clear();
            }
            if (next.empty()) return;
            _dialogId = next;
        }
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
        // The fight leaves for its own scene and comes back to the one it left.
        const SceneName scene = GameState::MainScene();
        const BotFightRecord fought =
            BotFight::Play(settings.seed * 7919 + record.steps, settings.fightCapSeconds);
        GameState::SetCurrentScene(scene, false);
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
        // The last exit's bosses come one after the other: each one beaten there picks the next,
        // as the fight's acknowledged end counts it.
        if (last) ++_run.sector4BossKilledCount;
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
        GameState::SetCurrentScene(SceneName::Navigation, false);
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
    static constexpr int MAX_CHAINED_DIALOGS = 8;
    static constexpr int MAX_DROPS = 16;
    static constexpr float STEP_SECONDS = 1.0f;

    const BotRunSettings& settings;
    BotRunRecord& record;
    Tools::SeededRandomizer choices;
    StorySeat seat;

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
