/*
 * Shows a star system as a tilted, turning map of orbits, planets and a list of buttons, and turns
 * hovers and clicks on them into a chosen point. Init builds the model from a seeded layout; after
 * that StepModel advances the motion each frame and Project writes the flattened positions. Show,
 * Hide and the two position changes share one tween sequence that drives planetsRotation and
 * planetsScale, which Project reads. Planets and buttons report back through callbacks into
 * HoverPoi, ResetHover and OnPoiClickedCb, which share the hovered planet, the marker and a second
 * sequence. Hovering and choosing work only between ButtonsAppear and Hide, while interactable is
 * set. The underlay at the end passes pointer events on to the planet beneath it.
 */
#include "6_screens/exploration/view/SystemViz.h"
#include "6_screens/exploration/view/ISystemViewHost.h"

#include "6_screens/exploration/view/HoloShape.h"
#include "6_screens/exploration/view/PlanetViz.h"
#include "6_screens/exploration/view/SystemPOIButton.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/POICategory.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "1_foundation/ui/UINavigationGroup.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Exploration {

using Widgets::Palette;

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// The palette's accent colour stands in while no configuration is loaded.
Engine::Color PrimaryColor() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().PrimaryColor() : Palette::ACCENT;
}

// Drawn without a seed, so the map spins in and out differently each time. The layout itself comes
// from the system's seeded randomizer and is not touched by this.
Engine::Quaternion RandomRotation() {
    return Engine::Quaternion::Euler(Engine::UnseededRandom::Range(0.0f, 360.0f),
                                     Engine::UnseededRandom::Range(0.0f, 360.0f),
                                     Engine::UnseededRandom::Range(0.0f, 360.0f));
}

// Desktop is whatever is neither mobile nor console, so it follows the platform override.
bool Desktop() {
    return !Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole();
}

// Gives null both for a missing object and for one whose transform is not a rectangle; callers
// test the result once.
Engine::RectTransform* RectOf(Engine::GameObject* _object) {
    return _object != nullptr ? dynamic_cast<Engine::RectTransform*>(&_object->transform()) : nullptr;
}

void SetScale(Engine::GameObject* _object, float _scale) {
    if (_object != nullptr) _object->transform().SetLocalScale({_scale, _scale, _scale});
}

// The marker's scale tween and the threat tag's fade, as the hover and the choice build them.
Engine::TweenHandle MarkerScale(Engine::ObjectHandle<Engine::GameObject> _marker, float _target,
                                float _factor, float _duration) {
    // The tween runs on a plain value and the marker receives that value times the factor: a
    // target of 1.2 with a factor of 0.25 ends at a local scale of 0.3.
    return Engine::Tweens::To(
        [_marker, _factor] {
            // Divides the factor out again so that the tween starts from the marker's present
            // size. A zero factor or a missing marker reads as 0, which avoids the division.
            return _marker && _factor != 0.0f ? _marker.Get()->transform().LocalScale().x / _factor : 0.0f;
        },
        [_marker, _factor](float _v) { SetScale(_marker.Get(), _v * _factor); }, _target, _duration);
}

Engine::TweenHandle TagAlpha(Engine::ObjectHandle<Engine::CanvasGroup> _tag, float _target) {
    // The tag is held by handle and looked up at each step, so the tween can outlive it.
    return Engine::Tweens::To([_tag] { return _tag ? _tag.Get()->alpha : 0.0f; },
                              [_tag](float _a) {
                                  if (Engine::CanvasGroup* group = _tag.Get()) group->alpha = _a;
                              },
                              _target, 0.25f);
}

Engine::TweenHandle TagX(Engine::ObjectHandle<Engine::CanvasGroup> _tag, float _target) {
    return Engine::Tweens::To(
        [_tag] {
            Engine::RectTransform* rect = _tag ? RectOf(&_tag.Get()->gameObject()) : nullptr;
            return rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
        },
        [_tag](float _x) {
            Engine::RectTransform* rect = _tag ? RectOf(&_tag.Get()->gameObject()) : nullptr;
            // Only x is driven; y is read back at each step, so the tag keeps its height.
            if (rect != nullptr) rect->SetAnchoredPosition({_x, rect->AnchoredPosition().y});
        },
        _target, 0.25f);
}

}  // namespace

// Copies the settings and the prefabs only. The members left out of the list start from their
// defaults, so a copy shares no model, planets, buttons or running tween with its source and shows
// nothing until Init.
SystemViz::SystemViz(const SystemViz& _other)
    : ComponentOf(_other),
      onCloseRequested(_other.onCloseRequested),
      elipsisCount(_other.elipsisCount),
      segmentsCount(_other.segmentsCount),
      lineWidth(_other.lineWidth),
      animationLength(_other.animationLength),
      decelerationFree(_other.decelerationFree),
      poiVizPrefab(_other.poiVizPrefab),
      poiButtonPrefab(_other.poiButtonPrefab),
      elipsisVizPrefab(_other.elipsisVizPrefab) {}

void SystemViz::Start() {
    // The marker starts at scale zero as well as inactive, so that the first hover grows it from
    // nothing.
    SetScale(selectedIndicator.Get(), 0.0f);
    if (Engine::GameObject* marker = selectedIndicator.Get()) marker->SetActive(false);
}

void SystemViz::OnEnable() {
    UI::AbstractSwipeHandler::OnEnable();
    // The underlay is off until a hover turns it on; otherwise it could stay in front after the
    // map was disabled during a hover.
    if (Engine::GameObject* underlay = hoverUnderlay.Get()) underlay->SetActive(false);
}

void SystemViz::OnDisable() {
    UI::AbstractSwipeHandler::OnDisable();
}

void SystemViz::OnDestroy() {
    if (hoveredTween.IsActive()) hoveredTween.Kill();
    // The callbacks of this sequence capture the bare this pointer, so it must not run on after
    // the map is destroyed.
    if (apparitionSequence.IsActive()) apparitionSequence.Kill();
    // The flag pairs this with the registration in Show. Hide clears it too, so the listener is
    // not removed twice.
    if (registeredBackListener) Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    registeredBackListener = false;
    UI::AbstractSwipeHandler::OnDestroy();
}

