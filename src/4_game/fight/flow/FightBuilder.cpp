/*
 * Assembles a fight from the current fight descriptor. SetupNewFight prepares the battlefield
 * instance and its grid, builds the player's side and then the enemy's, and adds squadrons,
 * battleground, music, environment and reinforcement waves in an order that later steps rely on.
 * The top views of the ships may arrive after setup has returned, so two readiness flags report
 * them and a load token discards results that belong to an earlier setup. Views and host are
 * optional throughout, which lets the same path run headless. Separate calls open the battleship
 * HUDs, clean them after the fight, list the objects for UI navigation and force a victory or a
 * defeat.
 */
#include "4_game/fight/flow/FightBuilder.h"

#include "2_rules/fight/model/BattlegroundGenerator.h"
#include "2_rules/fight/model/Environment.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/IBattlefieldUI.h"
#include "4_game/fight/flow/IBattleshipStateUI.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "4_game/fight/flow/ICriticalUIManager.h"
#include "4_game/fight/flow/IEnemyAdmiral.h"
#include "4_game/fight/flow/IFightSceneHost.h"
#include "4_game/fight/flow/IHexGridUI.h"
#include "4_game/fight/flow/PendingReinforcement.h"

#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <array>
#include <string>

namespace Velmora::Fight {

namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

// The grid's size when no grid view is there to give its own (a fight run headless).
constexpr float DEFAULT_HALF_CELL_SIZE = 0.5f;

// Desktop is what remains once mobile and console are excluded. The critical UI managers are
// initialised and cleaned behind this same test, so both places must change together.
bool IsDesktop() {
    return !Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole();
}

// A null object counts as inactive, so callers can pass optional views unchecked. The test covers
// the whole hierarchy: an object under a disabled parent is inactive too.
bool IsActive(const Engine::GameObject* _object) {
    return _object != nullptr && _object->ActiveInHierarchy();
}

// The top view's scene object of a view component, when it is one.
Engine::GameObject* ObjectOf(IBattleshipTopViz* _viz) {
    // The view interface is not itself a component, hence the cross-cast. A null view, or one that
    // is not a scene component, gives null.
    auto* component = dynamic_cast<Engine::Component*>(_viz);
    return component != nullptr ? &component->gameObject() : nullptr;
}

}  // namespace

FightBuilder::~FightBuilder() = default;

// One maker shared by the whole process, returned by reference so that other code can assign it.
// While it is empty, BuildEnemySide makes no admiral, and the steps that use one are guarded by a
// test of aiController.
FightBuilder::EnemyAdmiralMaker& FightBuilder::AdmiralMaker() {
    static EnemyAdmiralMaker maker;
    return maker;
}

