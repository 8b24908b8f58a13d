/*
 * Pairs a resource type with a signed amount, and puts no range check on it.
 */
#pragma once

#include "1_foundation/definitions/ResourceType.h"

#include <cstdint>

namespace Velmora::PlayerStatus {

// An amount of one resource.
struct Resource {
    ResourceType resourceType = ResourceType::Commando;
    std::int32_t amount = 0;

    Resource() = default;
    Resource(ResourceType _resourceType, std::int32_t _amount)
        : resourceType(_resourceType), amount(_amount) {}

    // Passes both fields as modifiable members under fixed names, so a visitor may write them as
    // well as read them.
    template <class V>
    void Visit(V& _v) {
        _v("resourceType", resourceType);
        _v("amount", amount);
    }
};

}  // namespace Velmora::PlayerStatus
