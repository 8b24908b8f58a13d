/*
 * Runs a drop-down control whose list is built anew by Show and destroyed by Hide; list_ tells
 * whether it is open. Clicks, submits and cancels come in through the handlers, and a chosen row
 * goes to OnItemChosen, which sets the value and then closes the list. While the list is open,
 * highlighted_ moves apart from value_ until a submit picks it. Rows are kept in option order, so
 * a row's index is also its option's index.
 */
#include "1_foundation/engine/Dropdown.h"

#include "1_foundation/engine/AxisEventData.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/DropdownItem.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <algorithm>

namespace Velmora::Engine {

// Leaves out the open list, its rows, the blocker and the listeners. With shared handles, the
// copy's Hide would destroy the original's list.
Dropdown::Dropdown(const Dropdown& other)
    : ComponentOf(other),
      options(other.options),
      captionText(other.captionText),
      itemHeight(other.itemHeight),
      listColor(other.listColor),
      itemTextColor(other.itemTextColor),
      itemFontSize(other.itemFontSize),
      value_(other.value_),
      captionPath_(other.captionPath_) {}

void Dropdown::Awake() {
    Selectable::Awake();
    // A caption set beforehand wins over the path. If the path finds nothing, the handle stays
    // empty and RefreshShownValue does nothing.
    if (captionText.Get() == nullptr && !captionPath_.empty()) {
        if (GameObject* object = FindByChildPath(gameObject(), captionPath_))
            captionText = object->GetComponent<UIText>();
    }
}

void Dropdown::SetValue(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; with no options the value is 0.
    const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) {
        // The caption is refreshed even for an unchanged value, as the option's text may have been
        // edited since.
        RefreshShownValue();
        return;
    }
    // Value and caption are updated before the event, so a listener that reads Value() gets the
    // new one.
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Raise(value_);
}

void Dropdown::RefreshShownValue() {
    UIText* caption = captionText.Get();
    if (caption == nullptr) return;
    // The value can lie outside the list, since Read stores it unclamped and `options` is public;
    // the caption is then emptied.
    caption->SetText(value_ >= 0 && value_ < static_cast<int>(options.size())
                         ? options[static_cast<std::size_t>(value_)]
                         : std::string());
}

GameObject* Dropdown::ItemObject(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].Get();
}

void Dropdown::Show() {
    // Opening twice would overwrite list_, and Hide could then no longer reach the first list.
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    GameObject& list = CreateDropdownList();
    auto& rect = list.UseTransform<RectTransform>();
    // Hangs below the control, as wide as it.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Both vertical anchors are at 0, so this is the full height: 4 options at 30 give 120.
    rect.SetSizeDelta({0.0f, itemHeight * static_cast<float>(options.size())});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    list.AddComponent<UIImage>().color = listColor;
    items_.clear();
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = list.CreateChild("Item " + std::to_string(i));
        auto& itemRect = item.UseTransform<RectTransform>();
        // Row 2 at an itemHeight of 30 starts 60 below the list's top.
        itemRect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, itemHeight * static_cast<float>(i),
                                               itemHeight);
        itemRect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0.0f, rect.GetRect().width);
        // PaintItems looks for this image on the row itself and sets its colour.
        item.AddComponent<UIImage>();
        auto& row = item.AddComponent<DropdownItem>();
        row.dropdown = this;
        row.index = static_cast<int>(i);
        GameObject& label = item.CreateChild("Label");
        auto& labelRect = label.UseTransform<RectTransform>();
        labelRect.SetAnchorMin({0.0f, 0.0f});
        labelRect.SetAnchorMax({1.0f, 1.0f});
        labelRect.SetSizeDelta({-12.0f, 0.0f});
        labelRect.SetAnchoredPosition({0.0f, 0.0f});
        auto& text = label.AddComponent<UIText>();
        text.SetText(options[i]);
        text.EditSettings().size = itemFontSize;
        text.EditSettings().alignment = TextAlignment::Left;
        text.color = itemTextColor;
        items_.emplace_back(&item);
    }
    list_ = &list;
    // The highlight must be set before PaintItems, which compares each row's index with it.
    highlighted_ = value_;
    PaintItems();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (GameObject* blocker = CreateBlocker(canvas != nullptr ? canvas->RootCanvas() : nullptr))
        blocker_ = blocker;
}

GameObject& Dropdown::CreateDropdownList() {
    return gameObject().CreateChild("Dropdown List");
}

GameObject* Dropdown::CreateBlocker(Canvas* rootCanvas) {
    (void)rootCanvas;
    return nullptr;
}

void Dropdown::PaintItems() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        GameObject* item = items_[i].Get();
        UIImage* background = item != nullptr ? item->GetComponent<UIImage>() : nullptr;
        // The highlighted row gets a faint white layer; the others are fully transparent, so
        // listColor shows through.
        if (background != nullptr)
            background->color = static_cast<int>(i) == highlighted_ ? Color{1.0f, 1.0f, 1.0f, 0.15f}
                                                                    : Color{1.0f, 1.0f, 1.0f, 0.0f};
    }
}

void Dropdown::OnMove(AxisEventData& eventData) {
    if (!IsExpanded()) {
        Selectable::OnMove(eventData);
        return;
    }
    const int last = static_cast<int>(items_.size()) - 1;
    // The highlight stops at the ends instead of wrapping: with three rows, Down on row 2 stays
    // there.
    if (eventData.moveDir == MoveDirection::Up) highlighted_ = std::max(0, highlighted_ - 1);
    if (eventData.moveDir == MoveDirection::Down) highlighted_ = std::min(last, highlighted_ + 1);
    PaintItems();
    // The open list keeps the selection: no move leaves it.
    eventData.Use();
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Destroy(*list);
    // Resetting the handle makes IsExpanded() false at once, whenever the destroyed object is
    // freed. On a closed list the whole method changes nothing, so callers need no check.
    list_.Reset();
    if (GameObject* blocker = blocker_.Get()) Destroy(*blocker);
    blocker_.Reset();
    items_.clear();
}

void Dropdown::OnItemChosen(int index) {
    // Listeners run inside this call, while the list is still open. Picking the current option
    // raises no event but still closes the list.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // A click that reached the control through an open list row is the row's.
    if (IsExpanded()) {
        Hide();
        return;
    }
    Show();
}

void Dropdown::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    if (IsExpanded()) {
        OnItemChosen(highlighted_);
        return;
    }
    Show();
}

void Dropdown::OnCancel(BaseEventData& eventData) {
    (void)eventData;
    Hide();
}

void Dropdown::OnDisable() {
    // Closing here keeps a disabled control from leaving its list and blocker behind.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Read(FieldReader& fields) {
    Selectable::Read(fields);
    fields.Read("itemHeight", itemHeight);
    // Stored directly, without clamping or an event; Start shows the caption later. The caption
    // path read next is resolved in Awake, so reading must come before that.
    fields.Read("value", value_);
    fields.Read("captionText", captionPath_);
    RenderFields::ReadColor(fields, "listColor", listColor);
    fields.Read("itemFontSize", itemFontSize);
}

}  // namespace Velmora::Engine
