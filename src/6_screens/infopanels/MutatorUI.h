#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/IIdentifiableElement.h"

#include <memory>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::PlayerStatus {
class AuxiliarySystem;
class BattleshipState;
}  // namespace Velmora::PlayerStatus
namespace Velmora::UI {
class ClickThroughOverlay;
class Colorifier;
class UIGroupManager;
}  // namespace Velmora::UI

namespace Velmora::InfoPanels {

class UnitInfoPopupUI;

// The badge of a battleship's faction mutator: its name, the battleship's class, its icon in the
// faction's colours; hovering it (tapping, or selecting with a pad) shows the mutator in the unit
// info popup. The command centre's badge spins its icon while it is not hovered.
class MutatorUI : public Engine::ComponentOf<MutatorUI>,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler,
                  public Engine::IPointerClickHandler,
                  public Engine::ISelectHandler,
                  public Engine::IDeselectHandler,
                  public UI::IIdentifiableElement {
public:
    static constexpr float DEFAULT_ALPHA = 0.5f;
    static constexpr float HOVERED_ALPHA = 0.75f;
    static constexpr float APPARITION_DURATION = 0.15f;
    static constexpr const char* STUB_PREFIX = "Stub (not translated) - ";

    MutatorUI() = default;
    MutatorUI(const MutatorUI& _other)
        : ComponentOf(_other),
          rotationDuration(_other.rotationDuration),
          isReduced(_other.isReduced),
          isInCC(_other.isInCC) {}
    ~MutatorUI() override;

    // (the badge, hovered)
    Engine::Event<MutatorUI&, bool> OnHovered;

    float rotationDuration = 10.0f;
    Engine::UIText* mutatorNameText = nullptr;
    Engine::UIText* battleshipKlassText = nullptr;
    Engine::UIImage* mutatorSystemIcon = nullptr;
    Engine::UIImage* background = nullptr;
    Engine::UIImage* emiter = nullptr;
    UI::UIGroupManager* container = nullptr;
    bool isReduced = false;
    bool isInCC = false;
    UI::Colorifier* selectedFeedback = nullptr;

    // A badge drawn on `_parent` at its top-right corner, hidden.
    static MutatorUI& Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                             bool _inCC);

    void Init(const std::shared_ptr<PlayerStatus::AuxiliarySystem>& _mutator,
              const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship);
    void SetInfoPopup(UnitInfoPopupUI* _popup) { unitInfoPopup = _popup; }
    void Show(float _delay);
    void Hide();
    void RefreshMutator();
    void SetHovered(bool _hovered);
    void SetSelected();
    void SetHoverOff();

    Engine::Color FactionColor() const;
    const std::shared_ptr<PlayerStatus::AuxiliarySystem>& Mutator() const { return mutator; }
    bool Spinning() const { return rotationSequence.IsActive(); }

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    bool HasIdentifiableElement() const override;
    Engine::Component* AssociatedObject() const override { return const_cast<MutatorUI*>(this); }
    const Engine::Camera* ProjectionCamera() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartSpin();
    void TweenColor(Engine::UIImage* _image, Engine::Color _target);

    UnitInfoPopupUI* unitInfoPopup = nullptr;
    UI::ClickThroughOverlay* overlay = nullptr;
    std::shared_ptr<PlayerStatus::AuxiliarySystem> mutator;
    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    Engine::SequenceHandle hoverSequence;
    Engine::SequenceHandle rotationSequence;
    Engine::Subscription overlaySubscription;
};

}  // namespace Velmora::InfoPanels
