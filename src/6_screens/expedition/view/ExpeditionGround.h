#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/engine/Vector4.h"

#include <functional>
#include <string>

namespace Velmora {

// The planet's ground under the expedition's route: a curved face of the planet whose relief comes
// from the displacement picture, seen from above with its horizon at the top of the map frame. It
// turns slowly about its axis, and the route's layer (the movable ground) slides so that the team's
// marker sits where the walk's progress says, between the two anchors; the relief scrolls by a
// tenth of that slide. The map frame's coordinates run from its bottom-left corner, in frame units.
// Everything per frame works on fixed fields: nothing is allocated once the ground is shown.
class ExpeditionGround : public Engine::ComponentOf<ExpeditionGround> {
public:
    using Vec2 = Engine::Vector2;

    // How much of the marker's drift the movable ground cancels, and how much the relief scrolls.
    float groundUISpeedFactor = 1.0f;
    float groundTextureSpeedFactor = 0.1f;
    // Degrees per second about the planet's axis.
    float idleRotationSpeed = 1.0f;
    float showingScaleDuration = 2.0f;
    float showingDisplacementDuration = 1.5f;
    // Where the marker should sit at 0 % and at 100 % of the walk, in the map frame.
    Vec2 anchorPositionInit{0.0f, 0.0f};
    Vec2 anchorPositionFinal{0.0f, 0.0f};
    // The map frame the ground fills.
    Vec2 frameSize{720.0f, 240.0f};
    Engine::Image groundTexture;

    // The marker's move finished.
    Engine::Event<> OnMoveEnded;

    // The ground's material: the relief's tiling (x, y) and offset (z, w), how far it displaces
    // the surface (0 flat, 0.15 shown) and the surface's colour alpha; the renderer's scale.
    Engine::Vector4 dispTexST{3.0f, 2.0f, 0.0f, 0.0f};
    float displacement = 0.15f;
    float colorAlpha = 1.0f;
    float rendererScale = 1.0f;
    // The ground's turn about its axis, in degrees.
    float rotation = 0.0f;
    // The walk fraction last given.
    float progressPercent = 0.0f;

    // The displacement a shown ground reaches, and the relief's height in frame units at 1.
    static constexpr float SHOWN_DISPLACEMENT = 0.15f;
    static constexpr float RELIEF_UNITS = 90.0f;

    ExpeditionGround() = default;
    // A copy has the settings and the picture, and a ground at rest.
    ExpeditionGround(const ExpeditionGround& _other);

    // Moves the team's marker to `_position` (x, y in the movable ground's frame) over `_duration`
    // seconds (at once for 0); the destination marker goes there at once, hidden until a situation
    // fades it in. OnMoveEnded follows the move.
    void SetMarkerPosition(Engine::Vector3 _position, float _percent, float _duration);
    // Shrinks the ground and flattens its relief; `_callback` (may be empty) runs at the end.
    void Hide(std::function<void()> _callback);
    // Shown again, full size, transparent and flat: the map's appearance fades it in.
    void Activate();
    bool Hidden() const { return rendererScale <= 0.0f; }
    bool StopRotation() const { return stopRotation; }
    void SetStopRotation(bool _stop) { stopRotation = _stop; }

    Vec2 ItemToFollow() const { return itemToFollow; }
    Vec2 DestItemToFollow() const { return destItemToFollow; }
    float DestItemAlpha() const { return destItemAlpha; }
    void SetDestItemAlpha(float _alpha) { destItemAlpha = _alpha; }
    // The route layer's offset in the map frame.
    Vec2 MovableGroundPosition() const { return movableGroundUI; }
    bool MarkerMoving() const { return markerMoving; }

    // Where the route's own points lie in the movable ground: offset + point × scale, per axis.
    // A new placement moves the movable ground so the marker is where the progress wants it at
    // once, without scrolling the relief.
    void SetRoutePlacement(Vec2 _offset, Vec2 _scale);
    Vec2 RouteToFrame(Vec2 _point) const {
        return {routeOffset.x + _point.x * routeScale.x, routeOffset.y + _point.y * routeScale.y};
    }
    // The marker's place in the map frame, and where the progress wants it.
    Vec2 GetTargetPositionFromGroundUI() const;
    Vec2 GetExpectedTargetPosition() const;
    // One step of the follow: slides the route layer and scrolls the relief by the gap between
    // the two.
    void UpdatePosition();

    // --- The surface
    // The relief at a texture coordinate (wrapped), 0 to 1; 0.5 with no picture.
    float Height(float _u, float _v) const;
    // The planet whose face the ground shows: its centre in the map frame and its radius.
    Vec2 PlanetCentre() const;
    float PlanetRadius() const;
    // The texture coordinate under a point of the planet's face, given by its angle from the top
    // (radians) and its depth below the horizon (frame units), with the turn and the scroll.
    Vec2 SurfaceUV(float _angle, float _depth) const;
    // The point of the planet's face at that angle and depth, lifted by the relief and scaled
    // about the frame's centre.
    Vec2 SurfacePoint(float _angle, float _depth) const;

    bool LoadGroundTexture(const std::string& _resourcePath);
    // "groundTexture" names the relief picture; the factors, speeds and durations their own.
    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StepMarker(float _deltaTime);

    Vec2 itemToFollow{0.0f, 0.0f};
    Vec2 destItemToFollow{0.0f, 0.0f};
    float destItemAlpha = 0.0f;
    Vec2 movableGroundUI{0.0f, 0.0f};
    Vec2 routeOffset{0.0f, 0.0f}, routeScale{1.0f, 1.0f};
    Vec2 markerFrom{0.0f, 0.0f}, markerTo{0.0f, 0.0f};
    float markerElapsed = 0.0f, markerDuration = 0.0f;
    bool markerMoving = false;
    bool stopRotation = false;
    Engine::SequenceHandle appearingDisapearingSequence;
};

}  // namespace Velmora
