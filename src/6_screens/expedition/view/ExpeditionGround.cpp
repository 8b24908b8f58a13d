/*
 * Moves a route and a textured planet surface so that the followed marker stays near an expected
 * point in the frame. Each Update first steps the marker, then slides the route and the texture
 * offset by a fraction of the remaining gap, then turns the planet. SurfacePoint combines the
 * planet's curve, the relief read from the texture, and the scale and displacement that Hide
 * tweens to 0. Frame coordinates grow upwards, while depth is measured down from the horizon.
 */
#include "6_screens/expedition/view/ExpeditionGround.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmora {

namespace {

constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;
// The planet's radius over the frame's width, and the space left above its horizon.
constexpr float RADIUS_OVER_WIDTH = 2.2f;
constexpr float HORIZON_GAP = 18.0f;

// Keeps the fractional part, for negatives too: 1.25 gives 0.25 and -0.25 gives 0.75, so the
// texture repeats in both directions.
float Wrap(float _value) {
    return _value - std::floor(_value);
}

}  // namespace

// Takes the settings, the texture and its placement, but no marker move, route placement or
// running sequence.
ExpeditionGround::ExpeditionGround(const ExpeditionGround& _other)
    : ComponentOf(_other),
      groundUISpeedFactor(_other.groundUISpeedFactor),
      groundTextureSpeedFactor(_other.groundTextureSpeedFactor),
      idleRotationSpeed(_other.idleRotationSpeed),
      showingScaleDuration(_other.showingScaleDuration),
      showingDisplacementDuration(_other.showingDisplacementDuration),
      anchorPositionInit(_other.anchorPositionInit),
      anchorPositionFinal(_other.anchorPositionFinal),
      frameSize(_other.frameSize),
      groundTexture(_other.groundTexture),
      dispTexST(_other.dispTexST) {}

// Starts a move from wherever the marker is now, so a call during a move redirects it without a
// jump, and the interrupted move raises no event. The progress changes at once, not along with the
// marker. With a duration of 0 or less the move ends inside this call, and OnMoveEnded is raised
// before it returns.
void ExpeditionGround::SetMarkerPosition(Engine::Vector3 _position, float _percent, float _duration) {
    destItemAlpha = 0.0f;
    markerFrom = itemToFollow;
    markerTo = {_position.x, _position.y};
    markerElapsed = 0.0f;
    markerDuration = std::max(0.0f, _duration);
    markerMoving = true;
    destItemToFollow = markerTo;
    progressPercent = _percent;
    if (markerDuration <= 0.0f) StepMarker(0.0f);
}

void ExpeditionGround::StepMarker(float _deltaTime) {
    if (!markerMoving) return;
    markerElapsed += _deltaTime;
    // This also catches a duration of 0 before the division below.
    if (markerElapsed >= markerDuration) {
        itemToFollow = markerTo;
        // Cleared before the event, so that a handler can start the next move without having it
        // cancelled here.
        markerMoving = false;
        OnMoveEnded.Raise();
        return;
    }
    // Out-quad, as the interface's moves.
    const float t = markerElapsed / markerDuration;
    // Fast at first, then slowing: halfway through the time, 0.75 of the way is covered.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    itemToFollow = {markerFrom.x + (markerTo.x - markerFrom.x) * eased,
                    markerFrom.y + (markerTo.y - markerFrom.y) * eased};
}

void ExpeditionGround::Hide(std::function<void()> _callback) {
    appearingDisapearingSequence.Kill();
    // The tweens reach the ground through this handle and do nothing if it has been destroyed
    // meanwhile.
    Engine::ObjectHandle<ExpeditionGround> self(*this);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(
        0.0f, Engine::Tweens::To([self] { return self.Get() != nullptr ? self.Get()->rendererScale : 0.0f; },
                                 [self](float _scale) {
                                     if (ExpeditionGround* ground = self.Get())
                                         ground->rendererScale = _scale;
                                 },
                                 0.0f, showingScaleDuration));
    // Also inserted at 0, so both tweens run together and the sequence lasts as long as the longer
    // one.
    sequence.Insert(
        0.0f, Engine::Tweens::To([self] { return self.Get() != nullptr ? self.Get()->displacement : 0.0f; },
                                 [self](float _value) {
                                     if (ExpeditionGround* ground = self.Get()) ground->displacement = _value;
                                 },
                                 0.0f, showingDisplacementDuration));
    if (_callback) sequence.OnComplete(std::move(_callback));
    appearingDisapearingSequence = sequence;
}

