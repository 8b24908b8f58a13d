/*
 * Gathers the colour replacements of one object and packs them into a property block as colours,
 * thresholds and a count. The late step runs Process, which looks for a change, fills the object's
 * own block through ModifyBlock and then marks the replacements. When a group's block is in use,
 * Process writes nothing; ApplyBlock handles that block and switches the material keyword. The
 * count means nothing before CollectReplacements has run, which Start, ModifyBlock and Process see
 * to.
 */
#include "5_kit/rendering/SpriteColorReplacer.h"

#include "5_kit/rendering/SpriteColorReplacement.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/MaterialEffects.h"
#include "1_foundation/engine/Vector4.h"

#include <algorithm>
#include <array>

namespace Velmora::Rendering {

namespace {

// Shared by every replacer of the process: the pairs and thresholds of the replacer writing now.
struct ReplacementBuffers {
    // Two entries for each replacement: the one at index 3 has its reference colour at 6, its
    // replacement colour at 7 and its threshold at 3 in the other array.
    std::array<Engine::Vector4, 2 * SpriteColorReplacer::MAX_REPLACEMENTS> colors{};
    std::array<float, SpriteColorReplacer::MAX_REPLACEMENTS> thresholds{};
};

ReplacementBuffers& Buffers() {
    static ReplacementBuffers buffers;
    return buffers;
}

Engine::Vector4 AsVector(Engine::Color _color) {
    return {_color.r, _color.g, _color.b, _color.a};
}

}  // namespace

void SpriteColorReplacer::Register() {
    Engine::ComponentRegistry::Register<SpriteColorReplacer>("SpriteColorReplacer");
}

SpriteColorReplacer::~SpriteColorReplacer() = default;

void SpriteColorReplacer::CollectReplacements() {
    found.clear();
    gameObject().GetComponents<SpriteColorReplacement>(found);
    // Handles are kept and the raw pointers cleared, so later steps test each replacement for null
    // before using it.
    replacements.assign(found.begin(), found.end());
    found.clear();
    // With 12 replacements the count is 10, the most the arrays hold, while the list keeps all 12.
    countReplacements = std::min(MAX_REPLACEMENTS, static_cast<int>(replacements.size()));
    collected = true;
}

// Collects first, so that the count is already set for whatever the consumer's start does.
void SpriteColorReplacer::Start() {
    CollectReplacements();
    MaterialPropertyBlockConsumer::Start();
}

void SpriteColorReplacer::ModifyBlock(Engine::MaterialPropertySet& _block) {
    if (!collected) CollectReplacements();
    if (countReplacements <= 0) return;
    ReplacementBuffers& buffers = Buffers();
    for (int i = 0; i < countReplacements; ++i) {
        const SpriteColorReplacement* replacement = replacements[static_cast<std::size_t>(i)].Get();
        if (replacement == nullptr) continue;
        buffers.colors[static_cast<std::size_t>(2 * i)] = AsVector(replacement->ReferenceColor());
        buffers.colors[static_cast<std::size_t>(2 * i + 1)] = AsVector(replacement->ReplacementColor());
        buffers.thresholds[static_cast<std::size_t>(i)] = replacement->ReferenceThreshold();
    }
    using Engine::MaterialEffects;
    // The whole arrays go, as a shader's arrays would: entries past the count keep what the
    // buffers held.
    _block.SetVectorArray(MaterialEffects::REPLACEMENT_COLORS, buffers.colors);
    _block.SetFloatArray(MaterialEffects::REPLACEMENT_THRESHOLDS, buffers.thresholds);
    _block.SetFloat(MaterialEffects::REPLACEMENT_COUNT, static_cast<float>(countReplacements));
}

void SpriteColorReplacer::ApplyBlock(const Engine::MaterialPropertySet& _blockToUse) {
    MaterialPropertyBlockConsumer::ApplyBlock(_blockToUse);
    if (!HasRenderer()) return;
    Engine::Material* material = Renderer().SharedMaterial();
    if (material == nullptr) return;
    // A consumer of a group's block needs the keyword even with no replacement of its own, since
    // the colours then come from the group.
    if (countReplacements > 0 || ShouldConsumeGroupBlock()) {
        material->EnableKeyword(MATERIAL_KEYWORD);
    } else {
        material->DisableKeyword(MATERIAL_KEYWORD);
    }
}

void SpriteColorReplacer::Process() {
    if (!collected) CollectReplacements();
    // A group's block carries the replacements of its providers.
    if (ShouldConsumeGroupBlock() || countReplacements <= 0) return;
    // Leaving here marks nothing, so a change stays pending until there is a renderer.
    if (!HasRenderer()) return;
    bool changed = false;
    for (int i = 0; i < countReplacements && !changed; ++i) {
        const SpriteColorReplacement* replacement = replacements[static_cast<std::size_t>(i)].Get();
        changed = replacement != nullptr && replacement->NeedsProcessing();
    }
    if (!changed) return;
    // ModifyBlock sets just its three properties, so whatever else GetPropertyBlock put into the
    // block goes back with them.
    Engine::MaterialPropertySet& own = OwnBlock();
    Renderer().GetPropertyBlock(own);
    ModifyBlock(own);
    Renderer().SetPropertyBlock(own);
    // Every replacement of the object, the ones past the shader's ten included.
    for (const auto& handle : replacements) {
        if (SpriteColorReplacement* replacement = handle.Get()) replacement->MarkAsProcessed();
    }
}

}  // namespace Velmora::Rendering
