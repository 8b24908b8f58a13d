/*
 * Times scene unloads by frame number: an operation started in frame 100 reports done from frame
 * 101. The pending list is a function-local static, built on first use and shared by all callers.
 */
#include "7_shell/frontend/fsmactions/SceneUnloadOperations.h"

#include "1_foundation/engine/Time.h"

namespace Velmora::FrontEnd {

bool SceneUnloadOperation::IsDone() const {
    return Engine::Time::FrameCount() > startFrame;
}

std::vector<SceneUnloadOperations::Operation>& SceneUnloadOperations::Pending() {
    static std::vector<Operation> pending;
    return pending;
}

SceneUnloadOperations::Operation SceneUnloadOperations::Start() {
    auto operation = std::make_shared<SceneUnloadOperation>();
    operation->startFrame = Engine::Time::FrameCount();
    return operation;
}

void SceneUnloadOperations::Reset() {
    Pending().clear();
}

}  // namespace Velmora::FrontEnd
