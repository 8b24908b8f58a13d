#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "5_kit/rendering/IFadable.h"
#include "5_kit/rendering/IStellarSystemForegroundItem.h"

#include "1_foundation/engine/Vector2.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Animator;
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class BattleshipLife;
class BattleshipState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::Fight {

class BattleshipDoorController;
class BattleshipWeaponsDoorController;
class BattleshipModuleViz;
class FinalDeathExplosion;

// The top view of one battleship: its hull modules, which break one by one as hull bars are
// lost (the choice is stored in the hull life and replayed when the view is rebuilt), its weapon
// doors with the weapons behind them, its squadron doors, and its death, the modules blowing up
// one after the other in game time, then, during a dialog, its death animation; a dialog that keeps
// the destruction for itself ends it with the final explosion.
class BattleshipTopViz : public Engine::ComponentOf<BattleshipTopViz>,
                         public Rendering::IStellarSystemForegroundItem,
                         public Rendering::IFadable {
public:
    // What the rig is made of: its modules, its weapon doors in slot order (true for a door on an
    // extra weapon module) and its extra weapon module holders.
    struct Layout {
        int modules = 6;
        std::vector<bool> doorsOnModule{false, false, true, true};
        int extraWeaponModuleHolders = 2;
        // The template of the final explosion (none: the rig has none), where it goes in the rig and
        // its scale.
        std::string finalDeathExplosionPrefabId;
        Engine::Vector2 finalDeathExplosionAnchor{0, 0};
        float finalDeathExplosionScale = 1.0f;
        // The animator graph of the death animation, with its trigger "trigger_Die" (none: no animation).
        std::string deathAnimation;
    };
    static constexpr std::string_view DIE_TRIGGER = "trigger_Die";
    // A dialog with this tag destroys the battleship itself, through FinalDestruction.
    static constexpr std::string_view NO_AUTO_DESTRUCTION_TAG = "special=no-auto-destruction";

    Engine::Event<> FinalDeathExplosionMainBlowCompleted;

    BattleshipTopViz() = default;
    BattleshipTopViz(const BattleshipTopViz& _other)
        : ComponentOf<BattleshipTopViz>(_other), alpha(_other.alpha) {}
    BattleshipTopViz& operator=(const BattleshipTopViz&) = delete;
    ~BattleshipTopViz() override;

    void Build(const Layout& _layout);
    void Init(std::shared_ptr<PlayerStatus::BattleshipState> _state, Engine::Color _factionColor);
    void Reset();
    void InitWeaponDoorsAndModules();
    void DisplayAsDamaged();
    // Every module's billboards face the camera with that tag.
    void UpdateLookAts(const std::string& _cameraTag);
    void Die();
    void FinalDestruction();
    // "destroyed" breaks every module; no other look exists.
    void SetVariantTo(std::string_view _variant) override;
    float Alpha() const override { return alpha; }
    // How many of `_modules` modules a hull that has lost what `_life` lost shows broken (its bars'
    // share, the shield's left out), short of the last module, which only the death breaks.
    static int ModulesBrokenByHullLost(const PlayerStatus::BattleshipLife& _life, int _modules);
    // The hull bars (the shield's left out) `_life` has lost.
    static int DestroyedHullBars(const PlayerStatus::BattleshipLife& _life);
    // Breaks the module of the given count among the intact ones (from 1); -1 picks one.
    void DestroyNextModules(int _destroyedHullPartIndex, bool _withAnimation);

    const std::vector<BattleshipWeaponsDoorController*>& WeaponsDoors() const { return weaponsDoors; }
    const std::vector<Engine::GameObject*>& ExtraWeaponModuleHolders() const {
        return extraWeaponModuleHolders;
    }
    const std::vector<BattleshipModuleViz*>& Modules() const { return modules; }
    BattleshipDoorController& SquadronDoors() const { return *squadronDoors; }
    int TotalNumberOfWeaponSlots() const { return static_cast<int>(weaponsDoors.size()); }
    int NumberOfSlotsForWeaponModules() const { return static_cast<int>(extraWeaponModuleHolders.size()); }
    int NumberOfSlotsForWeaponsWithoutModules() const {
        return TotalNumberOfWeaponSlots() - NumberOfSlotsForWeaponModules();
    }
    int ModulesCount() const { return static_cast<int>(modules.size()); }
    int IntactModulesCount() const;
    int BrokenModulesCount() const { return ModulesCount() - IntactModulesCount(); }
    bool Dying() const { return dying; }
    // The death animation's animator, when the rig has one.
    Engine::Animator* Animator() const { return animator; }
    FinalDeathExplosion* CurrentFinalDeathExplosion() const;

private:
    void OnHullPartDestroyedCb(PlayerStatus::BattleshipLife& _life);
    void OnHullDamagedCb(PlayerStatus::BattleshipLife& _life);
    Engine::Routine DestroyAllModules();
    void PlayShieldExplosion();
    bool DeathAnimationAllowed() const;

    std::shared_ptr<PlayerStatus::BattleshipState> battleshipState;
    PlayerStatus::BattleshipLife* battleshipLife = nullptr;
    Engine::Color factionColor;
    // The rig's own opacity, which its animations may change.
    float alpha = 1.0f;
    bool dying = false;
    std::array<Engine::Subscription, 3> subscriptions;
    std::array<Engine::Subscription, 2> explosionSubscriptions;
    std::vector<BattleshipModuleViz*> modules;
    std::vector<BattleshipWeaponsDoorController*> weaponsDoors;
    std::vector<Engine::GameObject*> extraWeaponModuleHolders;
    BattleshipDoorController* squadronDoors = nullptr;
    std::vector<int> indices;
    Engine::Animator* animator = nullptr;
    Engine::GameObject* finalDeathExplosionAnchor = nullptr;
    std::string finalDeathExplosionPrefabId;
    Engine::ObjectHandle<FinalDeathExplosion> finalDeathExplosion;
};

}  // namespace Velmora::Fight
