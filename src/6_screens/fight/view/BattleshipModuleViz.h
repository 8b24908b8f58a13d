#pragma once

#include "6_screens/fight/view/BattleshipModuleState.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

class BattleshipModuleDestruction;

// One hull module of a battleship's top view: its intact and damaged looks (one of them shown) and
// up to two blasts that play over it when it breaks. With a blast the intact look stays until the
// blast reaches its moment; without one the look changes at once. A visual-only damage shows the
// damaged look and keeps the module counted as intact.
class BattleshipModuleViz : public Engine::ComponentOf<BattleshipModuleViz> {
public:
    Engine::GameObject* intactModule = nullptr;
    Engine::GameObject* damagedModule = nullptr;
    // Blast templates (inactive objects) and the objects the blasts are made under; either may be unset.
    Engine::GameObject* destructionEffect = nullptr;
    Engine::GameObject* destructionHolder = nullptr;
    Engine::GameObject* secondDestructionEffect = nullptr;
    Engine::GameObject* secondDestructionHolder = nullptr;

    BattleshipModuleViz() = default;
    BattleshipModuleViz(const BattleshipModuleViz& _other)
        : ComponentOf<BattleshipModuleViz>(_other), lookAtCameraTag(_other.lookAtCameraTag) {}
    ~BattleshipModuleViz() override;

    // Builds the flat module the code-built rigs use: a rounded block in `_color`, its darkened,
    // cracked double, and two blasts (the second one only with `_twoBlasts`).
    void Build(Engine::Color _color, bool _twoBlasts = true);

    bool IsIntact() const { return state == BattleshipModuleState::Intact; }
    bool IsDamaged() const { return state == BattleshipModuleState::Damaged; }
    BattleshipModuleState State() const { return state; }
    bool IsVisuallyDamaged() const { return isVisuallyDamaged; }
    const std::string& LookAtCameraTag() const { return lookAtCameraTag; }

    void DamageModule(bool _isFinalDestruction, bool _withAnimation, bool _force, bool _visualDamageOnly);
    void RestoreModule();
    // The camera the billboards of the module (and of its blasts to come) face.
    void UpdateLookAts(const std::string& _cameraTag);
    // Blasts made and not yet past their moment.
    int PendingBlasts() const { return static_cast<int>(blastSubscriptions.size()); }

private:
    void SetModuleState(BattleshipModuleState _state, bool _isFinal, bool _withAnimation, bool _force,
                        bool _visualChangeOnly);
    bool SpawnBlast(Engine::GameObject* _template, Engine::GameObject* _holder, bool _isFinal);
    void ShowLookOfState();
    void OnDestructionTriggeredCb(BattleshipModuleDestruction& _effect);

    BattleshipModuleState state = BattleshipModuleState::Intact;
    std::string lookAtCameraTag = "SpaceCamera";
    bool isVisuallyDamaged = false;
    struct BlastSubscription {
        BattleshipModuleDestruction* effect = nullptr;
        Engine::Subscription subscription;
    };
    std::vector<BlastSubscription> blastSubscriptions;
};

}  // namespace Velmora::Fight
