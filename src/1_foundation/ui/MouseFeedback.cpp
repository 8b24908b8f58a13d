/*
 * Drives the hardware cursor, a text beside the pointer and the long-press indicator. State shared
 * by all instances holds the look source and the feedbacks in waking order; Instance picks the
 * first live one from that list, and Start removes any later one. LateUpdate follows the mouse
 * except on mobile and consoles, where only long-press reports move the object. Each progress
 * report redraws the indicator, and hiding it either switches it off at once or plays a closing
 * flash, which the next report cuts short.
 */
#include "1_foundation/ui/MouseFeedback.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/HardwareCursor.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RectTransformUtility.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <algorithm>
#include <vector>

namespace Velmora::UI {

namespace {

using Engine::ObjectHandle;

struct Shared {
    MouseFeedback::LookSource lookSource;
    // Every feedback that woke, in waking order; the first one alive is the one that stays.
    std::vector<ObjectHandle<MouseFeedback>> registered;
    // A cached choice from the list, checked again at each lookup because its object may be on its
    // way out.
    ObjectHandle<MouseFeedback> instance;
};

// A function-local static is built on first use, so the state is ready however early it is asked
// for.
Shared& S() {
    static Shared shared;
    return shared;
}

// Without a look source, a default-constructed look stands in.
MouseFeedback::Look CurrentLook() {
    return S().lookSource ? S().lookSource() : MouseFeedback::Look{};
}

// An object being destroyed can still be reached through its handle, so it is ruled out here;
// otherwise a dying feedback would keep its successor from taking over.
bool Alive(const MouseFeedback* feedback) {
    return feedback != nullptr && !feedback->gameObject().IsBeingDestroyed();
}

void TriggerToggleSound() {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Gen);
}

// Reads and writes through a copied handle, so a graphic destroyed during the tween is skipped.
template <typename G>
Engine::TweenHandle ColorTo(ObjectHandle<G> graphic, Engine::Color end, float duration) {
    return Engine::Tweens::To(
        [graphic] { return graphic.Get() != nullptr ? graphic.Get()->color : Engine::Color{}; },
        [graphic](Engine::Color c) {
            if (G* g = graphic.Get()) g->color = c;
        },
        end, duration);
}

}  // namespace

// Copies the references to the parts only. The cursor state, the sound flag and the hide sequence
// are not carried over, so a copy never kills the original's flash.
MouseFeedback::MouseFeedback(const MouseFeedback& other)
    : ComponentOf(other),
      additionalText(other.additionalText),
      costContainer(other.costContainer),
      longPressIndicatorContainer(other.longPressIndicatorContainer),
      longPressIndicator(other.longPressIndicator),
      longPressIndicatorInnerrRing(other.longPressIndicatorInnerrRing),
      longPressIndicatorOutterRing(other.longPressIndicatorOutterRing),
      longPressActionInfo(other.longPressActionInfo) {}

MouseFeedback::~MouseFeedback() {
    Shared& s = S();
    // Removes this entry and, in passing, any handle whose feedback is already gone.
    std::erase_if(s.registered, [this](const ObjectHandle<MouseFeedback>& h) {
        return h.Get() == this || h.Get() == nullptr;
    });
    if (s.instance.Get() == this) s.instance.Reset();
}

void MouseFeedback::SetLookSource(LookSource source) {
    S().lookSource = std::move(source);
}

bool MouseFeedback::HasInstance() {
    return Alive(S().instance.Get());
}

// When the cached feedback is no longer alive, the first live one in waking order takes its place,
// by the same rule that Start uses to decide who stays. Returns null when none is alive.
MouseFeedback* MouseFeedback::Instance() {
    Shared& s = S();
    if (Alive(s.instance.Get())) return s.instance.Get();
    s.instance.Reset();
    for (const ObjectHandle<MouseFeedback>& h : s.registered) {
        if (Alive(h.Get())) {
            s.instance = h;
            break;
        }
    }
    return s.instance.Get();
}

void MouseFeedback::Awake() {
    // Joining the list here, ahead of Start, lets Start compare waking order.
    S().registered.emplace_back(this);
}

