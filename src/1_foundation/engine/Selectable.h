#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector3.h"

#include <cstdint>
#include <span>

namespace Velmora::Engine {

class Graphic;
class Selectable;
class AxisEventData;

// How the selection leaves a selectable control: a mode and, for the explicit mode, the control
// reached in each of the four directions (each may be empty). Read from a control as a copy,
// changed, and written back whole.
struct Navigation {
    enum class Mode : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    ObjectHandle<Selectable> selectOnUp;
    ObjectHandle<Selectable> selectOnDown;
    ObjectHandle<Selectable> selectOnLeft;
    ObjectHandle<Selectable> selectOnRight;
};

// The tints of a control's target graphic in each of its states.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// A control that pointers and gamepad or keyboard navigation can select. It follows the pointer
// (inside, pressed) and the selection, and shows its state by tinting its target graphic (its
// state tint, over the colour it was given).
// Pressing it selects it (unless its navigation is None). A move event selects the control in
// that direction: the explicit link, or in the other modes the nearest active control whose
// centre lies that way (Horizontal and Vertical allow their axis only). A control is
// interactable when its own flag and every canvas group above it allow it.
class Selectable : public ComponentOf<Selectable>,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    enum class Transition { None = 0, ColorTint = 1 };

    Selectable() = default;
    Selectable(const Selectable& other);
    ~Selectable() override;

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    ObjectHandle<Graphic> targetGraphic;

    Navigation GetNavigation() const { return navigation_; }
    void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }

    bool IsInteractable() const;
    bool IsPressed() const;
    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return isPointerInside_; }
    bool HasSelection() const { return hasSelection_; }

    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The nearest active, interactable control whose centre lies along `direction` (world).
    Selectable* FindSelectable(Vector3 direction) const;
    // Makes this control the current event system's selection.
    void Select();

    // Controls active and enabled, in enabling order.
    static std::span<Selectable* const> AllSelectables();

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Read(FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A canvas group above that starts or stops allowing input changes the state without an
    // event: the look follows at the end of the frame.
    void LateUpdate() override;
    // Shows the current state (tints the target graphic).
    virtual void UpdateVisuals();

private:
    void Unlist();
    void Navigate(AxisEventData& eventData, Selectable* target);

    Navigation navigation_;
    SelectionState shownState_ = SelectionState::Normal;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    std::ptrdiff_t slot_ = -1;
};

}  // namespace Velmora::Engine