// --- Building

void SystemViz::Init(Navigation::NavigationSystem* _system) {
    // Only a weak reference is kept: the map does not keep the system alive, and its users lock it
    // and cope with null.
    systemModel =
        _system != nullptr ? _system->weak_from_this() : std::weak_ptr<Navigation::NavigationSystem>();
    // This counts all the points, suns included, although only the others get an orbit. StepModel
    // relies on that in its test for at least two.
    elipsisCount = _system != nullptr ? _system->POICount() : 0;
    planetsScale = 1.0f;
    planetsRotation = Engine::Quaternion::Identity();
    modelRotation = Engine::Quaternion::Identity();
    motion = {};
    if (Engine::CanvasGroup* tag = anomalyInfo.Get()) tag->gameObject().SetActive(false);
    SetScale(selectedIndicator.Get(), 0.0f);
    if (Engine::GameObject* marker = selectedIndicator.Get()) marker->SetActive(false);
    BuildPOIs();
    // Set last, so StepModel does nothing until a model has been built once.
    initialized = true;
}

// Destroys what BuildPOIs created and empties the lists. The sun's object is in none of them: it
// belongs to the scene and is initialised again for the next system.
void SystemViz::ClearModel() {
    for (const auto& line : elipsisVizList) {
        if (HoloShape* shape = line.Get()) Destroy(shape->gameObject());
    }
    for (const auto& planet : poiVizList) {
        if (Navigation::PlanetViz* viz = planet.Get()) Destroy(viz->gameObject());
    }
    for (const auto& button : poiButtonList) {
        if (SystemPOIButton* entry = button.Get()) Destroy(entry->gameObject());
    }
    elipsisVizList.clear();
    poiVizList.clear();
    poiButtonList.clear();
    // The hovered planet may be among those just destroyed, so its handle is dropped with them.
    planetVizBeingHovered = {};
}

void SystemViz::BuildPOIs() {
    ClearModel();
    const std::shared_ptr<Navigation::NavigationSystem> system = systemModel.lock();
    // Emptied before the null test, so that without a system no orbit of the previous one is left
    // to project.
    layout = {};
    if (system == nullptr) return;
    // One system, one look: the map's draws replay from its seed.
    Tools::SeededRandomizer randomizer = system->LocalNavigationSystemVisualizationRandomizer().GetReseted();
    std::vector<bool> isSun;
    for (const auto& poi : system->PointsOfInterest())
        isSun.push_back(poi->Category() == Navigation::POICategory::Sun);
    // The layout needs to know which points are suns, since it holds orbits for the other points
    // only.
    layout = BuildSystemVizLayout(randomizer, isSun, segmentsCount);
    // This tilt is the pose the map settles into: Show and ToMovingPosition turn towards it, and
    // Hide starts from it.
    nonStaticAngle = Engine::Quaternion::Euler(layout.tiltX, layout.tiltY, 0.0f);
    Engine::GameObject* buttonParent =
        poiButtonNavigationGroup ? &poiButtonNavigationGroup.Get()->gameObject() : nullptr;
    Engine::GameObject* model = planets.Get();
    // Runs beside the point index but advances for non-suns only. With the points sun, planet,
    // planet, the planets at 1 and 2 take orbits 0 and 1.
    std::size_t orbit = 0;
    const auto& points = system->PointsOfInterest();
    for (std::size_t i = 0; i < points.size(); ++i) {
        Navigation::POI* poi = points[i].get();
        SystemPOIButton* button = nullptr;
        if (poiButtonPrefab && buttonParent != nullptr) {
            button = &poiButtonPrefab(*buttonParent);
            button->gameObject().SetName("SystemPOIButton" + std::to_string(i));
            button->InitFromPOI(poi);
            button->OnClick = [this](Navigation::POI* _chosen) { OnPoiClickedCb(_chosen); };
            poiButtonList.emplace_back(*button);
            // The button starts hidden without animation; ButtonsAppear brings it in later with
            // its own delay.
            if (UI::UIGroupManager* group = button->gameObject().GetComponent<UI::UIGroupManager>())
                group->InstantHide(false, false);
        }
        Navigation::PlanetViz* planet = nullptr;
        if (!isSun[i]) {
            if (elipsisVizPrefab && poiVizPrefab && model != nullptr) {
                HoloShape& line = elipsisVizPrefab(*model);
                line.gameObject().SetName("Elipsis" + std::to_string(i));
                line.lineWidth *= lineWidth;
                // Sized here so that the line has its full number of points from the start;
                // ProjectOrbit fills in the positions.
                line.polyline.resize(layout.orbits[orbit].ellipsis.Points().size());
                // Lines, planets and layout orbits share one index, which Project and ProjectOrbit
                // depend on. Adding to one list without the others would put planets on the wrong
                // orbits.
                elipsisVizList.emplace_back(line);
                planet = &poiVizPrefab(*model);
                const float scale = layout.orbits[orbit].planetScale;
                // The layout's scale is divided by 0.325, so a scale of 0.65 doubles the planet's
                // width and height. Depth keeps a scale of 1.
                planet->transform().SetLocalScale({scale / 0.325f, scale / 0.325f, 1.0f});
                planet->Init(poi, button, &line);
            }
            ++orbit;
        } else if (Navigation::PlanetViz* sun = sunPoiViz.Get()) {
            // The sun is not created from a prefab: the scene's own object is filled with the
            // point, and it gets no line because it has no orbit.
            planet = sun;
            planet->Init(poi, button, nullptr);
        }
        if (planet != nullptr) {
            planet->OnPoiClicked = [this](Navigation::POI* _chosen) { OnPoiClickedCb(_chosen); };
            planet->OnPoiEntered = [this](Navigation::PlanetViz* _viz) { HoverPoi(_viz); };
            planet->OnPoiExited = [this](Navigation::PlanetViz* _viz) { ResetHover(_viz); };
            // The sun stays out of this list because Project pairs it with the orbits by index and
            // ClearModel destroys what it holds.
            if (!isSun[i]) poiVizList.emplace_back(*planet);
            // Init has already told the planet its button; this closes the link the other way, so
            // that either one can lead to the other.
            if (button != nullptr) button->SetPlanetViz(planet);
        }
    }
    // No real scale is negative, so this value makes Project see a change and draw all the orbits
    // again.
    projectedScale = -1.0f;
    Project();
}

