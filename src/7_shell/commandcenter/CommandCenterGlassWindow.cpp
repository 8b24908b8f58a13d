/*
 * Draws the bridge's window glass as two plain layers, a reflection image and a sun glint, driven
 * by material properties. Build creates the layers and hands them to the component. Each Refresh
 * then updates the merged material from the camera and passes it to Draw, which reads the
 * properties back and places the layers. The sunInFront flag travels beside the material, so Draw
 * must follow GetModifiedMaterial. A separate dyer tints character reflections from one colour
 * shared by all its instances.
 */
#include "7_shell/commandcenter/CommandCenterGlassWindow.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/engine/Vector4.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/space/StellarSystemController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::CommandCenter {

namespace {

using W = Widgets::WidgetKit;

// How strongly the glass shows what it reflects, over the texture's own alpha.
constexpr float REFLECTION_OPACITY = 0.6f;
// The sun's glint: a long band, brightest along its middle line, faint over the whole pane.
constexpr Engine::Vector2 GLINT_SIZE{1800.0f, 150.0f};
constexpr float GLINT_ALPHA = 0.035f;

// Eases from 0 at the first edge to 1 at the second, flat beyond both. The edges must differ, as
// their distance is the divisor. With edges 0.014 and 0.035, x = 0.0245 gives t = 0.5 and a result
// of 0.5.
float SmoothStep(float _edge0, float _edge1, float _x) {
    const float t = std::clamp((_x - _edge0) / (_edge1 - _edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Takes over only the texture. The layer handles and merged material stay behind, so a copy does
// not draw through the source's children.
CommandCenterGlassWindow::CommandCenterGlassWindow(const CommandCenterGlassWindow& _other)
    : ComponentOf(_other), glassWindowTexture(_other.glassWindowTexture) {}

std::shared_ptr<const Engine::Image> CommandCenterGlassWindow::BridgeReflectionTexture() {
    // Drawn once: the struts of the bridge's window behind the viewer, three slanted bands of
    // unequal width with soft edges, stronger towards the top of the pane.
    static const std::shared_ptr<const Engine::Image> texture = [] {
        constexpr int WIDTH = 320;
        constexpr int HEIGHT = 180;
        auto image = std::make_shared<Engine::Image>(WIDTH, HEIGHT);
        struct Band {
            float centre;
            float halfWidth;
            float strength;
        };
        constexpr Band BANDS[] = {{0.22f, 0.035f, 1.0f}, {0.29f, 0.012f, 0.7f}, {0.68f, 0.05f, 0.8f}};
        for (int y = 0; y < HEIGHT; ++y) {
            const float v = static_cast<float>(y) / static_cast<float>(HEIGHT - 1);
            for (int x = 0; x < WIDTH; ++x) {
                // Along the slant: the bands lean right going up the pane (rows run from the top).
                const float u = static_cast<float>(x) / static_cast<float>(WIDTH - 1) + 0.35f * (1.0f - v);
                float light = 0.0f;
                for (const Band& band : BANDS) {
                    // Subtracting half the slant puts each band on its own centre at mid-height.
                    // The first band lies at 0.045 of the width in row 0, 0.22 halfway and 0.395
                    // in the last row.
                    const float d = std::abs(u - 0.35f * 0.5f - band.centre);
                    // The strongest band wins instead of a sum, so light never exceeds 1. A band
                    // is full up to 40% of its half width and gone at the half width.
                    light = std::max(
                        light, band.strength * (1.0f - SmoothStep(band.halfWidth * 0.4f, band.halfWidth, d)));
                }
                const float fade = 0.35f + 0.65f * (1.0f - v);
                std::uint8_t* pixel = image->Pixel(x, y);
                pixel[0] = pixel[1] = pixel[2] = 255;
                // Alpha peaks at 40 of 255. A band of strength 1 has 40 in the first row, where
                // fade is 1, and 14 in the last, where it is 0.35.
                pixel[3] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(light * fade, 0.0f, 1.0f) * 40.0f));
            }
        }
        return std::shared_ptr<const Engine::Image>(std::move(image));
    }();
    return texture;
}

CommandCenterGlassWindow& CommandCenterGlassWindow::Build(Engine::GameObject& _glass) {
    Engine::GameObject& reflection = W::Fill(_glass, "Reflection");
    auto& reflectionImage = reflection.AddComponent<Engine::RawImage>();
    reflectionImage.raycastTarget = false;
    reflectionImage.color = {1.0f, 1.0f, 1.0f, REFLECTION_OPACITY};

    Engine::GameObject& glint = W::Centred(_glass, "SunGlint", GLINT_SIZE);
    auto& shape = glint.AddComponent<Dialogs::UIShape>();
    // Soft layers of one band, widest first.
    const float middle = GLINT_SIZE.y * 0.5f;
    // The layers are 150, 80, 28 and 8 high around the same middle line, so the centre is covered
    // four times and the rim once.
    for (const float half : {75.0f, 40.0f, 14.0f, 4.0f})
        shape.AddRect({0.0f, middle - half}, {GLINT_SIZE.x, half * 2.0f}, {1.0f, 1.0f, 1.0f, GLINT_ALPHA});
    shape.raycastTarget = false;
    // Stays hidden until a Draw finds the sun in front.
    glint.SetActive(false);

    auto& window = _glass.AddComponent<CommandCenterGlassWindow>();
    window.glassWindowTexture = BridgeReflectionTexture();
    window.reflectionImage = Engine::ObjectHandle<Engine::RawImage>(reflectionImage);
    window.sunGlint = Engine::ObjectHandle<Engine::GameObject>(glint);
    return window;
}

void CommandCenterGlassWindow::Awake() {
    if (auto* image = gameObject().GetComponent<Engine::Graphic>()) {
        rawImage = Engine::ObjectHandle<Engine::Graphic>(*image);
        image->SetEnabled(true);
    }
}

// An assigned camera wins over the stellar system's. Null when neither exists, which hides the
// glint.
Engine::Camera* CommandCenterGlassWindow::SpaceCamera() const {
    if (Engine::Camera* camera = spaceCamera.Get()) return camera;
    Space::StellarSystemController* system = Space::StellarSystemController::Instance();
    return system != nullptr ? system->SystemCamera() : nullptr;
}

const Engine::Material& CommandCenterGlassWindow::GetModifiedMaterial(const Engine::Material& _baseMaterial) {
    if (!glassMaterial) {
        glassMaterial = _baseMaterial;
    } else {
        // Merged rather than copied whole, so the names set every frame keep their storage.
        glassMaterial->shader = _baseMaterial.shader;
        glassMaterial->properties.Merge(_baseMaterial.properties);
    }
    Engine::Material& material = *glassMaterial;
    if (glassWindowTexture) material.properties.SetTexture(REFLECTION_TEXTURE, glassWindowTexture);
    // Cleared on every call because the kept material can still hold an earlier sun position;
    // without a camera, this flag is what hides the glint.
    sunInFront = false;
    if (const Engine::Camera* camera = SpaceCamera()) {
        // The sun is taken to be at the world origin. Moving the viewport's middle to (0, 0) turns
        // (0.75, 0.5) into (0.25, 0), at angle 0.
        const Engine::Vector3 viewport = camera->WorldToViewportPoint({0.0f, 0.0f, 0.0f});
        const float x = viewport.x - 0.5f;
        const float y = viewport.y - 0.5f;
        material.properties.SetVector(SUN_CENTERED_VIEWPORT_POS, {x, y, 0.0f, 0.0f});
        // The signed angle from (1, 0) to (x, y); none for the centre itself.
        const float angle =
            x == 0.0f && y == 0.0f ? 0.0f : std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
        material.properties.SetFloat(SUN_ANGLE, angle);
        // Depth decides this, since x and y alone do not tell a point behind the camera from one
        // ahead.
        sunInFront = viewport.z > 0.0f;
    }
    return material;
}

void CommandCenterGlassWindow::Refresh() {
    Draw(GetModifiedMaterial(baseMaterial));
}

void CommandCenterGlassWindow::Draw(const Engine::Material& _material) {
    if (Engine::RawImage* reflection = reflectionImage.Get()) {
        const std::optional<Engine::MaterialPropertySet::Texture> texture =
            _material.properties.GetTexture(REFLECTION_TEXTURE);
        reflection->texture = texture ? *texture : nullptr;
    }
    Engine::GameObject* glint = sunGlint.Get();
    if (glint == nullptr) return;
    const std::optional<Engine::Vector4> sun = _material.properties.GetVector(SUN_CENTERED_VIEWPORT_POS);
    const bool shown = sun.has_value() && sunInFront;
    if (glint->ActiveSelf() != shown) glint->SetActive(shown);
    if (!shown) return;
    // The glint crosses the pane through the point opposite the sun, across the sun's direction.
    auto& rect = W::RectOf(*glint);
    // For a sun at (0.25, 0) the glint moves left by a quarter of the pane's width and is turned
    // by 0 + 90 degrees, so it stands upright.
    rect.SetAnchoredPosition({-sun->x * PANE_SIZE.x, -sun->y * PANE_SIZE.y});
    const float angle = _material.properties.GetFloat(SUN_ANGLE).value_or(0.0f);
    glint->transform().SetLocalEulerAngles({0.0f, 0.0f, angle + 90.0f});
}

// One colour for all dyers, returned by reference: a change shows at each dyer's next Refresh. It
// starts fully transparent.
Engine::Color& CommandCenterCharacterReflectionDyer::SharedTint() {
    static Engine::Color tint{0.0f, 0.0f, 0.0f, 0.0f};
    return tint;
}

void CommandCenterCharacterReflectionDyer::Refresh() {
    auto* graphic = gameObject().GetComponent<Engine::Graphic>();
    if (graphic == nullptr) return;
    // The block is made on first use, then read, set and written back each frame.
    if (!propertyBlock) propertyBlock.emplace();
    // Read before writing, so properties set by others survive the write back.
    graphic->GetPropertyBlock(*propertyBlock);
    const Engine::Color tint = SharedTint();
    propertyBlock->SetColor(TINT_COLOR, tint);
    propertyBlock->SetFloat(ALPHA, REFLECTION_ALPHA);
    graphic->SetPropertyBlock(*propertyBlock);
    // The block carries tint and opacity separately; the plain colour has a single alpha, so it
    // takes their product.
    graphic->color = {tint.r, tint.g, tint.b, tint.a * REFLECTION_ALPHA};
}

}  // namespace Velmora::CommandCenter
