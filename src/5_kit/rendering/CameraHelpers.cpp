/*
 * Fits cameras to the shape of the screen and places objects relative to a camera. The sums in
 * CameraMaths keep no state; the components fetch their camera, feed it to those sums and write
 * the result back to the camera or to their own transform. The field maintainers and the shaker
 * work in LateUpdate, while the anchor, billboard, pixel snapping and pillar bars do their work in
 * methods called on them. A component without a camera mostly leaves things as they are. The last
 * function registers component types under their names, including those of neighbouring headers.
 */
#include "5_kit/rendering/CameraHelpers.h"
#include "5_kit/rendering/DynamicRenderTexture.h"
#include "5_kit/rendering/LightingComponents.h"
#include "5_kit/rendering/ObjectGlowDimmer.h"
#include "5_kit/rendering/OnDeviceDisplayCamera.h"
#include "5_kit/rendering/OnDeviceRenderCamera.h"
#include "5_kit/rendering/RenderQuad.h"
#include "5_kit/rendering/SceneGlow.h"
#include "5_kit/rendering/SceneSwirl.h"
#include "5_kit/rendering/SpriteAndMaterialHelpers.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/TextAnchorExtensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Rendering {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;

// Looks on the object only while the slot is empty, so a camera assigned beforehand wins, and one
// found here is remembered in the slot.
Engine::Camera* CameraOn(Engine::ObjectHandle<Engine::Camera>& _slot, Engine::GameObject& _object) {
    if (!_slot) {
        if (Engine::Camera* camera = _object.GetComponent<Engine::Camera>())
            _slot = Engine::ObjectHandle<Engine::Camera>(*camera);
    }
    return _slot.Get();
}

