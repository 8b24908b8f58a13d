#pragma once

#include "4_game/fight/flow/IFightAttachedViz.h"

#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::PlayerStatus {
class BattleshipState;
class FightDescriptor;
}  // namespace Velmora::PlayerStatus

namespace Velmora::Fight {

class Battlefield;
class BattleshipCosmeticsDefinition;
class BattleshipStateForFight;
class Environment;
class FightDefinition;
class IBattlefieldUI;
class IBattleshipStateUI;
class IBattleshipTopViz;
class IBossSuperPower;
class ICriticalUIManager;
class IEnemyAdmiral;
class IFightSceneHost;
class IHexGridUI;
class SquadronReinforcementManager;

// Turns the player's current fight descriptor into a ready battlefield: both battleships in their
// fight wrappers with their top views loaded under the scene's anchors, the grid trimmed to the
// battleships' rows, the opening squadrons, the battleground, the music, the enemy admiral's
// opening choices, the opening critical effects, the environment hazard, the boss power and the
// enemy reinforcements. It also owns the enemy's HUD panels and the gamepad's order of HUD
// elements. The fight scene controller calls SetupNewFight right after creating the battlefield
// and waits until both top views are ready. Every view is optional: a missing one is skipped.
class FightBuilder {
public:
    using EnemyAdmiralMaker = std::function<std::shared_ptr<IEnemyAdmiral>()>;
    using StateViz = IFightAttachedViz<PlayerStatus::BattleshipState>;

    // The views and scene objects the builder drives, set by the scene that owns them.
    struct Views {
        IBattlefieldUI* battlefieldUI = nullptr;
        IHexGridUI* hexGridUI = nullptr;
        ICriticalUIManager* criticalUIManager = nullptr;
        ICriticalUIManager* enemyCriticalUIManager = nullptr;
        StateViz* enemyAuxiliarySystemsListUI = nullptr;
        StateViz* enemyMutatorUI = nullptr;
        StateViz* auxiliarySystemsListUI = nullptr;
        StateViz* fightMutatorUI = nullptr;
        IBattleshipStateUI* enemyBattleshipStateUI = nullptr;
        IFightAttachedViz<Environment>* environmentViz = nullptr;
        IFightAttachedViz<IBossSuperPower>* bossSuperPowerViz = nullptr;
        IFightAttachedViz<SquadronReinforcementManager>* squadronReinforcementViz = nullptr;
        Engine::GameObject* officerEnemyGabaritUI = nullptr;
        Engine::GameObject* officerPlayerGabaritUI = nullptr;
        Engine::GameObject* strongAgainstWheel = nullptr;
        Engine::GameObject* playerVisualAnchor = nullptr;
        Engine::GameObject* enemyVisualAnchor = nullptr;
    };

    FightBuilder() = default;
    FightBuilder(const FightBuilder&) = delete;
    FightBuilder& operator=(const FightBuilder&) = delete;
    ~FightBuilder();

    // How the enemy admiral is made; the enemy AI registers it from above. Without one the enemy
    // gives no orders.
    static void SetEnemyAdmiralMaker(EnemyAdmiralMaker _maker) { AdmiralMaker() = std::move(_maker); }
    static void ResetEnemyAdmiralMaker() { AdmiralMaker() = nullptr; }

    void SetViews(const Views& _views) { views = _views; }
    const Views& GetViews() const { return views; }
    void SetHost(IFightSceneHost* _host) { host = _host; }

    // Builds the fight in the battlefield instance from the current fight descriptor.
    void SetupNewFight();
    void InitializeBattleshipStateUIs();
    void CleanBattleshipStateUIs();
    // The HUD's side elements in gamepad order, only those present and active.
    void FillUINavigationList(std::vector<Engine::GameObject*>& _list) const;
    // Debug.
    void QuickWin();
    void GameOver();

