#pragma once

#include "1_foundation/engine/Event.h"

namespace Velmora::Tools {

// An item of a watched set: it tells its listeners, with itself, when it was updated.
template <typename T>
class IWatchedSetItem {
public:
    virtual ~IWatchedSetItem() = default;
    virtual Engine::Event<T&>& OnUpdated() = 0;
};

}  // namespace Velmora::Tools