void SystemViz::RefreshPois() {
    const std::shared_ptr<Navigation::NavigationSystem> shown = systemModel.lock();
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    Navigation::NavigationSystem* current = player != nullptr ? player->CurrentSystem() : nullptr;
    // Compares by address. When the player has moved to another system, the map is built anew;
    // otherwise the existing planets and the sun just refresh. An expired system reads as null
    // here.
    if (current != shown.get()) {
        Init(current);
        return;
    }
    for (const auto& planet : poiVizList) {
        if (Navigation::PlanetViz* viz = planet.Get()) viz->Refresh();
    }
    if (Navigation::PlanetViz* sun = sunPoiViz.Get()) sun->Refresh();
}

// --- Projection onto the map's rectangle

Engine::Vector2 SystemViz::ProjectPoint(Engine::Vector3 _local, float _lineTurn) const {
    // The order matters: the orbit's own turn in its plane comes first, then the map's animated
    // rotation, then the player's drag. Scaling follows, and dropping z flattens the result
    // without perspective.
    const Engine::Vector3 turned =
        Engine::Quaternion::AngleAxis(_lineTurn, Engine::Vector3::Forward()) * _local;
    const Engine::Vector3 world =
        modelRotation * (planetsRotation * turned) * (planetsScale * PIXELS_PER_UNIT);
    return {world.x, world.y};
}

void SystemViz::ProjectOrbit(std::size_t _index) {
    HoloShape* line = elipsisVizList[_index].Get();
    if (line == nullptr) return;
    const SystemVizOrbit& orbit = layout.orbits[_index];
    const auto& points = orbit.ellipsis.Points();
    line->polyline.resize(points.size());
    Engine::RectTransform* rect = RectOf(&line->gameObject());
    // Projected points are measured from the centre, and the polyline's from a corner, so half the
    // rectangle is added. In a 200 by 100 rectangle the centre (0, 0) becomes (100, 50).
    const Engine::Vector2 half = rect != nullptr ? rect->GetRect().Size() * 0.5f : Engine::Vector2{};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Engine::Vector2 p = ProjectPoint(points[k], orbit.lineTurnDegrees);
        line->polyline[k] = {p.x + half.x, p.y + half.y};
    }
}

void SystemViz::Project() {
    // Redrawing the orbits means projecting all their points, so it is done only when the rotation
    // or the scale has changed. The planets move along still orbits and are placed on each call.
    const bool moved =
        !(projectedRotation == modelRotation * planetsRotation) || projectedScale != planetsScale;
    if (moved) {
        for (std::size_t i = 0; i < elipsisVizList.size() && i < layout.orbits.size(); ++i) ProjectOrbit(i);
        projectedRotation = modelRotation * planetsRotation;
        projectedScale = planetsScale;
    }
    // A length of zero or less would make no valid cycle, so the planets then rest at time 0.
    const float cycle = animationLength > 0.0f ? motion.CycleTime(animationLength) : 0.0f;
    // The shorter of the two lists sets the limit, so a map built without its prefabs is not read
    // past its end.
    const std::size_t count = std::min(poiVizList.size(), layout.orbits.size());
    for (std::size_t i = 0; i < count; ++i) {
        Navigation::PlanetViz* planet = poiVizList[i].Get();
        Engine::RectTransform* rect = planet != nullptr ? RectOf(&planet->gameObject()) : nullptr;
        if (rect == nullptr) continue;
        const SystemVizOrbit& orbit = layout.orbits[i];
        rect->SetAnchoredPosition(
            ProjectPoint(orbit.ellipsis.GetPositionForTime(cycle), orbit.lineTurnDegrees));
    }
    // The hovered planet can still be moving, so the marker is put back on it after the planets
    // have been placed.
    if (Navigation::PlanetViz* planet = planetVizBeingHovered.Get()) {
        Engine::RectTransform* marker = RectOf(selectedIndicator.Get());
        Engine::RectTransform* at = RectOf(&planet->gameObject());
        if (marker != nullptr && at != nullptr) marker->SetAnchoredPosition(at->AnchoredPosition());
    }
}

void SystemViz::SetModelScale(float _scale) {
    // sunScale is read here but set by the caller, so it has to be updated before this call. With
    // a scale of 1 and a sunScale of 0.75 the sun's local scale is 1; halving both gives 0.5 *
    // 0.375 / 0.75 = 0.25.
    planetsScale = _scale;
    SetScale(particles.Get(), _scale);
    if (Navigation::PlanetViz* sun = sunPoiViz.Get()) SetScale(&sun->gameObject(), _scale * sunScale / 0.75f);
}

// --- Each frame

void SystemViz::StepModel(float _deltaTime) {
    if (!initialized) return;
    // The motion moves the planets the map holds: one per orbit, whatever the number of suns.
    const bool move = motion.Step(_deltaTime, animationLength, staticPosition);
    // Projects when planets are in motion, while a sequence runs, or after a drag or rescale not
    // yet drawn. One sun and one planet make a count of 2 and one orbit, which is enough to move.
    if ((move && poiVizList.size() >= 1 && elipsisCount >= 2) || apparitionSequence.IsActive() ||
        !(projectedRotation == modelRotation * planetsRotation) || projectedScale != planetsScale)
        Project();
}

