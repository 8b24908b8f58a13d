#pragma once

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/UIGroupManager.h"

namespace Velmora::PlayerStatus {
class UpgradeItem;
}

namespace Velmora::InfoPanels {

// One upgrade of the run set-up's upgrade list: its title, a row of level markers (owned, within
// reach, out of reach for this battleship) and, while hovered, the list's shared description panel
// filled with the upgrade's texts.
class InitialUpgradeItemUI : public Engine::ComponentOf<InitialUpgradeItemUI, Engine::Button> {
public:
    InitialUpgradeItemUI() = default;
    InitialUpgradeItemUI(const InitialUpgradeItemUI& _other) : ComponentOf(_other) {}
    ~InitialUpgradeItemUI() override;

    Engine::Event<InitialUpgradeItemUI&, bool> OnItemHoverStatusChanged;

    Engine::ObjectHandle<Engine::GameObject> upgradeUnitHolder;
    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::ObjectHandle<Engine::UIText> title;
    // Handed by the list: its shared description panel.
    Engine::ObjectHandle<UI::UIGroupManager> descriptionContainer;
    Engine::ObjectHandle<Engine::UIText> description;
    Engine::ObjectHandle<Engine::UIText> descriptionLevel;

    const PlayerStatus::UpgradeItem* Item() const { return item; }
    // Fills the item from the upgrade; a title longer than the item takes a second line, and the
    // item grows to keep its marker row under it.
    void LoadData(const PlayerStatus::UpgradeItem& _item);
    // The item's height once loaded: one line of title or two, and the marker row.
    float Height() const;
    void Select();
    void Deselect();
    void SetHovered(bool _hovered);

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    // An item of `_width` with its background, title and marker row, from the parent's top-left.
    static InitialUpgradeItemUI& Create(Engine::GameObject& _parent, float _width);

protected:
    void OnEnable() override;

private:
    const PlayerStatus::UpgradeItem* item = nullptr;
    Engine::TweenHandle backgroundSequence;
    Engine::Color initialColor{0.0f, 0.0f, 0.0f, 0.25f};
};

}  // namespace Velmora::InfoPanels
