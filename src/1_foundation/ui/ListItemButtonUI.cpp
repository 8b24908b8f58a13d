/*
 * Draws an attached item into its texts, icon and interactable state, answers pointer events with
 * raised events, cursors and sounds, and scrolls the enclosing list on consoles. A copied button
 * starts out holding the original's parts and swaps them for its own in Awake, so it should wake
 * before it is drawn. A press records whether the entry was active, and the click that follows
 * relies on that record. Scrolling first compares world-space boxes to see whether it is needed,
 * then derives the position from row counts.
 */
#include "1_foundation/ui/ListItemButtonUI.h"

#include "1_foundation/ui/ChildPath.h"
#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/UISounds.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/HorizontalOrVerticalLayoutGroup.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Velmora::UI {

namespace {

// Starts inside out, so the first corner folded in sets all four bounds.
struct Box {
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = -std::numeric_limits<float>::max(), maxY = -std::numeric_limits<float>::max();
};

// Uses all four corners, so the box also holds for a rotated or mirrored rectangle.
Box WorldBox(const Engine::RectTransform& rect) {
    std::array<Engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    Box box;
    for (const auto& c : corners) {
        box.minX = std::min(box.minX, c.x), box.minY = std::min(box.minY, c.y);
        box.maxX = std::max(box.maxX, c.x), box.maxY = std::max(box.maxY, c.y);
    }
    return box;
}

}  // namespace

ListItemButtonUI::ListItemButtonUI(const ListItemButtonUI& other)
    : AbstractAttachable(other),
      labelText(other.labelText),
      infoText(other.infoText),
      subText(other.subText),
      scrap(other.scrap),
      icon(other.icon) {
    // A copy (made from a template in a scene) finds its parts in its own tree when it wakes.
    const Engine::GameObject& root = other.gameObject();
    // The order is a contract with Awake, which resolves these paths by index: label 0, info 1,
    // sub-text 2, scrap 3, icon 4.
    copiedParts = {ChildPath::Of(root, other.labelText), ChildPath::Of(root, other.infoText),
                   ChildPath::Of(root, other.subText), ChildPath::Of(root, other.scrap.Get()),
                   ChildPath::Of(root, other.icon)};
}

void ListItemButtonUI::Awake() {
    // Done before the base class wakes, so that code run from there already sees the copy's own
    // parts.
    if (copiedParts.has_value()) {
        Engine::GameObject& root = gameObject();
        (*copiedParts)[0].ResolveInto(root, labelText);
        (*copiedParts)[1].ResolveInto(root, infoText);
        (*copiedParts)[2].ResolveInto(root, subText);
        if (Engine::GameObject* marker = (*copiedParts)[3].Resolve(root)) scrap = marker;
        (*copiedParts)[4].ResolveInto(root, icon);
        copiedParts.reset();
    }
    AbstractAttachable::Awake();
}

void ListItemButtonUI::AttachTo(std::shared_ptr<IListItem> item, bool stubbed) {
    AbstractAttachable::AttachTo(std::move(item), stubbed);
    // Raised after the base class has attached the item, and on each call, even for a null item.
    OnItemAdded.Raise(*this);
}

// Raises the exit event whether or not the pointer was over the entry, so listeners must accept an
// exit without an enter.
void ListItemButtonUI::_Reset() {
    UpdateButtonAppearance();
    OnPointerExited.Raise(*this);
}

void ListItemButtonUI::UpdateButtonAppearance() {
    const std::shared_ptr<IListItem>& item = ListItem();
    // With no item attached, the last drawn content stays as it is.
    if (item == nullptr) return;
    if (auto* t = labelText.Get()) t->SetText(item->Label());
    if (auto* t = infoText.Get()) t->SetText(item->Info());
    if (auto* t = subText.Get()) t->SetText(item->SubInfo());
    if (auto* image = icon.Get()) image->SetSprite(item->Icon());
    if (auto* marker = scrap.Get()) marker->SetActive(false);
    if (auto* selectable = gameObject().GetComponent<Engine::Selectable>()) {
        const bool active = IsActive();
        // Written and announced only on a real change, so repeated refreshes do not flood the
        // listeners.
        if (selectable->interactable != active) {
            selectable->interactable = active;
            OnInteractabilityChanged.Raise(*this);
        }
    }
}

void ListItemButtonUI::OnPointerEnter(Engine::PointerEventData&) {
    isHovered = true;
    OnPointerEntered.Raise(*this);
    if (IsActive()) {
        UISounds::Hover(false);
        CursorFeedback::SetCursor(CursorKind::Clickable);
    } else {
        CursorFeedback::SetCursor(CursorKind::Unclickable);
    }
}

