#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include "1_foundation/definitions/BattleshipRoom.h"

#include <array>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora {
class PrefabDefinition;
}

namespace Velmora::Fight {

class BattleshipStateUI;
class DockUI;
class RoomHeaderUI;
class SupportDockUI;

// The widget of one room of a battleship in the HUD: its header, the room's support docks (the
// officers' seats) with an empty place for each one the battleship could still get, the anchor
// where the room's critical-effect widgets appear, and the highlight while the room is hovered.
// It works the header's state out of the side's critical effects whenever the room's state
// changes: down under damages, critical under any other effect, normal without one.
class RoomUI : public Engine::ComponentOf<RoomUI> {
public:
    // Template ids in the prefab database: one support dock widget, one empty place.
    static constexpr const char* SUPPORT_DOCK_TEMPLATE_ID = "SupportDockUI";
    static constexpr const char* SUPPORT_PLACEHOLDER_ID = "SupportDockPlaceHolder";
    static constexpr float SUPPORT_DOCK_SPACING = 4.0f;
    // Between the header, its support docks and its criticals.
    static constexpr float ROOM_SPACING = 8.0f;
    // The three critical badges side by side, and the pips of the fires after the first.
    static constexpr float CRITICALS_WIDTH = 96.0f;
    // The criticals' own line under the header.
    static constexpr float CRITICALS_LINE_HEIGHT = 26.0f;

    RoomUI() = default;
    RoomUI(const RoomUI& _other) : ComponentOf<RoomUI>(_other) {}

    void Build(PlayerStatus::BattleshipRoom _room);
    // Attaches the room to the battleship of the HUD root `_hud` (none: a room shown on its own,
    // whose support docks take no officers from a hangar).
    void AttachTo(std::shared_ptr<PlayerStatus::BattleshipState> _state, BattleshipStateUI* _hud = nullptr);
    void Detach();
    void Highlight();
    void UnHighlight();
    void RefreshState();
    // Every support dock button but `_keep` closes its officer hangar.
    void ForceCloseCandidatesPanelUI(const DockUI* _keep);

    bool HasCritical() const;
    bool IsDown() const;
    bool Highlighted() const { return highlighted; }
    RoomHeaderUI& Header() const { return *headerUI; }
    Engine::GameObject& CriticalHolder() const { return *criticalHolder; }
    Engine::GameObject& SupportDockUIHolder() const { return *supportDockUIHolder; }
    PlayerStatus::BattleshipRoom Room() const { return room; }
    BattleshipStateUI* GetBattleshipStateUI() const { return battleshipStateUI; }
    const std::shared_ptr<PlayerStatus::BattleshipState>& BattleshipState() const { return battleship; }

    // How many support docks the room shows: as many as the player's battleship may have there, or
    // as many as another side's battleship has.
    int SupportDockUIMaxNumber() const;
    const std::vector<SupportDockUI*>& SupportDockUIs() const { return supportDockUIs; }
    const std::vector<Engine::GameObject*>& SupportPlaceHolders() const { return supportPlaceHolders; }
    static const PrefabDefinition* SupportPlaceholder();
    static const PrefabDefinition* SupportDockTemplate();

protected:
    void OnDestroy() override { Detach(); }

private:
    void AddPlaceholders();
    void RefreshSupportDockCount();
    void RefreshPlaceholders();
    void LayOutSupportDocks();

    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Hull;
    bool highlighted = false;
    std::array<Engine::Subscription, 3> subscriptions;
    RoomHeaderUI* headerUI = nullptr;
    Engine::GameObject* criticalHolder = nullptr;
    Engine::GameObject* supportDockUIHolder = nullptr;
    BattleshipStateUI* battleshipStateUI = nullptr;
    std::vector<SupportDockUI*> supportDockUIs;
    std::vector<Engine::GameObject*> supportPlaceHolders;
};

}  // namespace Velmora::Fight