// The numbered steps depend on one another: randomizers come before anything that draws from them,
// ships before the grid is trimmed, startup criticals before the admiral chooses. Check those
// links before moving a step.
void FightBuilder::SetupNewFight() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) {
        Engine::PlatformLog::Assert("A fight is set up in the battlefield instance, and there is none");
        return;
    }
    // Replacing the token drops the last strong reference to the old one. Load callbacks keep a
    // weak copy, so a top view still loading for the previous fight finds its token expired and
    // leaves this fight's pointers and flags alone.
    loadToken = std::make_shared<int>(0);
    enemyTopVizReady = false;
    playerTopVizReady = false;
    openingChoiceCount = 0;

    // 1. The command centre's HUD of the player's battleship.
    playerBattleshipStateUI = host != nullptr ? host->PlayerBattleshipStateUI() : nullptr;
    // A HUD left hidden gets its docks shown again before BuildPlayerSide prepares them for the
    // fight.
    if (playerBattleshipStateUI != nullptr && playerBattleshipStateUI->IsHidden())
        playerBattleshipStateUI->SetDockVisibility(true);
    // 2. The grid view sizes the fight's grid.
    if (views.hexGridUI != nullptr) {
        // With a view, the grid's dimensions come from the view. Without one, the fight
        // definition's constants and the default cell size above are used, so the steps below find
        // a sized grid either way.
        views.hexGridUI->AttachTo(battlefield->Grid());
    } else {
        battlefield->SetGrid(FightDefinition::GRID_WIDTH, FightDefinition::GRID_HEIGHT,
                             DEFAULT_HALF_CELL_SIZE);
    }
    // 3. The debug invincibility of the last fight does not carry over.
    if (Configuration* configuration = GameConfig::Configuration()) configuration->SetInvincibleHCOs(false);
    // 4. The battlefield view listens before anything is built.
    if (views.battlefieldUI != nullptr) views.battlefieldUI->InitBeforeFightBuilt();
    // The configuration lives as long as the game.
    if (const Configuration* configuration = GameConfig::Configuration())
        battlefield->SetGameConfiguration(
            std::shared_ptr<const Configuration>(std::shared_ptr<void>(), configuration));
    // The squadron factory receives its definitions through a static call, so this has to come
    // before the opening squadrons are created.
    if (const auto* squadrons = GameConfig::GetDatabase<SquadronDatabase>(DatabaseType::Squadrons))
        HcoSquadronFactory::SetDefinitions(*squadrons);

    // 5-7. The descriptor, its randomizers, and what is fought.
    PlayerStatus::FightDescriptor* descriptor = PlayerStatus::FightDescriptor::GetCurrentFightDescriptor();
    // Without a descriptor or a fight definition, setup ends here: no side is built, the opening
    // choice count stays 0 and both readiness flags stay false.
    if (descriptor == nullptr || descriptor->FightDefinition() == nullptr) return;
    // Must precede both sides: the enemy state, the environment pick and the reinforcement waves
    // draw from the battlefield's randomizer.
    SetFightRandomizer(*descriptor, *battlefield);
    readOnlyCurrentFightDefinition = descriptor->FightDefinition();
    const BattleshipDefinition* enemyDefinition = descriptor->EnemyBattleshipDefinition();
    Engine::PlatformLog::Write(
        Engine::LogType::Log,
        "Started Fight - Seed: " + std::to_string(currentFightRandomizerSeed) +
            " Fight Definition: " + readOnlyCurrentFightDefinition->Id() +
            "\nEnemy Battleship: " + (enemyDefinition != nullptr ? enemyDefinition->Id() : "none"));

    // 8-9. Both sides, then the grid keeps only the battleships' own cells on their rows.
    BuildPlayerSide(*descriptor, *battlefield);
    // The player's side has to exist by now, because the enemy's dock readiness depends on the
    // player ship's inhibited fights.
    BuildEnemySide(*descriptor, *battlefield);
    // Trimming looks for battleship parts in the cells, so both ships must be placed first. It
    // also comes before the opening squadrons, which are then created on the grid in its final
    // shape.
    CleanGridBSLines(*battlefield);

    // 10-11. Opening squadrons, then the battleground.
    battlefield->CreateSquadrons(readOnlyCurrentFightDefinition->PlayerSquadronsAtStart(), Team::player);
    battlefield->CreateSquadrons(readOnlyCurrentFightDefinition->EnemySquadronsAtStart(), Team::enemy);
    if (const BattlegroundDefinition* battleground = descriptor->BattlegroundDefinition())
        BattlegroundGenerator::Setup(*battleground, *battlefield);

    // 12. Music.
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(SelectAppropriateFightMusic());

    // 13-16. The enemy admiral plans its opening before the fight starts.
    if (aiController) aiController->Init();
    // Opening choices: the enemy's starting squadrons, plus 3, plus one per squadron dock and
    // weapon dock. With 2 starting squadrons, 3 squadron docks and 2 weapon docks this gives 2 + 3
    // + 3 + 2 = 10. Without an enemy state the docks add nothing and the count is 5.
    openingChoiceCount = static_cast<int>(readOnlyCurrentFightDefinition->EnemySquadronsAtStart().size()) + 3;
    if (enemyBattleshipState) {
        openingChoiceCount += static_cast<int>(enemyBattleshipState->SquadronDocks().size()) +
                              static_cast<int>(enemyBattleshipState->WeaponDocks().size());
    }
    // Applied after the enemy's docks were counted and before the admiral chooses, so its choices
    // are made with the starting damage already in place.
    ApplyStartupCriticals(*descriptor);
    if (aiController) aiController->MakeMultipleActionChoices(openingChoiceCount);

    // 17-18. Environment, boss power, reinforcement preview.
    SetupFightEnvironmentIfNeeded(*descriptor, *battlefield);
    // Both refresh calls only point views at objects owned by the battlefield. The waves added
    // below go into the same manager the preview is already attached to.
    RefreshBossSuperPower(*battlefield);
    RefreshSquadronReinforcements(*battlefield);

    // 19. The enemy's reinforcement waves, scaled by the difficulty and frozen now.
    const RunState* run = GameState::CurrentRunState();
    // Outside a run there is no difficulty configuration, and the waves are created with a null
    // one.
    const DifficultyConfiguration* difficulty =
        run != nullptr ? run->CurrentDifficultyConfiguration() : nullptr;
    for (const SquadronReinforcement& wave : readOnlyCurrentFightDefinition->EnemySquadronReinforcements()) {
        battlefield->ReinforcementManager().Add(std::make_shared<PendingReinforcement>(wave, difficulty),
                                                battlefield->Grid(), battlefield->Randomizer());
    }
}

