/*
 * Runs the tooltip panel that widgets share: it sets the text, sizes the content to it, waits out
 * a delay, moves to the pointer or a given point and fades in. A show passes from Show or
 * ShowTranslated through StartShow to the ShowAfter coroutine, which calls Place just before the
 * fade. `showRoutine` holds the pending show, and a hide or a new show stops it first, so no two
 * wait at once. The current panel is kept in a file-local handle, which Awake, Instance and
 * OnDestroy maintain.
 */
#include "1_foundation/ui/TooltipPanel.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransformUtility.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Velmora::UI {

namespace {
// A handle, so that a panel that is gone resolves to null and Instance searches again.
Engine::ObjectHandle<TooltipPanel>& Registered() {
    static Engine::ObjectHandle<TooltipPanel> panel;
    return panel;
}
}  // namespace

// Copies the settings; `showRoutine` is left out, so a copy starts with no show pending.
TooltipPanel::TooltipPanel(const TooltipPanel& other)
    : ComponentOf(other),
      screenMargin(other.screenMargin),
      tooltipDelay(other.tooltipDelay),
      tooltipFadeInDuration(other.tooltipFadeInDuration),
      fitMaxWidth(other.fitMaxWidth),
      fitPadding(other.fitPadding) {}

TooltipPanel::~TooltipPanel() = default;

TooltipPanel* TooltipPanel::Instance() {
    if (TooltipPanel* panel = Registered().Get()) return panel;
    // Covers a call that comes before the panel's Awake. The result can be null, and callers have
    // to check for it.
    TooltipPanel* found = Engine::SceneManager::FindFirstActive<TooltipPanel>();
    Registered() = found;
    return found;
}

void TooltipPanel::Awake() {
    TooltipPanel* registered = Registered().Get();
    // A second panel destroys its own object and skips the base Awake. The comparison with `this`
    // matters because Instance may have registered this very panel before its Awake ran.
    if (registered != nullptr && registered != this) {
        Engine::EngineObject::Destroy(gameObject());
        return;
    }
    Registered() = this;
    UIGroupManager::Awake();
}

void TooltipPanel::OnDestroy() {
    StopPendingShow();
    // A duplicate that Awake destroyed also comes through here and must not unregister the panel
    // in use.
    if (Registered().Get() == this) Registered().Reset();
}

void TooltipPanel::SetTranslationKeys(std::string_view key, const std::vector<std::string>& additionalKeys) {
    using Tools::Internationalization::i18n;
    std::string composed = i18n::t(key);
    // One line for each key: a key with two further keys gives three lines.
    for (const std::string& extra : additionalKeys) composed += "\n" + i18n::t(extra);
    SetTranslatedText(composed);
}

void TooltipPanel::SetTranslatedText(std::string_view _text) {
    text = std::string(_text);
    if (Engine::UIText* label = infoText.Get()) label->SetText(text);
    // Runs at each change of text, so a panel already on screen is resized too, though it is not
    // placed again.
    FitContentToText();
}

void TooltipPanel::FitContentToText() {
    Engine::UIText* label = infoText.Get();
    Engine::GameObject* contentObject = content.Get();
    // A `fitMaxWidth` of 0 or less turns the fitting off and leaves both sizes as they are.
    if (fitMaxWidth <= 0.0f || label == nullptr || contentObject == nullptr) return;
    auto* box = dynamic_cast<Engine::RectTransform*>(&contentObject->transform());
    auto* labelRect = dynamic_cast<Engine::RectTransform*>(&label->transform());
    if (box == nullptr || labelRect == nullptr) return;
    const Engine::Vector2 size = Engine::TextEngine::MeasureFitted(text, label->Settings(), fitMaxWidth);
    labelRect->SetSizeDelta(size);
    // The padding counts on both sides: a text measured at 120 by 20 with a padding of 8 by 4
    // gives a box of 136 by 28.
    box->SetSizeDelta({size.x + 2.0f * fitPadding.x, size.y + 2.0f * fitPadding.y});
}

void TooltipPanel::Show(std::string_view translationKey, Positionning placement, float _delay,
                        std::optional<Engine::Vector2> screenPosition,
                        const std::vector<std::string>& additionalKeys) {
    SetTranslationKeys(translationKey, additionalKeys);
    StartShow(placement, _delay, screenPosition);
}

void TooltipPanel::ShowTranslated(std::string_view _text, Positionning placement, float _delay,
                                  std::optional<Engine::Vector2> screenPosition) {
    SetTranslatedText(_text);
    StartShow(placement, _delay, screenPosition);
}

