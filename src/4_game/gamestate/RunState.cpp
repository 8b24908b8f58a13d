/*
 * Holds one run and answers the questions other parts of the game ask about it. NextSector drives
 * its progress: it sets the sector number, takes a new sector randomizer, builds the graph from it
 * and puts the player on the root system. RegisterSeams puts the run in seven static slots through
 * which the rules reach it, and the destructor takes it out again. Lasting facts live in the
 * current profile, which is looked up on each use; queries that need a profile, battleship or
 * current position have a set answer for when it is absent.
 */
#include "4_game/gamestate/RunState.h"

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "1_foundation/core/DifficultyTools.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/PlayerBattleship.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterOperator.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"

#include <algorithm>
#include <unordered_set>

namespace Velmora {

namespace {

const Configuration* Config() {
    return GameConfig::Configuration();
}

// Asked for on each use and not stored, because the current profile can be replaced while a run
// object lives on, as happens when a scratch run puts the live one aside.
SaveState* Profile() {
    return GameState::CurrentSaveState();
}

// Without a configuration a chapter counts three sectors.
int MaxSectorNumberForAllPlayModes() {
    const Configuration* configuration = Config();
    return configuration != nullptr ? configuration->MaxSectorNumberForAllPlayMode() : 3;
}

// Without a configuration the sixth chapter counts as the last.
int LastChapterNumberForThisPlayMode() {
    const Configuration* configuration = Config();
    return configuration != nullptr ? configuration->LastChapterNumberForThisPlayMode() : 6;
}

// Only the newest entry decides. An empty history or a version that cannot be parsed counts as not
// before, and so does a version equal to the bound.
bool IsBefore(const std::vector<std::string>& _history, const Engine::Version& _bound) {
    if (_history.empty()) return false;
    const std::optional<Engine::Version> last = Engine::Version::Parse(_history.back());
    return last.has_value() && *last < _bound;
}

}  // namespace

// Starts a run at the given chapter with a fresh player. A caller that already has a sector
// randomizer passes it in and it is used unchanged; otherwise the sector takes child 0 of the
// run's own randomizer. No graph is built and no seam is registered here.
RunState::RunState(Tools::SeededRandomizer _randomizer, int _chapterNumber,
                   std::optional<Tools::SeededRandomizer> _sectorRandomizer)
    : playerState(std::make_unique<PlayerStatus::PlayerState>()),
      currentRunRandomizer(std::move(_randomizer)) {
    runStartingTime = static_cast<float>(Engine::Time::UnscaledTime());
    // This also raises the chapter number of the current profile if it was lower, so creating a
    // run can change the profile.
    SetChapterNumber(_chapterNumber);
    currentSectorRandomizer =
        _sectorRandomizer.has_value() ? std::move(*_sectorRandomizer) : currentRunRandomizer.CreateChild(0);
    // The three histories each start with one entry for the present. The "before update" queries
    // read the last save version, so a new run is judged by the current one.
    playModeHistory.push_back(Core::AbstractSerializableSaveData::CurrentPlayModeName());
    saveVersionHistory.emplace_back(CURRENT_SAVE_VERSION);
    gameVersionHistory.emplace_back(Engine::Device::AppVersion());
}

// The story subscription holds a bare pointer to the graph, and the seams hold this object. Both
// are cut here, before the members go, so that nothing calls into a destroyed run.
RunState::~RunState() {
    DeinitGraph();
    UnregisterSeams();
}

// ---------------------------------------------------------------------------------------------
// Properties

std::shared_ptr<PlayerStatus::BattleshipState> RunState::PlayerBattleship() {
    // The player comes from the game state and not from this object's `playerState`, which the
    // battleship queries further down use.
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship() : nullptr;
}

bool RunState::IsLastChapter() const {
    return chapterNumber == LastChapterNumberForThisPlayMode();
}

bool RunState::IsLastSectorOfChapter() const {
    return sectorNumber == MaxSectorNumberForAllPlayModes();
}

// Needs both the last sector and an exit system. With the fallback numbers that is the exit of
// sector 3, and IsLastSystemAndLastChapter also asks for chapter 6.
bool RunState::IsLastSystemOfRun() const {
    return IsLastSectorOfChapter() && CurrentSystemIsExit();
}

bool RunState::IsLastSystemAndLastChapter() const {
    return IsLastSystemOfRun() && IsLastChapter();
}

// Worked out from both numbers on each call, so the answer can change as soon as NextSector sets
// the sector number.
FactionName RunState::MainFaction() const {
    return Configuration::GetMainFaction(chapterNumber, sectorNumber);
}

// Gives the key of what winning this chapter unlocks, or nothing. The hard-mode achievement is
// tested first and so takes the place of the chapter's battleship.
std::optional<std::string> RunState::VictoryUnlockKey() const {
    const SaveState* profile = Profile();
    if (profile != nullptr &&
        profile->AchievementsModel().IsAchievementUnlocked("achievement_win_all_chapers_with_all_bs_hard")) {
        return std::string(SaveState::UNLOCKABLE_VADAR_SKINS[0]);
    }
    // The last chapter has no battleship to unlock. With the fallback of six chapters, chapters 1
    // to 5 qualify and chapter 3 reads index 2. The size test keeps a configuration with more
    // chapters than listed battleships from reading past the end.
    if (chapterNumber >= 1 && chapterNumber <= LastChapterNumberForThisPlayMode() - 1 &&
        chapterNumber - 1 < static_cast<int>(SaveState::UNLOCKABLE_BATTLESHIPS.size())) {
        return std::string(SaveState::UNLOCKABLE_BATTLESHIPS[static_cast<std::size_t>(chapterNumber - 1)]);
    }
    return std::nullopt;
}

// An override in the configuration wins over the run's own difficulty, which stays stored
// unchanged. Code that wants the difficulty in force must call this and not read the field.
Difficulty RunState::CurrentDifficulty() const {
    const Configuration* configuration = Config();
    if (configuration != nullptr && configuration->DifficultyOverride() != Difficulty::None) {
        return configuration->DifficultyOverride();
    }
    return difficulty;
}

// Picks in two steps: the difficulty in force selects a set, then the chapter selects the entry
// within it. Null without a configuration, so callers test the result.
const DifficultyConfiguration* RunState::CurrentDifficultyConfiguration() const {
    const Configuration* configuration = Config();
    if (configuration == nullptr) return nullptr;
    const DifficultyConfigurationsChapter* set = nullptr;
    switch (CurrentDifficulty()) {
        case Difficulty::Hard:
            set = &configuration->HardDifficultyConfiguration();
            break;
        case Difficulty::Normal:
            set = &configuration->NormalDifficultyConfiguration();
            break;
        case Difficulty::Easy:
            set = &configuration->EasyDifficultyConfiguration();
            break;
        // Also reached when the run's difficulty is still None and there is no override: it is
        // reported and the normal set is used, so `set` is never null after the switch.
        default:
            Engine::PlatformLog::Assert(std::string("Unknown difficulty ") +
                                        std::string(Core::DifficultyTools::Name(CurrentDifficulty())));
            set = &configuration->NormalDifficultyConfiguration();
            break;
    }
    return set->GetDifficultyForChapter(chapterNumber);
}

// A factor of 1 leaves the amounts it multiplies as they are when no difficulty configuration is
// found.
float RunState::ResourceAdjustedFactor() const {
    const DifficultyConfiguration* configuration = CurrentDifficultyConfiguration();
    return configuration != nullptr ? configuration->ResourcesAdjustedFactor() : 1.0f;
}

float RunState::AiIntervalAdjustedFactor() const {
    const DifficultyConfiguration* configuration = CurrentDifficultyConfiguration();
    return configuration != nullptr ? configuration->AiIntervalAdjustedFactor() : 1.0f;
}

// Looks at the save version this run was last recorded with, not at the version of the running
// game.
bool RunState::IsBeforeBigUpdate() const {
    return IsBefore(saveVersionHistory, bigUpdateFirstSaveVersion);
}

bool RunState::IsBeforeBrenvaleUpdate() const {
    return IsBefore(saveVersionHistory, brenvaleUpdateFirstSaveVersion);
}

// ---------------------------------------------------------------------------------------------
// Run and sector

void RunState::SetChapterNumber(int _number) {
    chapterNumber = _number;
    if (SaveState* profile = Profile()) {
        // The profile's chapter number only goes up here. Starting chapter 2 on a profile that has
        // reached 4 gives a run in chapter 2 and leaves the profile at 4.
        if (profile->ChapterNumber() < _number) profile->SetChapterNumber(_number);
    }
}

// Sets the starting scrap as well, replacing what the player has, so this belongs at the start of
// a run.
void RunState::SetDifficulty(Difficulty _difficulty) {
    difficulty = _difficulty;
    if (SaveState* profile = Profile()) profile->SetDifficulty(_difficulty);
    // Must come after the field is set, because the configuration is chosen from it. If an
    // override is in force, the starting scrap comes from the override's set.
    const DifficultyConfiguration* configuration = CurrentDifficultyConfiguration();
    if (configuration != nullptr) playerState->SetScrap(configuration->StartingScrap());
}

// Gives the player a new battleship, then its officers, then the difficulty's upgrades. The
// chapter and difficulty must be set beforehand, since they decide how many upgrades are added. An
// unknown id is reported and changes nothing.
void RunState::SetBattleShip(const std::string& _battleshipId,
                             std::span<const Fight::OfficerDefinition* const> _officers) {
    const auto* definition =
        GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, _battleshipId);
    if (definition == nullptr) {
        Engine::PlatformLog::Assert("No battleship definition with id " + _battleshipId);
        return;
    }
    // The game state's player is preferred; the run's own is used when there is none, as when the
    // run has not been made current yet.
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) player = playerState.get();
    player->CreateInitialPlayerBattleship(*definition, currentRunRandomizer);
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = player->Battleship();
    if (battleship == nullptr) return;
    battleship->AddOfficers(_officers);
    // The filter is built from the officers aboard, so it has to follow AddOfficers.
    UpdateOfficerFilterFromBattleship(*battleship);
    // The difficulty's gift of hull: its bar and life upgrades, on the battleship as it is chosen.
    if (const DifficultyConfiguration* configuration = CurrentDifficultyConfiguration()) {
        if (PlayerStatus::UpgradeModel* upgrades = battleship->UpgradeModel()) {
            // Upgrades are applied one by one: a value of 2 makes two calls, and zero or a
            // negative value makes none.
            for (int i = 0; i < configuration->AdditionaPlayerHullBarUpgrade(); ++i)
                upgrades->ApplyOneUpgrade(PlayerStatus::UpgradeType::HullBar);
            for (int i = 0; i < configuration->AdditionaPlayerHullLifeUpgrade(); ++i)
                upgrades->ApplyOneUpgrade(PlayerStatus::UpgradeType::Hull);
        }
    }
}