// Splits the descriptor's randomizer into two children, 0 for the battle and 1 for the AI. Since
// the AI has its own stream, the number of draws it makes does not shift the battle's results.
// Swapping the indices would change what a given seed produces. The parent's seed is kept for the
// log line.
void FightBuilder::SetFightRandomizer(PlayerStatus::FightDescriptor& _descriptor, Battlefield& _battlefield) {
    Tools::SeededRandomizer& fightRandomizer = _descriptor.FightRandomizer();
    currentFightRandomizerSeed = fightRandomizer.Seed();
    Tools::SeededRandomizer randomizer = fightRandomizer.CreateChild(0);
    Tools::SeededRandomizer randomizerForAi = fightRandomizer.CreateChild(1);
    _battlefield.SetRandomizers(randomizer, randomizerForAi);
}

void FightBuilder::BuildPlayerSide(PlayerStatus::FightDescriptor& _descriptor, Battlefield& _battlefield) {
    if (playerBattleshipStateUI != nullptr) playerBattleshipStateUI->PrepareDockForFight(views.battlefieldUI);
    // Without a player battleship there is no view to wait for, so the flag is raised at once;
    // otherwise whoever polls it would keep waiting. The other branches that load nothing do the
    // same.
    playerBattleship = BattleshipStateForFight::Create(RunState::PlayerBattleship());
    if (!playerBattleship) {
        playerTopVizReady = true;
        return;
    }
    const BattleshipDefinition* definition = playerBattleship->BattleshipState().BattleshipDef();
    const BattleshipCosmeticsDefinition* cosmetic =
        definition != nullptr ? definition->FirstAvailableCosmetic() : nullptr;
    if (cosmetic != nullptr) {
        std::weak_ptr<int> token = loadToken;
        // The callback can run before this call returns, when a view from an earlier fight is
        // reused, or later, when a template has to be loaded. Nothing after this call may assume
        // that the view pointer is set.
        BuildBattleShipVisualAsync(views.playerVisualAnchor, *cosmetic, *playerBattleship, true,
                                   [this, token](IBattleshipTopViz* _viz, Engine::GameObject* _object) {
                                       if (token.expired()) return;
                                       playerBattleshipTopViz = _viz;
                                       playerTopVizObject = _object;
                                       playerTopVizReady = true;
                                   });
    } else {
        if (!UI::ConfinedMode::IsOn()) {
            Engine::PlatformLog::Assert("The battleship " +
                                        (definition != nullptr ? definition->Id() : std::string("?")) +
                                        " has no top-view visual template");
        }
        playerTopVizReady = true;
    }
    // Registers the ship without waiting for its visual; the fight's rules do not depend on the
    // top view.
    _battlefield.BattleshipCreated(playerBattleship);
    if (IsDesktop() && views.criticalUIManager != nullptr)
        views.criticalUIManager->Init(*playerBattleship, views.battlefieldUI, playerBattleshipStateUI);
    playerBattleship->SetShouldSetDockReady(_descriptor.PlayerIsReady());
}

