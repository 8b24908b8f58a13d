#pragma once

namespace Velmora::Engine {

class GameObject;
class RectTransform;

// Runs layout rebuilds: at once on a branch, or deferred to before the next frame is drawn
// (Canvas::UpdateCanvases). A deferred rebuild starts from the layout root of what was marked:
// the topmost of the unbroken chain of layout groups above it, so a nested group's change also
// reflows its parents. Marking the same root twice in a frame rebuilds it once.
class LayoutRebuilder {
public:
    // Works out every group's sizes below `rect` from the deepest up, then places the children
    // from the top down.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void RebuildPending();
    // How many layout roots wait.
    static int PendingCount();
    static void Reset();
};

}  // namespace Velmora::Engine
