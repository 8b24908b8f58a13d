#pragma once

#include "1_foundation/engine/Color.h"

#include <string>

namespace Velmora::Engine {

// One full-screen effect of a profile: whether it is on, and its settings.
template <typename Settings>
struct PostProcessEffect {
    bool enabled = false;
    Settings settings;
};

// The full-screen effects a camera asks for, as plain data, in the order they are applied.
// Controllers write it every frame; a backend applies what it can and may ignore the rest (the
// software and window backends draw none of these effects today), so the game reads and writes it
// the same way everywhere.
struct PostProcessProfile {
    struct Antialiasing {
        int mode = 0;  // 0 none, 1 fast approximate, 2 temporal
        float sharpness = 0.25f;
    };
    struct AmbientOcclusion {
        float intensity = 0.5f;
        float radius = 0.25f;
    };
    struct ScreenSpaceReflection {
        float maximumMarchDistance = 100.0f;
        float distanceFade = 0.5f;
    };
    struct DepthOfField {
        float focusDistance = 10.0f;
        float aperture = 5.6f;
        float focalLength = 50.0f;
    };
    struct MotionBlur {
        float shutterAngle = 270.0f;
        float frameBlending = 0.0f;
    };
    struct EyeAdaptation {
        float minLuminance = -5.0f;
        float maxLuminance = 1.0f;
        float speedUp = 2.0f;
        float speedDown = 1.0f;
    };
    struct Bloom {
        float intensity = 1.0f;
        float threshold = 1.0f;
        float radius = 4.0f;
    };
    struct ColorGrading {
        float postExposure = 0.0f;
        float contrast = 0.0f;
        float saturation = 0.0f;
        float temperature = 0.0f;
        float tint = 0.0f;
    };
    struct UserLut {
        std::string lookupTexture;  // resource path
        float contribution = 1.0f;
    };
    struct ChromaticAberration {
        float intensity = 0.1f;
    };
    struct Grain {
        float intensity = 0.5f;
        float size = 0.3f;
        bool colored = true;
    };
    struct Vignette {
        Color color{0.0f, 0.0f, 0.0f, 1.0f};
        float intensity = 0.45f;
        float smoothness = 0.2f;
    };

    PostProcessEffect<Antialiasing> antialiasing;
    PostProcessEffect<AmbientOcclusion> ambientOcclusion;
    PostProcessEffect<ScreenSpaceReflection> screenSpaceReflection;
    PostProcessEffect<DepthOfField> depthOfField;
    PostProcessEffect<MotionBlur> motionBlur;
    PostProcessEffect<EyeAdaptation> eyeAdaptation;
    PostProcessEffect<Bloom> bloom;
    PostProcessEffect<ColorGrading> colorGrading;
    PostProcessEffect<UserLut> userLut;
    PostProcessEffect<ChromaticAberration> chromaticAberration;
    PostProcessEffect<Grain> grain;
    PostProcessEffect<Vignette> vignette;
};

}  // namespace Velmora::Engine