// Starts at full scale but with zero alpha and no relief. The kill comes first, or a running Hide
// would go on writing the scale and displacement.
void ExpeditionGround::Activate() {
    appearingDisapearingSequence.Kill();
    rendererScale = 1.0f;
    colorAlpha = 0.0f;
    displacement = 0.0f;
}

void ExpeditionGround::SetRoutePlacement(Vec2 _offset, Vec2 _scale) {
    // An unchanged placement returns early, so repeated calls do not cut short a slide in
    // progress.
    if (_offset.x == routeOffset.x && _offset.y == routeOffset.y && _scale.x == routeScale.x &&
        _scale.y == routeScale.y)
        return;
    routeOffset = _offset;
    routeScale = _scale;
    const Vec2 marker = RouteToFrame(itemToFollow);
    const Vec2 expected = GetExpectedTargetPosition();
    // Puts the marker exactly on the expected point, so a new placement causes no slide.
    movableGroundUI = {expected.x - marker.x, expected.y - marker.y};
}

ExpeditionGround::Vec2 ExpeditionGround::GetTargetPositionFromGroundUI() const {
    const Vec2 marker = RouteToFrame(itemToFollow);
    return {movableGroundUI.x + marker.x, movableGroundUI.y + marker.y};
}

ExpeditionGround::Vec2 ExpeditionGround::GetExpectedTargetPosition() const {
    // The progress is used as a fraction: 0 gives the initial anchor, 1 the final one and 0.5 the
    // point midway.
    return {anchorPositionInit.x + (anchorPositionFinal.x - anchorPositionInit.x) * progressPercent,
            anchorPositionInit.y + (anchorPositionFinal.y - anchorPositionInit.y) * progressPercent};
}

void ExpeditionGround::UpdatePosition() {
    const Vec2 target = GetTargetPositionFromGroundUI();
    const Vec2 expected = GetExpectedTargetPosition();
    if (target.x == expected.x && target.y == expected.y) return;
    const Vec2 delta{target.x - expected.x, target.y - expected.y};
    // The slide in frame units, read as the relief's own: one frame width is one tiling across.
    const float width = std::max(1.0f, frameSize.x), height = std::max(1.0f, frameSize.y);
    // The texture offset is in tilings, so a gap of 20 in a frame 400 wide moves it by 0.05 when
    // the tiling and the factor are 1. The vertical sign is reversed because v grows with depth,
    // down the frame.
    dispTexST.z -= delta.x * groundTextureSpeedFactor * dispTexST.x / width;
    dispTexST.w -= -delta.y * groundTextureSpeedFactor * dispTexST.y / height;
    // With a factor of 0.1, a gap of 20 closes by 2, then 18 by 1.8, so the slide slows as it
    // nears the target.
    movableGroundUI.x -= delta.x * groundUISpeedFactor;
    movableGroundUI.y -= delta.y * groundUISpeedFactor;
}

void ExpeditionGround::Update() {
    const float delta = Engine::Time::DeltaTime();
    // Stepped first, so the slide below reacts to this frame's marker position.
    StepMarker(delta);
    UpdatePosition();
    if (!stopRotation) rotation = std::fmod(rotation + idleRotationSpeed * delta, 360.0f);
}

void ExpeditionGround::OnDestroy() {
    appearingDisapearingSequence.Kill();
}

