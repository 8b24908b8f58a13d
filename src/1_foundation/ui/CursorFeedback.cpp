/*
 * Holds a pointer to the registered cursor feedback, which it does not own, and forwards calls to
 * it; while none is registered, SetCursor and ResetAll do nothing.
 */
#include "1_foundation/ui/CursorFeedback.h"

namespace Velmora::UI {

namespace {
ICursorFeedback*& Registered() {
    static ICursorFeedback* feedback = nullptr;
    return feedback;
}
}  // namespace

ICursorFeedback* CursorFeedback::Get() {
    return Registered();
}

void CursorFeedback::Set(ICursorFeedback* feedback) {
    Registered() = feedback;
}

void CursorFeedback::SetCursor(CursorKind kind) {
    if (ICursorFeedback* feedback = Registered()) feedback->SetCursor(kind);
}

void CursorFeedback::ResetAll() {
    if (ICursorFeedback* feedback = Registered()) feedback->ResetAll();
}

}  // namespace Velmora::UI
