#pragma once

#include "1_foundation/ui/AbstractAttachable.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora::Engine {
class CanvasGroup;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

// The command centre's count of the fights the player's battleship can still avoid. It fades in
// while there is one left and out at none; pointing at it (tapping or selecting it on touch and
// pad) explains it in the unit information popup and lights it white instead of the warning tint.
class InhibitedFightUI : public UI::AbstractAttachable<PlayerStatus::BattleshipState>,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::ISelectHandler,
                         public Engine::IDeselectHandler {
public:
    static constexpr float FADE_DURATION = 0.3f;

    InhibitedFightUI() = default;
    InhibitedFightUI(const InhibitedFightUI& _other)
        : AbstractAttachable(_other), icon(_other.icon), alertSound(_other.alertSound) {}
    ~InhibitedFightUI() override;

    // Draws the badge and its count under the indicator's object (once).
    void Build();

    void ShowIfPossible(float _delay);
    void Hide(bool _instant);
    // A battleship state is attached and it has inhibited fights left.
    bool ShouldBeDisplayed() const;
    // The alert sound, only while the indicator is shown.
    void PlayBlipSound();
    void SetHovered(bool _hovered);

    std::string Name() const;
    std::string Info() const;
    std::shared_ptr<const Engine::Sprite> Icon() const { return icon; }

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    std::shared_ptr<const Engine::Sprite> icon;
    std::optional<Tools::Audio::WwiseEventLinkNames> alertSound;

    float Alpha() const;
    bool BlocksRaycasts() const;
    const std::string& CountText() const;
    Engine::Color Tint() const { return tint; }

protected:
    void _Init() override;
    void _Refresh() override;
    void _Reset() override;

private:
    void Select();
    void ApplyTint(Engine::Color _color);
    Engine::CanvasGroup& Group();

    Engine::Subscription stateSubscription;
    Engine::Subscription overlaySubscription;
    Engine::TweenHandle displayTween;
    Engine::TweenHandle hoveredTween;
    Engine::Color tint;
    Engine::UIImage* badge = nullptr;
    Engine::UIText* inhibitedFightCountText = nullptr;
};

}  // namespace Velmora::Fight
