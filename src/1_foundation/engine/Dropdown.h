#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Selectable.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

class Canvas;
class UIText;

// A selectable showing one of its `options` in `captionText`. Clicking or submitting opens a list
// below it, one row of `itemHeight` per option; clicking a row picks that option (raising
// `onValueChanged` when it changes) and closes the list, as does cancel or clicking it again.
// While the list is open, up and down move its highlighted row and submitting picks that row.
class Dropdown : public ComponentOf<Dropdown, Selectable>,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& other);

    std::vector<std::string> options;
    ObjectHandle<UIText> captionText;
    float itemHeight = 30.0f;
    Color listColor{0.15f, 0.17f, 0.22f, 1.0f};
    Color itemTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    float itemFontSize = 18.0f;
    Event<int> onValueChanged;

    int Value() const { return value_; }
    // Picks an option (clamped to the list); `notify` raises onValueChanged when it changes.
    void SetValue(int value, bool notify = true);
    // Shows the caption of the current option.
    void RefreshShownValue();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // The open list's row for an option, or nothing.
    GameObject* ItemObject(int index) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    // The open list's highlighted row (the current option when it opens), or -1 when closed.
    int Highlighted() const { return IsExpanded() ? highlighted_ : -1; }
    void OnCancel(BaseEventData& eventData) override;
    void Read(FieldReader& fields) override;

protected:
    // Makes the open list's object under the control; its rows go under it.
    virtual GameObject& CreateDropdownList();
    // Makes the catcher that closes the open list on a click elsewhere, under the control's root
    // canvas (none without one); the plain control has none. It goes when the list closes.
    virtual GameObject* CreateBlocker(Canvas* rootCanvas);

    void Awake() override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    friend class DropdownItem;
    void OnItemChosen(int index);
    void PaintItems();

    int value_ = 0;
    int highlighted_ = 0;
    // In a layout, the caption's child path below the dropdown.
    std::string captionPath_;
    ObjectHandle<GameObject> list_;
    ObjectHandle<GameObject> blocker_;
    std::vector<ObjectHandle<GameObject>> items_;
};

}  // namespace Velmora::Engine
