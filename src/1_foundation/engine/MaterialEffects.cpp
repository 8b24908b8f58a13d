/*
 * Recolours drawn commands and lays a rim tint over them, working on the frame after its commands
 * are recorded. ApplyToRenderers reads each renderer's property block and material, has
 * ApplyToCommand replace colours in the vertices and texture, then adds a second command for the
 * rim. Recoloured textures and rim overlays come from two small process-wide caches, refilled when
 * a source image's revision changes. The caches take no lock, so calls must come from one thread
 * at a time.
 */
#include "1_foundation/engine/MaterialEffects.h"

#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/RenderCommand.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Velmora::Engine {

namespace {

// An array property, from the block before the material; empty when neither holds it.
std::span<const Vector4> VectorArrayOf(const MaterialPropertySet* block, const Material* material,
                                       std::string_view name) {
    // An empty array in the block counts as unset, so the material's array is used instead.
    if (block != nullptr) {
        if (const auto values = block->GetVectorArray(name); !values.empty()) return values;
    }
    if (material != nullptr) return material->properties.GetVectorArray(name);
    return {};
}

std::span<const float> FloatArrayOf(const MaterialPropertySet* block, const Material* material,
                                    std::string_view name) {
    if (block != nullptr) {
        if (const auto values = block->GetFloatArray(name); !values.empty()) return values;
    }
    if (material != nullptr) return material->properties.GetFloatArray(name);
    return {};
}

std::optional<float> FloatOf(const MaterialPropertySet* block, const Material* material,
                             std::string_view name) {
    if (block != nullptr) {
        if (auto f = block->GetFloat(name)) return f;
    }
    if (material != nullptr) return material->properties.GetFloat(name);
    return std::nullopt;
}

// Compares red, green and blue as a distance and ignores alpha. Squares avoid a root: differences
// of 0.1 in all three channels give 0.03, which is within a threshold of 0.2 (0.04). A threshold
// of 0 accepts only an exact match.
bool Within(Color a, Color b, float threshold) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    return dr * dr + dg * dg + db * db <= threshold * threshold;
}

// Recoloured copies of textures, kept from frame to frame: a steady frame finds its copy and
// allocates nothing.
struct ReplacedTextureEntry {
    // Held weakly, so the cache does not keep a source alive, and its expiry marks the entry as
    // reusable.
    std::weak_ptr<const Image> source;
    // The source's revision when the copy was filled; a different one means the pixels are out of
    // date.
    std::uint64_t revision = 0;
    MaterialEffects::ColorReplacements replacements;
    std::shared_ptr<Image> image;
    std::uint64_t lastUse = 0;
};

struct RimOverlayEntry {
    std::weak_ptr<const Image> source;
    std::uint64_t revision = 0;
    std::shared_ptr<Image> image;
    std::uint64_t lastUse = 0;
};

// Both caches share one lookup counter, stamped into an entry's lastUse at each hit or fill. The
// smallest stamp therefore belongs to the entry that has gone unused the longest.
struct EffectCaches {
    static constexpr std::size_t kTextures = 64;
    static constexpr std::size_t kOverlays = 4;
    std::vector<ReplacedTextureEntry> textures;
    std::vector<RimOverlayEntry> overlays;
    std::uint64_t uses = 0;
};

EffectCaches& Caches() {
    static EffectCaches caches;
    return caches;
}