    // Whether each side's top view is ready (a missing cosmetic, template or view counts as ready
    // once reported, so the fight never waits for ever).
    bool PlayerTopVizReady() const { return playerTopVizReady; }
    bool EnemyTopVizReady() const { return enemyTopVizReady; }
    IBattleshipTopViz* PlayerBattleshipTopViz() const { return playerBattleshipTopViz; }
    IBattleshipTopViz* EnemyBattleshipTopViz() const { return enemyBattleshipTopViz; }
    Engine::GameObject* PlayerTopVizObject() const { return playerTopVizObject; }
    // Forgets the enemy's top view (handed over to the star system at victory).
    void ForgetEnemyTopViz();

    const std::shared_ptr<PlayerStatus::BattleshipState>& EnemyBattleshipState() const {
        return enemyBattleshipState;
    }
    const std::shared_ptr<BattleshipStateForFight>& PlayerBattleship() const { return playerBattleship; }
    const std::shared_ptr<BattleshipStateForFight>& EnemyBattleship() const { return enemyBattleship; }
    IBattleshipStateUI* PlayerBattleshipStateUI() const { return playerBattleshipStateUI; }
    IEnemyAdmiral* AiController() const { return aiController.get(); }
    // The fight's environment hazard, or null.
    Environment* CurrentEnvironment() const { return currentEnvironment.get(); }
    const FightDefinition* CurrentFightDefinition() const { return readOnlyCurrentFightDefinition; }
    int CurrentFightRandomizerSeed() const { return currentFightRandomizerSeed; }
    // The number of opening choices the enemy admiral was given.
    int OpeningChoiceCount() const { return openingChoiceCount; }

    // The fight's music: `Mus_Battle_Boss_Story_Deployment` at the end of a chapter, else
    // `Mus_Battle_Boss_Deployment` for a boss event at the point of interest, else `FightDeploy`.
    static Tools::Audio::WwiseEventLinkNames SelectAppropriateFightMusic();
    // Removes the first and last rows' cells that hold no battleship part.
    static void CleanGridBSLines(Battlefield& _battlefield);

private:
    static EnemyAdmiralMaker& AdmiralMaker();
    void SetFightRandomizer(PlayerStatus::FightDescriptor& _descriptor, Battlefield& _battlefield);
    void BuildPlayerSide(PlayerStatus::FightDescriptor& _descriptor, Battlefield& _battlefield);
    void BuildEnemySide(PlayerStatus::FightDescriptor& _descriptor, Battlefield& _battlefield);
    void ApplyStartupCriticals(PlayerStatus::FightDescriptor& _descriptor);
    void SetupFightEnvironmentIfNeeded(PlayerStatus::FightDescriptor& _descriptor, Battlefield& _battlefield);
    void RefreshBossSuperPower(Battlefield& _battlefield);
    void RefreshSquadronReinforcements(Battlefield& _battlefield);
    // Loads (or reuses) a side's top view under the anchor and calls back with its view, or with
    // null once a missing template or view has been reported.
    void BuildBattleShipVisualAsync(Engine::GameObject* _anchor,
                                    const BattleshipCosmeticsDefinition& _cosmetic,
                                    BattleshipStateForFight& _battleship, bool _player,
                                    std::function<void(IBattleshipTopViz*, Engine::GameObject*)> _callback);

    Views views;
    IFightSceneHost* host = nullptr;
    IBattleshipStateUI* playerBattleshipStateUI = nullptr;
    IBattleshipTopViz* enemyBattleshipTopViz = nullptr;
    IBattleshipTopViz* playerBattleshipTopViz = nullptr;
    Engine::GameObject* enemyTopVizObject = nullptr;
    Engine::GameObject* playerTopVizObject = nullptr;
    bool playerTopVizReady = false;
    bool enemyTopVizReady = false;
    std::shared_ptr<PlayerStatus::BattleshipState> enemyBattleshipState;
    std::shared_ptr<BattleshipStateForFight> playerBattleship;
    std::shared_ptr<BattleshipStateForFight> enemyBattleship;
    std::shared_ptr<IEnemyAdmiral> aiController;
    std::shared_ptr<Environment> currentEnvironment;
    const FightDefinition* readOnlyCurrentFightDefinition = nullptr;
    int currentFightRandomizerSeed = 0;
    int openingChoiceCount = 0;
    // Loads still wanted: a load finishing after the next set-up (or after the builder) is dropped.
    std::shared_ptr<int> loadToken;
};

}  // namespace Velmora::Fight
