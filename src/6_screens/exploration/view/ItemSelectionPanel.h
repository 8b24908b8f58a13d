#pragma once

#include "1_foundation/ui/IListItem.h"
#include "1_foundation/ui/ListItemButtonUI.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class Button;
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::InfoPanels {
class UnitInfoPopupUI;
}

namespace Velmora::Exploration {

class SystemViewFsmListener;

// A button of the drop panel: one unit of the overflowing hold, marked while selected.
class DropItemButtonUI : public UI::ListItemButtonUI {
public:
    DropItemButtonUI() = default;
    DropItemButtonUI(const DropItemButtonUI& _other) : ListItemButtonUI(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DropItemButtonUI>(*this);
    }

    Engine::ObjectHandle<Engine::GameObject> selectedImage;

    bool Selected() const { return selected; }
    void SetSelected(bool _selected);

    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    // The pad's confirm: the end of a long press.
    void OnSubmit();

private:
    bool selected = false;
};

// The panel that makes the player drop units while the battleship holds more of a kind than its
// hangars take, at a point without a shop: one button per unit of the first overflowing kind.
// Each drop closes the panel and asks the flow to check again, which reopens it while anything
// still overflows. A dropped unit is gone: nothing is paid back.
class ItemSelectionPanel : public Engine::Component {
public:
    using ButtonTemplate = std::function<DropItemButtonUI*(Engine::GameObject& _parent)>;

    ItemSelectionPanel() = default;
    ItemSelectionPanel(const ItemSelectionPanel& _other) : Component(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ItemSelectionPanel>(*this);
    }

    Engine::Event<> OnClosed;

    Engine::ObjectHandle<SystemViewFsmListener> explorationController;
    ButtonTemplate listButtonPrefab;
    Engine::ObjectHandle<Engine::UIText> titleText;
    Engine::ObjectHandle<Engine::UIText> infoText;
    Engine::ObjectHandle<Engine::UIText> warningMessage;
    Engine::ObjectHandle<Engine::UIText> dropItemButtonText;
    Engine::ObjectHandle<Engine::Button> dropItemButton;
    Engine::ObjectHandle<Engine::Button> closeButton;
    Engine::ObjectHandle<Engine::GameObject> selectables;
    Engine::ObjectHandle<UI::UIGroupManager> uiGroupPanel;
    Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI> infoPopup;
    // The panel's box, which the popup opens beside.
    Engine::ObjectHandle<Engine::GameObject> box;

    void OpenDropPanel(const std::vector<std::shared_ptr<UI::IListItem>>& _items);
    void Show();
    void Hide(bool _rememberOpenState);
    void ResetPanel();
    void CloseSelectablesPanel();
    void OnActionButtonClickedCb();
    void OnDropButtonSelected(DropItemButtonUI* _button);
    void OnDropItem(DropItemButtonUI& _button);

    bool WasOpen() const { return wasOpen; }
    bool IsOpen() const { return isOpen; }
    DropItemButtonUI* SelectedItem() const { return selectedItem.Get(); }
    std::vector<DropItemButtonUI*> Buttons() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Wired {
        Engine::ObjectHandle<DropItemButtonUI> button;
        std::vector<Engine::Subscription> subscriptions;
    };

    void GenerateDropList(const std::vector<std::shared_ptr<UI::IListItem>>& _items);
    void ShowPopupFor(DropItemButtonUI& _button);
    void HidePopup();
    void MoveSelection(int _step);
    Engine::Routine SelectFirstAtEndOfFrame();

    Engine::ObjectHandle<DropItemButtonUI> selectedItem;
    std::vector<Wired> wired;
    std::vector<Engine::Subscription> controls;
    bool wasOpen = false;
    bool isOpen = false;
    bool controlsBound = false;
};

}  // namespace Velmora::Exploration
