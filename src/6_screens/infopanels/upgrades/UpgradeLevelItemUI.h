#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>

namespace Velmora::Engine {
class GameObject;
class UIImage;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class UpgradeItem;
class UpgradeModel;
}  // namespace Velmora::PlayerStatus

namespace Velmora::InfoPanels {

// One pip of an upgrade widget: a level of the upgrade, lit once bought, open otherwise (the first
// one in the warning colour), pulsing while it is the next level to buy. Pointing at it tells the
// widget which level to describe.
class UpgradeLevelItemUI : public Engine::ComponentOf<UpgradeLevelItemUI>,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler {
public:
    UpgradeLevelItemUI() = default;
    // A copy has no parts and shows no level.
    UpgradeLevelItemUI(const UpgradeLevelItemUI& _other) : ComponentOf(_other) {}
    ~UpgradeLevelItemUI() override;

    // The pip's level index, or -1 when the pointer left it.
    Engine::Event<int> OnLevelItemHovered;

    Engine::GameObject* activeIndicator = nullptr;
    Engine::UIImage* activeImage = nullptr;
    Engine::GameObject* inactiveIndicator = nullptr;
    Engine::UIImage* inactiveImage = nullptr;

    // Draws a pip under `_parent` (the widget's pip holder).
    static UpgradeLevelItemUI& Create(Engine::GameObject& _parent, int _index);

    void AttachTo(int _level, PlayerStatus::UpgradeItem& _item, PlayerStatus::UpgradeModel& _model,
                  bool _isFirst);
    void ShowNext();
    void HideNext();
    // Bought: the level index is below the item's current level.
    bool IsActive() const;
    int Level() const { return level; }
    bool IsPulsing() const { return pulsing; }
    Engine::Color InactiveImageColor() const;

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;

protected:
    void OnDestroy() override;

private:
    void UpdateState();
    void StopAnimation();

    int level = 0;
    bool isFirst = false;
    bool pulsing = false;
    PlayerStatus::UpgradeItem* item = nullptr;
    Engine::Subscription levelUpgraded;
    Engine::SequenceHandle animation;
};

}  // namespace Velmora::InfoPanels
