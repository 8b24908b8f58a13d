/*
 * Turns a scripted input entry that names an object into something the input system can act on. It
 * collects the active objects of that name from the loaded scenes, then takes one of two paths: a
 * focus entry selects the control in the event system, while the others work out a screen position
 * and append a mouse move, followed by the entry's own event for a click. A name that leads to no
 * target, or to more than one, is refused with a reason, and the event list is then left as it
 * was.
 */
#include "8_program/app/ReplayAim.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/Transform.h"

#include <cmath>
#include <optional>

namespace Velmora::App {

namespace {

using Engine::InputScriptAim;

// Walks depth first, a parent before its children, and gathers every match so that the caller can
// detect duplicates. An inactive object ends its branch, since nothing below it can be active in
// the hierarchy either.
void Named(Engine::GameObject& _object, const std::string& _name, std::vector<Engine::GameObject*>& _out) {
    if (!_object.ActiveInHierarchy()) return;
    if (_object.Name() == _name) _out.push_back(&_object);
    for (std::size_t i = 0; i < _object.ChildCount(); ++i)
        if (Engine::GameObject* child = _object.GetChild(i)) Named(*child, _name, _out);
}

// Where the object is on screen, in pixels from the bottom-left; nothing when it is not drawn.
std::optional<Engine::Vector2> OnScreen(Engine::GameObject& _object) {
    // Interface objects are placed by their canvas; everything else goes through the main camera
    // further down.
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&_object.transform())) {
        Engine::Canvas* canvas = _object.GetComponentInParent<Engine::Canvas>();
        Engine::Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
        const Engine::Scene* scene = root != nullptr ? root->gameObject().GetScene() : nullptr;
        if (root == nullptr || !root->IsActiveAndEnabled() || scene == nullptr || !scene->IsLoaded())
            return std::nullopt;
        const Engine::Camera* camera = root->EventCamera();
        // An overlay canvas needs no camera, so a missing one rules out only the other canvas
        // modes.
        if (!root->IsOverlay() && camera == nullptr) return std::nullopt;
        Engine::CameraProjection projection;
        if (camera != nullptr) projection = camera->Projection();
        const Engine::Rect box =
            Engine::CanvasGraphics::ScreenRect(*rect, camera != nullptr ? &projection : nullptr);
        // The middle of the box, wherever the pivot lies: x 100 with width 40 gives 120.
        return Engine::Vector2{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const auto* renderer = _object.GetComponent<Engine::Renderer>();
    // The centre of the drawn bounds is preferred, because an object's origin may lie away from
    // what is seen, such as at its feet.
    const Engine::Vector3 world =
        renderer != nullptr ? renderer->GetBounds().center : _object.transform().Position();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // A negative depth means the point is behind the camera, where the projected x and y would
    // still look like a usable position.
    if (screen.z < 0.0f) return std::nullopt;
    return Engine::Vector2{screen.x, screen.y};
}

std::string At(Engine::Vector2 _point) {
    return "(" + std::to_string(static_cast<int>(std::lround(_point.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(_point.y))) + ")";
}

}  // namespace

bool ReplayAim::Aim(const Engine::InputScriptEntry& _entry, std::vector<Engine::InputEvent>& _events,
                    std::string& _reason) {
    std::vector<Engine::GameObject*> found;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (Engine::GameObject* root = scene->GetRoot(i)) Named(*root, _entry.target, found);
    if (found.empty()) {
        _reason = "no active object is named \"" + _entry.target + "\"";
        return false;
    }
    // Focus needs no screen position, so it is settled here and a control that lies off the screen
    // can still be selected.
    if (_entry.aim == InputScriptAim::Focus) {
        std::vector<Engine::GameObject*> controls;
        for (Engine::GameObject* object : found) {
            const auto* selectable = object->GetComponent<Engine::Selectable>();
            if (selectable != nullptr && selectable->IsActiveAndEnabled() && selectable->IsInteractable())
                controls.push_back(object);
        }
        Engine::EventSystem* events = Engine::EventSystem::Current();
        // The reasons are tried in order: no usable control, then no event system, then several
        // controls. Objects that share the name but are not usable controls were filtered out
        // above and do not count as duplicates.
        if (controls.size() != 1 || events == nullptr) {
            _reason = controls.empty()
                          ? "\"" + _entry.target + "\" is not a control the keys and the pad can select"
                      : events == nullptr ? "no event system selects controls"
                                          : std::to_string(controls.size()) + " controls are named \"" +
                                                _entry.target + "\"; the entry cannot tell which";
            return false;
        }
        events->SetSelectedGameObject(controls.front());
        return true;
    }
    // The canvases placed as the frame draws them.
    Engine::Canvas::UpdateCanvases();
    std::vector<Engine::Vector2> places;
    // Namesakes that are not drawn drop out here, so they cannot make the target ambiguous.
    for (Engine::GameObject* object : found)
        if (const auto place = OnScreen(*object)) places.push_back(*place);
    if (places.empty()) {
        _reason = "\"" + _entry.target + "\" is not drawn on screen";
        return false;
    }
    for (const Engine::Vector2 place : places) {
        // Objects within one pixel of the first on both axes count as the same place, as with a
        // parent and a child of one name that share a centre. With the first at x 200, one at
        // 200.8 passes and one at 201.5 is refused.
        if (std::fabs(place.x - places.front().x) > 1.0f || std::fabs(place.y - places.front().y) > 1.0f) {
            _reason = std::to_string(places.size()) + " objects named \"" + _entry.target +
                      "\" are on screen, at " + At(places.front()) + " and " + At(place) +
                      "; the entry cannot tell which";
            return false;
        }
    }
    const Engine::Vector2 place = places.front();
    // The upper bounds are exclusive: on a screen 1920 wide, x 1919.5 is accepted and 1920 is not.
    if (place.x < 0.0f || place.y < 0.0f || place.x >= static_cast<float>(Engine::Device::ScreenWidth()) ||
        place.y >= static_cast<float>(Engine::Device::ScreenHeight())) {
        _reason = "\"" + _entry.target + "\" is off the screen, at " + At(place);
        return false;
    }
    Engine::InputEvent move;
    move.kind = Engine::InputEvent::Kind::MouseMove;
    move.position = place;
    // The move goes in ahead of the click, so the pointer is already over the target when the
    // click's event is handled.
    _events.push_back(move);
    if (_entry.aim == InputScriptAim::Click) _events.push_back(_entry.event);
    return true;
}

}  // namespace Velmora::App
