/*
 * Moves changed colour replacements from an object's components into the property block its
 * renderer or graphic draws with. The replacements are collected once, then each late step looks
 * for a change, fills the block through the shared buffers, and marks the replacements processed.
 * Collecting must come before the target lookup and the write, so Process does it itself if start
 * has not.
 */
#include "rendering/SpriteColorReplacer.h"

#include "rendering/SpriteColorReplacement.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicPropertyBlocks.h"
#include "engine/MaterialEffects.h"
#include "engine/PlatformLog.h"
#include "engine/Renderer.h"

#include <algorithm>

namespace Velmora::Rendering {

namespace {

// Shared by every replacer of the process: the pairs and thresholds of the replacer writing now.
struct ReplacementBuffers {
    std::array<Engine::Color, 2 * SpriteColorReplacer::MAX_REPLACEMENTS> colors{};
    std::array<float, SpriteColorReplacer::MAX_REPLACEMENTS> thresholds{};
};

// One set of buffers serves all replacers, so a slot that the current one does not fill may still
// hold another replacer's pair.
ReplacementBuffers& Buffers() {
    static ReplacementBuffers buffers;
    return buffers;
}

}  // namespace

void SpriteColorReplacer::Register() {
    Engine::ComponentRegistry::Register<SpriteColorReplacer>("SpriteColorReplacer");
}

SpriteColorReplacer::~SpriteColorReplacer() = default;

// `found` is only scratch space for raw pointers; handles are what is kept. With 13 replacements
// all 13 are stored, but countReplacements is 10.
void SpriteColorReplacer::CollectReplacements() {
    found.clear();
    gameObject().GetComponents<SpriteColorReplacement>(found);
    replacements.assign(found.begin(), found.end());
    found.clear();
    countReplacements = std::min(MAX_REPLACEMENTS, static_cast<int>(replacements.size()));
    collected = true;
}

bool SpriteColorReplacer::FindTarget() {
    if (!targetLooked) {
        // Set before the search, so an object without a target is reported once and later steps
        // return quietly.
        targetLooked = true;
        targetRenderer = gameObject().GetComponent<Engine::Renderer>();
        if (targetRenderer == nullptr) targetGraphic = gameObject().GetComponent<Engine::Graphic>();
        if (targetRenderer == nullptr && targetGraphic == nullptr)
            Engine::PlatformLog::Assert("Renderer is null for SpriteColorReplacer " + gameObject().Name());
    }
    return targetRenderer != nullptr || targetGraphic != nullptr;
}

void SpriteColorReplacer::ModifyBlock(Engine::MaterialPropertySet& _block) {
    if (countReplacements <= 0) return;
    ReplacementBuffers& buffers = Buffers();
    for (int i = 0; i < countReplacements; ++i) {
        const SpriteColorReplacement* replacement = replacements[static_cast<std::size_t>(i)].Get();
        if (replacement == nullptr) continue;
        // Colours lie in pairs, reference first: replacement 3 fills colours 6 and 7 and threshold
        // 3.
        buffers.colors[static_cast<std::size_t>(2 * i)] = replacement->ReferenceColor();
        buffers.colors[static_cast<std::size_t>(2 * i + 1)] = replacement->ReplacementColor();
        buffers.thresholds[static_cast<std::size_t>(i)] = replacement->ReferenceThreshold();
    }
    using Engine::MaterialEffects;
    // The whole arrays go, as a shader's arrays would: entries past the count keep what the
    // buffers held.
    for (int i = 0; i < 2 * MAX_REPLACEMENTS; ++i)
        _block.SetColor(MaterialEffects::ReplacementColorName(i), buffers.colors[static_cast<std::size_t>(i)]);
    for (int i = 0; i < MAX_REPLACEMENTS; ++i)
        _block.SetFloat(MaterialEffects::ReplacementThresholdName(i), buffers.thresholds[static_cast<std::size_t>(i)]);
    _block.SetFloat(MaterialEffects::REPLACEMENT_COUNT, static_cast<float>(countReplacements));
}

void SpriteColorReplacer::Process() {
    if (!collected) CollectReplacements();
    if (countReplacements <= 0) return;
    if (!FindTarget()) return;
    bool changed = false;
    // Stops at the first change. A change in the eleventh replacement alone triggers no write.
    for (int i = 0; i < countReplacements && !changed; ++i) {
        const SpriteColorReplacement* replacement = replacements[static_cast<std::size_t>(i)].Get();
        changed = replacement != nullptr && replacement->NeedsProcessing();
    }
    if (!changed) return;
    if (targetRenderer != nullptr) {
        // Reading the block first keeps properties that others have set on the renderer.
        targetRenderer->GetPropertyBlock(block);
        ModifyBlock(block);
        targetRenderer->SetPropertyBlock(block);
    } else {
        if (const Engine::MaterialPropertySet* current = Engine::GraphicPropertyBlocks::Find(*targetGraphic)) {
            block = *current;
        } else {
            // `block` still holds the previous write, so it is emptied when the graphic has no
            // block to start from.
            block.Clear();
        }
        ModifyBlock(block);
        Engine::GraphicPropertyBlocks::Set(*targetGraphic, block);
    }
    // Every replacement of the object, the ones past the shader's ten included.
    for (const auto& handle : replacements) {
        if (SpriteColorReplacement* replacement = handle.Get()) replacement->MarkAsProcessed();
    }
}

void SpriteColorReplacer::OnDestroy() {
    // The graphic's block is kept outside this component, so it is removed here.
    if (targetGraphic != nullptr) Engine::GraphicPropertyBlocks::Remove(*targetGraphic);
    targetGraphic = nullptr;
    targetRenderer = nullptr;
}

}  // namespace Velmora::Rendering