void SystemViz::Update() {
    // This comes before the input, so a drag read below is drawn by the next frame's step, which
    // sees that the rotation no longer matches the projected one.
    StepModel(Engine::Time::DeltaTime());
    if (Desktop()) {
        // The arrows move the selection through the points; the page keys tilt the map.
        if (Engine::Input::GetKeyDown(Engine::KeyCode::PageDown)) ToStaticPosition();
        if (Engine::Input::GetKeyDown(Engine::KeyCode::PageUp)) ToMovingPosition();
        // A map opened by a click, or a click beside the list, leaves no point selected: the first
        // move or confirm of the keys or the pad takes the current point, as opening by them does.
        if (interactable && SelectedButtonIndex() < 0 &&
            (UI::InputManager::HasValidationKeyDown() ||
             Engine::InputMapper::GetAxisButtonDown("Horizontal") ||
             Engine::InputMapper::GetAxisButtonDown("Vertical")))
            SelectCurrentPoint();
        // The frame of the press only records where the drag starts. Without it the first movement
        // would be measured from the end of the previous drag and the map would jump.
        if (Engine::Input::GetMouseButtonDown(0)) {
            lastMousePosition = Engine::Input::MousePosition();
        } else if (Engine::Input::GetMouseButton(0)) {
            DragRotation(Engine::Input::MousePosition());
        }
    } else if (Engine::Input::TouchCount() == 1) {
        // Dragging takes exactly one finger. The phases do what the press and hold do for the
        // mouse: Began sets the origin, Moved turns the map.
        const Engine::Touch& touch = Engine::Input::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began) lastMousePosition = touch.position;
        if (touch.phase == Engine::TouchPhase::Moved) DragRotation(touch.position);
    }
}

void SystemViz::DragRotation(Engine::Vector2 _position) {
    // Both axes are divided by the width, so the same distance turns the map equally in either
    // direction. On a 1000 pixel wide screen, 100 pixels give 0.1 times DRAG_FACTOR. The floor of
    // 1 prevents a division by zero.
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const Engine::Vector2 delta{(_position.x - lastMousePosition.x) / width * DRAG_FACTOR,
                                (_position.y - lastMousePosition.y) / width * DRAG_FACTOR};
    if (delta.x != 0.0f || delta.y != 0.0f)
        modelRotation = modelRotation * Engine::Quaternion::Euler(delta.y, -delta.x, 0.0f);
    // Each call measures from the last position, so the turns add up piece by piece.
    lastMousePosition = _position;
}

// --- Showing and hiding

void SystemViz::Show() {
    // Show can run again on an open map to replay the appearance. Who gets the selection is
    // decided only at the real opening, because the input that opened it can be read only then.
    if (!opened) {
        // Consoles always hand the list to the pad. On desktop the keys and the pad get it when they
        // opened the map; a click (its button released this frame) leaves the mouse free of it.
        selectOnAppear =
            Tools::PlatformOverride::IsConsole() ||
            (Desktop() && !Engine::Input::GetMouseButtonUp(0) && !Engine::Input::GetMouseButtonDown(0));
        opened = true;
        appearedSinceOpened = false;
    }
    // The map starts at a random angle and at zero size, and the tweens below bring it to its tilt
    // and full scale.
    planetsRotation = RandomRotation();
    planetsScale = 0.0f;
    sunScale = 0.0f;
    SetModelScale(0.0f);
    Engine::Color haloColor = PrimaryColor();
    haloColor.a = 0.0f;
    if (Engine::Graphic* image = halo.Get()) image->color = haloColor;
    gameObject().SetActive(true);
    // The objects are switched on here, but what shows of them is left to their groups, which
    // ButtonsAppear starts.
    for (const auto& button : poiButtonList) {
        if (SystemPOIButton* entry = button.Get()) entry->gameObject().SetActive(true);
    }
    // The star map's hint stands faded while the map stays shut.
    if (Tools::PlatformOverride::IsConsole()) {
        const ISystemViewHost* host = SystemViewHost::Get();
        if (Engine::CanvasGroup* hint = showOpenStarmapControlInfo.Get())
            hint->alpha = host != nullptr && host->IsToggleStarMapButtonActive() ? 1.0f : 0.25f;
    }
    // Guarded by the flag so that a replay does not register the listener a second time.
    if (!registeredBackListener) Root::RootScene::RegisterAndroidBackButtonListener(*this);
    registeredBackListener = true;
    // Copied because the tween overwrites planetsRotation at each step; the interpolation needs a
    // fixed starting point.
    const Engine::Quaternion start = planetsRotation;
    if (apparitionSequence.IsActive()) apparitionSequence.Kill();
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Local_System_Map_Appear);
    apparitionSequence = Engine::Tweens::Sequence();
    appearProgress = 0.0f;
    // A plain progress from 0 to 1 is tweened, and the rotation is derived from it between the two
    // poses.
    auto rotation = Engine::Tweens::To([this] { return appearProgress; },
                                       [this, start](float _v) {
                                           appearProgress = _v;
                                           planetsRotation =
                                               Engine::Quaternion::Slerp(start, nonStaticAngle, _v);
                                       },
                                       1.0f, SystemVizAppearance::ROTATION_DURATION);
    rotation.SetEase(Engine::Ease::OutCubic);
    // The tweens are all inserted at time 0, so they run side by side; appending them would play
    // one after the other.
    apparitionSequence.Insert(0.0f, rotation);
    auto scale = Engine::Tweens::To([this] { return planetsScale; },
                                    [this](float _v) {
                                        // Set before SetModelScale, which reads it. The sun
                                        // therefore grows with the product of both values and lags
                                        // behind the planets at first.
                                        sunScale = SystemVizAppearance::SUN_SCALE * _v;
                                        SetModelScale(_v);
                                    },
                                    1.0f, SystemVizAppearance::SCALE_DURATION);
    scale.SetEase(Engine::Ease::OutCubic);
    apparitionSequence.Insert(0.0f, scale);
    Engine::ObjectHandle<Engine::Graphic> haloHandle = halo;
    auto haloFade = Engine::Tweens::To([haloHandle] { return haloHandle ? haloHandle.Get()->color.a : 0.0f; },
                                       [haloHandle](float _a) {
                                           if (Engine::Graphic* image = haloHandle.Get()) image->color.a = _a;
                                       },
                                       0.5f, SystemVizAppearance::HALO_COLOR_DURATION);
    haloFade.SetEase(Engine::Ease::InCubic);
    // The list comes in when the halo has finished fading, not when the whole sequence ends. This
    // is also the point at which the map begins to accept hovers and clicks.
    haloFade.OnComplete([this] { ButtonsAppear(); });
    apparitionSequence.Insert(0.0f, haloFade);
    auto haloWidth = Engine::Tweens::To(
        [haloHandle] { return haloHandle ? haloHandle.Get()->transform().LocalScale().x : 0.0f; },
        [haloHandle](float _x) {
            if (Engine::Graphic* image = haloHandle.Get()) {
                const Engine::Vector3 s = image->transform().LocalScale();
                image->transform().SetLocalScale({_x, s.y, s.z});
            }
        },
        1.0f, SystemVizAppearance::SCALE_DURATION);
    apparitionSequence.Insert(0.0f, haloWidth);
    // Forces the lines to be drawn again at zero scale right away, so the map does not show its
    // old shape for a frame.
    projectedScale = -1.0f;
    Project();
}

