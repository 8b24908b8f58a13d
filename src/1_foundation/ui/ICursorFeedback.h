#pragma once

namespace Velmora::UI {

// The cursors a control asks for; the game's cursor configuration gives their pictures.
enum class CursorKind { Clickable = 0, Clicked = 1, Unclickable = 2 };

// What controls change on the mouse feedback: the cursor, and a full reset (cursor, action text,
// cost). The game registers its mouse feedback through CursorFeedback.
class ICursorFeedback {
public:
    virtual ~ICursorFeedback() = default;
    virtual void SetCursor(CursorKind kind) = 0;
    virtual void ResetAll() = 0;
};

}  // namespace Velmora::UI
