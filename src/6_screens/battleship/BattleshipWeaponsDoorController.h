#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

class AbstractDeployable;
class Dock;
class DoorLeaf;
class WeaponViz;

// One weapon slot of a battleship's top view: its door leaves open while the slot's weapon dock
// deploys and close while it undeploys, through a small state machine (content/fsm/WeaponDoor),
// and the weapon's visual sits behind them, made from the weapon's visual template. A door that
// reverses half-way goes on from the point it had reached.
class BattleshipWeaponsDoorController : public Core::FsmListenerBehaviour {
public:
    static constexpr const char* OPEN_ANIMATION_NAME = "Open";
    static constexpr const char* CLOSE_ANIMATION_NAME = "Close";

    // A door of two leaves under `_parent`, with its state machine; `_isOnWeaponModule` tells
    // whether it sits on an extra weapon module.
    static BattleshipWeaponsDoorController& Create(Engine::GameObject& _parent, std::string _name,
                                                   bool _isOnWeaponModule);

    BattleshipWeaponsDoorController() = default;
    BattleshipWeaponsDoorController(const BattleshipWeaponsDoorController& _other);
    ~BattleshipWeaponsDoorController() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<BattleshipWeaponsDoorController>(*this);
    }

    void Init(std::shared_ptr<Dock> _dock);
    void SetDoorColor(Engine::Color _color);
    // Records the animation and plays it on every leaf.
    void SetCurrentAnimation(const std::string& _animationName);
    void Open() { SendEvent("openDoor"); }
    void Close() { SendEvent("closeDoor"); }

    bool IsOnWeaponModule() const { return isOnWeaponModule; }
    Dock* LinkedDock() const { return linkedDock.get(); }
    bool Initialized() const { return linkedDock != nullptr; }
    bool HasWeaponVisual() const { return GetWeaponViz() != nullptr; }
    // The visual of the dock's weapon, made from its template; null without a weapon or template.
    WeaponViz* GetWeaponViz() const;
    const std::string& CurrentAnimationName() const { return currentAnimationName; }
    bool IsPlaying() const { return isPlaying; }
    const std::vector<DoorLeaf*>& Leaves() const { return leaves; }
    const Engine::Color& DoorColor() const { return doorColor; }

    std::string ListenerTypeName() const override { return "BattleshipWeaponsDoorController"; }
    bool ShouldSilenceTransition(std::string_view, std::string_view) override { return true; }

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryRegisterThings();
    void UnregisterThings();
    void RefreshWeaponViz();
    // The dock's weapon changed: the visual behind the doors follows it.
    void OnWeaponChangedCb() { RefreshWeaponViz(); }
    void OnStateChangedCb() { RefreshOpenState(); }
    void RefreshOpenState();
    void OnLeafComplete();
    void OnOpeningEntered(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnClosingEntered(Core::FsmListenerPhase, std::string_view, std::string_view);

    std::shared_ptr<Dock> linkedDock;
    bool isOnWeaponModule = false;
    bool hasRegisteredThings = false;
    bool isPlaying = false;
    int animationCompleteCount = 0;
    std::string currentAnimationName = OPEN_ANIMATION_NAME;
    Engine::Color doorColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<DoorLeaf*> leaves;
    std::vector<Engine::Subscription> leafSubscriptions;
    std::array<Engine::Subscription, 2> dockSubscriptions;
    Engine::ObjectHandle<Engine::GameObject> weaponVisual;
};

}  // namespace Velmora::Fight
