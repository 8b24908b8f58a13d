#pragma once

#include <functional>

namespace Velmora::Engine {

// Work handed to the main thread from other threads: a worker posts a task, and the frame runs
// every posted task, in the order they came, at its start (an EarlyUpdate ticker of
// EngineSystems). Posting is safe from any thread; Drain runs on the main thread only.
class MainThreadQueue {
public:
    static void Post(std::function<void()> _task);
    // Runs the tasks posted so far; tasks they post wait for the next drain.
    static void Drain();
    // Forgets the tasks not run yet (tests).
    static void Reset();
};

}  // namespace Velmora::Engine
