#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PostProcessProfile.h"

namespace Velmora::UI {

// Drives the full-screen effects of the camera on its object from fields that animations and
// other components change: each frame every effect is switched on or off as its `enable…` field
// says, and an effect that is on and controlled (`control…`) takes the settings of its field.
// At start the fields take the camera's values. The camera's profile is its own (cameras hold
// their effects by value), so nothing shared is changed.
class PostProcessingController : public Engine::ComponentOf<PostProcessingController> {
public:
    using Profile = Engine::PostProcessProfile;

    bool controlAntialiasing = false;
    bool enableAntialiasing = false;
    Profile::Antialiasing antialiasing;
    bool controlAmbientOcclusion = false;
    bool enableAmbientOcclusion = false;
    Profile::AmbientOcclusion ambientOcclusion;
    bool controlScreenSpaceReflection = false;
    bool enableScreenSpaceReflection = false;
    Profile::ScreenSpaceReflection screenSpaceReflection;
    bool controlDepthOfField = false;
    bool enableDepthOfField = false;
    Profile::DepthOfField depthOfField;
    bool controlMotionBlur = false;
    bool enableMotionBlur = false;
    Profile::MotionBlur motionBlur;
    bool controlEyeAdaptation = false;
    bool enableEyeAdaptation = false;
    Profile::EyeAdaptation eyeAdaptation;
    bool controlBloom = false;
    bool enableBloom = false;
    Profile::Bloom bloom;
    bool controlColorGrading = false;
    bool enableColorGrading = false;
    Profile::ColorGrading colorGrading;
    bool controlUserLut = false;
    bool enableUserLut = false;
    Profile::UserLut userLut;
    bool controlChromaticAberration = false;
    bool enableChromaticAberration = false;
    Profile::ChromaticAberration chromaticAberration;
    bool controlGrain = false;
    bool enableGrain = false;
    Profile::Grain grain;
    bool controlVignette = false;
    bool enableVignette = false;
    Profile::Vignette vignette;

    // The profile written into: the camera's on this object, once started; null before or
    // without a camera.
    Profile* ControlledProfile() const;

    // Layout fields: the `control…` and `enable…` switches.
    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Calls `visit(control, enable, settings, effect)` for each effect, in the profile's order.
    template <typename F>
    void ForEachEffect(Profile& profile, F&& visit);

    Engine::ObjectHandle<Engine::Camera> camera_;
};

}  // namespace Velmora::UI
