/*
 * Fades and slides a panel in and out with one tween sequence, whose handle is kept so that a new
 * Show or Hide can stop the one before. The subclass supplies the resting height through RestingY,
 * and the group from Container carries the alpha and takes the final shown or hidden state when a
 * sequence completes.
 */
#include "6_screens/fight/hud/SlidingDescriptionPanel.h"

#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/ui/UIGroupManager.h"

namespace Velmora::Fight {

using Widgets::WidgetKit;

namespace {

// Both offsets are subtracted from the resting y: with a rest of 100, Show slides from 85 to 100
// and Hide ends at 90.
constexpr float SHOW_OFFSET = 15.0f;
constexpr float HIDE_OFFSET = 10.0f;

}  // namespace

SlidingDescriptionPanel::~SlidingDescriptionPanel() {
    // The tweens hold `this` and the canvas group, so none may run on after the panel.
    apparitionSequence.Kill(false);
}

UI::UIGroupManager& SlidingDescriptionPanel::Container() {
    if (container == nullptr) {
        container = gameObject().GetComponent<UI::UIGroupManager>();
        if (container == nullptr) container = &gameObject().AddComponent<UI::UIGroupManager>();
    }
    return *container;
}

float SlidingDescriptionPanel::PositionY() const {
    return WidgetKit::RectOf(gameObject()).AnchoredPosition().y;
}

void SlidingDescriptionPanel::SetPositionY(float _y) {
    Engine::RectTransform& rect = WidgetKit::RectOf(gameObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _y});
}

void SlidingDescriptionPanel::Show() {
    // Read before the panel is moved, since a subclass may take its resting height from the
    // current position on the first call.
    const float rest = RestingY();
    UI::UIGroupManager& group = Container();
    SetPositionY(rest - SHOW_OFFSET);
    gameObject().SetActive(true);
    apparitionSequence.Kill(false);
    Engine::CanvasGroup* canvas = &group.CanvasGroup();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::To([canvas] { return canvas->alpha; },
                                       [canvas](float _alpha) { canvas->alpha = _alpha; }, 1.0f, 0.15f));
    // Inserted at 0, the slide runs alongside the fade; the fade is done after 0.15 s, the whole
    // sequence after 0.25 s.
    sequence.Insert(0.0f, Engine::Tweens::To([this] { return PositionY(); },
                                             [this](float _y) { SetPositionY(_y); }, rest, 0.25f));
    sequence.SetUpdate(true);
    sequence.OnComplete([&group] { group.InstantShow(); });
    apparitionSequence = sequence;
}

void SlidingDescriptionPanel::Hide(bool _instant) {
    // Stopped ahead of both branches, so a running show can neither go on fading nor complete
    // after an instant hide.
    apparitionSequence.Kill(false);
    UI::UIGroupManager& group = Container();
    if (_instant) {
        group.InstantHide(false, false);
        return;
    }
    const float rest = RestingY();
    Engine::CanvasGroup* canvas = &group.CanvasGroup();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::To([canvas] { return canvas->alpha; },
                                       [canvas](float _alpha) { canvas->alpha = _alpha; }, 0.0f, 0.25f));
    // Both tweens start from the current alpha and height, so a hide in the middle of a show
    // continues without a jump.
    sequence.Join(Engine::Tweens::To([this] { return PositionY(); }, [this](float _y) { SetPositionY(_y); },
                                     rest - HIDE_OFFSET, 0.25f));
    sequence.SetUpdate(true);
    sequence.OnComplete([&group] { group.InstantHide(false, false); });
    apparitionSequence = sequence;
}

void SlidingDescriptionPanel::OnDestroy() {
    apparitionSequence.Kill(false);
}

}  // namespace Velmora::Fight