void TooltipPanel::StartShow(Positionning placement, float _delay,
                             std::optional<Engine::Vector2> screenPosition) {
    // Takes down the tooltip now showing and stops one still waiting; otherwise the earlier
    // routine would go on to place and show the panel with its own placement.
    InstantHide(false, false);
    // 0 is a delay of its own and shows at once; only a negative value falls back to the
    // configured one.
    const float wait = _delay >= 0.0f ? _delay : tooltipDelay;
    if (!IsActiveAndEnabled()) {
        Engine::PlatformLog::Assert("The tooltip panel's object must stay active while it is hidden");
        return;
    }
    showRoutine = StartRoutine(ShowAfter(wait, placement, screenPosition));
}

// The parameters are taken by value because the coroutine goes on after StartShow has returned.
Engine::Routine TooltipPanel::ShowAfter(float seconds, Positionning placement,
                                        std::optional<Engine::Vector2> screenPosition) {
    // A show without delay does not wait for the next frame.
    if (seconds > 0.0f) co_await Engine::WaitForUnscaledSeconds(seconds);
    // Placed after the wait, so without a given position the panel goes where the pointer is now,
    // not where it was when the show was requested.
    Place(placement, screenPosition);
    UIGroupManager::Show(0.0f, tooltipFadeInDuration);
}

void TooltipPanel::Place(Positionning placement, std::optional<Engine::Vector2> screenPosition) {
    Engine::GameObject* contentObject = content.Get();
    auto* box = contentObject != nullptr ? dynamic_cast<Engine::RectTransform*>(&contentObject->transform())
                                         : nullptr;
    if (box != nullptr) {
        const PositionningFrame frame = placement == Positionning::Default
                                            ? PositionningExtensions::Towards(Engine::Input::MousePosition(),
                                                                              Engine::Device::ScreenWidth(),
                                                                              Engine::Device::ScreenHeight())
                                            : PositionningExtensions::Frame(placement);
        // With both anchors on one point the box does not stretch with its parent, and the size
        // delta from FitContentToText is its actual size.
        box->SetAnchorMin(frame.anchor);
        box->SetAnchorMax(frame.anchor);
        box->SetPivot(frame.pivot);
    }
    Engine::Canvas* canvas = nullptr;
    // Takes the nearest canvas above the panel; the search starts at the parent, so a canvas on
    // the panel's own object does not count.
    for (Engine::GameObject* at = gameObject().Parent(); at != nullptr && canvas == nullptr;
         at = at->Parent())
        canvas = at->GetComponent<Engine::Canvas>();
    auto* own = dynamic_cast<Engine::RectTransform*>(&transform());
    auto* canvasRect =
        canvas != nullptr ? dynamic_cast<Engine::RectTransform*>(&canvas->transform()) : nullptr;
    if (own == nullptr || canvasRect == nullptr) return;
    Engine::Vector2 local;
    const Engine::Vector2 point = screenPosition.value_or(Engine::Input::MousePosition());
    // If the point cannot be mapped, the panel keeps its position, and the steps below still bring
    // it inside the canvas.
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, point, nullptr, local))
        own->SetAnchoredPosition(local);
    if (box == nullptr) return;
    // The panel has just moved, so the box has to follow before its corners are read.
    box->FollowParent();
    std::array<Engine::Vector3, 4> corners;
    box->GetWorldCorners(corners);
    // The corners are measured in the space of the panel's parent, because the shift is added to a
    // position in that space. Without a parent the canvas stands in.
    const Engine::Transform& space =
        own->Parent() != nullptr ? *own->Parent() : static_cast<const Engine::Transform&>(*canvasRect);
    // The bounds start at the opposite extremes, so the first corner replaces both. The lower one
    // is `-max()`, since `min()` of a float is its smallest positive normal value.
    Engine::Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Engine::Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector3 p = space.InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Engine::Rect area = canvasRect->GetRect();
    const Engine::Vector2 shift =
        PositionningExtensions::KeepInside(min, max, area.width, area.height, screenMargin);
    // Read back rather than taken from `local`, which is not applied when the mapping fails. From
    // (300, 100) a shift of (-20, 0) leads to (280, 100).
    const Engine::Vector2 at = own->AnchoredPosition();
    own->SetAnchoredPosition({at.x + shift.x, at.y + shift.y});
}

void TooltipPanel::StopPendingShow() {
    showRoutine.Stop();
    // Emptied after the stop, so the next call does not act on an old routine.
    showRoutine = {};
}

void TooltipPanel::Hide(float _delay) {
    // Without this a show still waiting would bring the panel up after the hide.
    StopPendingShow();
    UIGroupManager::Hide(_delay);
}

void TooltipPanel::Hide(float _delay, float duration) {
    StopPendingShow();
    UIGroupManager::Hide(_delay, duration);
}

void TooltipPanel::InstantHide(bool stayActive, bool stayInteractable) {
    StopPendingShow();
    UIGroupManager::InstantHide(stayActive, stayInteractable);
}

}  // namespace Velmora::UI
