#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/WaitFrames.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace Velmora::Engine::Testing {
namespace {

constexpr const char* kChildVariable = "VELMORA_PROCESS_EXIT_CHILD";

// Keeps a routine waiting, so that freeing it also leaves the routine scheduler.
class Waiting : public Component {
protected:
    void Start() override { StartRoutine(Wait()); }

private:
    static Routine Wait() { co_await WaitFrames(1000); }
};

// What the game leaves behind when it ends without unloading: a scene with live components. The
// scene manager's statics are made first here, so at exit they are destroyed after those of the
// scene graph and the routine scheduler, which the freed components still reach.
[[noreturn]] void RunChild() {
    (void)SceneManager::LoadedScenes();
    Scene& scene = SceneManager::CreateScene("left-at-exit");
    GameObject& object = scene.CreateGameObject("ship");
    object.AddComponent<Waiting>();
    SceneManager::StepUpdate();
    std::exit(0);
}

// Runs this test alone in a fresh process of this binary, as the child.
int RunInFreshProcess(const std::string& _testName) {
    const std::string filter = "--gtest_filter=" + _testName;
    std::vector<char*> argv = {const_cast<char*>("/proc/self/exe"), const_cast<char*>(filter.c_str()),
                               nullptr};
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
    variables.push_back(std::string(kChildVariable) + "=1");
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A scene still loaded when the process ends is freed by a static's destructor; its components
// must not reach the scene graph's or the scheduler's lists after those are gone (the address
// sanitizer reports such a read and fails the child).
TEST(ProcessExit, ASceneStillLoadedAtExitIsFreedSafely) {
    if (std::getenv(kChildVariable) != nullptr) RunChild();
    EXPECT_EQ(RunInFreshProcess("ProcessExit.ASceneStillLoadedAtExitIsFreedSafely"), 0);
}

}  // namespace
}  // namespace Velmora::Engine::Testing
