/*
 * Tints a drawing's vertices by the sum of its lights at one world point. ApplyTo asks Tint for
 * one colour and multiplies it into the vertices. Tint takes the lights from the block or else the
 * material, starts from the ambient floor and adds each light's colour, scaled by Attenuation for
 * point lights. Nothing is kept between calls.
 */
#include "1_foundation/engine/DiffuseLighting.h"

#include "1_foundation/engine/ShaderGlobals.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

namespace {

// The set that gives `name` first: the block, then the material.
const MaterialPropertySet* Holder(const MaterialPropertySet& block, const MaterialPropertySet* material,
                                  std::string_view name) {
    // The choice is made per name, so the lights can come from the block while the ambient value
    // comes from the material.
    if (block.Has(name)) return &block;
    if (material != nullptr && material->Has(name)) return material;
    return nullptr;
}

// Needs `to` greater than `from`, since equal ends would divide by zero; Attenuation checks this
// before each call.
float Ramp(float value, float from, float to) {
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

float DiffuseLighting::Attenuation(float distance, float nearStart, float nearEnd, float farStart,
                                   float farEnd) {
    // With bands (1, 2, 4, 6), distance 1.5 gives 0.5, distance 3 gives 1 and distance 5 gives
    // 0.5.
    float share = 1.0f;
    if (nearEnd > nearStart) share *= Ramp(distance, nearStart, nearEnd);
    // Without a rising far band the light cuts off hard at farEnd, so bands of all zeros give
    // nothing at any distance.
    if (farEnd > farStart) {
        share *= 1.0f - Ramp(distance, farStart, farEnd);
    } else if (distance >= farEnd) {
        share = 0.0f;
    }
    return share;
}

std::optional<Color> DiffuseLighting::Tint(const MaterialPropertySet& block,
                                           const MaterialPropertySet* material, Vector3 point) {
    // A block with a count below 1 turns the lights off even when the material has some, because
    // the block is already chosen here.
    const MaterialPropertySet* lit = Holder(block, material, COUNT);
    if (lit == nullptr) return std::nullopt;
    const std::optional<float> declared = lit->GetFloat(COUNT);
    // No light selected: the drawing keeps its authored colours (figures away from any light).
    if (!declared || *declared < 1.0f) return std::nullopt;

    float ambient = DEFAULT_AMBIENT;
    if (const MaterialPropertySet* holder = Holder(block, material, AMBIENT)) {
        ambient = holder->GetFloat(AMBIENT).value_or(DEFAULT_AMBIENT);
    } else if (const auto global = ShaderGlobals::Values().GetFloat(AMBIENT)) {
        ambient = *global;
    }
    Color tint{ambient, ambient, ambient, 1.0f};

    // The three arrays come from the same writer as the count.
    const std::span<const Vector4> positions = lit->GetVectorArray(POSITIONS_AND_TYPE);
    const std::span<const Vector4> bands = lit->GetVectorArray(ATTENUATIONS_OR_DIRECTIONS);
    const std::span<const Vector4> colors = lit->GetVectorArray(COLORS_AND_INTENSITIES);
    // A count of 2.7 reads two lights, and the shortest array caps it, so no index runs past an
    // end.
    const auto wanted = static_cast<std::size_t>(std::max(0.0f, std::floor(*declared)));
    const std::size_t count = std::min({wanted, positions.size(), bands.size(), colors.size()});
    for (std::size_t i = 0; i < count; ++i) {
        float share = 1.0f;
        if (positions[i].w < 0.5f) {
            const Vector3 at{positions[i].x, positions[i].y, positions[i].z};
            const Vector3 d = point - at;
            share =
                Attenuation(std::sqrt(Vector3::Dot(d, d)), bands[i].x, bands[i].y, bands[i].z, bands[i].w);
        }
        // Over an ambient of 0.35, a white light of intensity 0.5 at share 0.5 adds 0.25, making
        // 0.6.
        const float strength = share * colors[i].w;
        tint.r += colors[i].x * strength;
        tint.g += colors[i].y * strength;
        tint.b += colors[i].z * strength;
    }
    tint.r = std::clamp(tint.r, 0.0f, 1.0f);
    tint.g = std::clamp(tint.g, 0.0f, 1.0f);
    tint.b = std::clamp(tint.b, 0.0f, 1.0f);
    return tint;
}

bool DiffuseLighting::ApplyTo(const MaterialPropertySet& block, const MaterialPropertySet* material,
                              Vector3 point, std::span<RenderVertex> vertices) {
    const std::optional<Color> tint = Tint(block, material, point);
    if (!tint) return false;
    // The tint is multiplied in place, so a second call on the same vertices applies it twice.
    // Alpha stays as it was.
    for (RenderVertex& v : vertices) {
        v.color.r *= tint->r;
        v.color.g *= tint->g;
        v.color.b *= tint->b;
    }
    return true;
}

}  // namespace Velmora::Engine