// The angle's size comes from the dot product and its sign from the side of the axis the cross
// product falls on. From right to up about forward gives +90. A vector without length gives 0
// instead of a division by zero.
float SignedAngle(Engine::Vector3 _from, Engine::Vector3 _to, Engine::Vector3 _axis) {
    const float fromLength = _from.Magnitude();
    const float toLength = _to.Magnitude();
    if (fromLength == 0.0f || toLength == 0.0f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return a value that is not a
    // number.
    const float cosine = std::clamp(Engine::Vector3::Dot(_from, _to) / (fromLength * toLength), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * RAD_TO_DEG;
    return Engine::Vector3::Dot(Engine::Vector3::Cross(_from, _to), _axis) < 0.0f ? -angle : angle;
}

}  // namespace

// --- The sums

float CameraMaths::TargetDistanceFor(float _fieldOfView, float _minHeight, float _pixelsPerUnit) {
    return (_minHeight / _pixelsPerUnit) * 0.5f / std::tan(_fieldOfView * 0.5f * DEG_TO_RAD);
}

// The inverse of TargetDistanceFor, except that the height grows when the view is too narrow for
// _minWidth. At distance 1 with 100 pixels a unit, a least size of 400 by 200 and aspect 1.6, the
// height becomes 400 / 1.6 = 250 pixels and the field about 102.7 degrees. From aspect 2 upward it
// stays at 90.
float CameraMaths::FieldOfViewFor(float _aspect, float _minWidth, float _minHeight, float _pixelsPerUnit,
                                  float _targetDistance) {
    const float height = std::max(_minWidth / _aspect, _minHeight);
    return 2.0f * std::atan((height / _pixelsPerUnit) * 0.5f / _targetDistance) * RAD_TO_DEG;
}

// Returns _referenceSize unless one of the minimums asks for more. With size 5, aspect 1.5, least
// width 18 and least height 10, the width rises from 15 to 18, the height is 18 / 1.5 = 12 and the
// result 6.
float CameraMaths::OrthographicHalfHeight(float _aspect, float _referenceSize, float _minWidth,
                                          float _minHeight) {
    const float width = std::max(_referenceSize * 2.0f * _aspect, _minWidth);
    return std::max(width / _aspect, _minHeight) * 0.5f;
}

// Rounds towards negative infinity, not towards zero: 1.239 gives 1.23 and -1.234 gives -1.24.
float CameraMaths::FloorToHundredths(float _value) {
    return std::floor(_value * 100.0f) / 100.0f;
}

// Only a view wider than the target gets bars, of equal width on both sides. Aspect 2 against a
// target of 1.5 gives width 0.75 starting at 0.125. Other views get the default rectangle.
Engine::ViewportRect CameraMaths::PillarViewport(float _aspect, float _targetAspect) {
    if (_aspect - _targetAspect >= std::numeric_limits<float>::epsilon()) {
        const float width = _targetAspect / _aspect;
        return {(1.0f - width) * 0.5f, 0.0f, width, 1.0f};
    }
    return {};
}

// --- Perspective field

Engine::Camera* PerspectiveCameraFieldMaintainer::ReferenceCamera() {
    Engine::Camera* camera = CameraOn(referenceCamera, gameObject());
    if (camera != nullptr && camera->orthographic)
        Engine::PlatformLog::Assert("Camera " + gameObject().Name() + " should not be set as orthographic");
    return camera;
}

float PerspectiveCameraFieldMaintainer::FieldOfView() {
    const Engine::Camera* camera = ReferenceCamera();
    return camera != nullptr ? camera->fieldOfView : targetFOV;
}

// The angle is stored as a distance, so later recomputes keep it. The camera gets exactly this
// angle only while the least height decides; a narrower view gets a wider field.
void PerspectiveCameraFieldMaintainer::SetFieldOfView(float _degrees) {
    targetDistance = CameraMaths::TargetDistanceFor(_degrees, static_cast<float>(minHeight), pixelsPerUnit);
    Recompute();
}

void PerspectiveCameraFieldMaintainer::Recompute() {
    Engine::Camera* camera = ReferenceCamera();
    if (camera == nullptr) return;
    camera->fieldOfView =
        CameraMaths::FieldOfViewFor(camera->Aspect(), static_cast<float>(minWidth),
                                    static_cast<float>(minHeight), pixelsPerUnit, targetDistance);
}

void PerspectiveCameraFieldMaintainer::LateUpdate() {
    Engine::Camera* camera = ReferenceCamera();
    if (camera == nullptr) return;
    // The camera's field is both input and output here, so the animation has to write it anew each
    // frame before this step. Otherwise the widened result of one frame would become the input of
    // the next.
    if (useAnimatedCameraFOV)
        targetDistance =
            CameraMaths::TargetDistanceFor(camera->fieldOfView, static_cast<float>(minHeight), pixelsPerUnit);
    Recompute();
}

// Sets the configured targetFOV, not the field the camera had before. It reads the handle
// directly, so no camera is searched for and no assertion raised while switching off.
void PerspectiveCameraFieldMaintainer::OnDisable() {
    if (Engine::Camera* camera = referenceCamera.Get()) camera->fieldOfView = targetFOV;
}

void PerspectiveCameraFieldMaintainer::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("pixelsPerUnit", pixelsPerUnit);
    _fields.Read("minWidth", minWidth);
    _fields.Read("minHeight", minHeight);
    _fields.Read("targetDistance", targetDistance);
    _fields.Read("targetFOV", targetFOV);
    _fields.Read("useAnimatedCameraFOV", useAnimatedCameraFOV);
}

// --- Orthographic field

Engine::Camera* OrthographicCameraFieldMaintainer::ReferenceCamera() {
    Engine::Camera* camera = CameraOn(referenceCamera, gameObject());
    if (camera != nullptr && !camera->orthographic)
        Engine::PlatformLog::Assert("Camera " + gameObject().Name() + " should be set as orthographic");
    return camera;
}

void OrthographicCameraFieldMaintainer::LateUpdate() {
    Engine::Camera* camera = ReferenceCamera();
    // A perspective camera has already been reported by ReferenceCamera and is left untouched.
    if (camera == nullptr || !camera->orthographic) return;
    camera->orthographicSize =
        CameraMaths::OrthographicHalfHeight(camera->Aspect(), referenceSize, minWidth, minHeight);
}

void OrthographicCameraFieldMaintainer::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("referenceSize", referenceSize);
    _fields.Read("minWidth", minWidth);
    _fields.Read("minHeight", minHeight);
}

// --- Anchor

void CameraAnchor::Apply() {
    if (applyOnce && applied) return;
    const Engine::Camera* camera = referenceCamera.Get();
    if (camera == nullptr) return;
    Engine::Transform& own = transform();
    const float depth = camera->WorldToViewportPoint(own.Position()).z;
    const Engine::Vector2 viewport = Tools::TextAnchorExtensions::ToViewportPos(anchor);
    own.SetPosition(camera->ViewportToWorldPoint({viewport.x, viewport.y, depth}));
    applied = true;
}