// The entry to fill for a new picture: a free one while there is room, else the least used.
template <typename Entry>
Entry& Slot(std::vector<Entry>& entries, std::size_t capacity) {
    // A reused entry keeps its old image object, which the caller refills. The returned reference
    // holds only until the list next grows or is cleared.
    for (Entry& e : entries) {
        if (e.source.expired()) return e;
    }
    if (entries.size() < capacity) return entries.emplace_back();
    return *std::min_element(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
}

void FillReplaced(const Image& source, const MaterialEffects::ColorReplacements& replacements, Image& out) {
    if (out.width != source.width || out.height != source.height) {
        // A new size keeps the count of redraws going: a backend holding the old pixels sees them change.
        const std::uint64_t revision = out.revision;
        out = Image(source.width, source.height);
        out.revision = revision;
    }
    constexpr float k = 1.0f / 255.0f;
    // Walks whole RGBA groups of four bytes.
    for (std::size_t i = 0; i + 4 <= source.rgba.size(); i += 4) {
        const std::uint8_t* p = &source.rgba[i];
        std::uint8_t* o = &out.rgba[i];
        const Color texel{p[0] * k, p[1] * k, p[2] * k, p[3] * k};
        const Color replaced = MaterialEffects::Replace(texel, replacements);
        // Texels that no replacement touches are copied byte for byte, skipping the conversion
        // back from float.
        if (replaced == texel) {
            std::copy(p, p + 4, o);
            continue;
        }
        // Clamping keeps replacement values beyond 0 to 1 inside a byte: 1.5 is stored as 255, and
        // 0.5 as 128.
        o[0] = static_cast<std::uint8_t>(std::lround(std::clamp(replaced.r, 0.0f, 1.0f) * 255.0f));
        o[1] = static_cast<std::uint8_t>(std::lround(std::clamp(replaced.g, 0.0f, 1.0f) * 255.0f));
        o[2] = static_cast<std::uint8_t>(std::lround(std::clamp(replaced.b, 0.0f, 1.0f) * 255.0f));
        o[3] = static_cast<std::uint8_t>(std::lround(std::clamp(replaced.a, 0.0f, 1.0f) * 255.0f));
    }
    // The same image object is refilled in place, so the revision is the sign that its pixels
    // changed.
    ++out.revision;
}

// Builds a white picture whose alpha is the map's blue scaled by the map's alpha, so the tint's
// colour comes wholly from the vertices. Adding 127 before dividing by 255 rounds to nearest: blue
// 128 with alpha 128 gives 64, and blue 255 leaves alpha as it is.
void FillRimOverlay(const Image& map, Image& out) {
    if (out.width != map.width || out.height != map.height) {
        // A new size keeps the count of redraws going: a backend holding the old pixels sees them change.
        const std::uint64_t revision = out.revision;
        out = Image(map.width, map.height);
        out.revision = revision;
    }
    for (std::size_t i = 0; i + 4 <= map.rgba.size(); i += 4) {
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
        out.rgba[i + 3] =
            static_cast<std::uint8_t>((static_cast<unsigned>(map.rgba[i + 2]) * map.rgba[i + 3] + 127) / 255);
    }
    ++out.revision;
}

// The rim tint of one command: its triangles again, textured with the overlay in screen space.
void AddRimTint(RenderFrame& frame, std::size_t at, const std::shared_ptr<const Image>& overlay, Color tint) {
    // A copy, because the insertion below may move the command list. It also carries over the
    // original's other settings.
    RenderCommand tinted = frame.commands[at];
    const auto first = static_cast<std::uint32_t>(frame.vertices.size());
    // Fixed before any vertex is appended, so the loop reads only the original triangles and never
    // its own output.
    const std::uint32_t end = std::min<std::uint32_t>(tinted.firstVertex + tinted.vertexCount,
                                                      static_cast<std::uint32_t>(frame.vertices.size()));
    const float w = static_cast<float>(std::max(frame.width, 1));
    const float h = static_cast<float>(std::max(frame.height, 1));
    for (std::uint32_t v = tinted.firstVertex; v < end; ++v) {
        RenderVertex vertex = frame.vertices[v];
        // Texture coordinates follow the position on screen, with the vertical axis flipped: in a
        // 200 x 100 frame, a vertex at (50, 25) gets (0.25, 0.75). The frame size is held to at
        // least 1 above to avoid dividing by zero.
        vertex.uv = {vertex.position.x / w, 1.0f - vertex.position.y / h};
        // Keeping the vertex's own alpha lets the tint fade together with what it covers.
        vertex.color = {tint.r, tint.g, tint.b, tint.a * vertex.color.a};
        frame.vertices.push_back(vertex);
    }
    tinted.firstVertex = first;
    tinted.vertexCount = static_cast<std::uint32_t>(frame.vertices.size()) - first;
    tinted.texture = overlay;
    // Placed directly after its original, so the tint follows it and precedes later commands. The
    // new vertices went to the end of the list, which leaves the ranges of other commands valid.
    frame.commands.insert(frame.commands.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(tinted));
}

}  // namespace

bool MaterialEffects::ReadColorReplacements(const MaterialPropertySet* block, const Material* material,
                                            ColorReplacements& out) {
    out.count = 0;
    const std::optional<float> count = FloatOf(block, material, REPLACEMENT_COUNT);
    // Written as a negated comparison so that a NaN count is refused as well.
    if (!count || !(*count >= 1.0f)) return false;
    const std::span<const Vector4> colors = VectorArrayOf(block, material, REPLACEMENT_COLORS);
    const std::span<const float> thresholds = FloatArrayOf(block, material, REPLACEMENT_THRESHOLDS);
    // A count beyond the arrays reads what they hold.
    const int n = std::min({MAX_REPLACEMENTS, static_cast<int>(*count), static_cast<int>(colors.size() / 2)});
    // Colours come in pairs, reference then replacement. A count of 3 with only four vectors gives
    // 2 pairs, and a pair without a threshold gets 0, an exact match.
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Vector4 reference = colors[2 * index];
        const Vector4 replacement = colors[2 * index + 1];
        out.references[index] = {reference.x, reference.y, reference.z, reference.w};
        out.replacements[index] = {replacement.x, replacement.y, replacement.z, replacement.w};
        out.thresholds[index] = index < thresholds.size() ? thresholds[index] : 0.0f;
        out.count = i + 1;
    }
    return out.count > 0;
}

Color MaterialEffects::Replace(Color color, const ColorReplacements& replacements) {
    for (int i = 0; i < replacements.count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (!Within(color, replacements.references[index], replacements.thresholds[index])) continue;
        const Color r = replacements.replacements[index];
        return {r.r, r.g, r.b, color.a * r.a};
    }
    return color;
}

