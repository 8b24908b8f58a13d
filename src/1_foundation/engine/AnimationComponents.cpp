/*
 * Registers the animation players by name for scene layouts and the colour channels of four
 * renderer types for clips. Both go into shared registries, and the type names used here must
 * match those written in layouts and clip files.
 */
#include "1_foundation/engine/AnimationComponents.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/LineRenderer.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/TimelinePlayer.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

namespace Velmora::Engine {

namespace {

// The four colour channels of a renderer type, as clips name them.
template <typename T>
void RegisterColor(const char* typeName) {
    // Each setter writes one channel and leaves the other three, so a clip can fade "color.a"
    // alone. T needs a color member with r, g, b and a.
    AnimatorBindings::RegisterFloat<T>(typeName, "color.r", [](T& r, float v) { r.color.r = v; });
    AnimatorBindings::RegisterFloat<T>(typeName, "color.g", [](T& r, float v) { r.color.g = v; });
    AnimatorBindings::RegisterFloat<T>(typeName, "color.b", [](T& r, float v) { r.color.b = v; });
    AnimatorBindings::RegisterFloat<T>(typeName, "color.a", [](T& r, float v) { r.color.a = v; });
}

}  // namespace

void AnimationComponents::Register() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<SkeletalAnimation>("SkeletalAnimation");
    ComponentRegistry::Register<TimelinePlayer>("TimelinePlayer");
    // Colour setters are bound per type, so another renderer needs its own line here before clips
    // can drive its colour.
    RegisterColor<SpriteRenderer>("SpriteRenderer");
    RegisterColor<TextRenderer>("TextRenderer");
    RegisterColor<LineRenderer>("LineRenderer");
    RegisterColor<VectorShapeRenderer>("VectorShapeRenderer");
}

}  // namespace Velmora::Engine
