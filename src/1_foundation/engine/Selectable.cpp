/*
 * Tracks the pointer and selection state of a control, derives one visual state from it and tints
 * a graphic to match. Pointer and selection handlers set flags and call UpdateVisuals, while
 * LateUpdate catches changes that arrive without an event. Enabled controls stand in one shared
 * list, which directional navigation searches for the best neighbour. OnMove picks a target by
 * direction and hands it to the event system, which holds the selection.
 */
#include "1_foundation/engine/Selectable.h"

#include "1_foundation/engine/AxisEventData.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFields.h"

#include <array>
#include <vector>

namespace Velmora::Engine {

namespace {

// Built on first use, so it is ready whichever control comes first. It holds plain pointers and
// owns nothing; each control must take itself out before it is destroyed.
std::vector<Selectable*>& List() {
    static std::vector<Selectable*> list;
    return list;
}

// The control's centre in world space: its rectangle's middle, or its position.
Vector3 Centre(const Selectable& s) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&s.transform())) {
        std::array<Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle even when the
        // rectangle is turned: (0, 0) and (100, 40) give (50, 20).
        return (corners[0] + corners[2]) * 0.5f;
    }
    return s.transform().Position();
}

}  // namespace

// Copies the settings but not the pointer flags, the selection or slot_. A copied slot would make
// the copy remove the original's entry from the list; the copy gets its own in OnEnable.
Selectable::Selectable(const Selectable& other)
    : ComponentOf(other),
      interactable(other.interactable),
      transition(other.transition),
      colors(other.colors),
      targetGraphic(other.targetGraphic),
      navigation_(other.navigation_) {}

// Covers a control destroyed while still listed; after OnDisable, Unlist finds no slot and
// returns.
Selectable::~Selectable() {
    Unlist();
}

void Selectable::Awake() {
    // A graphic that was already assigned is kept; otherwise one on the same object is used, if
    // there is one.
    if (targetGraphic.Get() == nullptr) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // The size before the push is the index the control is about to take.
    slot_ = static_cast<std::ptrdiff_t>(List().size());
    List().push_back(this);
    UpdateVisuals();
}

void Selectable::OnDisable() {
    Unlist();
    // A disabled control may miss the matching exit, up or deselect, so the flags are cleared here
    // and it does not come back looking pressed. The repaint then shows Normal or Disabled.
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    UpdateVisuals();
}

// Keeps the rule that list[i]->slot_ equals i. Removing slot 1 of four moves the controls from 2
// and 3 to 1 and 2, so their slots are renumbered. A negative slot means not listed, which makes
// repeated calls harmless.
void Selectable::Unlist() {
    if (slot_ < 0) return;
    auto& list = List();
    list.erase(list.begin() + slot_);
    for (std::size_t i = static_cast<std::size_t>(slot_); i < list.size(); ++i)
        list[i]->slot_ = static_cast<std::ptrdiff_t>(i);
    slot_ = -1;
}

