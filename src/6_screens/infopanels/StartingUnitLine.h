#pragma once

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <memory>

namespace Velmora::InfoPanels {

class UnitInfoPopupUI;

// One line of the run set-up's starting units (a squadron, a battleship weapon or an officer): the
// unit's icon and name on a faint background that brightens while hovered, opening the unit info
// popup beside the line. The line reports its hover to the screen through OnHovered. Pointer hover
// acts on desktop, a tap on phones and consoles, gamepad focus on consoles.
class StartingUnitLineBase : public Engine::Button {
public:
    StartingUnitLineBase() = default;
    StartingUnitLineBase(const StartingUnitLineBase& _other) : Button(_other) {}
    ~StartingUnitLineBase() override;

    Engine::Event<StartingUnitLineBase&, bool> OnHovered;

    Engine::ObjectHandle<Engine::UIText> text;
    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::ObjectHandle<Engine::UIImage> icon;
    Engine::ObjectHandle<Engine::UIImage> selectedFeedback;
    // How many identical units the line stands for.
    int count = 1;

    void SetUnitInfoPanel(UnitInfoPopupUI* _popup);
    virtual void SetHovered(bool _hovered);
    virtual void Refresh() = 0;

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    virtual Engine::Color HoveredColor() const;
    virtual Engine::Color DefaultColor() const;
    Engine::Color RestTextColor() const;

protected:
    void OnEnable() override;
    // Shows the popup for the line's unit beside it.
    virtual void ShowPopup(UnitInfoPopupUI& _popup) = 0;
    void ApplyBaseLook();

    Engine::ObjectHandle<UnitInfoPopupUI> unitInfoPanel;
    Engine::TweenHandle backgroundTweener;
};

// A line of a unit state T; UpdateFromState keeps the state and fills the line.
template <class T>
class StartingUnitLine : public StartingUnitLineBase {
public:
    StartingUnitLine() = default;
    StartingUnitLine(const StartingUnitLine& _other) : StartingUnitLineBase(_other) {}

    const std::shared_ptr<T>& Unit() const { return unit; }
    virtual void UpdateFromState(std::shared_ptr<T> _unitState) {
        if (Engine::UIImage* feedback = selectedFeedback.Get()) feedback->color = DefaultColor();
        (void)_unitState;
    }
    void Refresh() override { UpdateFromState(unit); }

protected:
    std::shared_ptr<T> unit;
};

// A line that folds identical units: "x3" beside the name.
template <class T>
class StartingUnitLineWithCounter : public StartingUnitLine<T> {
public:
    StartingUnitLineWithCounter() = default;
    StartingUnitLineWithCounter(const StartingUnitLineWithCounter& _other) : StartingUnitLine<T>(_other) {}

    Engine::ObjectHandle<Engine::GameObject> countHolder;
    Engine::ObjectHandle<Engine::UIText> countText;

    void UpdateFromState(std::shared_ptr<T> _unitState) override {
        StartingUnitLine<T>::UpdateFromState(_unitState);
        Engine::GameObject* holder = countHolder.Get();
        if (holder == nullptr) return;
        if (this->count == 1) {
            holder->SetActive(false);
        } else if (this->count > 1) {
            holder->SetActive(true);
            if (Engine::UIText* label = countText.Get()) label->SetText("x" + std::to_string(this->count));
        }
    }
};

}  // namespace Velmora::InfoPanels