void ListItemButtonUI::OnPointerExit(Engine::PointerEventData&) {
    // Listeners still see IsHovered() as true here, because the flag is cleared after the event
    // and the cursor reset.
    OnPointerExited.Raise(*this);
    CursorFeedback::ResetAll();
    isHovered = false;
}

void ListItemButtonUI::OnPointerDown(Engine::PointerEventData&) {
    // Kept for OnPointerClick, since the entry's activity can change between press and click.
    wasActive = IsActive();
    CursorFeedback::SetCursor(wasActive ? CursorKind::Clicked : CursorKind::Unclickable);
}

void ListItemButtonUI::OnPointerUp(Engine::PointerEventData&) {
    CursorFeedback::SetCursor(IsActive() ? CursorKind::Clickable : CursorKind::Unclickable);
}

void ListItemButtonUI::OnPointerClick(Engine::PointerEventData&) {
    // Raised for inactive entries too, so a listener that cares must check for itself. Whatever
    // listeners change, the sound below follows the state at the press.
    OnPointerClicked.Raise(*this);
    if (wasActive) {
        UISounds::Validate(false);
        CursorFeedback::ResetAll();
    } else {
        UISounds::Impossible(false);
    }
}

// The base class refuses long presses; a subclass that wants them overrides this.
bool ListItemButtonUI::ValidateLongPressStart(Engine::PointerEventData&) {
    return false;
}

void ListItemButtonUI::OnPointerLongPressStart(Engine::PointerEventData&) {
    OnLongPressStarted.Raise(*this);
}

void ListItemButtonUI::OnPointerLongPressEnd(Engine::PointerEventData&) {
    OnLongPressEnded.Raise(*this);
}

void ListItemButtonUI::OnSelect(Engine::BaseEventData&) {
    if (Tools::PlatformOverride::IsConsole()) ScrollIntoView();
}

// Returns -1 when there is nothing to scroll, which cannot be mistaken for a position because real
// results lie between 0 and 1.
float ListItemButtonUI::ScrollPositionFor(int index, int count, int visible, bool aboveViewport) {
    // Nothing to scroll when every entry fits (and no division by zero).
    if (count <= visible || visible <= 0) return -1.0f;
    // With 10 entries and 4 visible, entry 7 below the view gives (7 - 3) / 6, so the result is
    // about 0.33 and it lands on the bottom row. Entry 2 above the view gives 2 / 6, so about
    // 0.67, and it lands on the top row.
    const int offset = aboveViewport ? 0 : visible - 1;
    const float p =
        std::clamp(static_cast<float>(index - offset) / static_cast<float>(count - visible), 0.0f, 1.0f);
    return 1.0f - p;
}

void ListItemButtonUI::ScrollIntoView() {
    Engine::ScrollRect* scroll = nullptr;
    // The search starts at the parent and stops at the nearest scroll view.
    for (Engine::GameObject* at = gameObject().Parent(); at != nullptr && scroll == nullptr;
         at = at->Parent())
        scroll = at->GetComponent<Engine::ScrollRect>();
    if (scroll == nullptr) return;
    Engine::GameObject* viewportObject = scroll->viewport.Get();
    if (viewportObject == nullptr) viewportObject = &scroll->gameObject();
    auto* viewport = dynamic_cast<Engine::RectTransform*>(&viewportObject->transform());
    auto* own = dynamic_cast<Engine::RectTransform*>(&transform());
    Engine::GameObject* parent = gameObject().Parent();
    if (viewport == nullptr || own == nullptr || parent == nullptr) return;
    const Box v = WorldBox(*viewport);
    const Box b = WorldBox(*own);
    // An entry already fully inside leaves the list where it is.
    if (b.minX >= v.minX && b.minY >= v.minY && b.maxX <= v.maxX && b.maxY <= v.maxY) return;
    // Takes this entry's height plus the spacing as the pitch of every row: height 90 and spacing
    // 10 in a viewport 400 high make 4 visible rows.
    float rowHeight = own->GetRect().height;
    if (auto* layout = parent->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>())
        rowHeight += layout->spacing;
    if (rowHeight <= 0.0f) return;
    const int visible = static_cast<int>(std::floor(viewport->GetRect().height / rowHeight));
    // Each child of the parent stands for one row, so a child that is not an entry shifts the
    // result.
    const float position =
        ScrollPositionFor(static_cast<int>(gameObject().SiblingIndex()),
                          static_cast<int>(parent->ChildCount()), visible, b.maxY > v.maxY);
    if (position < 0.0f) return;
    scroll->SetNormalizedPosition({0.0f, position});
}

}  // namespace Velmora::UI
