#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/ui/IIdentifiableElement.h"

#include <memory>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::PlayerStatus {
class AuxiliarySystem;
}

namespace Velmora::InfoPanels {

class UnitInfoPopupUI;

// One slot of a battleship's auxiliary-systems panel: the system's icon, or the slot's number while
// it is empty; hovering (or tapping, or selecting with a pad) a filled slot shows the system in the
// unit info popup.
class AuxiliarySystemUI : public Engine::ComponentOf<AuxiliarySystemUI>,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler,
                          public Engine::IPointerClickHandler,
                          public Engine::IPointerDownHandler,
                          public Engine::ISelectHandler,
                          public Engine::IDeselectHandler,
                          public UI::IIdentifiableElement {
public:
    static constexpr float DEFAULT_ALPHA = 0.5f;
    static constexpr float HOVERED_ALPHA = 0.75f;
    static constexpr float APPARITION_DURATION = 0.15f;
    // Where a phone shows the popup, from its fixed anchor.
    static constexpr float MOBILE_POPUP_OFFSET_Y = -26.0f;

    AuxiliarySystemUI() = default;
    AuxiliarySystemUI(const AuxiliarySystemUI& _other) : ComponentOf(_other) {}
    ~AuxiliarySystemUI() override;

    // (the slot, hovered)
    Engine::Event<AuxiliarySystemUI&, bool> OnHovered;

    Engine::UIImage* icon = nullptr;
    Engine::UIImage* background = nullptr;
    Engine::GameObject* number = nullptr;

    // A slot of `_size` units drawn on `_parent`, numbered `_index` + 1.
    static AuxiliarySystemUI& Create(Engine::GameObject& _parent, int _index, float _size);

    void Init(const std::shared_ptr<PlayerStatus::AuxiliarySystem>& _system, UnitInfoPopupUI* _popup);
    void Reset();
    void SetHovered(bool _hovered);
    void SetSelected();
    void UpdateLayoutSize(float _size);

    bool HasAuxiliarySystem() const { return auxiliarySystem != nullptr; }
    const std::shared_ptr<PlayerStatus::AuxiliarySystem>& System() const { return auxiliarySystem; }
    static bool ShopIsShown();

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    bool HasIdentifiableElement() const override;
    Engine::Component* AssociatedObject() const override { return const_cast<AuxiliarySystemUI*>(this); }
    const Engine::Camera* ProjectionCamera() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PlayerStatus::AuxiliarySystem> auxiliarySystem;
    UnitInfoPopupUI* popup = nullptr;
    Engine::SequenceHandle hoverSequence;
};

}  // namespace Velmora::InfoPanels
