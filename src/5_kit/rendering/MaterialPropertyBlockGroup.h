#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmora::Rendering {

class IMaterialPropertyBlockProvider;
class MaterialPropertyBlockConsumer;

// One property block shared by many renderers (the parts of one figure): the providers on the
// group's object fill it once per frame, and in its late step the group writes it to every
// consumer registered with it, in registration order. The list starts with room for 32 consumers
// and doubles as it fills; removing keeps the order of the others.
class MaterialPropertyBlockGroup : public Engine::ComponentOf<MaterialPropertyBlockGroup> {
public:
    static constexpr std::size_t INITIAL_CAPACITY = 32;

    MaterialPropertyBlockGroup();
    // A copy finds its own providers and has no consumers.
    MaterialPropertyBlockGroup(const MaterialPropertyBlockGroup& _other);

    // The block of this frame: the first request in a frame asks every provider in order.
    const Engine::MaterialPropertySet& Block();
    void RegisterConsumer(MaterialPropertyBlockConsumer& _consumer);
    // Leaves the others in their order; a consumer that is not registered changes nothing.
    void UnregisterConsumer(const MaterialPropertyBlockConsumer& _consumer);

    std::size_t ConsumerCount() const { return consumerCount; }
    std::size_t Capacity() const { return consumers.size(); }
    MaterialPropertyBlockConsumer* ConsumerAt(std::size_t _index) const {
        return _index < consumerCount ? consumers[_index] : nullptr;
    }
    std::size_t ProviderCount() const { return providers.size(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Provider {
        Engine::ObjectHandle<Engine::Component> component;
        IMaterialPropertyBlockProvider* provider = nullptr;
    };
    void FindProviders();

    std::vector<Provider> providers;
    bool providersFound = false;
    std::vector<MaterialPropertyBlockConsumer*> consumers;
    std::size_t consumerCount = 0;
    Engine::MaterialPropertySet block;
    std::int64_t blockFrameIndex = -1;
};

}  // namespace Velmora::Rendering