// The order here matters: the sector number and the new randomizer must be in place before the
// graph is built, and the graph must exist before the player can be put on its root system.
void RunState::NextSector(int _targetSectorNumber) {
    // -1 means the next sector: from sector 1 it gives 2. Another value is taken as the sector to
    // jump to.
    const int target = _targetSectorNumber == -1 ? sectorNumber + 1 : _targetSectorNumber;
    sectorNumber = target;
    SaveState* profile = Profile();
    if (target == 2 && profile != nullptr) {
        const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
        // The profile is told which special officer the battleship started with, or an empty id
        // when there is no battleship.
        profile->Sector2Reached(battleship != nullptr ? battleship->initialSpecialOfficerId : std::string());
    }
    if (profile != nullptr) {
        ++profile->sectorDone;
        ++profile->sectorTried;
    }
    // A new child for each sector, drawn from the run's randomizer. BuildNewSectorGraph takes the
    // map's randomizer from this one, so it must be replaced first.
    currentSectorRandomizer = currentRunRandomizer.CreateChild();
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) player = playerState.get();
    // In confined mode no graph is built, the player is not reset and the event is not raised,
    // though the sector number and the profile's counters have already moved on.
    if (!GameConfig::GameInConfinedMode()) {
        player->ResetForNewSector();
        BuildNewSectorGraph();
        // Listeners are called when the new graph is in place but before the player is moved to
        // its root system, so they should not rely on the player's position.
        OnSectorChanged.Raise();
    }
    if (currentSectorNavigationModel != nullptr) {
        player->ChangeCurrentSystem(currentSectorNavigationModel->Graph().RootSystem());
    }
}