void SystemViz::ButtonsAppear() {
    buttonAppearDelays.clear();
    for (std::size_t i = 0; i < poiButtonList.size(); ++i) {
        SystemPOIButton* entry = poiButtonList[i].Get();
        if (entry == nullptr) continue;
        // The delay follows the place in the list, so a missing button leaves its gap in the
        // cascade.
        const float delay = SystemVizAppearance::ButtonDelay(static_cast<int>(i));
        buttonAppearDelays.push_back(delay);
        if (UI::UIGroupManager* group = entry->gameObject().GetComponent<UI::UIGroupManager>())
            group->Show(delay);
    }
    // Set before SelectCurrentPoint below, since HoverPoi ignores planets while the map is not
    // interactable.
    interactable = true;
    if (UI::UINavigationGroup* group = poiButtonNavigationGroup.Get()) group->UpdateNavigation();
    // The group links the list on consoles only; elsewhere the list is linked here, top to bottom, so
    // that the keys and the pad step through the points and nowhere else.
    if (!Tools::PlatformOverride::IsConsole()) LinkButtons();
    // A point already chosen in the list keeps the selection when the appearance replays while the
    // map stays open; a new opening starts again from the current point.
    if (selectOnAppear && (!appearedSinceOpened || SelectedButtonIndex() < 0)) SelectCurrentPoint();
    appearedSinceOpened = true;
}

// Missing buttons are left out first, so the links pass over them. The first has no link up and
// the last none down: the selection stops at the ends. For A, B, C, going down from A gives B, and
// going down from C gives nothing.
void SystemViz::LinkButtons() {
    std::vector<Engine::Selectable*> buttons;
    for (const auto& button : poiButtonList) {
        if (SystemPOIButton* entry = button.Get()) buttons.push_back(entry);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Engine::Navigation links;
        links.mode = Engine::Navigation::Mode::Explicit;
        if (i > 0) links.selectOnUp = Engine::ObjectHandle<Engine::Selectable>(*buttons[i - 1]);
        if (i + 1 < buttons.size())
            links.selectOnDown = Engine::ObjectHandle<Engine::Selectable>(*buttons[i + 1]);
        buttons[i]->SetNavigation(links);
    }
}

// Returns -1 both when nothing is selected and when the selection is outside the list. Only the
// button's own object counts, not a child of it.
int SystemViz::SelectedButtonIndex() const {
    const Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    if (selected == nullptr) return -1;
    for (std::size_t i = 0; i < poiButtonList.size(); ++i) {
        const SystemPOIButton* entry = poiButtonList[i].Get();
        if (entry != nullptr && &entry->gameObject() == selected) return static_cast<int>(i);
    }
    return -1;
}

void SystemViz::SelectCurrentPoint() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    // Just arrived in the system, the ship stands on no point yet: there is none to start from.
    if (player == nullptr || !player->CurrentPOIInitialized()) return;
    for (const auto& button : poiButtonList) {
        SystemPOIButton* entry = button.Get();
        // Matches by the address of the point. If no button leads to the current point, the
        // selection is left alone.
        if (entry != nullptr && entry->LinkedPOI() == player->CurrentPOI()) {
            UI::EventSystemTools::SetCurrentSelectedObject(&entry->gameObject());
            return;
        }
    }
}

void SystemViz::Hide(std::function<void()> _callback) {
    // Cleared first, so that hovers and clicks stop counting while the map is still on its way
    // out.
    interactable = false;
    opened = false;
    if (registeredBackListener) Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    registeredBackListener = false;
    const Engine::Quaternion end = RandomRotation();
    if (apparitionSequence.IsActive()) apparitionSequence.Kill();
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Local_System_Map_Disappear);
    // The buttons fade through their own groups, beside the sequence that turns and shrinks the
    // model.
    for (const auto& button : poiButtonList) {
        if (SystemPOIButton* entry = button.Get()) {
            if (UI::UIGroupManager* group = entry->gameObject().GetComponent<UI::UIGroupManager>())
                group->Hide(0.0f, 0.5f);
        }
    }
    if (Navigation::PlanetViz* planet = planetVizBeingHovered.Get()) planet->UnHighlight();
    apparitionSequence = Engine::Tweens::Sequence();
    appearProgress = 0.0f;
    // The way out starts from the settled tilt, and the random end pose was drawn above, so the
    // closing turn is fixed before it begins.
    const Engine::Quaternion start = nonStaticAngle;
    auto rotation = Engine::Tweens::To([this] { return appearProgress; },
                                       [this, start, end](float _v) {
                                           appearProgress = _v;
                                           planetsRotation = Engine::Quaternion::Slerp(start, end, _v);
                                       },
                                       1.0f, SystemVizAppearance::HIDE_DURATION);
    // The caller's callback runs before the object is switched off, so it still finds the map
    // active. The scales are then put back to full, so the hidden model is not left at zero.
    rotation.OnComplete([this, callback = std::move(_callback)] {
        if (callback) callback();
        gameObject().SetActive(false);
        sunScale = SystemVizAppearance::SUN_SCALE;
        SetModelScale(1.0f);
    });
    apparitionSequence.Insert(0.0f, rotation);
    // Runs for the same time as the rotation, so the model reaches zero size as the turn ends and
    // the object is switched off.
    apparitionSequence.Insert(0.0f, Engine::Tweens::To([this] { return planetsScale; },
                                                       [this](float _v) {
                                                           sunScale = SystemVizAppearance::SUN_SCALE * _v;
                                                           SetModelScale(_v);
                                                       },
                                                       0.0f, SystemVizAppearance::HIDE_DURATION));
    Engine::ObjectHandle<Engine::Graphic> haloHandle = halo;
    // The halo goes on its own quarter of a second, independent of HIDE_DURATION.
    apparitionSequence.Insert(
        0.0f, Engine::Tweens::To([haloHandle] { return haloHandle ? haloHandle.Get()->color.a : 0.0f; },
                                 [haloHandle](float _a) {
                                     if (Engine::Graphic* image = haloHandle.Get()) image->color.a = _a;
                                 },
                                 0.0f, 0.25f));
    apparitionSequence.Insert(
        0.0f, Engine::Tweens::To(
                  [haloHandle] { return haloHandle ? haloHandle.Get()->transform().LocalScale().x : 0.0f; },
                  [haloHandle](float _x) {
                      if (Engine::Graphic* image = haloHandle.Get()) {
                          const Engine::Vector3 s = image->transform().LocalScale();
                          image->transform().SetLocalScale({_x, s.y, s.z});
                      }
                  },
                  0.0f, 0.25f));
}