// Mirrors BuildPlayerSide, with a state created from the descriptor's definition instead of taken
// from the run. It also attaches the enemy's system and mutator views and creates the admiral.
void FightBuilder::BuildEnemySide(PlayerStatus::FightDescriptor& _descriptor, Battlefield& _battlefield) {
    const BattleshipDefinition* definition = _descriptor.EnemyBattleshipDefinition();
    enemyBattleshipState = PlayerStatus::BattleshipState::CreateFromDefinition(
        definition, Team::enemy, _battlefield.Randomizer(), true, Difficulty::None);
    // A lesson fight (tagged "tutorial") is played on its own numbers at every difficulty: its
    // raider keeps the hull its lessons' squadron and weapons are made to break.
    const bool lesson = readOnlyCurrentFightDefinition->HasTag(Tools::Tag("tutorial"));
    // Resets both the structure life and the maximum of the hull parts to the definition's raw
    // value. This happens before the fight state is created from the battleship state, so that
    // state starts from the lesson's numbers.
    if (lesson && enemyBattleshipState && definition != nullptr) {
        enemyBattleshipState->SetStructuresLife(definition->StructuresLife());
        enemyBattleshipState->BattleshipLife()->SetMaxLifeToAllHullPart(definition->StructuresLife());
    }
    enemyBattleship = BattleshipStateForFight::Create(enemyBattleshipState);
    if (!enemyBattleship) {
        enemyTopVizReady = true;
        return;
    }
    if (const BattleshipCosmeticsDefinition* cosmetic = _descriptor.EnemyCosmetics()) {
        std::weak_ptr<int> token = loadToken;
        BuildBattleShipVisualAsync(
            views.enemyVisualAnchor, *cosmetic, *enemyBattleship, false,
            [this, token](IBattleshipTopViz* _viz, Engine::GameObject* _object) {
                if (token.expired()) return;
                // The front object gives way once the top view's load has ended, even if it ended
                // without a view. The damaged look needs an actual view, hence the separate null
                // test below.
                if (host != nullptr) host->HideFrontObject();
                enemyBattleshipTopViz = _viz;
                enemyTopVizObject = _object;
                if (_viz != nullptr && host != nullptr && host->ForegroundBattleshipIsDamaged())
                    _viz->DisplayAsDamaged();
                enemyTopVizReady = true;
            });
    } else {
        if (!UI::ConfinedMode::IsOn()) {
            Engine::PlatformLog::Assert("The enemy battleship " +
                                        (definition != nullptr ? definition->Id() : std::string("?")) +
                                        " has no top-view visual template");
        }
        enemyTopVizReady = true;
    }
    _battlefield.BattleshipCreated(enemyBattleship);
    if (IsDesktop() && views.enemyCriticalUIManager != nullptr)
        views.enemyCriticalUIManager->Init(*enemyBattleship, views.battlefieldUI,
                                           views.enemyBattleshipStateUI);
    // Attached now but kept hidden; InitializeBattleshipStateUIs shows the list later. The mutator
    // view below follows the same pattern, and is attached only if the enemy has a mutator.
    if (views.enemyAuxiliarySystemsListUI != nullptr) {
        views.enemyAuxiliarySystemsListUI->AttachTo(enemyBattleshipState.get());
        views.enemyAuxiliarySystemsListUI->SetActive(false);
    }
    if (views.enemyMutatorUI != nullptr) {
        if (enemyBattleshipState->Mutator()) views.enemyMutatorUI->AttachTo(enemyBattleshipState.get());
        views.enemyMutatorUI->SetActive(false);
    }
    if (AdmiralMaker()) aiController = AdmiralMaker()();
    // An empty id leaves the admiral on whatever configuration it was made with.
    if (aiController && !readOnlyCurrentFightDefinition->AiConfigurationId().empty())
        aiController->SetConfigId(readOnlyCurrentFightDefinition->AiConfigurationId());
    // Its admiral gives orders at the configuration's own pace too.
    if (aiController) aiController->SetPacedByDifficulty(!lesson);
    bool enemyReady = _descriptor.EnemyIsReady();
    // An inhibited player ship makes the enemy ready whatever the descriptor says. This reads the
    // count before ApplyStartupCriticals takes one off: with 1 inhibited fight left, the enemy
    // starts ready in this fight, whereas reading it afterwards would miss that last one.
    if (playerBattleship && playerBattleship->BattleshipState().InhibitedFightLeft() > 0) enemyReady = true;
    enemyBattleship->SetShouldSetDockReady(enemyReady);
}

