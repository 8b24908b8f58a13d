#pragma once

namespace Velmora::Engine {

// The full-screen effects a camera asks for, as plain data. Controllers write it every frame; a
// backend applies what it can and may ignore the rest (the software and window backends draw
// none of these effects today), so the game reads and writes it the same way everywhere.
struct PostProcessProfile {
    struct Bloom {
        bool enabled = false;
        float intensity = 1.0f;
        float threshold = 1.0f;
        float radius = 4.0f;
    };
    struct MotionBlur {
        bool enabled = false;
        float shutterAngle = 270.0f;
        float frameBlending = 0.0f;
    };

    Bloom bloom;
    MotionBlur motionBlur;
};

}  // namespace Velmora::Engine
