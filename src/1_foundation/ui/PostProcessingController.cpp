/*
 * Passes values between the controller's fields and the camera's effect profile, with
 * ForEachEffect as the one table that pairs them. Read loads the switches from the layout, Start
 * finds the camera and copies its state into the fields, and Update then writes the fields back
 * each frame. Until Start has found a camera, Update does nothing.
 */
#include "1_foundation/ui/PostProcessingController.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"

#include <string>

namespace Velmora::UI {

// The settings differ in type from effect to effect, so visitors take them as `auto&`. The name is
// also the suffix of the layout keys: "Bloom" is read as controlBloom and enableBloom.
template <typename F>
void PostProcessingController::ForEachEffect(Profile& profile, F&& visit) {
    visit("Antialiasing", controlAntialiasing, enableAntialiasing, antialiasing, profile.antialiasing);
    visit("AmbientOcclusion", controlAmbientOcclusion, enableAmbientOcclusion, ambientOcclusion,
          profile.ambientOcclusion);
    visit("ScreenSpaceReflection", controlScreenSpaceReflection, enableScreenSpaceReflection,
          screenSpaceReflection, profile.screenSpaceReflection);
    visit("DepthOfField", controlDepthOfField, enableDepthOfField, depthOfField, profile.depthOfField);
    visit("MotionBlur", controlMotionBlur, enableMotionBlur, motionBlur, profile.motionBlur);
    visit("EyeAdaptation", controlEyeAdaptation, enableEyeAdaptation, eyeAdaptation, profile.eyeAdaptation);
    visit("Bloom", controlBloom, enableBloom, bloom, profile.bloom);
    visit("ColorGrading", controlColorGrading, enableColorGrading, colorGrading, profile.colorGrading);
    visit("UserLut", controlUserLut, enableUserLut, userLut, profile.userLut);
    visit("ChromaticAberration", controlChromaticAberration, enableChromaticAberration, chromaticAberration,
          profile.chromaticAberration);
    visit("Grain", controlGrain, enableGrain, grain, profile.grain);
    visit("Vignette", controlVignette, enableVignette, vignette, profile.vignette);
}

PostProcessingController::Profile* PostProcessingController::ControlledProfile() const {
    Engine::Camera* camera = camera_.Get();
    return camera != nullptr ? &camera->postProcess : nullptr;
}

void PostProcessingController::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    // Reading needs no camera: this throwaway profile only fills the visitor's last argument.
    Profile ignored;
    ForEachEffect(ignored, [&fields](const char* name, bool& control, bool& enable, auto&, auto&) {
        fields.Read(std::string("control") + name, control);
        fields.Read(std::string("enable") + name, enable);
    });
}

void PostProcessingController::Start() {
    camera_ = gameObject().GetComponent<Engine::Camera>();
    Profile* profile = ControlledProfile();
    if (profile == nullptr) return;
    // Replaces the enable values that Read loaded, while the control switches keep theirs.
    ForEachEffect(*profile, [](const char*, bool&, bool& enable, auto& settings, auto& effect) {
        enable = effect.enabled;
        settings = effect.settings;
    });
}

void PostProcessingController::Update() {
    Profile* profile = ControlledProfile();
    if (profile == nullptr) return;
    ForEachEffect(*profile, [](const char*, bool& control, bool& enable, auto& settings, auto& effect) {
        // The on/off state is applied even when control is off; such an effect runs with the
        // camera's own settings. Changes to the settings of a disabled effect wait in the field
        // until it is enabled.
        if (enable != effect.enabled) effect.enabled = enable;
        if (control && enable) effect.settings = settings;
    });
}

}  // namespace Velmora::UI
