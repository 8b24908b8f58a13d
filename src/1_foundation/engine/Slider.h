#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Selectable.h"

#include <string>

namespace Velmora::Engine {

class RectTransform;
class PointerEventData;

// A selectable holding a value between `minValue` and `maxValue`, shown by stretching `fillRect`
// from the left edge of its parent to the value and placing `handleRect` there. Pressing or
// dragging the pointer over the slider sets the value under it; left and right moves change it by
// `keyStep` of the range (up and down navigate as any control). Every change raises
// `onValueChanged` with the new value.
//
// In a layout, "fillRect" and "handleRect" name the two parts by their child path below the slider.
class Slider : public ComponentOf<Slider, Selectable>,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    Slider() = default;
    Slider(const Slider& other);

    // The objects whose rect transforms show the value.
    ObjectHandle<GameObject> fillRect;
    ObjectHandle<GameObject> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float keyStep = 0.1f;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    // Sets the value, clamped to the range; `notify` raises onValueChanged when it changes.
    void SetValue(float value, bool notify = true);
    // The value as a share of the range, 0 to 1.
    float NormalizedValue() const;

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Read(FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override { UpdateVisuals(); }
    void UpdateVisuals() override;

private:
    void SetFromPointer(const PointerEventData& eventData);

    float value_ = 0.0f;
    std::string fillPath;
    std::string handlePath;
};

}  // namespace Velmora::Engine
