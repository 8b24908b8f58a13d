/*
 * Keeps a number within a range and shows it through the anchors of two rectangles. Presses and
 * drags reach it by way of SetFromPointer, left and right moves by way of OnMove, and both end in
 * SetValue, which clamps, redraws and raises the event. Read stores the part paths, which Awake
 * then resolves to objects, so the fields must be read before Awake; Start draws the first state.
 */
#include "1_foundation/engine/Slider.h"

#include "1_foundation/engine/AxisEventData.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RectTransformUtility.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

// Gives null both for no object and for one whose transform is not a rectangle; the callers then
// leave that part out.
RectTransform* AsRect(GameObject* object) {
    return object != nullptr ? dynamic_cast<RectTransform*>(&object->transform()) : nullptr;
}

}  // namespace

// Listeners of `onValueChanged` are not copied, so a copy starts with none. A field added to the
// class must be listed here too, or copies get its default.
Slider::Slider(const Slider& other)
    : ComponentOf(other),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      minValue(other.minValue),
      maxValue(other.maxValue),
      keyStep(other.keyStep),
      value_(other.value_),
      fillPath(other.fillPath),
      handlePath(other.handlePath) {}

void Slider::Awake() {
    Selectable::Awake();
    const auto bind = [this](const std::string& path, ObjectHandle<GameObject>& part) {
        // A part already set in code wins over its path, and a path that finds no object leaves
        // the handle as it was.
        if (path.empty() || part.Get() != nullptr) return;
        if (GameObject* object = FindByChildPath(gameObject(), path)) part = object;
    };
    bind(fillPath, fillRect);
    bind(handlePath, handleRect);
}

float Slider::NormalizedValue() const {
    // An empty or reversed range reads as 0, which also avoids dividing by zero.
    if (maxValue <= minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value, bool notify) {
    // The bounds are put in order first, because std::clamp is undefined when the low one is above
    // the high one.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    // A value pushed against an end of the range, or set to what it was, neither redraws nor
    // raises the event.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
    Selectable::UpdateVisuals();
    const float share = NormalizedValue();
    if (RectTransform* fill = AsRect(fillRect.Get())) {
        // At a share of 0.25 the fill's anchors span the first quarter of its parent's width. Only
        // the horizontal parts are set; the vertical layout stays as it was.
        fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax({share, fill->AnchorMax().y});
        fill->SetAnchoredPosition({0.0f, fill->AnchoredPosition().y});
    }
    if (RectTransform* handle = AsRect(handleRect.Get())) {
        // Both anchors sit at the same share, so the handle moves without stretching.
        handle->SetAnchorMin({share, handle->AnchorMin().y});
        handle->SetAnchorMax({share, handle->AnchorMax().y});
        handle->SetAnchoredPosition({0.0f, handle->AnchoredPosition().y});
    }
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const float step = keyStep * (maxValue - minValue);
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            SetValue(value_ - step);
            // The move is used up even at the end of the range, where the value stays put, and is
            // not passed on as navigation.
            eventData.Use();
            break;
        case MoveDirection::Right:
            SetValue(value_ + step);
            eventData.Use();
            break;
        default:
            Selectable::OnMove(eventData);
            break;
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable())
        SetFromPointer(eventData);
}

// The value under the pointer, along the track that holds the fill (the slider's own rectangle
// when it has no fill).
void Slider::SetFromPointer(const PointerEventData& eventData) {
    const RectTransform* track = nullptr;
    if (RectTransform* fill = AsRect(fillRect.Get())) {
        if (GameObject* parent = fill->gameObject().Parent())
            track = dynamic_cast<RectTransform*>(&parent->transform());
    }
    if (track == nullptr) track = AsRect(&gameObject());
    if (track == nullptr) return;
    Canvas* canvas = nullptr;
    // Looks upwards from the slider itself to the nearest canvas; with none found, the point is
    // converted without a camera.
    for (GameObject* at = &gameObject(); at != nullptr && canvas == nullptr; at = at->Parent())
        canvas = at->GetComponent<Canvas>();
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, camera, local))
        return;
    const Rect rect = track->GetRect();
    if (rect.width <= 0.0f) return;
    // A track starting at -100 and 200 wide, hit at -50, gives 0.25, which is 2.5 in a range of 0
    // to 10. Past either edge the share holds at 0 or 1, so a drag may leave the track.
    const float share = std::clamp((local.x - rect.x) / rect.width, 0.0f, 1.0f);
    SetValue(minValue + share * (maxValue - minValue));
}

void Slider::Read(FieldReader& fields) {
    Selectable::Read(fields);
    fields.Read("minValue", minValue);
    fields.Read("maxValue", maxValue);
    fields.Read("keyStep", keyStep);
    fields.Read("fillRect", fillPath);
    fields.Read("handleRect", handlePath);
    float value = value_;
    // Read after both bounds so that it is clamped to the loaded range. Stored directly, without
    // SetValue, so loading raises no event.
    if (fields.Read("value", value))
        value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

}  // namespace Velmora::Engine
