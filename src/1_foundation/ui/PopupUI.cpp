/*
 * Shows and hides a popup through the UIGroupManager on its object and moves it beside a world
 * object. A static map shared by the popups holds, per channel name, the one last shown with Show,
 * which hides the previous holder; hiding or destroying a popup gives its entry up. Update runs
 * the rest: while the source is active the popup stays and may follow it, otherwise it hides. Show
 * does not set the source, so the caller has to assign it.
 */
#include "1_foundation/ui/PopupUI.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransformUtility.h"

#include <algorithm>
#include <map>

namespace Velmora::UI {

namespace {
std::map<std::string, Engine::ObjectHandle<PopupUI>>& Channels() {
    static std::map<std::string, Engine::ObjectHandle<PopupUI>> channels;
    return channels;
}

// Walks up from the object itself to the nearest canvas and prefers that canvas's root, so a popup
// inside a nested canvas is still measured against the outermost one.
Engine::RectTransform* CanvasRectOf(const Engine::GameObject& object) {
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<Engine::Canvas>()) {
            if (Engine::Canvas* root = canvas->RootCanvas()) return root->GetRectTransform();
            return canvas->GetRectTransform();
        }
    }
    return nullptr;
}
}  // namespace

PopupUI::~PopupUI() = default;

void PopupUI::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("displayChannel", displayChannel);
    fields.Read("fixedPosition", fixedPosition);
    fields.Read("instantHideAtAwake", instantHideAtAwake);
}

Engine::RectTransform* PopupUI::RectTransform() {
    return dynamic_cast<Engine::RectTransform*>(&transform());
}

// Adds the group on first need, so callers can use the result without a null check.
UIGroupManager* PopupUI::UiGroupManager() {
    UIGroupManager* group = gameObject().GetComponent<UIGroupManager>();
    if (group == nullptr) group = &gameObject().AddComponent<UIGroupManager>();
    return group;
}

PopupUI* PopupUI::InChannel(const std::string& channel) {
    auto it = Channels().find(channel);
    return it != Channels().end() ? it->second.Get() : nullptr;
}

void PopupUI::Show() {
    if (!started) shownBeforeStart = true;
    auto& channels = Channels();
    // Popups with an empty channel name do not hide one another. Elsewhere the test against `this`
    // keeps a popup that is shown again from hiding itself first.
    if (!displayChannel.empty()) {
        auto it = channels.find(displayChannel);
        if (it != channels.end()) {
            if (PopupUI* other = it->second.Get(); other != nullptr && other != this) other->Hide(-1.0f);
        }
    }
    UiGroupManager()->Show(-1.0f);
    // Written last because the other popup's Hide erases the channel's entry, after which `it`
    // must not be used.
    channels[displayChannel] = this;
}

void PopupUI::InstantShow(Engine::GameObject* newSource) {
    if (!started) shownBeforeStart = true;
    source = newSource;
    UiGroupManager()->InstantShow();
}

void PopupUI::Hide(float duration) {
    UIGroupManager* group = UiGroupManager();
    if (duration < 0.0f)
        group->Hide(0.0f);
    else
        group->Hide(0.0f, duration);
    source.Reset();
    UnregisterFromChannel();
}

void PopupUI::InstantHide() {
    UiGroupManager()->InstantHide(false, false);
    source.Reset();
    UnregisterFromChannel();
}

void PopupUI::UnregisterFromChannel() {
    auto& channels = Channels();
    auto it = channels.find(displayChannel);
    // Erases only its own entry or a dead one. If A was replaced by B in the channel, a later Hide
    // or destruction of A leaves B registered.
    if (it != channels.end() && (it->second.Get() == this || it->second.Get() == nullptr)) channels.erase(it);
}

void PopupUI::Start() {
    if (fixedPosition) {
        if (Engine::RectTransform* rect = RectTransform()) fixedAnchor = rect->AnchoredPosition();
    }
    started = true;
    // A popup first shown while it had never been active starts its first frame shown: the hide it
    // starts with is for one nobody asked to show yet.
    if (instantHideAtAwake && !shownBeforeStart) InstantHide();
}

void PopupUI::Update() {
    Engine::GameObject* from = source.Get();
    if (from != nullptr && from->ActiveInHierarchy()) {
        // Only a source with a plain transform is followed; for one with a RectTransform the popup
        // keeps the position it was given.
        if (!fixedPosition && dynamic_cast<Engine::RectTransform*>(&from->transform()) == nullptr)
            RefreshPositionFromWorldSource();
        return;
    }
    // The source went away: hide, once the popup has finished showing.
    if (UiGroupManager()->State() == UIGroupManagerState::shown) Hide(0.15f);
}

Engine::Camera* PopupUI::UICamera() {
    // A tagged camera that is disabled or inactive counts as none.
    Engine::Camera* camera = Engine::Camera::FindWithTag("UICam");
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

float PopupUI::ComputedWidth() {
    Engine::RectTransform* rect = RectTransform();
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}

float PopupUI::ComputedHeight() {
    Engine::RectTransform* rect = RectTransform();
    return rect != nullptr ? rect->GetRect().height : 0.0f;
}

float PopupUI::CanvasWidth() {
    Engine::RectTransform* canvas = CanvasRectOf(gameObject());
    return canvas != nullptr ? canvas->GetRect().width : 0.0f;
}

float PopupUI::CanvasHeight() {
    Engine::RectTransform* canvas = CanvasRectOf(gameObject());
    return canvas != nullptr ? canvas->GetRect().height : 0.0f;
}

// Projects the source to the screen with the positioning camera, then onto the canvas plane.
// Without a source, a camera or a canvas the popup stays where it is.
void PopupUI::RefreshPositionFromWorldSource() {
    Engine::GameObject* from = source.Get();
    Engine::RectTransform* rect = RectTransform();
    if (from == nullptr || rect == nullptr) return;
    if (dynamic_cast<Engine::RectTransform*>(&from->transform()) != nullptr) {
        Engine::PlatformLog::Assert("RefreshPositionFromWorldSource Must be called only for world object " +
                                    from->Name() + " is a canvas object");
        return;
    }
    Engine::Camera* camera = cameraForPositioning.Get();
    if (camera == nullptr) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(from->transform().Position());
    Engine::RectTransform* canvas = CanvasRectOf(gameObject());
    if (canvas == nullptr) return;
    Engine::Vector3 world;
    if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvas, {screen.x, screen.y},
                                                                          UICamera(), world))
        return;
    // Setting the world position first lets the rectangle convert it to anchored coordinates, in
    // which the margins below are expressed.
    rect->SetPosition(world);
    Engine::Vector2 anchored = rect->AnchoredPosition();
    // Opens 30 units right of the source and stops 30 short of the right edge: on a canvas 1920
    // wide, a popup 400 wide gets at most x = 1490. As y falls downward, max sets the lowest
    // position: height 1080, popup 300 and clearance 120 give -660.
    anchored.x = std::min(anchored.x + 30.0f, CanvasWidth() - ComputedWidth() - 30.0f);
    anchored.y = std::max(anchored.y, -(CanvasHeight() - ComputedHeight() - worldBottomClearance));
    rect->SetAnchoredPosition(anchored);
}

}  // namespace Velmora::UI