// --- Shaker

void CameraShaker::LateUpdate() {
    const double now = Engine::Time::TimeSinceStart();
    // The interval is a minimum, rounded up to whole frames: 0.04 s with frames of 0.016 s gives a
    // shake every 0.048 s. Since the time restarts from now, a long frame causes one shake and no
    // catching up.
    if (now - lastShakeTime <= static_cast<double>(shakeTimeInterval)) return;
    // A point of the unit disc: an angle and the square root of a uniform radius.
    const float angle = Engine::UnseededRandom::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The root spreads the points evenly over the area. A value of 0.25 gives radius 0.5, so a
    // quarter of the points fall in the inner half of the radius, which holds a quarter of the
    // disc.
    const float radius = std::sqrt(Engine::UnseededRandom::Value());
    Engine::Transform& own = transform();
    own.SetPosition(own.Position() +
                    Engine::Vector3{std::cos(angle) * radius, std::sin(angle) * radius, 0.0f} * amplitude);
    lastShakeTime = now;
}

void CameraShaker::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("amplitude", amplitude);
    _fields.Read("shakeTimeInterval", shakeTimeInterval);
}

// --- Billboard

void Billboard::SetFacingCameraTag(std::string _tag) {
    // The remembered object has to be dropped with the old tag, because FacingObject searches only
    // while it has none.
    facingObjectTag = std::move(_tag);
    facingObject = {};
}

Engine::GameObject* Billboard::FacingObject() {
    if (!facingObject) {
        if (Engine::Camera* camera = Engine::Camera::FindWithTag(facingObjectTag))
            facingObject = Engine::ObjectHandle<Engine::GameObject>(camera->gameObject());
    }
    return facingObject.Get();
}

// Without a camera the methods differ: the legacy one resets the rotation, the other all-axis one
// faces the world origin, and those that turn about a single axis leave the object alone.
void Billboard::Face() {
    Engine::Transform& own = transform();
    Engine::GameObject* facing = FacingObject();
    if (axisMethod == AxisMethod::AllAxis) {
        if (useLegacyMethod) {
            if (facing == nullptr) {
                own.SetRotation(Engine::Quaternion::Identity());
                return;
            }
            const Engine::Transform& target = facing->transform();
            Engine::Vector3 up =
                Engine::Quaternion::AngleAxis(rotationZAngle, target.Forward()) * Engine::Vector3::Up();
            if (invertUp) up = -up;
            Engine::Quaternion rotation = Engine::Quaternion::LookRotation(target.Position(), up);
            rotation = rotation * Engine::Quaternion::AngleAxis(rotationXAngle, target.Up()) *
                       Engine::Quaternion::AngleAxis(rotationYAngle, target.Right());
            own.SetRotation(rotation);
        } else {
            // The extra angles are multiplied on the right, so they turn the object about its own
            // axes after it has been aimed.
            const Engine::Vector3 targetPosition =
                facing != nullptr ? facing->transform().Position() : Engine::Vector3{};
            own.SetRotation(
                Engine::Quaternion::LookRotation(targetPosition - own.Position(), Engine::Vector3::Up()) *
                Engine::Quaternion::Euler(rotationXAngle, rotationYAngle, rotationZAngle));
        }
        return;
    }
    if (facing == nullptr) return;
    // The camera's direction is taken in the object's own space, so the angle found below is what
    // is still left to turn, and 0 once the reference direction points at the camera.
    const Engine::Vector3 d = own.InverseTransformPoint(facing->transform().Position()).Normalized();
    Engine::Vector3 axis = Engine::Vector3::Forward();
    Engine::Vector3 reference = Engine::Vector3::Right();
    if (axisMethod == AxisMethod::FreezeLocalXAxis) {
        axis = Engine::Vector3::Right();
        reference = Engine::Vector3::Up();
    } else if (axisMethod == AxisMethod::FreezeLocalYAxis) {
        axis = Engine::Vector3::Up();
        reference = Engine::Vector3::Forward();
    }
    // Removing the part along the axis leaves the direction within the plane of the turn. For the
    // y axis, a camera to the object's right gives +90 from forward. A camera exactly on the axis
    // leaves nothing, and SignedAngle then returns 0.
    const Engine::Vector3 projected = d - axis * Engine::Vector3::Dot(d, axis);
    const float angle = SignedAngle(reference, projected, axis);
    own.SetLocalRotation(own.LocalRotation() * Engine::Quaternion::AngleAxis(angle, axis) *
                         Engine::Quaternion::Euler(rotationXAngle, rotationYAngle, rotationZAngle));
}

