#pragma once

#include "1_foundation/ui/IListItem.h"
#include "1_foundation/ui/ListItemButtonUI.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <memory>
#include <vector>

namespace Velmora::UI {

// A list of entries the player picks from: one list button per item, copied from a template, and
// item-level events from the buttons' gestures. On desktop a click selects and hovering reports
// on and off; on touch and pad a tap or a long press start only reports hovered-on, and the end
// of a long press selects.
template <typename T>
class GenericListItemSelectorView : public Engine::Component {
public:
    GenericListItemSelectorView() = default;
    GenericListItemSelectorView(const GenericListItemSelectorView& other)
        : Component(other), itemContainer(other.itemContainer), itemViewTemplate(other.itemViewTemplate) {}

    // The entry's item as T (none when it is not a T) and its button.
    Engine::Event<const std::shared_ptr<T>&, ListItemButtonUI&> OnItemSelected;
    Engine::Event<const std::shared_ptr<T>&, ListItemButtonUI&> OnItemHoveredOn;
    Engine::Event<const std::shared_ptr<T>&, ListItemButtonUI&> OnItemHoveredOff;
    Engine::Event<const std::shared_ptr<T>&> OnItemAdded;

    Engine::ObjectHandle<Engine::GameObject> itemContainer;
    Engine::ObjectHandle<ListItemButtonUI> itemViewTemplate;

    void SetContent(const std::vector<std::shared_ptr<T>>& items) {
        Empty();
        for (const auto& item : items) AddItem(item);
    }

    void AddItem(const std::shared_ptr<T>& item) {
        Engine::GameObject* container = itemContainer.Get();
        ListItemButtonUI* prototype = itemViewTemplate.Get();
        if (container == nullptr || prototype == nullptr) return;
        Engine::GameObject& copy = Engine::EngineObject::Instantiate(prototype->gameObject(), container);
        ListItemButtonUI* button = copy.GetComponent<ListItemButtonUI>();
        if (button == nullptr) return;
        Entry entry;
        entry.button = button;
        entry.subscriptions.push_back(
            button->OnItemAdded.Subscribe([this](ListItemButtonUI& b) { OnItemAdded.Raise(ItemOf(b)); }));
        button->AttachTo(item, false);
        auto relay = [this](Engine::Event<const std::shared_ptr<T>&, ListItemButtonUI&>& event) {
            return [this, &event](ListItemButtonUI& b) { event.Raise(ItemOf(b), b); };
        };
        if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) {
            entry.subscriptions.push_back(button->OnLongPressStarted.Subscribe(relay(OnItemHoveredOn)));
            entry.subscriptions.push_back(button->OnLongPressEnded.Subscribe(relay(OnItemSelected)));
            entry.subscriptions.push_back(button->OnPointerClicked.Subscribe(relay(OnItemHoveredOn)));
        } else {
            entry.subscriptions.push_back(button->OnPointerClicked.Subscribe(relay(OnItemSelected)));
            entry.subscriptions.push_back(button->OnPointerEntered.Subscribe(relay(OnItemHoveredOn)));
            entry.subscriptions.push_back(button->OnPointerExited.Subscribe(relay(OnItemHoveredOff)));
        }
        itemsList.push_back(std::move(entry));
    }

    void RefreshContent() {
        for (const Entry& entry : itemsList) {
            if (ListItemButtonUI* button = entry.button.Get()) button->Refresh(false);
        }
    }

    // Destroys every child of the container, last first.
    void Empty() {
        itemsList.clear();
        Engine::GameObject* container = itemContainer.Get();
        if (container == nullptr) return;
        for (std::size_t i = container->ChildCount(); i > 0; --i) {
            if (Engine::GameObject* child = container->GetChild(i - 1)) Engine::EngineObject::Destroy(*child);
        }
    }

    ListItemButtonUI* FirstItem() const {
        return itemsList.empty() ? nullptr : itemsList.front().button.Get();
    }
    std::size_t Count() const { return itemsList.size(); }

private:
    struct Entry {
        Engine::ObjectHandle<ListItemButtonUI> button;
        std::vector<Engine::Subscription> subscriptions;
    };
    static std::shared_ptr<T> ItemOf(ListItemButtonUI& button) {
        return std::dynamic_pointer_cast<T>(button.ListItem());
    }

    std::vector<Entry> itemsList;
};

}  // namespace Velmora::UI
