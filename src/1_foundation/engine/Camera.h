#pragma once

#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/PostProcessProfile.h"
#include "1_foundation/engine/Ray.h"
#include "1_foundation/engine/RenderTexture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// What a camera does with its rectangle before drawing: fill it with the background colour, or
// keep what the cameras before it drew (an overlay such as the UI camera).
enum class CameraClearFlags { SolidColor, Nothing };

// A view into the world: orthographic (a size) or perspective (a field of view), placed by its
// object's transform, looking along +Z. Cameras draw in order of depth (lower first) into their
// viewport rectangle, each showing the renderers on the layers of its culling mask. The tag names
// the camera for the game ("MainCamera", "UICam", "SpaceCamera"). The conversions between world,
// screen and viewport points use the screen's current size (see Screen).
class Camera : public ComponentOf<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    std::string tag = "Untagged";
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    ViewportRect rect;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // One bit per object layer; a renderer shows when its object's layer bit is set.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    PostProcessProfile postProcess;
    // Where the camera draws: into this texture when set (its rectangle is then a part of the
    // texture, and its conversions use the texture's size), else onto the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // This frame's placement and lens over a screen of the given size in pixels.
    CameraProjection Projection(int screenWidth, int screenHeight) const;
    // The same over the current screen, or over the target texture when there is one.
    CameraProjection Projection() const;
    bool Shows(int layer) const;

    float Aspect() const { return Projection().Aspect(); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const {
        return Projection().ViewportToWorldPoint(viewport);
    }
    Ray ScreenPointToRay(Vector2 screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vector2 viewport) const { return Projection().ViewportPointToRay(viewport); }

    // Cameras active and enabled, in the order they were enabled.
    static std::span<Camera* const> AllCameras();
    // The first of AllCameras with the tag, or nothing.
    static Camera* FindWithTag(std::string_view tag);
    // The first camera tagged "MainCamera", or nothing.
    static Camera* Main() { return FindWithTag("MainCamera"); }

    void Read(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
};

}  // namespace Velmora::Engine
