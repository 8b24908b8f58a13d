#pragma once

#include "1_foundation/engine/CameraPostPass.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/tools/OverridableProperties.h"

#include <string_view>

namespace Velmora::Rendering {

// Twists and tints its camera's picture around the screen centre; the stellar scene writes its
// values during a hyperspace jump. A negative `swirlAmount` leaves the picture alone. The material
// keeps the values the way the content's shader reads them; the software drawing tints the picture
// towards `swirlColor` in a disc of `swirlRadius` (a fraction of half the picture's height),
// strongest at the centre and faded away by `fadingRadiusOut`, by `swirlAmount`; `fadingRadiusIn` is
// the radius of a clear, soft-rimmed hole at the centre (0 for none), so growing it reveals the view.
class SceneSwirl : public Engine::ComponentOf<SceneSwirl>, public Engine::ICameraPostPass {
public:
    static constexpr std::string_view MANUAL_GLOW_KEYWORD = "MANUAL_GLOW";
    // Width, in units of half the view height, of the soft rim around the swirl's cleared centre.
    static constexpr float CLEAR_RIM = 0.25f;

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