void SystemViz::ToStaticPosition() {
    // Read by the motion in StepModel; the sequence below only handles the turn and the shrinking.
    staticPosition = true;
    // The appearance drives the same rotation and scale, so it has to stop before this sequence
    // takes them over.
    if (apparitionSequence.IsActive()) apparitionSequence.Kill();
    apparitionSequence = Engine::Tweens::Sequence();
    const Engine::Quaternion start = planetsRotation;
    appearProgress = 0.0f;
    // Turns from the present pose to no rotation at all, which removes the tilt. The player's drag
    // is held in modelRotation and stays.
    apparitionSequence.Insert(0.0f, Engine::Tweens::To([this] { return appearProgress; },
                                                       [this, start](float _v) {
                                                           appearProgress = _v;
                                                           planetsRotation = Engine::Quaternion::Slerp(
                                                               start, Engine::Quaternion::Identity(), _v);
                                                       },
                                                       1.0f, 1.0f));
    apparitionSequence.Insert(0.0f, Engine::Tweens::To([this] { return planetsScale; },
                                                       [this](float _v) {
                                                           // The sun follows the same value as the planets. At
                                                           // the end both are 0.5, so its local scale is 0.5 *
                                                           // 0.5 / 0.75, about 0.33.
                                                           sunScale = _v;
                                                           SetModelScale(_v);
                                                       },
                                                       0.5f, 1.0f));
}

// The way back from ToStaticPosition: the map turns to its tilt and grows to full scale over one
// second, starting from wherever it stands.
void SystemViz::ToMovingPosition() {
    staticPosition = false;
    if (apparitionSequence.IsActive()) apparitionSequence.Kill();
    apparitionSequence = Engine::Tweens::Sequence();
    const Engine::Quaternion start = planetsRotation;
    appearProgress = 0.0f;
    auto rotation = Engine::Tweens::To([this] { return appearProgress; },
                                       [this, start](float _v) {
                                           appearProgress = _v;
                                           planetsRotation =
                                               Engine::Quaternion::Slerp(start, nonStaticAngle, _v);
                                       },
                                       1.0f, 1.0f);
    rotation.SetEase(Engine::Ease::OutCubic);
    apparitionSequence.Insert(0.0f, rotation);
    // The starting value is kept apart because the tween below rewrites sunScale at each step.
    const float sunStart = sunScale;
    apparitionSequence.Insert(
        0.0f, Engine::Tweens::To([this] { return planetsScale; },
                                 [this, sunStart](float _v) {
                                     // Maps the scale's run from 0.5 to 1 onto 0 to 1: at 0.75 the
                                     // sun is halfway between its starting scale and SUN_SCALE.
                                     // The clamp holds it at the start if the map was smaller than
                                     // 0.5.
                                     const float t = std::clamp((_v - 0.5f) / 0.5f, 0.0f, 1.0f);
                                     sunScale = sunStart + (SystemVizAppearance::SUN_SCALE - sunStart) * t;
                                     SetModelScale(_v);
                                 },
                                 1.0f, 1.0f));
}

// --- Hovering and choosing

Navigation::PlanetViz* SystemViz::PlanetVizBeingHovered() const {
    return planetVizBeingHovered.Get();
}

// Counts orbiting planets only. The sun is not in this list, so an index here need not match the
// one for ButtonAt.
Navigation::PlanetViz* SystemViz::PlanetAt(std::size_t _index) const {
    return _index < poiVizList.size() ? poiVizList[_index].Get() : nullptr;
}

SystemPOIButton* SystemViz::ButtonAt(std::size_t _index) const {
    return _index < poiButtonList.size() ? poiButtonList[_index].Get() : nullptr;
}

