#pragma once

namespace Velmora::Engine {

// Makes the animation players nameable in scene layouts ("Animator", "SkeletalAnimation",
// "TimelinePlayer") and lets clips drive the colour of the renderers: "color.r", "color.g",
// "color.b" and "color.a" of "SpriteRenderer", "TextRenderer", "LineRenderer" and
// "VectorShapeRenderer". Call at start-up and after every ComponentRegistry or
// AnimatorBindings reset.
class AnimationComponents {
public:
    static void Register();
};

}  // namespace Velmora::Engine