std::shared_ptr<const Image> MaterialEffects::ReplacedTexture(const std::shared_ptr<const Image>& texture,
                                                              const ColorReplacements& replacements) {
    // With nothing to replace, the caller gets its own texture back and no cache entry is used.
    if (!texture || texture->Empty() || replacements.count == 0) return texture;
    EffectCaches& caches = Caches();
    ++caches.uses;
    for (ReplacedTextureEntry& e : caches.textures) {
        // An entry belongs to one image object and one set of replacements, so a texture
        // recoloured in two ways takes two entries. An expired source locks to null and cannot
        // match a new image at the same address.
        if (e.source.lock() != texture || !(e.replacements == replacements)) continue;
        if (e.revision != texture->revision) {
            FillReplaced(*texture, replacements, *e.image);
            e.revision = texture->revision;
        }
        e.lastUse = caches.uses;
        return e.image;
    }
    ReplacedTextureEntry& e = Slot(caches.textures, EffectCaches::kTextures);
    e.source = texture;
    e.revision = texture->revision;
    e.replacements = replacements;
    // Only a newly added entry lacks an image; a reused one is overwritten.
    if (!e.image) e.image = std::make_shared<Image>();
    FillReplaced(*texture, replacements, *e.image);
    e.lastUse = caches.uses;
    return e.image;
}

// Same caching as ReplacedTexture, but keyed by the direction map alone, since intensity and alpha
// are applied through vertex colours.
std::shared_ptr<const Image> MaterialEffects::RimOverlay(const std::shared_ptr<const Image>& directionMap) {
    if (!directionMap || directionMap->Empty()) return nullptr;
    EffectCaches& caches = Caches();
    ++caches.uses;
    for (RimOverlayEntry& e : caches.overlays) {
        if (e.source.lock() != directionMap) continue;
        if (e.revision != directionMap->revision) {
            FillRimOverlay(*directionMap, *e.image);
            e.revision = directionMap->revision;
        }
        e.lastUse = caches.uses;
        return e.image;
    }
    RimOverlayEntry& e = Slot(caches.overlays, EffectCaches::kOverlays);
    e.source = directionMap;
    e.revision = directionMap->revision;
    if (!e.image) e.image = std::make_shared<Image>();
    FillRimOverlay(*directionMap, *e.image);
    e.lastUse = caches.uses;
    return e.image;
}

void MaterialEffects::ApplyToCommand(const MaterialPropertySet* block, const Material* material,
                                     RenderFrame& frame, RenderCommand& command) {
    ColorReplacements replacements;
    if (!ReadColorReplacements(block, material, replacements)) return;
    const std::uint32_t end = std::min<std::uint32_t>(command.firstVertex + command.vertexCount,
                                                      static_cast<std::uint32_t>(frame.vertices.size()));
    // Vertices are changed in place, so another command drawing the same range would show the new
    // colours too. Vertex and texture colours are matched separately, not as their product.
    for (std::uint32_t v = command.firstVertex; v < end; ++v) {
        frame.vertices[v].color = Replace(frame.vertices[v].color, replacements);
    }
    command.texture = ReplacedTexture(command.texture, replacements);
}

void MaterialEffects::ApplyToRenderers(RenderFrame& frame, std::uint32_t firstCommand) {
    // The size is read again on each pass because tint commands are inserted during the walk.
    // Commands before firstCommand are left alone.
    for (std::size_t i = firstCommand; i < frame.commands.size(); ++i) {
        const Renderer* renderer = frame.commands[i].renderer;
        if (renderer == nullptr) continue;
        const MaterialPropertySet& block = renderer->PropertyBlock();
        const Material* material = renderer->ActiveMaterial();
        if (block.Empty() && material == nullptr) continue;
        // Recolouring comes before the tint, which copies the vertices' alpha as replacement has
        // left it.
        ApplyToCommand(&block, material, frame, frame.commands[i]);
        // The rim map is taken from the property block only, while its intensity and alpha may
        // also come from the material and default to 1.
        const auto map = block.GetTexture(RIM_TEXTURE);
        if (!map || !*map) continue;
        const std::shared_ptr<const Image> overlay = RimOverlay(*map);
        if (!overlay) continue;
        const float intensity =
            std::clamp(FloatOf(&block, material, RIM_INTENSITY).value_or(1.0f), 0.0f, 1.0f);
        const float alpha = std::clamp(FloatOf(&block, material, RIM_ALPHA).value_or(1.0f), 0.0f, 1.0f);
        if (intensity <= 0.0f || alpha <= 0.0f) continue;
        AddRimTint(frame, i, overlay, {intensity, intensity, intensity, alpha});
        // The tint copies the renderer pointer, so without this step it would be visited next and
        // given a tint of its own, without end.
        ++i;  // the tint just added
    }
}

// Drops the cached entries; an image still held by a command lives on through its shared pointer.
// The use counter keeps counting.
void MaterialEffects::Reset() {
    Caches().textures.clear();
    Caches().overlays.clear();
}

}  // namespace Velmora::Engine