// Moves the run's own player to the root system and then to that system's sun. Without a graph or
// a root system the position is left alone.
void RunState::ResetPlayerPosition(bool /*_setCurrentPOI*/) {
    if (currentSectorNavigationModel == nullptr) return;
    Navigation::NavigationSystem* root = currentSectorNavigationModel->Graph().RootSystem();
    if (root == nullptr) return;
    playerState->ChangeCurrentSystem(root);
    playerState->ChangeCurrentPOI(root->Sun());
}

// ---------------------------------------------------------------------------------------------
// Sector graph

void RunState::BuildNewSectorGraph() {
    // Without a configuration the graph that was there before, if there was one, stays in place.
    const Configuration* configuration = Config();
    if (configuration == nullptr) {
        Engine::PlatformLog::Assert("No configuration: the sector graph cannot be built");
        return;
    }
    const NavigationConfiguration& parameters = configuration->NavigationConfiguration();
    // A fixed seed gives each sector the same random source for its map. Otherwise the source is a
    // child of the sector's randomizer, so a sector started from the same randomizer state draws
    // the same numbers.
    Tools::SeededRandomizer graphRandomizer = parameters.HasFixedMapSeed()
                                                  ? Tools::SeededRandomizer(parameters.fixedMapSeed)
                                                  : currentSectorRandomizer.CreateChild();
    const Engine::Rect zone = ComputeGraphZonePaddingRemoved();
    // Only the size of the padded zone is passed on; its left and bottom offsets play no part in
    // building the graph.
    auto graph = std::make_unique<Navigation::NavigationGraph>(
        parameters, Engine::Vector2(zone.width, zone.height), std::move(graphRandomizer));
    SetSectorGraph(std::move(graph));
    // Comes after SetSectorGraph because it works on the stored model. False tells the graph that
    // it was not loaded from a save.
    RefreshPremisesStoryState(false);
}

// Takes ownership of the graph, whether newly built or passed in by another caller.
void RunState::SetSectorGraph(std::unique_ptr<Navigation::NavigationGraph> _graph) {
    // The old subscription must go before the old graph is destroyed by the assignment below, or a
    // story change could reach a graph that no longer exists.
    if (currentSectorNavigationModel != nullptr) DeinitGraph();
    currentSectorNavigationModel = std::make_unique<Navigation::NavigationModel>(std::move(_graph));
    InitGraph();
}

// Links the graph to the story of the profile that is current at this moment. Without a profile
// there is no link, and the graph does not hear of story changes.
void RunState::InitGraph() {
    SaveState* profile = Profile();
    if (currentSectorNavigationModel == nullptr || profile == nullptr) return;
    // The callback captures this bare pointer, so it is valid only while the model holds this
    // graph. DeinitGraph has to run before the graph is replaced or destroyed.
    Navigation::NavigationGraph* graph = &currentSectorNavigationModel->Graph();
    graphStorySubscription = profile->StoryProgression().OnStoryProgressionChanged().Subscribe(
        [graph] { graph->OnStoryProgressionChangedCb(); });
}

// Can be called more than once, and also when no subscription was made.
void RunState::DeinitGraph() {
    graphStorySubscription.Reset();
}

// The height is fixed and the width follows the screen's shape, up to 16:9. A 1024 by 768 screen
// gives a ratio of 1.33; a 2400 by 1080 screen would give 2.22 and is held at 1.78.
Engine::Rect RunState::ComputeGraphZone() {
    const int screenWidth = Engine::Device::ScreenWidth();
    const int screenHeight = Engine::Device::ScreenHeight();
    float ratio = 16.0f / 9.0f;
    // An unknown screen size keeps 16:9 and avoids dividing by zero.
    if (screenWidth > 0 && screenHeight > 0) {
        ratio = std::min(ratio, static_cast<float>(screenWidth) / static_cast<float>(screenHeight));
    }
    return Engine::Rect{0.0f, 0.0f, ratio * DEFAULT_GRAPHZONE_SIZE, DEFAULT_GRAPHZONE_SIZE};
}

