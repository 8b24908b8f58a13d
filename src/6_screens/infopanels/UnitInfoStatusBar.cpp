/*
 * Keeps a row of status items keyed by id, laid out left to right, with at most one tracked as
 * selected. RefreshItem creates or updates an item, and a later
 * DeleteNotRefreshedSincePreviousDelete drops those whose refresh time is older than the previous
 * such pass. Clicks and the next and previous inputs all go through OnItemClickedCb, which raises
 * the event and moves the selection. Destroyed children can linger in the holder, so indices here
 * count live children only, and pointers to an item are dropped before it is destroyed.
 */
#include "6_screens/infopanels/UnitInfoStatusBar.h"

#include "6_screens/infopanels/UnitInfoStatusBarItem.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

UnitInfoStatusBar::~UnitInfoStatusBar() = default;

void UnitInfoStatusBar::Build() {
    // RefreshItem calls this each time, so a second call must not add another holder and hint.
    if (itemsHolder != nullptr) return;
    itemsHolder = &WidgetKit::Fill(gameObject(), "ItemsHolder");
    Engine::GameObject& hint =
        WidgetKit::Rect(gameObject(), "CycleText", {1, 0}, {1, 1}, {90, 0}, {}, {1, 0.5f});
    cycleText = &WidgetKit::Text(hint, Tools::Internationalization::i18n::t("velx.unit.info.statusbar.cycle"),
                                 14.0f, Palette::SECONDARY, Engine::TextAlignment::Right);
    // The hint stays hidden until RefreshItem puts an item in the bar.
    hint.SetActive(false);
}

std::size_t UnitInfoStatusBar::HolderChildCount() const {
    if (itemsHolder == nullptr) return 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < itemsHolder->ChildCount(); ++i)
        if (!itemsHolder->GetChild(i)->IsBeingDestroyed()) ++count;
    return count;
}

// The index counts live children, so it matches HolderChildCount and not the holder's raw child
// order. With children [being destroyed, A, B], index 0 gives A and index 1 gives B. The result is
// null past the end, before Build, or when the child has no item component.
UnitInfoStatusBarItem* UnitInfoStatusBar::ItemAt(std::size_t _index) const {
    if (itemsHolder == nullptr) return nullptr;
    std::size_t live = 0;
    for (std::size_t i = 0; i < itemsHolder->ChildCount(); ++i) {
        Engine::GameObject* child = itemsHolder->GetChild(i);
        if (child->IsBeingDestroyed()) continue;
        if (live++ == _index) return child->GetComponent<UnitInfoStatusBarItem>();
    }
    return nullptr;
}

UnitInfoStatusBarItem* UnitInfoStatusBar::GetItem(std::string_view _id) const {
    const std::size_t count = HolderChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        UnitInfoStatusBarItem* item = ItemAt(i);
        if (item != nullptr && item->Id() == _id) return item;
    }
    return nullptr;
}

UnitInfoStatusBarItem& UnitInfoStatusBar::RefreshItem(std::string_view _id,
                                                      std::shared_ptr<const Engine::Sprite> _icon,
                                                      std::string_view _text,
                                                      std::optional<Engine::Color> _color, bool _blink,
                                                      std::optional<Fight::StatusBarItemSource> _source,
                                                      const std::shared_ptr<Fight::HexCellObject>& _unit) {
    // The holder is dereferenced below, so a refresh may come before anyone has built the bar.
    Build();
    UnitInfoStatusBarItem* item = GetItem(_id);
    if (item == nullptr) {
        ++itemCount;
        Engine::GameObject& object = WidgetKit::Rect(*itemsHolder, "StatusBarItem", {0, 0.5f}, {0, 0.5f},
                                                     {ITEM_SIZE, ITEM_SIZE}, {}, {0, 0.5f});
        item = &object.AddComponent<UnitInfoStatusBarItem>();
        item->Build();
        // The subscription is stored with its item's pointer so that removal can find and drop it.
        clicks.push_back({item, item->OnClicked.Subscribe(
                                    [this](UnitInfoStatusBarItem& _clicked) { OnItemClickedCb(_clicked); })});
        // Only a new item changes the row; refreshing an existing one keeps its place.
        LayoutItems();
    }
    item->Refresh(_id, std::move(_icon), _text, _color, _blink, std::move(_source), _unit);
    if (cycleText != nullptr && !cycleText->gameObject().ActiveSelf())
        cycleText->gameObject().SetActive(true);
    return *item;
}

