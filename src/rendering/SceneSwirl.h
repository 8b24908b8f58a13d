#pragma once

#include "engine/CameraPostPass.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "tools/OverridableProperties.h"

#include <string_view>

namespace Velmora::Rendering {

// Twists and tints its camera's picture around the screen centre; the stellar scene writes its
// values during a hyperspace jump. A negative `swirlAmount` leaves the picture alone. The material
// keeps the values the way the content's shader reads them; the software drawing tints the picture
// towards `swirlColor` in a disc of `swirlRadius` (a fraction of half the picture's height),
// fading out from `fadingRadiusIn` to `fadingRadiusOut`, by `swirlAmount`.
class SceneSwirl : public Engine::ComponentOf<SceneSwirl>, public Engine::ICameraPostPass {
public:
    static constexpr std::string_view MANUAL_GLOW_KEYWORD = "MANUAL_GLOW";

    float swirlAmount = 0.0f;
    float swirlRadius = 0.0f;
    float fadingRadiusOut = 0.0f;
    float fadingRadiusIn = 0.0f;
    float rotationSpeed = 0.0f;
    Engine::Color swirlColor{1.0f, 1.0f, 1.0f, 1.0f};
    Tools::OverridableBoolProperty useManualGlow;

    SceneSwirl() = default;
    SceneSwirl(const SceneSwirl& _other);
    ~SceneSwirl() override;

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    void Process(Engine::Image& _target, const Engine::RectInt& _area) override;
    const Engine::Material& SwirlMaterial() const { return swirlMaterial; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Camera* hostCamera = nullptr;
    Engine::Material swirlMaterial;
};

}  // namespace Velmora::Rendering