// Visits the first and last rows only and removes their cells that hold no battleship part. In a
// grid 5 rows high, rows 0 and 4 are trimmed and rows 1 to 3 are untouched.
void FightBuilder::CleanGridBSLines(Battlefield& _battlefield) {
    HexGrid& grid = _battlefield.Grid();
    grid.ResetNullCellNb();
    const int lastRow = grid.NbCellY() - 1;
    for (int x = 0; x < grid.NbCellX(); ++x) {
        for (const int y : {0, lastRow}) {
            HexCell* cell = grid.GetCellAt(x, y);
            // Cells already absent are skipped, so a grid with holes is accepted.
            if (cell == nullptr) continue;
            bool holdsPart = false;
            for (const auto& occupant : cell->Occupants()) {
                if (dynamic_cast<const HcoBattleshipPart*>(occupant.get()) != nullptr) holdsPart = true;
            }
            // Removal waits until the occupant loop is over, because the cell and the list being
            // walked belong to the grid.
            if (!holdsPart) grid.RemoveCellAt(Coords{x, y});
            // In a grid of one row, first and last are the same row, so the second pass would only
            // revisit the same cell.
            if (lastRow == 0) break;
        }
    }
}

// Besides choosing a link, this triggers the story-end event, so it is not a pure query and should
// be called once per fight. The end of a chapter wins over a boss event, which wins over the
// ordinary deployment music.
Tools::Audio::WwiseEventLinkNames FightBuilder::SelectAppropriateFightMusic() {
    using Tools::Audio::WwiseEventLinkNames;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::EventStoryEnd);
    if (GameState::IsEndOfChapter()) return WwiseEventLinkNames::Mus_Battle_Boss_Story_Deployment;
    // The navigation context is consulted only outside confined mode and only if one exists. A
    // missing point of interest or event falls through to the ordinary music.
    if (!UI::ConfinedMode::IsOn() && Navigation::NavigationContext::HasContext()) {
        const Navigation::POI* poi = Navigation::NavigationContext::Get().CurrentPOI();
        const Events::EventDefinition* event = poi != nullptr ? poi->EventDefinition() : nullptr;
        if (event != nullptr && event->IsBossEvent()) return WwiseEventLinkNames::Mus_Battle_Boss_Deployment;
    }
    return WwiseEventLinkNames::FightDeploy;
}