void SystemViz::HoverPoi(Navigation::PlanetViz* _planet) {
    if (_planet == nullptr) return;
    // On desktop the keys' selection resting on the current point, where the list starts, marks
    // nothing on the map: the point is no destination (the pointer on its planet still marks it).
    // With nothing marked, the selection leaving it has nothing to reset either.
    const SystemPOIButton* entry = _planet->POIButton.Get();
    if (Desktop() && _planet->IsCurrent() && entry != nullptr &&
        UI::EventSystemTools::GetCurrentSelectedObject() == &entry->gameObject()) {
        if (planetVizBeingHovered.Get() == nullptr) hovered = false;
        return;
    }
    // The marker is moved even when the hover is then ignored, for instance before the buttons
    // have appeared.
    Engine::RectTransform* marker = RectOf(selectedIndicator.Get());
    Engine::RectTransform* at = RectOf(&_planet->gameObject());
    if (marker != nullptr && at != nullptr) {
        // The sun sits outside the model's node: its marker goes to the centre.
        marker->SetAnchoredPosition(_planet == sunPoiViz.Get() ? Engine::Vector2{} : at->AnchoredPosition());
    }
    // Hovering the same planet again stops here, so the sound and the tweens do not restart.
    if (!interactable || planetVizBeingHovered.Get() == _planet) return;
    if (Navigation::PlanetViz* previous = planetVizBeingHovered.Get()) {
        // Cleared before the old button and planet lose their highlight, so that during those
        // calls the map already reports no hovered planet.
        planetVizBeingHovered = {};
        if (SystemPOIButton* button = previous->POIButton.Get()) button->UnHighlight();
        previous->UnHighlight();
    }
    if (hoveredTween.IsActive()) hoveredTween.Kill();
    hoveredTween = Engine::Tweens::Sequence();
    if (Engine::GameObject* object = selectedIndicator.Get()) object->SetActive(true);
    // The sun gets a marker twice as large: 1.2 * 0.5 = 0.6 against 0.3 for a planet. The factor
    // is kept because ResetHover and OnPoiClickedCb shrink the marker with it.
    planetFactor = _planet == sunPoiViz.Get() ? 0.5f : 0.25f;
    hoveredTween.Append(MarkerScale(selectedIndicator, 1.2f, planetFactor, 0.25f));
    const Navigation::POI* poi = _planet->PoiModel();
    if (poi != nullptr && poi->HasPotentialThreat()) {
        // Switched on before its tweens, as a fade on an inactive tag would not be seen.
        if (Engine::CanvasGroup* tag = anomalyInfo.Get()) tag->gameObject().SetActive(true);
        hoveredTween.Insert(0.0f, TagAlpha(anomalyInfo, 1.0f));
        hoveredTween.Insert(0.0f, TagX(anomalyInfo, 140.0f));
    } else {
        hoveredTween.Insert(0.0f, TagAlpha(anomalyInfo, 0.0f));
        hoveredTween.Insert(0.0f, TagX(anomalyInfo, 150.0f));
        Engine::ObjectHandle<Engine::CanvasGroup> tag = anomalyInfo;
        // Appended, so the tag is switched off only once the inserted fades have run out.
        hoveredTween.AppendCallback([tag] {
            if (Engine::CanvasGroup* group = tag.Get()) group->gameObject().SetActive(false);
        });
    }
    hovered = true;
    planetVizBeingHovered = Engine::ObjectHandle<Navigation::PlanetViz>(*_planet);
    // The planets' motion takes on its hover setting until ResetHover puts it back to 1.
    motion.deceleration = decelerationFree;
    if (Engine::GameObject* underlay = hoverUnderlay.Get()) underlay->SetActive(true);
    // The other planets are dimmed so that the hovered one stands out. The sun is not in this list
    // and keeps its look.
    for (const auto& planet : poiVizList) {
        Navigation::PlanetViz* viz = planet.Get();
        if (viz != nullptr && viz != _planet) viz->Fade(0.1f);
    }
    const bool locked = poi != nullptr && poi->lockedForTuto;
    if (Tools::PlatformOverride::IsConsole()) {
        if (Engine::CanvasGroup* hint = showNavigatePoiControlInfo.Get()) hint->alpha = locked ? 0.25f : 1.0f;
    }
    WwiseEventLinks::TriggerNamedLink(locked ? WwiseEventLinkNames::Local_System_Map_Poi_Hover_On_Locked
                                             : WwiseEventLinkNames::Local_System_Map_Poi_Hover_On);
    UI::CursorFeedback::SetCursor(locked ? UI::CursorKind::Unclickable : UI::CursorKind::Clickable);
    // On consoles the current point cannot be a destination: the hint is dimmed and the hover just
    // set up is undone at once. This has to come last, because ResetHover does nothing until
    // hovered is true.
    if (Tools::PlatformOverride::IsConsole() && _planet->IsCurrent()) {
        if (Engine::CanvasGroup* hint = showNavigatePoiControlInfo.Get()) hint->alpha = 0.25f;
        ResetHover(_planet);
        return;
    }
    if (Tools::PlatformOverride::IsMobile()) {
        if (Engine::GameObject* hint = info.Get()) hint->SetActive(true);
    }
}

// Adds the tag's way out to a sequence that the caller owns. With the tag missing or already off,
// nothing is added.
void SystemViz::HideAnomalyInfoSequence(Engine::SequenceHandle& _sequence) {
    Engine::CanvasGroup* tag = anomalyInfo.Get();
    if (tag == nullptr || !tag->gameObject().ActiveSelf()) return;
    _sequence.Insert(0.0f, TagAlpha(anomalyInfo, 0.0f));
    _sequence.Insert(0.0f, TagX(anomalyInfo, 150.0f));
}

void SystemViz::ResetHover(Navigation::PlanetViz* _planet) {
    // An exit without a hover before it changes nothing, which also makes a second call harmless.
    if (!hovered) return;
    planetVizBeingHovered = {};
    if (hoveredTween.IsActive()) hoveredTween.Kill();
    hoveredTween = Engine::Tweens::Sequence();
    // Uses the factor left by the last hover, so the marker shrinks from its present size without
    // a jump.
    hoveredTween.Insert(0.0f, MarkerScale(selectedIndicator, 0.0f, planetFactor, 0.15f));
    HideAnomalyInfoSequence(hoveredTween);
    Engine::ObjectHandle<Engine::GameObject> marker = selectedIndicator;
    Engine::ObjectHandle<Engine::CanvasGroup> tag = anomalyInfo;
    // Marker and tag go inactive only after the shrinking and fading are done. Both are held by
    // handle, so the callback needs nothing of the map.
    hoveredTween.AppendCallback([marker, tag] {
        if (Engine::CanvasGroup* group = tag.Get()) group->gameObject().SetActive(false);
        if (Engine::GameObject* object = marker.Get()) object->SetActive(false);
    });
    hovered = false;
    motion.deceleration = 1.0f;
    motion.rotationFactor = 1.0f;
    if (Engine::GameObject* underlay = hoverUnderlay.Get()) underlay->SetActive(false);
    for (const auto& planet : poiVizList) {
        Navigation::PlanetViz* viz = planet.Get();
        // The planet being left was not dimmed by its own hover, so it needs no fade back.
        if (viz != nullptr && viz != _planet) viz->Fade(1.0f);
    }
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) cursor->ResetTextAndCursor();
    UI::CursorFeedback::ResetAll();
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Local_System_Map_Poi_Hover_Off);
    if (!Desktop()) {
        if (Engine::GameObject* hint = info.Get()) hint->SetActive(false);
    }
}

