#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/MaterialPropertySet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Velmora::Engine {

class Material;
struct RenderCommand;
struct RenderFrame;

// The shader effects the backends show without shaders, applied to a frame's commands before any
// backend draws them, so the software backend, the window and render textures show the same:
//
// - Colour replacement: a renderer (or canvas graphic) whose block names replacements
//   ("_ColorReplacementsCount" above 0) draws every vertex colour and texel within the threshold
//   of a reference colour in that reference's replacement colour (its alpha kept, times the
//   replacement's). Reference i and its replacement are the vectors 2i and 2i + 1 (r, g, b, a) of
//   the vector array "_ReferenceAndReplacementColors", its threshold entry i of the float array
//   "_ReferenceThresholds" (distance in RGB).
// - Rim tint: a renderer whose block holds "_RimLightTex" (a direction map at the camera's pixel
//   size) gets an edge tint over what it draws: white times "_RimGlobalIntensity", at the
//   strength the map gives each pixel, faded by "_RimGlobalAlpha".
//
class MaterialEffects {
public:
    static constexpr int MAX_REPLACEMENTS = 10;
    static constexpr std::string_view REPLACEMENT_COLORS = "_ReferenceAndReplacementColors";
    static constexpr std::string_view REPLACEMENT_THRESHOLDS = "_ReferenceThresholds";
    static constexpr std::string_view REPLACEMENT_COUNT = "_ColorReplacementsCount";
    static constexpr std::string_view RIM_TEXTURE = "_RimLightTex";
    static constexpr std::string_view RIM_INTENSITY = "_RimGlobalIntensity";
    static constexpr std::string_view RIM_ALPHA = "_RimGlobalAlpha";

    // The replacements a block (then its material) names.
    struct ColorReplacements {
        int count = 0;
        std::array<Color, MAX_REPLACEMENTS> references{};
        std::array<Color, MAX_REPLACEMENTS> replacements{};
        std::array<float, MAX_REPLACEMENTS> thresholds{};
        bool operator==(const ColorReplacements&) const = default;
    };
    // False (count 0) when neither names any.
    static bool ReadColorReplacements(const MaterialPropertySet* block, const Material* material,
                                      ColorReplacements& out);
    // The colour after the first replacement whose reference it is within the threshold of.
    static Color Replace(Color color, const ColorReplacements& replacements);
    // The texture with its texels replaced: a copy kept between frames for that texture and those
    // replacements (made again only when either changes).
    static std::shared_ptr<const Image> ReplacedTexture(const std::shared_ptr<const Image>& texture,
                                                        const ColorReplacements& replacements);

    // The rim map's edge strength as a white picture whose alpha is the strength: kept for the
    // map, made again when the map is redrawn.
    static std::shared_ptr<const Image> RimOverlay(const std::shared_ptr<const Image>& directionMap);

    // Applies both effects to the renderer commands [first, end) of `frame` (sorted), adding
    // each rim tint as a command of its own right after the command it tints.
    static void ApplyToRenderers(RenderFrame& frame, std::uint32_t firstCommand);
    // Applies colour replacement to one canvas graphic's command, its vertices already in `frame`.
    static void ApplyToCommand(const MaterialPropertySet* block, const Material* material, RenderFrame& frame,
                               RenderCommand& command);

    // Drops the kept textures (tests).
    static void Reset();
};

}  // namespace Velmora::Engine