// Positions come from the live index, so item 0 sits at x = 0 and item 2 at two steps of size plus
// spacing. Run it after an addition or removal to close gaps.
void UnitInfoStatusBar::LayoutItems() {
    const std::size_t count = HolderChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (UnitInfoStatusBarItem* item = ItemAt(i))
            WidgetKit::RectOf(item->gameObject())
                .SetAnchoredPosition({static_cast<float>(i) * (ITEM_SIZE + ITEM_SPACING), 0.0f});
    }
}

void UnitInfoStatusBar::RemoveItem(std::string_view _id) {
    UnitInfoStatusBarItem* item = GetItem(_id);
    if (item == nullptr) return;
    --itemCount;
    // The click entry and the selection both hold this raw pointer, so they are cleared before the
    // object goes.
    std::erase_if(clicks, [item](const Click& _click) { return _click.item == item; });
    if (selectedItem == item) selectedItem = nullptr;
    Engine::EngineObject::Destroy(item->gameObject());
    LayoutItems();
}

void UnitInfoStatusBar::ClearBeforeRefresh() {
    for (std::size_t i = HolderChildCount(); i-- > 0;)
        if (UnitInfoStatusBarItem* item = ItemAt(i)) item->ClearBeforeRefresh();
}

void UnitInfoStatusBar::DeleteNotRefreshedSincePreviousDelete() {
    bool removed = false;
    // Walking from the end keeps the lower live indices valid when an item is destroyed and drops
    // out of the count.
    for (std::size_t i = HolderChildCount(); i-- > 0;) {
        UnitInfoStatusBarItem* item = ItemAt(i);
        // A refresh time equal to the last pass still counts as fresh. If that pass was at 5.0, an
        // item refreshed at 5.0 stays and one refreshed at 4.9 goes.
        if (item == nullptr || item->LastRefreshedAt() >= lastCleansedAt) continue;
        --itemCount;
        std::erase_if(clicks, [item](const Click& _click) { return _click.item == item; });
        if (selectedItem == item) selectedItem = nullptr;
        Engine::EngineObject::Destroy(item->gameObject());
        removed = true;
    }
    // Stamped after the loop, which has to compare against the previous pass's time.
    lastCleansedAt = Engine::Time::UnscaledTime();
    if (removed) LayoutItems();
    if (cycleText != nullptr && HolderChildCount() == 0 && cycleText->gameObject().ActiveSelf())
        cycleText->gameObject().SetActive(false);
}

void UnitInfoStatusBar::OnItemClickedCb(UnitInfoStatusBarItem& _item) {
    // Handlers run before the selection moves, so during the event selectedItem is still the
    // earlier item.
    if (OnItemClicked.HandlerCount() > 0)
        OnItemClicked.Raise(_item.Id(), _item.Icon(), _item.ModifierSources(), _item.ModifiedHco());
    DeselectAllItem();
    _item.Select(true);
    selectedItem = &_item;
}

void UnitInfoStatusBar::DeselectAllItem() {
    const std::size_t count = HolderChildCount();
    for (std::size_t i = 0; i < count; ++i)
        if (UnitInfoStatusBarItem* item = ItemAt(i)) item->Select(false);
    selectedItem = nullptr;
}

// Selects the following item, or the first when none is selected, and returns true when a
// selection wrapped round to the start. With three items, going on from index 2 gives (2 + 1) % 3
// = 0 and true; with a single selected item each call returns true.
bool UnitInfoStatusBar::GoToNextItem() {
    const std::size_t count = HolderChildCount();
    if (!IsActiveAndEnabled() || count == 0) return false;
    std::size_t index = 0;
    const bool hadSelection = selectedItem != nullptr;
    if (hadSelection) {
        for (std::size_t i = 0; i < count; ++i)
            if (ItemAt(i) == selectedItem) index = (i + 1) % count;
    }
    if (UnitInfoStatusBarItem* item = ItemAt(index)) OnItemClickedCb(*item);
    return hadSelection && index == 0;
}

void UnitInfoStatusBar::OnPrevItemFromInput() {
    const std::size_t count = HolderChildCount();
    if (!IsActiveAndEnabled() || count == 0) return;
    // Without a selection, stepping back starts at the last item. With three items, index 0 wraps
    // to 2 and index 2 goes to 1.
    std::size_t index = count - 1;
    if (selectedItem != nullptr) {
        for (std::size_t i = 0; i < count; ++i)
            if (ItemAt(i) == selectedItem) index = i == 0 ? count - 1 : i - 1;
    }
    if (UnitInfoStatusBarItem* item = ItemAt(index)) OnItemClickedCb(*item);
}

}  // namespace Velmora::InfoPanels