void SystemViz::ResetHovered() {
    if (Navigation::PlanetViz* planet = planetVizBeingHovered.Get()) {
        if (SystemPOIButton* button = planet->POIButton.Get()) button->UnHighlight();
        planet->UnHighlight();
        // Called last, with the planet still in a local pointer, because it clears the handle that
        // led here.
        ResetHover(planet);
    }
}

// Both the buttons and the planets end up here. Without a listener, a point or an interactable
// map, the click is dropped in silence.
void SystemViz::OnPoiClickedCb(Navigation::POI* _poi) {
    if (OnPoiClicked.HandlerCount() == 0 || _poi == nullptr || !interactable) return;
    // A locked point answers with the refusal sound only: no event is raised and the hover stays
    // as it was.
    if (_poi->lockedForTuto) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Action_Impossible_Gen);
        return;
    }
    // Listeners run before the marker and the tag are sent away, so they still find the hover in
    // place.
    OnPoiClicked.Raise(_poi);
    if (hoveredTween.IsActive()) hoveredTween.Kill();
    hoveredTween = Engine::Tweens::Sequence();
    // The tweens run side by side as in ResetHover, but hovered and the hovered planet are left
    // set: this only takes the marker and the tag off the map.
    hoveredTween.Insert(0.0f, MarkerScale(selectedIndicator, 0.0f, planetFactor, 0.15f));
    hoveredTween.Insert(0.0f, TagAlpha(anomalyInfo, 0.0f));
    hoveredTween.Insert(0.0f, TagX(anomalyInfo, 150.0f));
    Engine::ObjectHandle<Engine::GameObject> marker = selectedIndicator;
    Engine::ObjectHandle<Engine::CanvasGroup> tag = anomalyInfo;
    hoveredTween.AppendCallback([marker, tag] {
        if (Engine::CanvasGroup* group = tag.Get()) group->gameObject().SetActive(false);
        if (Engine::GameObject* object = marker.Get()) object->SetActive(false);
    });
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Local_System_Map_Poi_Validate);
    if (UI::MouseFeedback* cursor = UI::MouseFeedback::Instance()) cursor->ResetTextAndCursor();
}

void SystemViz::TriggerAndroidBackButtonReaction() {
    if (onCloseRequested) onCloseRequested();
}

void SystemViz::OnSwipe(UI::SwipeEventData& _eventData) {
    // Other directions are ignored.
    if (_eventData.direction == UI::SwipeDirection::Down) OnSwipeDown.Raise();
}

// --- The underlay

Navigation::PlanetViz* SystemVizUnderlay::GetPlanetUnderPointer(const Engine::PointerEventData& _eventData) {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events == nullptr) return nullptr;
    // The list is a member reused between calls, so the hits of the previous raycast must go
    // first.
    raycastResults.clear();
    events->RaycastAll(_eventData, raycastResults);
    // Goes through the hits in the order the event system gives and takes the first that belongs
    // to a planet, even if the object hit is a child of it. Hits without one, such as the underlay
    // itself, are passed over.
    for (const Engine::RaycastResult& hit : raycastResults) {
        Engine::GameObject* object = hit.gameObject.Get();
        if (object == nullptr) continue;
        if (Navigation::PlanetViz* planet = object->GetComponentInParent<Navigation::PlanetViz>())
            return planet;
    }
    return nullptr;
}

void SystemVizUnderlay::OnPointerClick(Engine::PointerEventData& _eventData) {
    // The underlay steps aside at the first click, whatever lies under it. A planet then receives
    // the click as if it had been hit directly; empty space raises onClick instead.
    gameObject().SetActive(false);
    if (Navigation::PlanetViz* planet = GetPlanetUnderPointer(_eventData)) {
        planet->OnPointerClick(_eventData);
    } else {
        onClick.Raise();
    }
}

// Only the left button can begin a long press, and the planet under the pointer has the final
// word.
bool SystemVizUnderlay::ValidateLongPressStart(Engine::PointerEventData& _eventData) {
    if (_eventData.button != Engine::PointerEventData::InputButton::Left) return false;
    Navigation::PlanetViz* planet = GetPlanetUnderPointer(_eventData);
    return planet != nullptr && planet->ValidateLongPressStart(_eventData);
}

void SystemVizUnderlay::OnPointerLongPressStart(Engine::PointerEventData& _eventData) {
    Navigation::PlanetViz* planet = GetPlanetUnderPointer(_eventData);
    // The planet is remembered because the pointer may have moved off it by the time the press
    // ends. Starting over empty space clears the handle.
    lastLongPressPlanet = planet != nullptr ? Engine::ObjectHandle<Navigation::PlanetViz>(*planet)
                                            : Engine::ObjectHandle<Navigation::PlanetViz>();
    if (planet != nullptr) planet->OnPointerLongPressStart(_eventData);
}

void SystemVizUnderlay::OnPointerLongPressCancel(Engine::PointerEventData&) {
    // After a cancel, a late end event finds no planet and does nothing.
    lastLongPressPlanet = {};
}

void SystemVizUnderlay::OnPointerLongPressEnd(Engine::PointerEventData& _eventData) {
    // Goes to the planet that saw the start, not to the one now under the pointer, so start and
    // end stay paired.
    if (Navigation::PlanetViz* planet = lastLongPressPlanet.Get()) planet->OnPointerLongPressEnd(_eventData);
    lastLongPressPlanet = {};
}

}  // namespace Velmora::Exploration