void FightBuilder::ApplyStartupCriticals(PlayerStatus::FightDescriptor& _descriptor) {
    if (playerBattleship) {
        PlayerStatus::BattleshipState& state = playerBattleship->BattleshipState();
        // An inhibited ship enters with damage in hull, squadrons and weapons, and one inhibited
        // fight is then used up. These three are added to named rooms, while the descriptor's
        // effects below go through the Try variant, which is given no room.
        if (state.InhibitedFightLeft() > 0) {
            for (const BattleshipRoom room :
                 {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons})
                playerBattleship->AddCriticalEffect(room, CriticalEffectType::damages);
            state.RemoveInhibitedFights(1);
        }
        for (const CriticalEffectType type : _descriptor.startingCriticalsEffectsForPlayer)
            playerBattleship->TryAddCriticalEffect(std::array{type});
        // Dock availability is refreshed once, after the whole batch of criticals, so it reflects
        // their combined result.
        state.RefreshDockAvailablity();
    }
    if (enemyBattleship) {
        for (const CriticalEffectType type : _descriptor.startingCriticalsEffectsForEnemy)
            enemyBattleship->TryAddCriticalEffect(std::array{type});
        enemyBattleship->BattleshipState().RefreshDockAvailablity();
    }
}

// Despite its condition, this also runs when there is no environment: it then clears the previous
// one, hides the view and still tells the battlefield view that the fight is built.
void FightBuilder::SetupFightEnvironmentIfNeeded(PlayerStatus::FightDescriptor& _descriptor,
                                                 Battlefield& _battlefield) {
    const EnvironmentType type = _descriptor.EnvironmentType();
    RunState* run = GameState::CurrentRunState();
    const bool firstPartOfFirstSector =
        run != nullptr && run->SectorNumber() == 1 && run->Picks().IsInSectorFirstPart();
    // Outside confined mode, the first part of sector 1 gets no environment even if the descriptor
    // names one. The same type in sector 2 is used, as it is when there is no run. Confined mode
    // skips the sector rule.
    const bool used = type != EnvironmentType::None && (UI::ConfinedMode::IsOn() || !firstPartOfFirstSector);
    currentEnvironment.reset();
    if (used) {
        const std::string filterText = Environment::EnvironmentTypeToDefFilter(type);
        const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(filterText);
        // The pick draws from the battle's randomizer, which the reinforcement waves use
        // afterwards. Moving this step can therefore change the waves obtained from the same seed.
        const EnvironmentDefinition* definition = GameConfig::GetDefinitionFromFilter<EnvironmentDefinition>(
            DatabaseType::Environments, filter.get(), _battlefield.Randomizer());
        if (definition == nullptr)
            Engine::PlatformLog::Assert("Unable to find Environment from filter: " + filterText);
        // Definitions live as long as the game; the environment only reads this one.
        currentEnvironment = std::make_shared<Environment>(
            type, std::shared_ptr<const EnvironmentDefinition>(std::shared_ptr<void>(), definition));
        // The battlefield gets the same shared environment for its updates, while this member is
        // what the view is attached to.
        _battlefield.AddUpdatable(currentEnvironment);
    }
    if (views.environmentViz != nullptr) {
        views.environmentViz->SetActive(used);
        if (used) views.environmentViz->AttachTo(currentEnvironment.get());
    }
    if (views.battlefieldUI != nullptr) views.battlefieldUI->InitAfterFightBuilt();
}

void FightBuilder::RefreshBossSuperPower(Battlefield& _battlefield) {
    if (views.bossSuperPowerViz != nullptr)
        views.bossSuperPowerViz->AttachTo(_battlefield.EnemyBossSuperPower());
}

void FightBuilder::RefreshSquadronReinforcements(Battlefield& _battlefield) {
    if (views.squadronReinforcementViz != nullptr)
        views.squadronReinforcementViz->AttachTo(&_battlefield.ReinforcementManager());
}

