#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class Camera;
class GameObject;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class BattlefieldUI;
class BattleshipStateUI;
class BossSuperPowerViz;
class EnvironmentViz;
class FightController;
class FightSpeedController;
class IFightSceneHost;
class HexGabaritUI;
class HexGridUI;
class HexPathUI;
class PauseHint;
class PlayerController;
class SquadronReinforcementViz;
}  // namespace Velmora::Fight

namespace Velmora::FightScreen {

// The views of the fight scene, built beside its scene controller when the scene loads: the fight
// view hub with the grid overlay and the path preview under the controller, the camera that shows
// the battlefield and picks on it, the area templates of the player's orders, the picking surface,
// the enemy's battleship HUD and the fight's widgets (environment, boss super power,
// reinforcements) on a canvas, and the player's fight controller with its state machine, linked to
// the player's HUD, the hub and the scene. The player's HUD is the host's: in a run the command
// centre's, which hosts the fight. The HUD shows the run's battleship before the fight is set up.
class FightSceneViews : public Engine::ComponentOf<FightSceneViews> {
public:
    static constexpr const char* SCENE_NAME = "Fight";

    FightSceneViews() = default;
    // A copy builds views of its own.
    FightSceneViews(const FightSceneViews& _other) : ComponentOf<FightSceneViews>(_other) {}
    ~FightSceneViews() override;

    // Where a fight scene finds the screen hosting it: in a run the command centre, which the
    // program names at start; none (the default) leaves the host without a command centre.
    using HostSource = Fight::IFightSceneHost* (*)();

    // Adds the views to every fight scene loaded while the subscription lives.
    [[nodiscard]] static Engine::Subscription Install();
    static void SetHostSource(HostSource _source);
    // The host of a fight scene whose host source finds none (a harness that shows the fight
    // alone), or none: such a fight then has no player HUD.
    static void SetHostWithoutCommandCenter(Fight::IFightSceneHost* _host);

    Fight::BattlefieldUI* Hub() const { return hub; }
    Fight::HexGridUI* Grid() const { return grid; }
    Fight::HexPathUI* Path() const { return path; }
    Fight::BattleshipStateUI* Hud() const { return hud; }
    Fight::PlayerController* Player() const { return player; }
    Engine::Camera* SpaceCamera() const { return camera; }
    // The area templates the player's command input draws: a battleship weapon's impact area, its
    // teleport destination ring, and the deployment zone.
    Fight::HexGabaritUI* WeaponArea() const { return weaponArea; }
    Fight::HexGabaritUI* WeaponDestinationArea() const { return weaponDestinationArea; }
    Fight::HexGabaritUI* DeployArea() const { return deployArea; }
    Fight::BattleshipStateUI* EnemyHud() const { return enemyHud; }
    Fight::EnvironmentViz* Environment() const { return environment; }
    Fight::BossSuperPowerViz* BossSuperPower() const { return bossSuperPower; }
    Fight::SquadronReinforcementViz* Reinforcement() const { return reinforcement; }
    // The area templates that preview a hovered officer's ability, the player's and the enemy's.
    Fight::HexGabaritUI* OfficerArea() const { return officerArea; }
    Fight::HexGabaritUI* EnemyOfficerArea() const { return enemyOfficerArea; }
    // The speed buttons and the pause banner.
    Fight::FightSpeedController* Speed() const { return speed; }
    Fight::PauseHint* PauseBanner() const { return pauseHint; }
    // What the screen lays over the battlefield: the HUDs, the fight widgets, the speed controls,
    // the pause banner and the notifications.
    const std::vector<Engine::GameObject*>& HudObjects() const { return hudObjects; }

protected:
    void Awake() override;
    // The enemy's HUD follows the fight's state as the player's does; the player's top view keeps
    // below the HUD column as its rooms' criticals lengthen it.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build(Fight::FightController& _controller);

    Engine::ObjectHandle<Fight::FightController> controller;
    Fight::BattlefieldUI* hub = nullptr;
    Fight::HexGridUI* grid = nullptr;
    Fight::HexPathUI* path = nullptr;
    Fight::BattleshipStateUI* hud = nullptr;
    Fight::PlayerController* player = nullptr;
    Engine::Camera* camera = nullptr;
    Fight::HexGabaritUI* weaponArea = nullptr;
    Fight::HexGabaritUI* weaponDestinationArea = nullptr;
    Fight::HexGabaritUI* deployArea = nullptr;
    Fight::BattleshipStateUI* enemyHud = nullptr;
    Engine::ObjectHandle<Engine::CanvasGroup> enemySideGroup;
    Engine::ObjectHandle<Engine::GameObject> playerTopViewHolder;
    Fight::EnvironmentViz* environment = nullptr;
    Fight::BossSuperPowerViz* bossSuperPower = nullptr;
    Fight::SquadronReinforcementViz* reinforcement = nullptr;
    Fight::HexGabaritUI* officerArea = nullptr;
    Fight::HexGabaritUI* enemyOfficerArea = nullptr;
    Fight::FightSpeedController* speed = nullptr;
    Fight::PauseHint* pauseHint = nullptr;
    std::vector<Engine::Subscription> speedButtons;
    std::vector<Engine::GameObject*> hudObjects;
};

}  // namespace Velmora::FightScreen
