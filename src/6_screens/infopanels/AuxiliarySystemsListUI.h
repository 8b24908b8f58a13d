#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
}  // namespace Velmora::Engine
namespace Velmora::PlayerStatus {
class BattleshipState;
}
namespace Velmora::UI {
class ClickThroughOverlay;
class UIGroupManager;
}  // namespace Velmora::UI

namespace Velmora::InfoPanels {

class AuxiliarySystemUI;
class UnitInfoPopupUI;

// The panel of one battleship's auxiliary-system slots, docked in the command centre's HUD or in the
// fight's. It follows the battleship's list of systems; on phones a tap opens it larger until the
// overlay is tapped.
class AuxiliarySystemsListUI : public Engine::ComponentOf<AuxiliarySystemsListUI>,
                               public Engine::IPointerClickHandler,
                               public Engine::ISelectHandler,
                               public Engine::IDeselectHandler {
public:
    static constexpr Engine::Vector2 DOCKED_POSITION{-76.5f, -40.0f};
    static constexpr float OPEN_SCALE = 1.75f;
    static constexpr float OPEN_DURATION = 0.25f;

    AuxiliarySystemsListUI() = default;
    AuxiliarySystemsListUI(const AuxiliarySystemsListUI& _other) : ComponentOf(_other) {}
    ~AuxiliarySystemsListUI() override;

    // (the slot, hovered)
    Engine::Event<AuxiliarySystemUI&, bool> OnHovered;

    std::vector<AuxiliarySystemUI*> auxiliarySystemUIs;
    UnitInfoPopupUI* popupUI = nullptr;
    Engine::GameObject* ccPosition = nullptr;
    Engine::GameObject* fightPosition = nullptr;
    Engine::GameObject* ccOpenMobilePosition = nullptr;
    Engine::CanvasGroup* selectedfeedback = nullptr;
    UI::ClickThroughOverlay* overlay = nullptr;

    // A panel of `_slots` slots in a row on `_parent`, anchored to its top right, hidden.
    static AuxiliarySystemsListUI& Create(Engine::GameObject& _parent, std::string _name, int _slots,
                                          float _slotSize = 34.0f);

    void Init(const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship);
    void RefreshAuxiliaryList();
    void SetInFightMode();
    void SetInCCmode();
    void Show();
    void Hide();
    void OpenMobileMode();
    void CloseMobileMode();

    bool IsOpen() const { return isOpen; }
    AuxiliarySystemUI* HoveredSystem() const { return hoveredSystem; }
    Engine::Vector2 PreviousPosition() const { return previousPosition; }
    static bool ShopIsShown();

    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Every slot off, then the battleship's maximum of them on and empty; true when the maximum
    // is above the slots there are.
    bool ResetPanel();
    void OnAuxiliarySystemUIHoveredCb(AuxiliarySystemUI& _slot, bool _hovered);
    void SubscribeSlots();
    void SetFeedbackAlpha(float _alpha);

    std::weak_ptr<PlayerStatus::BattleshipState> battleshipState;
    Engine::Subscription listChangedSubscription;
    Engine::Subscription overlaySubscription;
    std::vector<Engine::Subscription> slotSubscriptions;
    Engine::Vector2 previousPosition{0.0f, 0.0f};
    bool isOpen = false;
    AuxiliarySystemUI* hoveredSystem = nullptr;
    Engine::SequenceHandle openSequence;
};

}  // namespace Velmora::InfoPanels
