#pragma once

#include <memory>

namespace Velmora::Expedition {

// The briefing's views attach to the expedition of the current point, which the point owns and
// which outlives the screen: they hold it through a pointer that shares no ownership.
template <typename T>
std::shared_ptr<T> Unowned(T& _object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &_object);
}

}  // namespace Velmora::Expedition