void Billboard::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    int method = static_cast<int>(axisMethod);
    // Clamped before the cast, so a layout value of 7 becomes 3 and -1 becomes 0.
    if (_fields.Read("axisMethod", method)) axisMethod = static_cast<AxisMethod>(std::clamp(method, 0, 3));
    _fields.Read("facingObjectTag", facingObjectTag);
    _fields.Read("rotationXAngle", rotationXAngle);
    _fields.Read("rotationYAngle", rotationYAngle);
    _fields.Read("rotationZAngle", rotationZAngle);
    _fields.Read("invertUp", invertUp);
    _fields.Read("useLegacyMethod", useLegacyMethod);
}

// --- World rotation

void WorldRotationFreezer::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("rotation", rotation);
}

// --- Pixel snapping

void CoordinatesSanitizer::Start() {
    // Sanitize can return to this place before each snap, so any later local move is lost when
    // that reset is on.
    localPositionSave = transform().LocalPosition();
}

void CoordinatesSanitizer::Sanitize() {
    Engine::Transform& own = transform();
    if (sanitationMethod == SanitationMethod::Absolute) {
        const Engine::Vector3 p = own.Position();
        own.SetPosition({SanitizeAbsoluteCoordinate(p.x), SanitizeAbsoluteCoordinate(p.y), p.z});
        return;
    }
    const Engine::Camera* camera = referenceCamera.Get();
    if (camera == nullptr) return;
    // Has to come before the position is read: each snap then starts from the saved place, and not
    // from the last rounded one, so rounding errors do not add up.
    if (resetLocalPositionPriorToSanitation) own.SetLocalPosition(localPositionSave);
    const Engine::Vector3 p = own.Position();
    const Engine::Vector3 c = camera->transform().Position();
    // Only x and y are snapped, measured from the camera; the depth is kept.
    own.SetPosition({SanitizeCoordinateFromCamera(p.x, c.x), SanitizeCoordinateFromCamera(p.y, c.y), p.z});
}

// --- Pillar bars

void WideScreenPillarBars::Apply() {
    Engine::Camera* camera = gameObject().GetComponent<Engine::Camera>();
    if (camera == nullptr) return;
    // The rectangle goes back to its default first, so that Aspect is not read with the bars of an
    // earlier call in place.
    camera->rect = {};
    camera->rect = CameraMaths::PillarViewport(camera->Aspect(), targetAspectRatio);
}

void WideScreenPillarBars::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("targetAspectRatio", targetAspectRatio);
}

// The strings are the names the types are registered under and are independent of the class names,
// so renaming a class must not change its string if existing layouts use it.
void RegisterCameraHelpers() {
    Engine::ComponentRegistry::Register<PerspectiveCameraFieldMaintainer>("PerspectiveCameraFieldMaintainer");
    Engine::ComponentRegistry::Register<OrthographicCameraFieldMaintainer>(
        "OrthographicCameraFieldMaintainer");
    Engine::ComponentRegistry::Register<CameraShaker>("CameraShaker");
    Engine::ComponentRegistry::Register<Billboard>("Billboard");
    Engine::ComponentRegistry::Register<WorldRotationFreezer>("WorldRotationFreezer");
    Engine::ComponentRegistry::Register<WideScreenPillarBars>("WideScreenPillarBars");
    Engine::ComponentRegistry::Register<RenderQuad>("RenderQuad");
    Engine::ComponentRegistry::Register<DynamicRenderTexture>("DynamicRenderTexture");
    Engine::ComponentRegistry::Register<OnDeviceRenderCamera>("OnDeviceRenderCamera");
    OnDeviceDisplayCamera::Register();
    SceneGlow::Register();
    SceneSwirl::Register();
    ObjectGlowDimmer::Register();
    RegisterLightingComponents();
    RegisterSpriteAndMaterialHelpers();
}

}  // namespace Velmora::Rendering
