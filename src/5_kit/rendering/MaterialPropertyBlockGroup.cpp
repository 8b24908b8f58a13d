/*
 * Builds one block per frame on demand and pushes it to the registered consumers. Consumers
 * outside the list fetch the same block through Block(), and whoever asks first in a frame makes
 * the providers run. `consumers` is sized ahead and padded with nulls; only its first
 * `consumerCount` entries are live.
 */
#include "5_kit/rendering/MaterialPropertyBlockGroup.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "5_kit/rendering/IMaterialPropertyBlockProvider.h"
#include "5_kit/rendering/MaterialPropertyBlockConsumer.h"

#include <algorithm>

namespace Velmora::Rendering {

MaterialPropertyBlockGroup::MaterialPropertyBlockGroup() : consumers(INITIAL_CAPACITY, nullptr) {}

MaterialPropertyBlockGroup::MaterialPropertyBlockGroup(const MaterialPropertyBlockGroup& _other)
    : ComponentOf(_other), consumers(INITIAL_CAPACITY, nullptr) {}

void MaterialPropertyBlockGroup::FindProviders() {
    providersFound = true;
    providers.clear();
    for (std::size_t i = 0; i < gameObject().ComponentCount(); ++i) {
        Engine::Component* component = gameObject().GetComponentAt(i);
        // The handle is kept beside the interface pointer so that Block() can skip a provider
        // whose component is gone.
        if (auto* provider = dynamic_cast<IMaterialPropertyBlockProvider*>(component))
            providers.push_back({Engine::ObjectHandle<Engine::Component>(component), provider});
    }
}

void MaterialPropertyBlockGroup::Start() {
    FindProviders();
}

const Engine::MaterialPropertySet& MaterialPropertyBlockGroup::Block() {
    if (!providersFound) FindProviders();
    const std::int64_t frame = Engine::Time::FrameCount();
    if (blockFrameIndex != frame) {
        // Stamped before the providers run, so a provider that asks for the block gets it as
        // filled so far instead of recursing. Nothing here clears the block between frames.
        blockFrameIndex = frame;
        for (const Provider& p : providers) {
            if (p.component) p.provider->ModifyBlock(block);
        }
    }
    return block;
}

void MaterialPropertyBlockGroup::RegisterConsumer(MaterialPropertyBlockConsumer& _consumer) {
    ++consumerCount;
    // Grows as soon as the last slot is needed: the 32nd consumer takes the list from 32 to 64
    // slots.
    if (consumerCount == consumers.size()) consumers.resize(consumers.size() * 2, nullptr);
    consumers[consumerCount - 1] = &_consumer;
}

void MaterialPropertyBlockGroup::UnregisterConsumer(const MaterialPropertyBlockConsumer& _consumer) {
    const auto end = consumers.begin() + static_cast<std::ptrdiff_t>(consumerCount);
    const auto it = std::find(consumers.begin(), end, &_consumer);
    if (it == end) return;
    // Removing B from A, B, C leaves A, C and a cleared slot.
    std::move(it + 1, end, it);
    --consumerCount;
    consumers[consumerCount] = nullptr;
}

void MaterialPropertyBlockGroup::LateUpdate() {
    if (consumerCount == 0) return;
    const Engine::MaterialPropertySet& shared = Block();
    for (std::size_t i = 0; i < consumerCount; ++i) consumers[i]->ApplyBlock(shared);
}

}  // namespace Velmora::Rendering