void MouseFeedback::Start() {
    // One feedback at a time: the earliest one still alive stays, any later one removes itself.
    for (const ObjectHandle<MouseFeedback>& h : S().registered) {
        MouseFeedback* other = h.Get();
        // Only earlier entries count, so the search ends at this one. If A, B and C woke in that
        // order and A is being destroyed, B finds no live predecessor and stays, while C finds B
        // and removes itself.
        if (other == this) break;
        if (Alive(other)) {
            Destroy(gameObject());
            return;
        }
    }
    // The default cursor must be read from the look first, because ResetAll applies it.
    ResetDefaultCursor();
    ResetAll();
    const auto device = Tools::PlatformOverride::SubCategoryOverride();
    // On these phones the indicator container gets a fixed size; other devices keep the size from
    // the scene.
    if (device == Tools::RuntimePlatformSubCategory::Android_Phone ||
        device == Tools::RuntimePlatformSubCategory::iOS_iPhone) {
        if (Engine::GameObject* container = ContainerObject()) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&container->transform()))
                rect->SetSizeDelta({200.0f, 200.0f});
        }
    }
    // Stays hidden until a progress report shows it.
    if (Engine::GameObject* container = ContainerObject()) container->SetActive(false);
}

void MouseFeedback::LateUpdate() {
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) return;
    UpdatePosition(Engine::Input::MousePosition());
}

void MouseFeedback::OnDestroy() {
    AbstractLongPressProgressIndicator::OnDestroy();
    // Stops a closing flash that is still playing when the component goes away.
    CleanLongPressHideSequence();
}

Engine::GameObject* MouseFeedback::ContainerObject() const {
    Engine::CanvasGroup* container = longPressIndicatorContainer.Get();
    return container != nullptr ? &container->gameObject() : nullptr;
}

void MouseFeedback::ResetDefaultCursor() {
    defaultCursor_ = CurrentLook().defaultCursor;
}

void MouseFeedback::ResetAll() {
    ResetTextAndCursor();
    if (Engine::GameObject* cost = costContainer.Get()) cost->SetActive(false);
}

void MouseFeedback::SetCursor(std::shared_ptr<const Engine::Image> texture, Engine::Vector2 hotSpot) {
    // Skips the hardware call when nothing changed. Images are compared by pointer, so new pixels
    // in the same image object do not count as a change. The flag lets the first call through even
    // when it asks for the values the members start with.
    if (cursorApplied_ && texture == currentCursor_ && hotSpot.x == currentHotSpot_.x &&
        hotSpot.y == currentHotSpot_.y)
        return;
    // Must come before the move below, which empties the parameter.
    Engine::HardwareCursor::Set(texture, hotSpot);
    currentCursor_ = std::move(texture);
    currentHotSpot_ = hotSpot;
    cursorApplied_ = true;
}

// The hot spot is the middle of a 64 by 64 image; an image of another size would be off centre.
void MouseFeedback::SetCursorWithCenteredHotspot(std::shared_ptr<const Engine::Image> texture) {
    SetCursor(std::move(texture), {32.0f, 32.0f});
}

// Replaces the default and shows it at once; later resets return to this image until
// ResetDefaultCursor reads the look again.
void MouseFeedback::SetDefaultCursor(std::shared_ptr<const Engine::Image> texture) {
    defaultCursor_ = texture;
    SetCursor(std::move(texture));
}

void MouseFeedback::ResetTextAndCursor() {
    SetCursor(defaultCursor_, HOTSTOP_DEFAULT);
    if (Engine::UIText* text = additionalText.Get()) {
        text->SetText("");
        text->gameObject().SetActive(false);
    }
}

void MouseFeedback::SetAdditionalText(std::string_view text, Positionning preferredPositionning) {
    Engine::UIText* label = additionalText.Get();
    if (label == nullptr) return;
    label->SetText(text);
    label->gameObject().SetActive(true);
    // A label without a suitable parent still shows its text, only without being placed.
    UpdateAdditionalTextOffsetPosition(preferredPositionning);
}

