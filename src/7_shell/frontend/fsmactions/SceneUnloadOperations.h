#pragma once

#include <memory>
#include <vector>

namespace Velmora::FrontEnd {

// One scene unload asked for by a scene-flow action. The engine takes an unloaded scene out of
// the loaded scenes at once and frees its objects at the end of that frame: the operation is done
// from the next frame on.
struct SceneUnloadOperation {
    long long startFrame = 0;
    bool IsDone() const;
};

// The process-wide set of unloads that a fence waits for: loaders add to it when asked, and the
// fence that sees all of them done empties it.
class SceneUnloadOperations {
public:
    using Operation = std::shared_ptr<SceneUnloadOperation>;

    static std::vector<Operation>& Pending();
    // An operation started now.
    static Operation Start();
    static void Reset();
};

}  // namespace Velmora::FrontEnd
