/*
 * Holds the single handle buffer that event sends, nested ones included, share.
 */
#include "1_foundation/engine/ExecuteEvents.h"

namespace Velmora::Engine {

std::vector<ObjectHandle<Component>>& ExecuteEvents::Scratch() {
    static std::vector<ObjectHandle<Component>> scratch;
    return scratch;
}

}  // namespace Velmora::Engine
