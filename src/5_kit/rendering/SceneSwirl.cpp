/*
 * Tints a camera's picture in a disc around its centre, as a post pass added in OnEnable and
 * removed in OnDisable. For each picture Process first copies the settings into the material, then
 * blends the pixels itself from the same settings; the blend does not read the material back.
 */
#include "5_kit/rendering/SceneSwirl.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderFields.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Rendering {

// The host camera and the material are not copied: Awake looks up the camera on the copy's own
// object, and Process refills the material.
SceneSwirl::SceneSwirl(const SceneSwirl& _other)
    : ComponentOf<SceneSwirl>(_other),
      swirlAmount(_other.swirlAmount),
      swirlRadius(_other.swirlRadius),
      fadingRadiusOut(_other.fadingRadiusOut),
      fadingRadiusIn(_other.fadingRadiusIn),
      rotationSpeed(_other.rotationSpeed),
      swirlColor(_other.swirlColor),
      useManualGlow(_other.useManualGlow) {}

SceneSwirl::~SceneSwirl() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Remove(*hostCamera, *this);
}

void SceneSwirl::Register() {
    Engine::ComponentRegistry::Register<SceneSwirl>("SceneSwirl");
}

void SceneSwirl::Read(Engine::FieldReader& _fields) {
    _fields.Read("swirlAmount", swirlAmount);
    _fields.Read("swirlRadius", swirlRadius);
    _fields.Read("fadingRadiusOut", fadingRadiusOut);
    _fields.Read("fadingRadiusIn", fadingRadiusIn);
    _fields.Read("rotationSpeed", rotationSpeed);
    Engine::RenderFields::ReadColor(_fields, "swirlColor", swirlColor);
}

// With no camera on this object the pointer stays null and the pass is never added.
void SceneSwirl::Awake() {
    hostCamera = gameObject().GetComponent<Engine::Camera>();
}

void SceneSwirl::OnEnable() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Add(*hostCamera, *this);
}

void SceneSwirl::OnDisable() {
    if (hostCamera != nullptr) Engine::CameraPostPasses::Remove(*hostCamera, *this);
}

void SceneSwirl::Process(Engine::Image& _target, const Engine::RectInt& _area) {
    // A negative amount returns before the material is touched, so it keeps its last values. An
    // amount of 0 still updates the material and stops further down.
    if (swirlAmount < 0.0f) return;
    Engine::MaterialPropertySet& properties = swirlMaterial.properties;
    properties.SetFloat("_SwirlPercent", swirlAmount);
    properties.SetFloat("_SwirlRadius", swirlRadius);
    properties.SetFloat("_FadingRadius", fadingRadiusOut);
    properties.SetFloat("_FadingCenter", fadingRadiusIn);
    properties.SetFloat("_RotationSpeed", rotationSpeed);
    properties.SetColor("_Color", swirlColor);
    if (useManualGlow.Value()) {
        swirlMaterial.EnableKeyword(MANUAL_GLOW_KEYWORD);
    } else {
        swirlMaterial.DisableKeyword(MANUAL_GLOW_KEYWORD);
    }
    // Colour alpha scales the strength: an amount of 0.8 with an alpha of 0.5 gives 0.4. Amounts
    // above 1 count as 1.
    const float amount = std::clamp(swirlAmount, 0.0f, 1.0f) * std::clamp(swirlColor.a, 0.0f, 1.0f);
    if (amount <= 0.0f || swirlRadius <= 0.0f) return;
    const float cx = static_cast<float>(_area.width) * 0.5f;
    const float cy = static_cast<float>(_area.height) * 0.5f;
    // Both axes are divided by half the height, so the disc stays round on a wide picture. At 1920
    // by 1080 the corners lie at about 2.04, the radius needed to reach them. The minimum of 1
    // avoids dividing by zero.
    const float unit = std::max(1.0f, cy);
    // The tint is strongest at the centre and has faded away by fadingRadiusOut. fadingRadiusIn opens a
    // clear hole at the centre whose rim softens over clearRim, so a growing fadingRadiusIn clears the
    // view from the centre outward; once it reaches fadingRadiusOut nothing of the tint is left.
    const float fadeOut = std::max(1e-4f, fadingRadiusOut);
    const float clearRadius = std::max(0.0f, fadingRadiusIn);
    // The rim is never wider than the hole's radius, so it shrinks to 0 along with the hole, and
    // the division by clearRim is skipped then.
    const float clearRim = std::min(CLEAR_RIM, clearRadius);
    const float tint[3] = {swirlColor.r * 255.0f, swirlColor.g * 255.0f, swirlColor.b * 255.0f};
    for (int y = 0; y < _area.height; ++y) {
        std::uint8_t* row =
            &_target.rgba[(static_cast<std::size_t>(_area.y + y) * _target.width + _area.x) * 4];
        const float dy = (static_cast<float>(y) + 0.5f - cy) / unit;
        for (int x = 0; x < _area.width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / unit;
            const float r = std::sqrt(dx * dx + dy * dy);
            // This is a hard edge, so the tint ends smoothly only if fadingRadiusOut is no larger
            // than swirlRadius.
            if (r >= swirlRadius) continue;
            float fade = 1.0f - std::clamp(r / fadeOut, 0.0f, 1.0f);
            // With a hole of 0.25, a fade-out of 1 and r = 0.5, the rim factor is 1 and fade stays
            // 0.5. An amount of 0.4 then gives a weight of 0.2, which moves a channel from 100
            // towards 255 to 131.
            if (clearRim > 0.0f) fade *= std::clamp((r - clearRadius) / clearRim, 0.0f, 1.0f);
            const float w = amount * fade;
            if (w <= 0.0f) continue;
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(
                    std::lround(static_cast<float>(p[k]) + (tint[k] - static_cast<float>(p[k])) * w));
        }
    }
    ++_target.revision;
}

}  // namespace Velmora::Rendering
