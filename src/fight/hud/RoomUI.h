#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"

#include "definitions/BattleshipRoom.h"

#include <array>
#include <memory>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class RoomHeaderUI;

// The widget of one room of a battleship in the HUD: its header, the anchor where the room's
// critical-effect widgets appear, and the highlight while the room is hovered. It works the
// header's state out of the side's critical effects whenever the room's state changes: down under
// damages, critical under any other effect, normal without one.
class RoomUI : public Engine::ComponentOf<RoomUI> {
public:
    RoomUI() = default;
    RoomUI(const RoomUI& _other) : ComponentOf<RoomUI>(_other) {}

    void Build(PlayerStatus::BattleshipRoom _room);
    void AttachTo(std::shared_ptr<PlayerStatus::BattleshipState> _state);
    void Detach();
    void Highlight();
    void UnHighlight();
    void RefreshState();

    bool HasCritical() const;
    bool IsDown() const;
    bool Highlighted() const { return highlighted; }
    RoomHeaderUI& Header() const { return *headerUI; }
    Engine::GameObject& CriticalHolder() const { return *criticalHolder; }
    PlayerStatus::BattleshipRoom Room() const { return room; }

protected:
    void OnDestroy() override { Detach(); }

private:
    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Hull;
    bool highlighted = false;
    std::array<Engine::Subscription, 2> subscriptions;
    RoomHeaderUI* headerUI = nullptr;
    Engine::GameObject* criticalHolder = nullptr;
};

}  // namespace Velmora::Fight
