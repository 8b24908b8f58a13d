#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/tools/IWithInfo.h"

#include <memory>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

// A room's heat bar: the heat against its maximum, a target that reddens as the room heats up and
// blinks once it passes 85 %, and a marker instead of the heat while the regenerating shield is up.
// Refreshed every frame while attached.
class RoomHeatUI : public Engine::ComponentOf<RoomHeatUI>, public Tools::IWithInfo {
public:
    static constexpr float BLINK_THRESHOLD = 0.85f;
    static constexpr float TIME_BETWEEN_BLINK = 0.16f;

    RoomHeatUI() = default;
    RoomHeatUI(const RoomHeatUI& _other) : ComponentOf<RoomHeatUI>(_other) {}

    void Build();
    void InitWithRoom(PlayerStatus::BattleshipRoom _room,
                      std::shared_ptr<PlayerStatus::BattleshipState> _state);
    void Detach();
    void Refresh(float _deltaTime);

    PlayerStatus::BattleshipRoom Room() const { return room; }
    const std::shared_ptr<PlayerStatus::BattleshipState>& State() const { return state; }
    // What the info popup says of the gauge.
    std::string Name() const override;
    std::string Info() const override;
    // The target's colour at heat fraction `_p`.
    static Engine::Color TargetColor(float _p);
    float GaugeFill() const;
    bool BlinkOn() const { return blinkOn; }
    float BlinkAlpha() const;
    const std::string& CurrentHeatText() const;
    bool ShieldMarkerShown() const;

protected:
    void Update() override;

private:
    std::shared_ptr<PlayerStatus::BattleshipState> state;
    PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Hull;
    bool blinkOn = true;
    float elapsedTime = 0.0f;

    Engine::UIImage* background = nullptr;
    Engine::UIImage* gauge = nullptr;
    Engine::UIImage* target = nullptr;
    Engine::UIImage* targetChild = nullptr;
    Engine::UIText* currentHeatText = nullptr;
    Engine::UIText* maxHeatText = nullptr;
    Engine::GameObject* regenShieldFeedback = nullptr;
};

}  // namespace Velmora::Fight