// Blends the four nearest texels into a brightness from 0 to 1. Without a texture it returns 0.5,
// which SurfacePoint treats as no relief.
float ExpeditionGround::Height(float _u, float _v) const {
    if (groundTexture.Empty()) return 0.5f;
    const int width = groundTexture.width, height = groundTexture.height;
    // Row 0 is the picture's bottom row; texel centres at half steps.
    const float x = Wrap(_u) * static_cast<float>(width) - 0.5f;
    const float y = Wrap(_v) * static_cast<float>(height) - 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const auto texel = [&](int _x, int _y) {
        // The remainder of a negative number is negative in C++, hence the added width: column -1
        // of 4 becomes 3.
        const int column = ((_x % width) + width) % width;
        const int row = height - 1 - ((_y % height) + height) % height;
        const std::uint8_t* rgba = groundTexture.Pixel(column, row);
        // Three channels of at most 255 add up to 765, so white gives 1 and black 0.
        return (static_cast<float>(rgba[0]) + static_cast<float>(rgba[1]) + static_cast<float>(rgba[2])) /
               765.0f;
    };
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float bottom = texel(x0, y0) + (texel(x0 + 1, y0) - texel(x0, y0)) * tx;
    const float top = texel(x0, y0 + 1) + (texel(x0 + 1, y0 + 1) - texel(x0, y0 + 1)) * tx;
    return bottom + (top - bottom) * ty;
}

float ExpeditionGround::PlanetRadius() const {
    return std::max(1.0f, frameSize.x) * RADIUS_OVER_WIDTH;
}

// For a frame of 400 by 300 the radius is 880 and the centre is (200, -598), far below the frame,
// which puts the horizon at 282.
ExpeditionGround::Vec2 ExpeditionGround::PlanetCentre() const {
    return {frameSize.x / 2.0f, frameSize.y - HORIZON_GAP - PlanetRadius()};
}

ExpeditionGround::Vec2 ExpeditionGround::SurfaceUV(float _angle, float _depth) const {
    const float width = std::max(1.0f, frameSize.x), height = std::max(1.0f, frameSize.y);
    // Arc length over frame width: 0.1 radians on a radius of 880 in a frame 400 wide is 0.22 of a
    // tiling, before the tiling factor.
    const float along = (_angle + rotation * DEGREES_TO_RADIANS) * PlanetRadius() / width;
    return {along * dispTexST.x + dispTexST.z, _depth / height * dispTexST.y + dispTexST.w};
}

ExpeditionGround::Vec2 ExpeditionGround::SurfacePoint(float _angle, float _depth) const {
    const Vec2 centre = PlanetCentre();
    const float radius = PlanetRadius() - _depth;
    // Angle 0 points straight up from the centre and positive angles lean right, hence sine for x
    // and cosine for y.
    Vec2 point{centre.x + radius * std::sin(_angle), centre.y + radius * std::cos(_angle)};
    const Vec2 uv = SurfaceUV(_angle, _depth);
    // The far ground, near the horizon, is seen flatter than the near.
    const float nearness = 0.45f + 0.55f * std::min(1.0f, _depth / std::max(1.0f, frameSize.y));
    point.y += (Height(uv.x, uv.y) - 0.5f) * displacement * RELIEF_UNITS * nearness;
    const Vec2 middle{frameSize.x / 2.0f, frameSize.y / 2.0f};
    // Scaled about the frame's middle, so a scale of 0 gathers every point there.
    return {middle.x + (point.x - middle.x) * rendererScale, middle.y + (point.y - middle.y) * rendererScale};
}

bool ExpeditionGround::LoadGroundTexture(const std::string& _resourcePath) {
    std::string error;
    std::optional<Engine::Image> image = Engine::PngFile::ReadContent(_resourcePath, error);
    // A failed read empties the texture instead of keeping the previous one, and the ground is
    // then flat.
    groundTexture = image ? std::move(*image) : Engine::Image();
    return image.has_value();
}

void ExpeditionGround::Read(Engine::FieldReader& _fields) {
    _fields.Read("groundUISpeedFactor", groundUISpeedFactor);
    _fields.Read("groundTextureSpeedFactor", groundTextureSpeedFactor);
    _fields.Read("idleRotationSpeed", idleRotationSpeed);
    _fields.Read("showingScaleDuration", showingScaleDuration);
    _fields.Read("showingDisplacementDuration", showingDisplacementDuration);
    std::string texture;
    if (_fields.Read("groundTexture", texture) && !LoadGroundTexture(texture))
        _fields.Report("groundTexture \"" + texture + "\" cannot be read");
}

void ExpeditionGround::Register() {
    Engine::ComponentRegistry::Register<ExpeditionGround>("ExpeditionGround");
}

}  // namespace Velmora
