#pragma once

#include "1_foundation/engine/TweenControls.h"
#include "1_foundation/engine/TweenRef.h"

namespace Velmora::Engine {

// A tween, delayed call or sequence as its owner keeps it: cheap to copy, safe to hold after the
// tween ended (it then reads inactive and every call does nothing). A default handle is dead.
class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenRef ref) : TweenControls(ref) {}
};

}  // namespace Velmora::Engine