// Takes the configured margins off both sides. A zone 100 wide with 10 on the left and 20 on the
// right starts at 10 and is 70 wide. Without a configuration the default padding is used.
Engine::Rect RunState::ComputeGraphZonePaddingRemoved() {
    const Engine::Rect zone = ComputeGraphZone();
    const Configuration* configuration = Config();
    const Padding padding =
        configuration != nullptr ? configuration->NavigationConfiguration().mapPadding : Padding{};
    return Engine::Rect{padding.left, padding.bottom, zone.width - (padding.left + padding.right),
                        zone.height - (padding.top + padding.bottom)};
}

// Does nothing in confined mode or before a graph exists, so it can be called without checking
// first.
void RunState::RefreshPremisesStoryState(bool _fromSave) {
    if (GameConfig::GameInConfinedMode() || currentSectorNavigationModel == nullptr) return;
    currentSectorNavigationModel->Graph().RefreshPremisesStoryState(_fromSave);
}

// ---------------------------------------------------------------------------------------------
// Quests and shops

void RunState::AddQuest(const std::string& _newQuestEventId) {
    // The checks below report, but only a quest already in progress is kept out of the list. An id
    // with no definition or the wrong tag is still added, as is one added in the last sector.
    const auto* definition =
        GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, _newQuestEventId);
    const bool held = std::find(questsInProgress.begin(), questsInProgress.end(), _newQuestEventId) !=
                      questsInProgress.end();
    if (held) Engine::PlatformLog::Assert("Each quest should appear only once");
    if (definition == nullptr || !definition->HasTag(Tools::Tag("special=quest"))) {
        Engine::PlatformLog::Assert("added quests should have a definition with the right tag");
    }
    // The sector is checked on the current run, which need not be this object.
    const RunState* current = GameState::CurrentRunState();
    if (current != nullptr && current->IsLastSectorOfChapter()) {
        Engine::PlatformLog::Assert("quests should not be added during the last sector");
    }
    if (!held) questsInProgress.push_back(_newQuestEventId);
}

// Replaces the list with the saved ids without duplicates. Walking backwards keeps the last
// occurrence of each: a, b, a is gathered as a, b and then turned round to b, a.
void RunState::LoadQuestsInProgress(std::span<const std::string> _questsInProgress) {
    questsInProgress.clear();
    // Each id keeps its last occurrence.
    std::unordered_set<std::string> seenFromEnd;
    std::vector<std::string> reversed;
    for (auto it = _questsInProgress.rbegin(); it != _questsInProgress.rend(); ++it) {
        if (seenFromEnd.insert(*it).second) reversed.push_back(*it);
    }
    // Fewer ids than were given means that some were dropped. This is reported, and the shortened
    // list is still used.
    if (reversed.size() != _questsInProgress.size()) {
        Engine::PlatformLog::Assert("Quests in Progress should never have duplicates");
    }
    questsInProgress.assign(reversed.rbegin(), reversed.rend());
}

// Chooses a shop while steering away from kinds seen lately. The last three kinds are kept; if one
// of them appears twice, the pick first leaves out the recent kinds. The returned shop is not
// owned by the caller and can be null.
const Shop* RunState::GetNextShop(Tools::SeededRandomizer& _randomizer) {
    while (lastShopsSeen.size() > 3) lastShopsSeen.erase(lastShopsSeen.begin());
    std::optional<std::string> repeated;
    // Compares each kind with those before it. For A, B, A the second round compares B with A, and
    // the third finds A at index 0, so `repeated` becomes A. With A, B, C it stays empty.
    for (std::size_t i = 1; i < lastShopsSeen.size() && !repeated; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (lastShopsSeen[j] == lastShopsSeen[i]) {
                repeated = lastShopsSeen[i];
                break;
            }
        }
    }
    const Shop* shop = nullptr;
    // Without a repeat, or when the repeated kind is an empty text, this filter is skipped and the
    // plain one below is used.
    if (repeated.has_value() && !repeated->empty()) {
        std::unique_ptr<Tools::TagFilterOperator> filter = Tools::TagFilter::And({});
        filter->AddFilter(Tools::TagFilter::FromString("@shop"));
        filter->AddFilter(Tools::TagFilter::FromString("!type=" + *repeated));
        // The other recent kinds are left out too: after A, B, A both A and B are excluded. Empty
        // kinds are passed over, as they would give a filter with no type to compare.
        for (const std::string& kind : lastShopsSeen) {
            if (kind != *repeated && !kind.empty())
                filter->AddFilter(Tools::TagFilter::FromString("!type=" + kind), 1.0f);
        }
        shop = GameConfig::GetDefinitionFromFilter<Shop>(DatabaseType::Shops, filter.get(), _randomizer);
    }
    // Every kind filtered out (or no repeat): the plain "shop" filter; none if it finds nothing either.
    if (shop == nullptr) {
        std::unique_ptr<Tools::TagFilter> plain = Tools::TagFilter::FromString("@shop");
        shop = GameConfig::GetDefinitionFromFilter<Shop>(DatabaseType::Shops, plain.get(), _randomizer);
    }
    if (shop == nullptr) {
        Engine::PlatformLog::Assert("No shop definition passes the \"shop\" filter");
        return nullptr;
    }
    // The list may hold four kinds until the next call trims it. If A, B, A is followed by C, the
    // next call works on B, A, C, finds no repeat and uses the plain filter.
    lastShopsSeen.push_back(shop->Type());
    return shop;
}

// Hands the definitions of the officers aboard to `picks`. It reads the officers as they are now,
// so it must be called again after they change for the filter to follow.
void RunState::UpdateOfficerFilterFromBattleship(const PlayerStatus::BattleshipState& _battleship) {
    std::vector<const Fight::OfficerDefinition*> officers;
    for (const auto& officer : _battleship.Officers()) {
        if (officer != nullptr) officers.push_back(officer->GetDefinition());
    }
    picks.UpdateOfficerFilterFromOfficers(officers);
}

