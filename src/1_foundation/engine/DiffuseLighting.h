#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/RenderVertex.h"
#include "1_foundation/engine/Vector3.h"

#include <optional>
#include <span>
#include <string_view>

namespace Velmora::Engine {

// How the backends show the fake lights a renderer or canvas graphic carries in its property
// block (or material), where a shader would light it: the drawing is tinted, as a whole, by the
// sum of its lights at one world point (the centre of what it draws), on top of an ambient floor.
//   "_DiffuseLightCount"                     how many of the entries below to read (absent or 0:
//                                            drawn as authored);
//   "_DiffuseLightPositionsAndType"          (x, y, z, 0 point or 1 directional);
//   "_DiffuseLightAttenuationsOrDirections"  point: (near start, near end, far start, far end) in
//                                            world units; directional: its direction (not used:
//                                            flat drawings have no normals, so it lights fully);
//   "_DiffuseLightColorsAndIntensities"      (r, g, b, intensity);
//   "_DiffuseAmbient"                        the floor of the tint (block, material or global;
//                                            DEFAULT_AMBIENT without one).
// A point light at distance d fades in over its near band and out over its far band, linearly;
// from the far end on it gives nothing. Each channel of the tint stays within [0, 1].
class DiffuseLighting {
public:
    static constexpr std::string_view COUNT = "_DiffuseLightCount";
    static constexpr std::string_view POSITIONS_AND_TYPE = "_DiffuseLightPositionsAndType";
    static constexpr std::string_view ATTENUATIONS_OR_DIRECTIONS = "_DiffuseLightAttenuationsOrDirections";
    static constexpr std::string_view COLORS_AND_INTENSITIES = "_DiffuseLightColorsAndIntensities";
    static constexpr std::string_view AMBIENT = "_DiffuseAmbient";
    static constexpr float DEFAULT_AMBIENT = 0.35f;

    // The tint at `point`, or nothing when neither the block nor the material has a light.
    static std::optional<Color> Tint(const MaterialPropertySet& block, const MaterialPropertySet* material,
                                     Vector3 point);
    // A point light's share at distance `distance`, bands (near start, near end, far start, far end).
    static float Attenuation(float distance, float nearStart, float nearEnd, float farStart, float farEnd);
    // Multiplies the red, green and blue of `vertices` by the tint; false (untouched) when unlit.
    static bool ApplyTo(const MaterialPropertySet& block, const MaterialPropertySet* material, Vector3 point,
                        std::span<RenderVertex> vertices);
};

}  // namespace Velmora::Engine
