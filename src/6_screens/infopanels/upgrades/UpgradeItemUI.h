#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/InputModuleHandlers.h"

#include <vector>

namespace Velmora::Engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {
class ResourcesUI;
}

namespace Velmora::PlayerStatus {
class UpgradeItem;
class UpgradeModel;
}  // namespace Velmora::PlayerStatus

namespace Velmora::InfoPanels {

class UpgradeLevelItemUI;

// One widget of the upgrade screen: an upgrade's title, the price of its next level, its increase
// button and one pip per level it can reach. It follows the player's scrap and the model's levels;
// buying pays the scrap, raises the level and schedules a save.
class UpgradeItemUI : public Engine::ComponentOf<UpgradeItemUI>,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::ISelectHandler,
                      public UI::IPointerLongPressStartHandler,
                      public UI::IPointerLongPressEndHandler {
public:
    static constexpr float WIDTH = 236.0f;
    static constexpr float HEIGHT = 64.0f;

    UpgradeItemUI() = default;
    // A copy has no parts and shows nothing.
    UpgradeItemUI(const UpgradeItemUI& _other) : ComponentOf(_other) {}
    ~UpgradeItemUI() override;

    // The pointer entered (the widget) or left (none).
    Engine::Event<UpgradeItemUI*> OnUpgradeItemHovered;
    // Tapped, selected by navigation, or just bought.
    Engine::Event<UpgradeItemUI&> OnUpgradeItemClicked;
    // The next level (-1) or a pip (its index) is pointed at; none and -1 when left.
    Engine::Event<UpgradeItemUI*, int> OnUpgradeItemNextLevelButtonHovered;

    Engine::UIImage* background = nullptr;
    Engine::UIImage* pico = nullptr;
    Engine::Button* increaseLevelButton = nullptr;
    Engine::GameObject* upgradeLevelItemHolder = nullptr;
    Engine::UIText* upgradeTitle = nullptr;
    Engine::UIText* upgradeCost = nullptr;
    Engine::GameObject* maxReached = nullptr;
    // The counters whose scrap glows when the player cannot pay (none: no glow).
    Engine::ObjectHandle<Fight::ResourcesUI> resources;

    // Draws a widget under `_parent` (a column of the screen).
    static UpgradeItemUI& Create(Engine::GameObject& _parent);

    void AttachTo(PlayerStatus::UpgradeItem& _item, PlayerStatus::UpgradeModel& _model);
    void UpdateState();
    // Pays the next level and applies it; false (reported) when the player cannot pay.
    bool TryUpgrade();
    void Select();
    void DeSelect();
    bool IsSelected() const { return selected; }
    PlayerStatus::UpgradeItem* UpgradeItem() const { return upgradeItem; }
    // The next level's price, or -1 at the maximum.
    int NextPrice() const;
    bool CanAffordNext() const;
    const std::vector<UpgradeLevelItemUI*>& Pips() const { return pips; }
    // The pip of the current level (the next to buy), or none at the maximum.
    UpgradeLevelItemUI* NextPip() const;

    // The increase button's click: the scrap warning when the player cannot pay, else the purchase.
    void OnIncreaseButtonClicked();
    // Makes the scrap counter glow when the next level is out of reach.
    void RunResourceWarning();
    // The increase button pointed at (true) or left.
    void OnNextLevelHovered(bool _entered);

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerDown(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressEnd(Engine::PointerEventData& _eventData) override;

protected:
    void OnDestroy() override;

private:
    void DropListeners();
    void OnLevelHoveredCb(int _index);

    PlayerStatus::UpgradeItem* upgradeItem = nullptr;
    PlayerStatus::UpgradeModel* upgradeModel = nullptr;
    std::vector<UpgradeLevelItemUI*> pips;
    std::vector<Engine::Subscription> pipSubscriptions;
    Engine::Subscription scrapChanged;
    Engine::Subscription levelUpgraded;
    Engine::Subscription buttonClicked;
    Engine::SequenceHandle animation;
    bool selected = false;
    // The price the tag shows (-1 at the maximum, -2 before the first write).
    int shownPrice = -2;
};

}  // namespace Velmora::InfoPanels