// ---------------------------------------------------------------------------------------------
// Seams

void RunState::RegisterSeams() {
    // Each slot holds one run and is overwritten here, so the run registered last is the one that
    // answers. The slots are given a bare pointer, which is why the destructor has to clear them.
    CurrentRun::Set(this);
    Outcomes::OutcomeRun::Set(this);
    Navigation::NavigationContext::Set(this);
    PlayerStatus::StoryContext::Set(this);
    PlayerStatus::IPlayerRun::Set(this);
    Exploration::IExplorationRun::Set(this);
    Expedition::IExpeditionRun::Set(this);
}

// Each slot is cleared only if it still holds this run. When a new run registers before the old
// one is destroyed, the old one's destructor must not take the new one out.
void RunState::UnregisterSeams() {
    if (CurrentRun::Get() == this) CurrentRun::Reset();
    if (Outcomes::OutcomeRun::Get() == this) Outcomes::OutcomeRun::Reset();
    // Get() gives a reference here and not a pointer, so whether a context is set has to be asked
    // first.
    if (Navigation::NavigationContext::HasContext() && &Navigation::NavigationContext::Get() == this) {
        Navigation::NavigationContext::Reset();
    }
    if (PlayerStatus::StoryContext::Get() == this) PlayerStatus::StoryContext::Reset();
    if (PlayerStatus::IPlayerRun::Get() == this) PlayerStatus::IPlayerRun::Reset();
    if (Exploration::IExplorationRun::Get() == this) Exploration::IExplorationRun::Reset();
    if (Expedition::IExpeditionRun::Get() == this) Expedition::IExpeditionRun::Reset();
}

// Without a profile the answer is no.
bool RunState::IsInStoryPremises() const {
    const SaveState* profile = Profile();
    return profile != nullptr && profile->StoryProgression().IsInStoryPremises();
}

bool RunState::HasPlayerState() const {
    return playerState != nullptr;
}

int RunState::GetUnlockedOfficerCount() const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->GetUnlockedOfficerCount() : 0;
}

void RunState::ScheduleSave() {
    GameState::ScheduleSave();
}

// IRunPickContext

bool RunState::CurrentSystemIsExit() const {
    // The player has no system until placed on the graph, so that is asked before reading it.
    // Without a system the answer is no.
    const Navigation::NavigationSystem* system =
        playerState->CurrentSystemIsInitialized() ? playerState->CurrentSystem() : nullptr;
    return system != nullptr && system->Type() == Navigation::SystemType::Exit;
}

// Without a current system the answer is no, just as for the exit test above.
bool RunState::CurrentSystemIsHostile() const {
    const Navigation::NavigationSystem* system =
        playerState->CurrentSystemIsInitialized() ? playerState->CurrentSystem() : nullptr;
    return system != nullptr && system->AlertLevel() == Navigation::NavigationAlertLevel::Hostile;
}

int RunState::TotalSectorDifferentPoiVisited() const {
    return playerState->totalSectorDifferentPoiVisited;
}

int RunState::ProfileFightWonCount() const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->fightWonCount : 0;
}

// An empty text means there is no battleship whose systems could be duplicated.
std::string RunState::AntiDuplicateAuxiliarySystemFilter() const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    return battleship != nullptr ? battleship->AuxiliarySystems().ToAntiDuplicateFilterString()
                                 : std::string();
}

// Takes the filter over and gives one back: the profile's version, or the same filter unchanged
// when there is no profile. The caller must use the returned one, since its own pointer has been
// moved from.
std::unique_ptr<Tools::TagFilter> RunState::AllowOnlyUnlockedOfficer(
    std::unique_ptr<Tools::TagFilter> _filter) const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->AllowOnlyUnlockedOfficer(std::move(_filter)) : std::move(_filter);
}

// Passes ownership in the same way as AllowOnlyUnlockedOfficer; without a profile the filter comes
// back untouched.
std::unique_ptr<Tools::TagFilter> RunState::ForbidUnlockedOfficer(
    std::unique_ptr<Tools::TagFilter> _filter) const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->ForbidUnlockedOfficer(std::move(_filter)) : std::move(_filter);
}

bool RunState::PhalanxEnabled() const {
    const SaveState* profile = Profile();
    return profile != nullptr && profile->IsPhalanxEnabled();
}

bool RunState::ZavozadEnabled() const {
    const SaveState* profile = Profile();
    return profile != nullptr && profile->IsZavozadEnabled();
}

// ICurrentRun

bool RunState::PlayerBattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const {
    // Two interfaces ask the same question under different names; forwarding keeps their answers
    // the same.
    return BattleshipHasAuxiliarySystemType(_type);
}

// Outcomes::IOutcomeRun

int RunState::GetAmount(Outcomes::OutcomeItemType _type) const {
    return playerState->GetAmount(_type);
}

bool RunState::BattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType _type) const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    return battleship != nullptr && battleship->HasAuxiliarySystemType(_type);
}

// -1 stands for no battleship or no life model, so check for it before using the result as an
// index.
int RunState::GetLastNonBrokenHullPartIndex() const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    if (battleship == nullptr || battleship->BattleshipLife() == nullptr) return -1;
    return battleship->BattleshipLife()->GetLastNonBrokenHullPartIndex();
}

// Without a battleship or an upgrade model the answer is 0, which reads the same as an upgrade
// already at its maximum.
int RunState::GetNumberOfUpgradesToReachMax(PlayerStatus::UpgradeType _type) const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    if (battleship == nullptr || battleship->UpgradeModel() == nullptr) return 0;
    return battleship->UpgradeModel()->GetNumberOfUpgradesToReachMax(_type);
}

