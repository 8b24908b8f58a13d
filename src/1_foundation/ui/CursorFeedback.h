#pragma once

#include "1_foundation/ui/ICursorFeedback.h"

namespace Velmora::UI {

// The registered mouse feedback, or none (then controls change no cursor).
class CursorFeedback {
public:
    static ICursorFeedback* Get();
    // The feedback must outlive its registration.
    static void Set(ICursorFeedback* feedback);
    static void SetCursor(CursorKind kind);
    static void ResetAll();
};

}  // namespace Velmora::UI