// The span views the live list: enabling or disabling a control while walking it can move or
// invalidate its elements.
std::span<Selectable* const> Selectable::AllSelectables() {
    return List();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// Both flags are needed: dragging off a held control ends the pressed look, and dragging back
// before release restores it, because isPointerDown_ stays set.
bool Selectable::IsPressed() const {
    return IsActiveAndEnabled() && isPointerInside_ && isPointerDown_;
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and one that cannot be used shows Disabled whatever its flags say.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::LateUpdate() {
    // interactable and the answer from CanvasGroup can change without any handler here being
    // called, so the state is compared each frame and repainted if it differs.
    if (CurrentSelectionState() != shownState_) UpdateVisuals();
}

void Selectable::UpdateVisuals() {
    // Recorded before the early returns, so a control without a tint or graphic does not look out
    // of date to LateUpdate every frame.
    shownState_ = CurrentSelectionState();
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    switch (shownState_) {
        case SelectionState::Normal:
            graphic->SetStateTint(colors.normalColor);
            break;
        case SelectionState::Highlighted:
            graphic->SetStateTint(colors.highlightedColor);
            break;
        case SelectionState::Pressed:
            graphic->SetStateTint(colors.pressedColor);
            break;
        case SelectionState::Selected:
            graphic->SetStateTint(colors.selectedColor);
            break;
        case SelectionState::Disabled:
            graphic->SetStateTint(colors.disabledColor);
            break;
    }
}

// Scans the enabled controls and returns the highest score, or null when none lies ahead. On a tie
// the one listed earlier stays, since a later one must score strictly higher.
Selectable* Selectable::FindSelectable(Vector3 direction) const {
    const Vector3 dir = direction.Normalized();
    const Vector3 from = Centre(*this);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : List()) {
        if (other == this || !other->IsInteractable() || other->navigation_.mode == Navigation::Mode::None)
            continue;
        const Vector3 offset = Centre(*other) - from;
        const float along = Vector3::Dot(dir, offset);
        // Skips controls behind, exactly sideways or at the same centre; the last would otherwise
        // divide by zero below.
        if (along <= 0.0f) continue;
        // Favour controls straight ahead and near: the cosine over the distance.
        const float score = along / offset.SqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

// Explicit mode returns the assigned control, which may be null, without a search. The search
// direction turns with the control, so left means its own left. Modes that do not cover this axis
// give null; the other three directions work alike.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft.Get();
    if (navigation_.mode == Navigation::Mode::Horizontal || navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform().Rotation() * Vector3{-1.0f, 0.0f, 0.0f});
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight.Get();
    if (navigation_.mode == Navigation::Mode::Horizontal || navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform().Rotation() * Vector3{1.0f, 0.0f, 0.0f});
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp.Get();
    if (navigation_.mode == Navigation::Mode::Vertical || navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform().Rotation() * Vector3{0.0f, 1.0f, 0.0f});
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown.Get();
    if (navigation_.mode == Navigation::Mode::Vertical || navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable(transform().Rotation() * Vector3{0.0f, -1.0f, 0.0f});
    }
    return nullptr;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    // A call made while a selection change is under way is dropped, so changes do not nest.
    if (system == nullptr || system->AlreadySelecting()) return;
    system->SetSelectedGameObject(&gameObject());
}

// A null or inactive target leaves the selection where it is. The event's own system is preferred
// over the current one, so the move stays with the system that sent it.
void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    if (target == nullptr || !target->IsActiveAndEnabled()) return;
    if (EventSystem* system =
            eventData.GetEventSystem() != nullptr ? eventData.GetEventSystem() : EventSystem::Current()) {
        system->SetSelectedGameObject(&target->gameObject(), eventData);
    }
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing selects the control unless its navigation mode is None; the press itself is
    // recorded below in either case.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None) {
        if (EventSystem* system =
                eventData.GetEventSystem() != nullptr ? eventData.GetEventSystem() : EventSystem::Current()) {
            system->SetSelectedGameObject(&gameObject(), eventData);
        }
    }
    // Set even when the control cannot be used, since CurrentSelectionState puts Disabled ahead of
    // Pressed.
    isPointerDown_ = true;
    UpdateVisuals();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    UpdateVisuals();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    isPointerInside_ = true;
    UpdateVisuals();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    (void)eventData;
    isPointerInside_ = false;
    UpdateVisuals();
}

void Selectable::OnSelect(BaseEventData& eventData) {
    (void)eventData;
    hasSelection_ = true;
    UpdateVisuals();
}

void Selectable::OnDeselect(BaseEventData& eventData) {
    (void)eventData;
    hasSelection_ = false;
    UpdateVisuals();
}

void Selectable::Read(FieldReader& fields) {
    fields.Read("interactable", interactable);
    int value = 0;
    // 0 means no transition and any other number the colour tint.
    if (fields.Read("transition", value)) transition = value == 0 ? Transition::None : Transition::ColorTint;
    // A number outside 0 to 4 leaves the mode as it was.
    if (fields.Read("navigation", value) && value >= 0 && value <= 4)
        navigation_.mode = static_cast<Navigation::Mode>(value);
    RenderFields::ReadColor(fields, "normalColor", colors.normalColor);
    RenderFields::ReadColor(fields, "highlightedColor", colors.highlightedColor);
    RenderFields::ReadColor(fields, "pressedColor", colors.pressedColor);
    RenderFields::ReadColor(fields, "selectedColor", colors.selectedColor);
    RenderFields::ReadColor(fields, "disabledColor", colors.disabledColor);
}

}  // namespace Velmora::Engine