float RunState::GetAverageUpgradeCostForType(std::string_view _name) const {
    return PlayerStatus::UpgradeModel::GetAverageUpgradeCostForType(_name);
}

int RunState::SquadronCount() const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    return battleship != nullptr ? static_cast<int>(battleship->Squadrons().size()) : 0;
}

// The index is a position in the battleship's current list: with two squadrons 0 and 1 are valid.
// Others give null, so the caller need not check the range first, but must check the result.
const Fight::SquadronDefinition* RunState::SquadronDefinitionAt(int _index) const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    if (battleship == nullptr || _index < 0 || _index >= static_cast<int>(battleship->Squadrons().size())) {
        return nullptr;
    }
    const auto& squadron = battleship->Squadrons()[static_cast<std::size_t>(_index)];
    return squadron != nullptr ? squadron->GetDefinition() : nullptr;
}

// An index outside the list counts as not wrecked, so false does not prove that a squadron is
// there.
bool RunState::SquadronWrecked(int _index) const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    if (battleship == nullptr || _index < 0 || _index >= static_cast<int>(battleship->Squadrons().size())) {
        return false;
    }
    const auto& squadron = battleship->Squadrons()[static_cast<std::size_t>(_index)];
    return squadron != nullptr && squadron->Wrecked();
}

int RunState::OfficerCount() const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    return battleship != nullptr ? static_cast<int>(battleship->Officers().size()) : 0;
}

// Follows the same rule as SquadronDefinitionAt: null for an index outside the list. Positions
// shift when an officer dies and leaves the list, so an index should not be kept.
const Fight::OfficerDefinition* RunState::OfficerDefinitionAt(int _index) const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    if (battleship == nullptr || _index < 0 || _index >= static_cast<int>(battleship->Officers().size())) {
        return nullptr;
    }
    const auto& officer = battleship->Officers()[static_cast<std::size_t>(_index)];
    return officer != nullptr ? officer->GetDefinition() : nullptr;
}

// False also for an index that names no officer.
bool RunState::OfficerDamaged(int _index) const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    if (battleship == nullptr || _index < 0 || _index >= static_cast<int>(battleship->Officers().size())) {
        return false;
    }
    const auto& officer = battleship->Officers()[static_cast<std::size_t>(_index)];
    return officer != nullptr && officer->Damaged();
}

const Fight::BattleshipWeaponDefinition* RunState::GetWeaponDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view /*_source*/) {
    return picks.GetWeaponDefinitionFromFilterId(_filterId, _randomizer, false);
}

const Fight::SquadronDefinition* RunState::GetSquadronDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view /*_source*/) {
    return picks.GetSquadronDefinitionFromFilterId(_filterId, _randomizer, false);
}

const AuxiliarySystemDefinition* RunState::GetAuxiliarySystemDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view /*_source*/) {
    return picks.GetAuxiliarySystemDefinitionFromFilterId(_filterId, _randomizer, false);
}

// Picks go through `picks`, whose officer filter was last set by
// UpdateOfficerFilterFromBattleship.
const Fight::OfficerDefinition* RunState::GetOfficerDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer, std::string_view /*_source*/) {
    return picks.GetOfficerDefinitionFromFilterId(_filterId, _randomizer);
}

bool RunState::BattleshipHasVanguard() const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    return battleship != nullptr && battleship->HasVanguard();
}

// Dialogs::IDialogRunState

bool RunState::CanWillinglyApplyOutcome(const Outcomes::OutcomeResult& _result, int _wreckedConditionQty,
                                        int _hurtConditionQty) const {
    return playerState->CanWillinglyApplyOutcome(_result, _wreckedConditionQty, _hurtConditionQty);
}

std::shared_ptr<PlayerStatus::OfficerState> RunState::GetOfficerWithSkill(
    Expedition::OfficerSkill _skill) const {
    return playerState->GetOfficerWithSkill(_skill);
}

// Level 0 also stands for no battleship or no upgrade model. LongRangeScannerLevel gets its answer
// from here.
int RunState::GetUpgradeCurrentLevel(PlayerStatus::UpgradeType _type) const {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = playerState->Battleship();
    if (battleship == nullptr || battleship->UpgradeModel() == nullptr) return 0;
    return battleship->UpgradeModel()->GetUpgradeCurrentLevel(_type);
}

// Navigation::INavigationContext

bool RunState::HasSaveState() const {
    return Profile() != nullptr;
}

// The story progression is reached through the profile, so it exists exactly when the profile
// does.
bool RunState::HasStoryProgression() const {
    return Profile() != nullptr;
}

bool RunState::ZavozadAddedToMapAtLeastOnce() const {
    const SaveState* profile = Profile();
    return profile != nullptr && profile->zavozadAddedToMapAtLeastOne;
}

// The mark is kept on the profile and so outlasts this run. Without a profile nothing is recorded,
// and the question above goes on answering no.
void RunState::SetZavozadAddedToMapAtLeastOnce() {
    if (SaveState* profile = Profile()) profile->zavozadAddedToMapAtLeastOne = true;
}

bool RunState::PhalanxAddedToMapAtLeastOnce() const {
    const SaveState* profile = Profile();
    return profile != nullptr && profile->phalanxAddedToMapAtLeastOnce;
}

void RunState::SetPhalanxAddedToMapAtLeastOnce() {
    if (SaveState* profile = Profile()) profile->phalanxAddedToMapAtLeastOnce = true;
}