// Placement acts on the label's parent, not on the label itself.
Engine::RectTransform* MouseFeedback::TextPlacement() const {
    Engine::UIText* label = additionalText.Get();
    if (label == nullptr || label->gameObject().Parent() == nullptr) return nullptr;
    return dynamic_cast<Engine::RectTransform*>(&label->gameObject().Parent()->transform());
}

void MouseFeedback::UpdateAdditionalTextOffsetPosition(Positionning p) {
    Engine::RectTransform* placement = TextPlacement();
    if (placement == nullptr) return;
    float ax = 0.0f, px = 0.0f, ay = 0.0f, py = 0.0f;
    if (p == Positionning::Default) {
        // Towards the screen's centre.
        const Engine::Vector2 mouse = Engine::Input::MousePosition();
        // On a 1920 by 1080 screen with the mouse at (1500, 200), x is past 960, so the text goes
        // to the left, and y is under 540, so it goes above. That keeps it from running off the
        // nearest edges.
        const int halfWidth = Engine::Screen::Width() / 2;
        const int halfHeight = Engine::Screen::Height() / 2;
        const bool left = mouse.x > static_cast<float>(halfWidth);
        ax = left ? 0.0f : 1.0f;
        px = left ? 1.0f : 0.0f;
        const bool above = mouse.y < static_cast<float>(halfHeight);
        ay = above ? 1.0f : 0.0f;
        py = above ? 0.0f : 1.0f;
    } else {
        // Left wins over Center and Top wins over Middle if both bits are set; with neither, the
        // text goes to the right or below.
        if (HasPositionningBit(p, Positionning::Left))
            ax = 0.0f, px = 1.0f;
        else if (HasPositionningBit(p, Positionning::Center))
            ax = 0.5f, px = 0.5f;
        else
            ax = 1.0f, px = 0.0f;
        if (HasPositionningBit(p, Positionning::Top))
            ay = 1.0f, py = 0.0f;
        else if (HasPositionningBit(p, Positionning::Middle))
            ay = 0.5f, py = 0.5f;
        else
            ay = 0.0f, py = 1.0f;
    }
    // Equal minimum and maximum anchors pin the text to one point, so it does not stretch with its
    // parent.
    placement->SetAnchorMin({ax, ay});
    placement->SetAnchorMax({ax, ay});
    placement->SetPivot({px, py});
}

void MouseFeedback::SetLongPressActionText(std::string_view text) {
    if (Engine::UIText* info = longPressActionInfo.Get()) info->SetText(text);
    // An empty text turns the indicator off. The flag is read at the next progress report, so an
    // indicator already showing is not hidden by this call.
    showLongPressFeedback_ = !text.empty();
}

void MouseFeedback::UpdatePosition(Engine::Vector2 screen) {
    Engine::RectTransform* own = dynamic_cast<Engine::RectTransform*>(&transform());
    if (own == nullptr) return;
    // Only the nearest ancestor with a canvas is tried; if the conversion fails there, the
    // position stays as it was.
    for (Engine::GameObject* at = gameObject().Parent(); at != nullptr; at = at->Parent()) {
        if (at->GetComponent<Engine::Canvas>() == nullptr) continue;
        auto* canvasRect = dynamic_cast<Engine::RectTransform*>(&at->transform());
        Engine::Vector2 local;
        if (canvasRect != nullptr && Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                         *canvasRect, screen, nullptr, local)) {
            own->SetAnchoredPosition(local);
        }
        return;
    }
}

void MouseFeedback::CleanLongPressHideSequence() {
    longPressHideSequence_.Kill();
    longPressHideSequence_ = {};
}