// Delivers a ship's top view through the callback, either at once from an existing view or after
// loading the cosmetic's template. If loading fails the callback still runs, with nulls, so the
// readiness flag gets raised. Only an expired token suppresses it.
void FightBuilder::BuildBattleShipVisualAsync(
    Engine::GameObject* _anchor, const BattleshipCosmeticsDefinition& _cosmetic,
    BattleshipStateForFight& _battleship, bool _player,
    std::function<void(IBattleshipTopViz*, Engine::GameObject*)> _callback) {
    // The anchor carries the cosmetic's spawn position for that side. It is set before the reuse
    // test, so a view kept from an earlier fight is also moved with its anchor.
    if (_anchor != nullptr) {
        _anchor->transform().SetLocalPosition(_player ? _cosmetic.SpawnPositionForPlayer()
                                                      : _cosmetic.SpawnPositionForEnemy());
    }
    // The completion holds the battleship state strongly, so the state is still alive when a late
    // load initialises the view with it.
    std::shared_ptr<PlayerStatus::BattleshipState> state = _battleship.SharedState();
    const auto complete = [state, &_cosmetic, callback = std::move(_callback)](IBattleshipTopViz* _viz,
                                                                               Engine::GameObject* _object) {
        if (_viz != nullptr) _viz->Init(*state, _cosmetic);
        callback(_viz, _object);
    };
    // A view that is still remembered is initialised again on the new state rather than loaded
    // twice. For the enemy, ForgetEnemyTopViz is what makes the next build load a fresh one.
    IBattleshipTopViz* existing = _player ? playerBattleshipTopViz : enemyBattleshipTopViz;
    if (existing != nullptr) {
        complete(existing, ObjectOf(existing));
        return;
    }
    const std::string name = _cosmetic.Id();
    std::weak_ptr<int> token = loadToken;
    _cosmetic.LoadBattleshipTopVizAsync([complete, _anchor, name, token](Engine::GameObject* _template) {
        // Checked before instantiating, so an outdated load does not leave a stray ship under the
        // anchor.
        if (token.expired()) return;
        if (_template == nullptr) {
            // Reported and counted as ready: the fight goes on without that top view.
            Engine::PlatformLog::Assert("The top-view visual of the cosmetic " + name +
                                        " could not be loaded");
            complete(nullptr, nullptr);
            return;
        }
        Engine::GameObject& instance = Engine::EngineObject::Instantiate(*_template, _anchor);
        // The instance sits at the anchor's origin with no rotation of its own, so placement comes
        // entirely from the anchor.
        instance.transform().SetLocalPosition(Engine::Vector3{});
        instance.transform().SetLocalRotation(Engine::Quaternion::Identity());
        IBattleshipTopViz* viz = instance.GetComponentInChildren<IBattleshipTopViz>(true);
        if (viz == nullptr)
            Engine::PlatformLog::Assert("The top-view visual of the cosmetic " + name +
                                        " has no battleship view");
        // Also reached without a view component: the view's Init is skipped, but the callback
        // still receives the scene object and marks the side ready.
        complete(viz, &instance);
    });
}

// Clears the pointers without destroying the object or touching the readiness flag. Use it when
// the enemy's view goes away, so that the next build does not reuse a dangling pointer.
void FightBuilder::ForgetEnemyTopViz() {
    enemyBattleshipTopViz = nullptr;
    enemyTopVizObject = nullptr;
}