// Changes the profile's record of seen events. Without a profile the filter text is not even
// parsed and the randomizer is not touched.
void RunState::UpdateSeenWithNewEvents(std::string_view _filter, Tools::SeededRandomizer& _randomizer) {
    SaveState* profile = Profile();
    if (profile == nullptr) return;
    std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(_filter);
    if (filter != nullptr) profile->UpdateSeenWithNewEvents(*filter, _randomizer);
}

// Without a profile the event counts as being as far from its last occurrence as an int can say.
int RunState::GetEventDistanceFromLastOccurence(const Events::EventDefinition* _definition) const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->GetEventDistanceFromLastOccurence(_definition) : INT_MAX;
}

const Events::EventDefinition* RunState::GetOldestEvent(
    std::span<const Events::EventDefinition* const> _definitions) const {
    // Without a profile the interface's own choice is used. Otherwise the pointers are copied into
    // a vector, the form the profile takes them in.
    const SaveState* profile = Profile();
    if (profile == nullptr) return INavigationContext::GetOldestEvent(_definitions);
    return profile->GetOldestEvent(
        std::vector<const Events::EventDefinition*>(_definitions.begin(), _definitions.end()));
}

// The largest int without a profile, so that a test for a minimum number of events passes.
int RunState::AnomalyEventDoneCount() const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->anomalyEventDoneCount : INT_MAX;
}

// True without a profile, unlike the Phalanx and Zavozad queries, which answer false then.
// HasSeenStoryEventEmpireChapterFive does the same.
bool RunState::HasDiedAtLeastOnce() const {
    const SaveState* profile = Profile();
    return profile == nullptr || profile->HasDiedAtLeastOnce();
}

// This is the chapter the profile has reached, which can be higher than the run's own
// `chapterNumber`. It is 1 without a profile.
int RunState::ProfileChapterNumber() const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->ChapterNumber() : 1;
}

bool RunState::HasSeenStoryEventEmpireChapterFive() const {
    const SaveState* profile = Profile();
    return profile == nullptr || profile->StoryProgression().HasSeenStoryEventEmpireChapterFive();
}

int RunState::EndedStoryEventsCount() const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->StoryProgression().EndedEventsCount() : 0;
}

std::vector<std::string> RunState::GetQuestIdsToInsert() const {
    const SaveState* profile = Profile();
    return profile != nullptr ? profile->StoryProgression().GetQuestIdsToInsert()
                              : std::vector<std::string>{};
}

// The cost is applied as an outcome with a Fuel amount of -1, not by changing the player's fuel
// directly.
void RunState::ApplyMoveFuelCost() {
    CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext::MoveBetweenSystem, Outcomes::OutcomeItemType::Fuel,
                                -1);
}

bool RunState::IsContinuingGame() const {
    return GameState::GetReloadingStrategy() == ReloadingStrategy::ContinueGame;
}

bool RunState::HasBattleship() const {
    return playerState->HasBattleship();
}

// The map asks while it is being built, before the player stands anywhere: no report then.
Navigation::NavigationSystem* RunState::CurrentSystem() const {
    return playerState->CurrentSystemIsInitialized() ? playerState->CurrentSystem() : nullptr;
}

Navigation::POI* RunState::CurrentPOI() const {
    return playerState->CurrentPOIInitialized() ? playerState->CurrentPOI() : nullptr;
}

// Changes the system alone; the current point of interest is set by a separate call, as
// ResetPlayerPosition does.
void RunState::ChangeCurrentSystem(Navigation::NavigationSystem* _system) {
    playerState->ChangeCurrentSystem(_system);
}

void RunState::ChangeCurrentPOI(Navigation::POI* _poi) {
    playerState->ChangeCurrentPOI(_poi);
}

int RunState::Fuel() const {
    return playerState->Fuel();
}

int RunState::LongRangeScannerLevel() const {
    return GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::LongRangeScanner);
}

bool RunState::BattleshipHasInvisibility() const {
    return BattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::Invisibility);
}

bool RunState::ShouldForceSunRefuel(int& _baseFuel, int& _additionalFuel) const {
    return playerState->ShouldForceSunRefuel(_baseFuel, _additionalFuel);
}

int RunState::GenerateFuel(Tools::SeededRandomizer& _randomizer, int& _fuelGeneratedByUpgrade) {
    return playerState->GenerateFuel(_randomizer, _fuelGeneratedByUpgrade);
}

// PlayerStatus::IStoryContext

bool RunState::IsPlayerInEntranceSystem() const {
    // Before the player is placed on the graph there is no system, and the answer is no.
    const Navigation::NavigationSystem* system =
        playerState->CurrentSystemIsInitialized() ? playerState->CurrentSystem() : nullptr;
    return system != nullptr && system->Type() == Navigation::SystemType::Enter;
}

bool RunState::IsPlayerInExitSystem() const {
    return CurrentSystemIsExit();
}

bool RunState::IsCurrentPoiInitialised() const {
    return playerState->CurrentPOIInitialized();
}

Navigation::POICategory RunState::CurrentPoiCategory() const {
    // Before a point of interest is set the category is Sun, so a caller that must tell the two
    // apart has to ask IsCurrentPoiInitialised first.
    const Navigation::POI* poi = playerState->CurrentPOIInitialized() ? playerState->CurrentPOI() : nullptr;
    return poi != nullptr ? poi->Category() : Navigation::POICategory::Sun;
}

bool RunState::CurrentPoiHasQuestEvent() const {
    const Navigation::POI* poi = playerState->CurrentPOIInitialized() ? playerState->CurrentPOI() : nullptr;
    return poi != nullptr && poi->HasQuest();
}