void MouseFeedback::ShowLongPressProgress(PointerLongPressProgressEventData& progress) {
    // Comes first, or a flash left from the previous press would keep changing the colours and
    // could hide the container during this one.
    CleanLongPressHideSequence();
    // Sounds once per press: the flag stays down through further reports until
    // HideLongPressProgress raises it.
    if (playSound_) {
        TriggerToggleSound();
        playSound_ = false;
    }
    // The disc grows from 0.65 at progress 0 through 0.825 at 0.5 to full size at 1, so it is
    // visible from the first report.
    const float scale = progress.progress * 0.35f + 0.65f;
    if (Engine::UIImage* disc = longPressIndicator.Get())
        disc->transform().SetLocalScale({scale, scale, scale});
    Engine::CanvasGroup* container = longPressIndicatorContainer.Get();
    if (container != nullptr) {
        // Undoes what a closing flash leaves behind, a container enlarged to 1.5 and faded to
        // alpha 0.
        container->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        container->alpha = 1.0f;
    }
    const Engine::Color neutral = CurrentLook().neutral;
    if (Engine::UIImage* disc = longPressIndicator.Get()) disc->color = neutral;
    if (Engine::UIImage* inner = longPressIndicatorInnerrRing.Get()) inner->color = neutral;
    if (Engine::UIText* info = longPressActionInfo.Get()) info->color = neutral;
    if (Engine::UIImage* outer = longPressIndicatorOutterRing.Get()) {
        Engine::Color faded = neutral;
        // The outer ring goes from half to full opacity as progress runs from 0 to 1.
        faded.a = progress.progress * 0.5f + 0.5f;
        outer->color = faded;
    }
    if (container != nullptr) container->gameObject().SetActive(showLongPressFeedback_);
    if (progress.pointerEvent != nullptr) UpdatePosition(progress.pointerEvent->position);
}

void MouseFeedback::HideLongPressProgress(Engine::PointerEventData& pointer, bool completed) {
    (void)pointer;
    playSound_ = true;
    // A press given up early hides the indicator at once, without sound or flash.
    if (!completed) {
        if (Engine::GameObject* container = ContainerObject()) container->SetActive(false);
        return;
    }
    CleanLongPressHideSequence();
    TriggerToggleSound();
    if (Engine::UIImage* disc = longPressIndicator.Get()) disc->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const Engine::Color positive = CurrentLook().positive;
    Engine::SequenceHandle flash = Engine::Tweens::Sequence();
    // Everything starts together at 0: the colours change within 0.15, while the container grows
    // and fades until 0.25.
    flash.Insert(0.0f, ColorTo(longPressActionInfo, positive, 0.15f))
        .Insert(0.0f, ColorTo(longPressIndicator, positive, 0.15f))
        .Insert(0.0f, ColorTo(longPressIndicatorOutterRing, positive, 0.15f))
        .Insert(0.0f, ColorTo(longPressIndicatorInnerrRing, positive, 0.15f));
    // The lambdas below capture this local handle instead of the component, so they do not depend
    // on its lifetime.
    const ObjectHandle<Engine::CanvasGroup> container = longPressIndicatorContainer;
    flash.Insert(
        0.0f, Engine::Tweens::To(
                  [container] {
                      Engine::CanvasGroup* c = container.Get();
                      return c != nullptr ? c->transform().LocalScale() : Engine::Vector3{1.0f, 1.0f, 1.0f};
                  },
                  [container](Engine::Vector3 v) {
                      if (Engine::CanvasGroup* c = container.Get()) c->transform().SetLocalScale(v);
                  },
                  Engine::Vector3{1.5f, 1.5f, 1.5f}, 0.25f));
    flash.Insert(0.0f, Engine::Tweens::To(
                           [container] { return container.Get() != nullptr ? container.Get()->alpha : 0.0f; },
                           [container](float a) {
                               if (Engine::CanvasGroup* c = container.Get()) c->alpha = a;
                           },
                           0.0f, 0.25f));
    // By now the container is fully faded; deactivating it takes it out of the scene until the
    // next progress report restores scale, alpha and visibility.
    flash.SetUpdate(true).OnComplete([container] {
        if (Engine::CanvasGroup* c = container.Get()) c->gameObject().SetActive(false);
    });
    // Kept so that a new press or the component's destruction can kill the flash.
    longPressHideSequence_ = flash;
}

}  // namespace Velmora::UI
