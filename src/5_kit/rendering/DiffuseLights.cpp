/*
 * Copies the selected lights and a fade alpha into a property block. UpdateLights does this for
 * the object's own renderer, while ModifyBlock can fill a block handed in by a caller; both use
 * one static set of arrays, whose contents only count until the next consumer fills them.
 */
#include "5_kit/rendering/DiffuseLights.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Material.h"
#include "5_kit/rendering/IFadable.h"

namespace Velmora::Rendering {

namespace {

// Shared by every diffuse consumer: each fills them just before writing them to its block.
struct SharedDiffuseArrays {
    std::array<Engine::Vector4, AbstractFakeLightConsumerBehaviour::MAX_LIGHT_SOURCES> positions{};
    std::array<Engine::Vector4, AbstractFakeLightConsumerBehaviour::MAX_LIGHT_SOURCES> attenuations{};
    std::array<Engine::Vector4, AbstractFakeLightConsumerBehaviour::MAX_LIGHT_SOURCES> colors{};
};

SharedDiffuseArrays& Shared() {
    static SharedDiffuseArrays arrays;
    return arrays;
}

}  // namespace

IFadable* DiffuseLights::FadableParent() {
    if (!fadableParentSearched) {
        // Set before the walk, so a search that finds nothing is not repeated either. The walk
        // starts at the object itself and stops at the first fadable; later changes of parent are
        // not noticed.
        fadableParentSearched = true;
        for (const Engine::GameObject* o = &gameObject(); o != nullptr && fadableParent == nullptr;
             o = o->Parent()) {
            for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
                if (auto* fadable = dynamic_cast<IFadable*>(o->GetComponentAt(i))) {
                    fadableParent = fadable;
                    break;
                }
            }
        }
    }
    return fadableParent;
}

void DiffuseLights::UpdateLights() {
    if (!HasRenderer()) return;
    Engine::MaterialPropertySet& own = OwnBlock();
    // Loads the renderer's current block first, so that values set by others are still there when
    // it is written back.
    Renderer().GetPropertyBlock(own);
    ModifyBlock(own);
    Renderer().SetPropertyBlock(own);
}

void DiffuseLights::ModifyBlock(Engine::MaterialPropertySet& _block) {
    SharedDiffuseArrays& arrays = Shared();
    const int count = FillBuffers(arrays.positions, arrays.attenuations, arrays.colors, true);
    // With no lights the block's arrays stay untouched, and the count of 0 written below marks
    // them as unused.
    if (count > 0) {
        _block.SetVectorArray(POSITIONS, arrays.positions);
        _block.SetVectorArray(ATTENUATIONS, arrays.attenuations);
        _block.SetVectorArray(COLORS, arrays.colors);
    }
    _block.SetFloat(COUNT, static_cast<float>(count));
    const IFadable* fadable = FadableParent();
    _block.SetFloat(ALPHA, fadable != nullptr ? fadable->Alpha() : 1.0f);
}

void DiffuseLights::ApplyBlock(const Engine::MaterialPropertySet& _blockToUse) {
    AbstractFakeLightConsumerBehaviour::ApplyBlock(_blockToUse);
    if (!HasRenderer()) return;
    // The keyword goes on the shared material, so it reaches the other renderers using that
    // material too.
    if (Engine::Material* material = Renderer().SharedMaterial()) material->EnableKeyword(KEYWORD);
}

}  // namespace Velmora::Rendering