// The enemy's HUD is first bound to its battleship state and then to the fight state, in that
// order. The player's HUD belongs to the command centre and needs only the fight step here.
void FightBuilder::InitializeBattleshipStateUIs() {
    if (views.enemyBattleshipStateUI != nullptr && enemyBattleshipState)
        views.enemyBattleshipStateUI->Init(*enemyBattleshipState, views.battlefieldUI);
    if (views.enemyAuxiliarySystemsListUI != nullptr) views.enemyAuxiliarySystemsListUI->SetActive(true);
    if (views.enemyMutatorUI != nullptr && enemyBattleshipState && enemyBattleshipState->Mutator())
        views.enemyMutatorUI->SetActive(true);
    if (views.enemyBattleshipStateUI != nullptr && enemyBattleship)
        views.enemyBattleshipStateUI->InitForFight(views.officerEnemyGabaritUI, *enemyBattleship);
    if (playerBattleshipStateUI != nullptr && playerBattleship)
        playerBattleshipStateUI->InitForFight(views.officerPlayerGabaritUI, *playerBattleship);
}

void FightBuilder::CleanBattleshipStateUIs() {
    UI::GaugeFeedback::CleanAll();
    if (views.enemyBattleshipStateUI != nullptr) views.enemyBattleshipStateUI->CleanAfterFight();
    if (playerBattleshipStateUI != nullptr) playerBattleshipStateUI->CleanAfterFight();
    // Same platform test as at initialisation, so managers that were not set up for a fight are
    // not cleaned either.
    if (IsDesktop()) {
        if (views.criticalUIManager != nullptr) views.criticalUIManager->CleanAfterFight();
        if (views.enemyCriticalUIManager != nullptr) views.enemyCriticalUIManager->CleanAfterFight();
    }
    if (views.enemyMutatorUI != nullptr) views.enemyMutatorUI->SetActive(false);
    if (views.enemyAuxiliarySystemsListUI != nullptr) views.enemyAuxiliarySystemsListUI->SetActive(false);
    if (views.environmentViz != nullptr) views.environmentViz->SetActive(false);
    // Passing null detaches these two views from objects owned by the battlefield, so they do not
    // keep pointers to them after the fight.
    if (views.bossSuperPowerViz != nullptr) views.bossSuperPowerViz->AttachTo(nullptr);
    if (views.squadronReinforcementViz != nullptr) views.squadronReinforcementViz->AttachTo(nullptr);
}

// Rebuilds the caller's list from scratch. The order of the calls below is the order of the
// entries, so moving one changes the navigation sequence.
void FightBuilder::FillUINavigationList(std::vector<Engine::GameObject*>& _list) const {
    _list.clear();
    const auto add = [&_list](Engine::GameObject* _object) {
        if (IsActive(_object)) _list.push_back(_object);
    };
    // Takes views of different types: a null view, or one that is not a scene component, is
    // skipped. With _needsContent set, the view must also report active content, which keeps the
    // focus off a visible but empty panel.
    const auto addViz = [&add](const auto* _viz, bool _needsContent) {
        const auto* component = dynamic_cast<const Engine::Component*>(_viz);
        if (component == nullptr || (_needsContent && !_viz->ContentActive())) return;
        add(&component->gameObject());
    };
    addViz(views.fightMutatorUI, false);
    addViz(views.auxiliarySystemsListUI, false);
    addViz(views.environmentViz, false);
    if (views.strongAgainstWheel != nullptr) _list.push_back(views.strongAgainstWheel);
    // These two panels can be present with nothing to show, so they are listed only while their
    // content is active.
    addViz(views.squadronReinforcementViz, true);
    addViz(views.bossSuperPowerViz, true);
    addViz(views.enemyAuxiliarySystemsListUI, false);
    addViz(views.enemyMutatorUI, false);
}

// Ends the fight through the battlefield, as GameOver does for a defeat. Called with no
// battlefield instance, either one logs a warning and changes nothing.
void FightBuilder::QuickWin() {
    if (Battlefield* battlefield = Battlefield::Instance()) {
        battlefield->ObtainFakeVictory();
    } else {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Trying to obtain victory out of fight");
    }
}

void FightBuilder::GameOver() {
    if (Battlefield* battlefield = Battlefield::Instance()) {
        battlefield->ObtainFakeDefeat();
    } else {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Trying to obtain defeat out of fight");
    }
}

}  // namespace Velmora::Fight
