#pragma once

#include "6_screens/fight/hud/RoomState.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/TweenHandle.h"

#include "1_foundation/definitions/BattleshipRoom.h"

#include <memory>
#include <string>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIIcon;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class RoomHeatUI;

// The header of one room: a block in the side's hull colour with the room's picture, turning to the
// critical colour while the room is struck (an arrow pointing down while damages weaken it), a
// brighter alpha while the room is hovered, and, in a fight, the room's heat bar.
class RoomHeaderUI : public Engine::ComponentOf<RoomHeaderUI>,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler {
public:
    static constexpr float HIGHLIGHTED_ALPHA = 0.75f;
    static constexpr float NORMAL_ALPHA = 0.5f;
    static constexpr float FADE = 0.25f;
    static constexpr float ICON_SIZE = 18.0f;

    RoomHeaderUI() = default;
    RoomHeaderUI(const RoomHeaderUI& _other) : ComponentOf<RoomHeaderUI>(_other) {}
    ~RoomHeaderUI() override;

    void Build(PlayerStatus::BattleshipRoom _room);
    void AttachTo(std::shared_ptr<PlayerStatus::BattleshipState> _state);
    void Detach();

    void SetState(RoomState _state);
    void Highlight();
    void UnHighlight();
    void ShowHeatBar();
    void HideHeatBar();

    PlayerStatus::BattleshipRoom Room() const { return room; }
    RoomState State() const { return state; }
    Engine::Color DefaultColor() const;
    const Engine::Color& CurrentColor() const { return currentColor; }
    float HeaderAlpha() const { return headerAlpha; }
    bool SignShown() const;
    float SignRotation() const;
    RoomHeatUI& HeatBar() const { return *roomHeatUI; }
    bool HeatBarShown() const;
    // The tooltip of the header under the pointer: only in the down state.
    std::string TooltipText() const;

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;

private:
    void Refresh();
    void RefreshColors();

    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Hull;
    RoomState state = RoomState::normal;
    float headerAlpha = NORMAL_ALPHA;
    Engine::Color currentColor;
    Engine::TweenHandle tweenSequence;
    std::string shownTooltip;
    float signRotation = 0.0f;

    Engine::UIImage* backgroundImage = nullptr;
    Engine::UIImage* lineImage = nullptr;
    Engine::UIIcon* icon = nullptr;
    Engine::GameObject* upDownSign = nullptr;
    Engine::GameObject* warningSign = nullptr;
    RoomHeatUI* roomHeatUI = nullptr;
};

}  // namespace Velmora::Fight
