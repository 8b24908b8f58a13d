#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Velmora::Engine {
class Camera;
class GameObject;
class Graphic;
class RawImage;
}  // namespace Velmora::Engine

namespace Velmora::CommandCenter {

// The bridge glass's material: the picture reflected in it and where the sun stands on it. Every
// frame, after the scene has updated, it asks itself again for the material the glass draws with
// (GetModifiedMaterial): a copy of the glass image's base material with the reflection texture
// ("_ReflectionTex"), the sun (the world's origin) as the space camera sees it, from the centre of
// the picture ("_SunCenteredViewportPos", x and y), and that direction's angle from the right in
// degrees, counter-clockwise positive ("_SunAngle"). The backends have no shaders, so the glass
// draws the material itself: the reflection texture over the glass image, faint, and the glint of
// the sun on the pane, a long soft band through the point opposite the sun, across the sun's
// direction (hidden while the sun is behind the camera). Layout type "CommandCenterGlassWindow".
class CommandCenterGlassWindow : public Engine::ComponentOf<CommandCenterGlassWindow> {
public:
    static constexpr std::string_view REFLECTION_TEXTURE = "_ReflectionTex";
    static constexpr std::string_view SUN_CENTERED_VIEWPORT_POS = "_SunCenteredViewportPos";
    static constexpr std::string_view SUN_ANGLE = "_SunAngle";
    // The reference size of the bridge's canvas, which the glint's place is measured in.
    static constexpr Engine::Vector2 PANE_SIZE{1280.0f, 720.0f};

    // The camera that films space; the star system's camera while none is set.
    Engine::ObjectHandle<Engine::Camera> spaceCamera;
    // The picture the glass reflects (optional).
    std::shared_ptr<const Engine::Image> glassWindowTexture;
    // The glass image, taken from the object when the window wakes.
    Engine::ObjectHandle<Engine::Graphic> rawImage;
    // What draws the material: the reflection over the glass and the sun's glint.
    Engine::ObjectHandle<Engine::RawImage> reflectionImage;
    Engine::ObjectHandle<Engine::GameObject> sunGlint;

    CommandCenterGlassWindow() = default;
    // A copy has its own material, made on its first use.
    CommandCenterGlassWindow(const CommandCenterGlassWindow& _other);

    // Builds the window on the glass image `_glass`: the reflection of the bridge's window struts
    // and the glint, children of the glass.
    static CommandCenterGlassWindow& Build(Engine::GameObject& _glass);
    // The bridge's window struts as the glass reflects them: soft slanted bands, white at a low alpha.
    static std::shared_ptr<const Engine::Image> BridgeReflectionTexture();

    // The material to draw the glass with, from the image's base material (kept in glassMaterial).
    const Engine::Material& GetModifiedMaterial(const Engine::Material& _baseMaterial);
    const Engine::Material* GlassMaterial() const { return glassMaterial ? &*glassMaterial : nullptr; }
    // The per-frame step, public for tests: the material asked again and drawn.
    void Refresh();

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    Engine::Camera* SpaceCamera() const;
    void Draw(const Engine::Material& _material);

    std::optional<Engine::Material> glassMaterial;
    Engine::Material baseMaterial{"UI/Default"};
    // Whether the sun stood in front of the space camera when the material was last asked for.
    bool sunInFront = false;
};

// Tints one crew reflection in the bridge glass: every frame, after the scene has updated, it
// sets "_TintColor" to the tint all reflections share and "_Alpha" to REFLECTION_ALPHA in its
// graphic's property block, and draws the graphic in that tint at that alpha. The glass's tints
// move the shared tint (CommandCenterView); it starts all zero, so no reflection shows before the
// glass has had a tint. Layout type "CommandCenterCharacterReflectionDyer".
class CommandCenterCharacterReflectionDyer
    : public Engine::ComponentOf<CommandCenterCharacterReflectionDyer> {
public:
    static constexpr std::string_view TINT_COLOR = "_TintColor";
    static constexpr std::string_view ALPHA = "_Alpha";
    static constexpr float REFLECTION_ALPHA = 0.25f;

    static Engine::Color TintColor() { return SharedTint(); }
    static void SetTintColor(Engine::Color _tint) { SharedTint() = _tint; }
    // Back to all zero (when the bridge that tinted it goes, and between tests).
    static void ResetTintColor() { SharedTint() = {0.0f, 0.0f, 0.0f, 0.0f}; }

    CommandCenterCharacterReflectionDyer() = default;
    CommandCenterCharacterReflectionDyer(const CommandCenterCharacterReflectionDyer& _other)
        : ComponentOf(_other) {}

    // The per-frame step, public for tests.
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    static Engine::Color& SharedTint();

    std::optional<Engine::MaterialPropertySet> propertyBlock;
};

}  // namespace Velmora::CommandCenter
