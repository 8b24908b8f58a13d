#include "1_foundation/engine/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Velmora::Engine {

namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

// Never destroyed: a worker may still post while the statics of the process go away.
QueueState& State() {
    static QueueState& state = *new QueueState();
    return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> _task) {
    QueueState& s = State();
    const std::lock_guard lock(s.mutex);
    s.tasks.push_back(std::move(_task));
}

void MainThreadQueue::Drain() {
    QueueState& s = State();
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(s.mutex);
        tasks.swap(s.tasks);
    }
    for (std::function<void()>& task : tasks) task();
}

void MainThreadQueue::Reset() {
    QueueState& s = State();
    const std::lock_guard lock(s.mutex);
    s.tasks.clear();
}

}  // namespace Velmora::Engine
