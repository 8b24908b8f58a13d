/*
 * Runs the blinking of colour handles as one coroutine per started handle, and carries out queued
 * stops and restores once per frame. The queues and the blinker in use live in one shared state,
 * so handles can queue work without having a blinker at hand. Routines refer to their handle
 * weakly: once its owners let it go, the routine ends by itself at its next step.
 */
#include "ui/ColorBlinker.h"

#include "ui/ColorBlinkHandle.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/WaitFrames.h"

#include <utility>

namespace Velmora::UI {

namespace {

// The mutex is taken for the two queues only; singleton is read and written without it.
struct Shared {
    Engine::ObjectHandle<ColorBlinker> singleton;
    std::mutex lock;  // the stop list may be filled wherever a handle's final owner lets it go
    std::vector<std::weak_ptr<ColorBlinkHandle>> blinkToStop;
    std::vector<std::function<void()>> restores;
};

Shared& State() {
    static Shared* shared = new Shared();  // outlives the statics that release handles at exit
    return *shared;
}

}  // namespace

// Clears the shared handle only if it points here, so destroying a second blinker leaves the one
// in use registered.
ColorBlinker::~ColorBlinker() {
    if (State().singleton.Get() == this) State().singleton.Reset();
}

// Returns the remembered blinker first; without find, nothing is searched or created. With no
// blinker, camera or loaded scene the result is null, and a later call with find searches again.
ColorBlinker* ColorBlinker::Get(bool find) {
    Shared& shared = State();
    if (ColorBlinker* blinker = shared.singleton.Get()) return blinker;
    if (!find) return nullptr;
    ColorBlinker* found = Engine::SceneManager::FindFirstActive<ColorBlinker>();
    if (found == nullptr) {
        if (Engine::Camera* camera = Engine::SceneManager::FindFirstActive<Engine::Camera>()) {
            found = &camera->gameObject().AddComponent<ColorBlinker>();
        } else if (!Engine::SceneManager::LoadedScenes().empty()) {
            found = &Engine::SceneManager::LoadedScenes().front()->CreateGameObject("ColorBlinker").AddComponent<ColorBlinker>();
        }
    }
    shared.singleton = found;
    return found;
}

void ColorBlinker::QueueStop(std::weak_ptr<ColorBlinkHandle> handle) {
    Shared& shared = State();
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.blinkToStop.push_back(std::move(handle));
}

void ColorBlinker::QueueRestore(std::function<void()> restore) {
    Shared& shared = State();
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.restores.push_back(std::move(restore));
}

// Empties both queues without running them; the remembered blinker and running routines stay.
void ColorBlinker::Reset() {
    Shared& shared = State();
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.blinkToStop.clear();
    shared.restores.clear();
}

Engine::RoutineHandle ColorBlinker::Run(const std::shared_ptr<ColorBlinkHandle>& handle) {
    return StartRoutine(Blink(handle));
}

Engine::Routine ColorBlinker::Blink(std::weak_ptr<ColorBlinkHandle> weak) {
    float elapsed = 0.0f;
    float duration = -1.0f;
    {
        // The inner scope releases this strong reference before the first wait. Held across a
        // co_await, it would keep the handle alive and the routine would never see it expire.
        std::shared_ptr<ColorBlinkHandle> handle = weak.lock();
        if (handle == nullptr) co_return;
        handle->running = true;
        handle->Update();
        elapsed = handle->Elapsed();
        duration = handle->duration;
    }
    // A duration of -1 means no end. This is decided once, after the first step, although duration
    // itself is read again each frame.
    const bool endless = duration == -1.0f;
    while (true) {
        co_await Engine::WaitFrames(1);
        std::shared_ptr<ColorBlinkHandle> handle = weak.lock();
        if (handle == nullptr) co_return;
        // Tests the elapsed time of the previous step. With duration 1.0 and a step that reached
        // 1.02, that step stays visible for a frame, and RoutineEnded is called on the next.
        if (!endless && elapsed >= duration) {
            handle->RoutineEnded();
            co_return;
        }
        handle->running = true;
        handle->Update();
        elapsed = handle->Elapsed();
        duration = handle->duration;
    }
}

// Takes both queues under the lock but runs them after releasing it: std::mutex is not recursive,
// so a stop or restore that queues more work would otherwise block itself. Such new work waits for
// the next Update.
void ColorBlinker::Update() {
    Shared& shared = State();
    std::vector<std::weak_ptr<ColorBlinkHandle>> stops;
    std::vector<std::function<void()>> restores;
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        stops.swap(shared.blinkToStop);
        restores.swap(shared.restores);
    }
    for (const auto& weak : stops) {
        // A handle that has expired since it was queued is skipped.
        if (auto handle = weak.lock()) handle->StopBlink();
    }
    for (const auto& restore : restores) {
        if (restore) restore();
    }
}

}  // namespace Velmora::UI