bool RunState::CurrentPoiHasZavozadEvent() const {
    const Navigation::POI* poi = playerState->CurrentPOIInitialized() ? playerState->CurrentPOI() : nullptr;
    return poi != nullptr && poi->HasZavozadEvent();
}

// 0 is given both without a graph and without a root system.
int RunState::EntranceDistanceFromPlayer() const {
    if (currentSectorNavigationModel == nullptr) return 0;
    Navigation::NavigationSystem* root = currentSectorNavigationModel->Graph().RootSystem();
    return root != nullptr ? root->DistanceFromPlayer() : 0;
}

void RunState::SetCurrentPoiEventIdAndSave(const std::string& _eventId) {
    Navigation::POI* poi = playerState->CurrentPOIInitialized() ? playerState->CurrentPOI() : nullptr;
    if (poi == nullptr) {
        Engine::PlatformLog::Assert("No current point of interest to give the story event " + _eventId);
        return;
    }
    // The arrival at a point gives it its story event and saves at once; the dialog starting a moment
    // later names the same event, which leaves the point as it was saved: the story's start then goes
    // out with the next save instead of a second one straight after the first.
    if (poi->EventId() == _eventId) {
        GameState::ScheduleSave();
        return;
    }
    // The definition is looked up and handed over with the id, so the point gets both together.
    poi->SetEventId(_eventId,
                    GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, _eventId));
    // A new event is written at once, while the repeat handled above only schedules a save.
    GameState::ImmediateSave();
}

std::string RunState::GetEventDialogLocalizerId(const std::string& _eventId) const {
    // An unknown event gives an empty id and no report.
    const auto* definition =
        GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, _eventId);
    return definition != nullptr ? definition->DialogLocalizerId() : std::string();
}

// PlayerStatus::IPlayerRun

PlayerStatus::PlayerState* RunState::CurrentPlayerState() {
    // Gives the game state's player, which is not this object's own `playerState` when another run
    // is current.
    return GameState::PlayerState();
}

void RunState::PrepareStoryDialog() {
    if (SaveState* profile = Profile()) profile->StoryProgression().TryPrepareStoryDialog();
}

const Fight::FightDefinition* RunState::GetFightDefinitionFromFilter(Tools::TagFilter* _filter,
                                                                     Tools::SeededRandomizer& _randomizer,
                                                                     int _difficultyModifier) {
    return picks.GetFightDefinitionFromFilter(_filter, _randomizer, _difficultyModifier);
}

const BattlegroundDefinition* RunState::GetBattlegroundDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer) {
    return picks.GetBattlegroundDefinitionFromFilterId(_filterId, _randomizer);
}

// Both parts are false without a current system, so the result is false then too.
bool RunState::CurrentSystemIsHostileAndNotExit() const {
    return CurrentSystemIsHostile() && !CurrentSystemIsExit();
}

// Gives the id of the battleship shown in front of the current point. Nothing is returned without
// a point, without a foreground item, or when the item's id lacks the battleship prefix; the
// prefix stays in the returned id.
std::optional<std::string> RunState::CurrentPoiForegroundBattleshipId() const {
    const Navigation::POI* poi = playerState->CurrentPOIInitialized() ? playerState->CurrentPOI() : nullptr;
    if (poi == nullptr || poi->ForegroundItemPrefabDef() == nullptr) return std::nullopt;
    const std::string& id = poi->ForegroundItemPrefabDef()->Id();
    if (!id.starts_with(Navigation::POI::FOREGROUND_BATTLESHIP_PREFIX)) return std::nullopt;
    return id;
}

// Builds the battleship state and wraps it in a PlayerBattleship, the form the player's side asks
// for. A state that could not be made gives null and not an empty wrapper.
std::shared_ptr<PlayerStatus::IPlayerBattleship> RunState::CreateInitialPlayerBattleship(
    const Fight::BattleshipDefinition& _definition, Tools::SeededRandomizer& _randomizer) {
    std::shared_ptr<PlayerStatus::BattleshipState> state =
        PlayerStatus::BattleshipState::CreateInitialPlayerBattleship(&_definition, _randomizer);
    if (state == nullptr) return nullptr;
    return std::make_shared<PlayerStatus::PlayerBattleship>(std::move(state));
}

std::shared_ptr<PlayerStatus::IPlayerBattleship> RunState::CreateSavedPlayerBattleship(
    const Fight::BattleshipDefinition& _definition, int _loadedDifficulty) {
    // The saved difficulty comes as a plain int and is cast without a range check, so the caller
    // must pass a number that is a Difficulty value.
    std::shared_ptr<PlayerStatus::BattleshipState> state =
        PlayerStatus::BattleshipState::CreateSavedPlayerBattleship(
            &_definition, static_cast<Difficulty>(_loadedDifficulty));
    if (state == nullptr) return nullptr;
    return std::make_shared<PlayerStatus::PlayerBattleship>(std::move(state));
}

void RunState::ShowConfirmPanel(std::string_view _titleKey, std::string_view _messageKey,
                                std::string_view _confirmKey, std::string_view _dismissKey,
                                std::function<void(bool)> _answerCb) {
    using Tools::Internationalization::i18n;
    // An empty key means no text and stays empty; it is not sent to the translation, which would
    // look for a key with no name. A caller can leave out a title or a button text this way.
    auto text = [](std::string_view _key) { return _key.empty() ? std::string() : i18n::t(_key); };
    UI::ConfirmPanel::Display(text(_titleKey), text(_messageKey), text(_confirmKey), text(_dismissKey),
                              std::move(_answerCb));
}

}  // namespace Velmora
