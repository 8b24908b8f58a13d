/*
 * Drives started blinks from a scene component and finishes off those that were stopped late or
 * let go. Blink builds a handle for the target and starts it; StartBlink comes back through Get
 * and Run, which launch one BlinkRoutine for that handle. The routine holds the handle weakly and
 * updates it once a frame until it is gone or its duration is reached. Stops and restores arrive
 * through two locked lists, which Update empties each frame.
 */
#include "1_foundation/ui/ColorBlinker.h"

#include "1_foundation/ui/ColorBlinkHandle.h"
#include "1_foundation/ui/ColorBlinkHandle_graphic.h"
#include "1_foundation/ui/ColorBlinkHandle_many.h"
#include "1_foundation/ui/ColorBlinkHandle_mat.h"
#include "1_foundation/ui/ColorBlinkHandle_sprite.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/WaitFrames.h"

#include <utility>

namespace Velmora::UI {

namespace {

// Process-wide, so a handle can queue work with no blinker at hand; entries stay until a blinker's
// Update takes them. The lock covers the two lists, while singleton is used outside it.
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

ColorBlinker::~ColorBlinker() {
    // Only the registered blinker clears the slot; another one being destroyed leaves it alone.
    if (State().singleton.Get() == this) State().singleton.Reset();
}

ColorBlinker* ColorBlinker::Get(bool find) {
    Shared& shared = State();
    if (ColorBlinker* blinker = shared.singleton.Get()) return blinker;
    // Without find the scenes are not searched, so stopping or killing a blink does not create a
    // blinker.
    if (!find) return nullptr;
    ColorBlinker* found = Engine::SceneManager::FindFirstActive<ColorBlinker>();
    if (found == nullptr) {
        if (Engine::Camera* camera = Engine::SceneManager::FindFirstActive<Engine::Camera>()) {
            found = &camera->gameObject().AddComponent<ColorBlinker>();
        } else if (!Engine::SceneManager::LoadedScenes().empty()) {
            found = &Engine::SceneManager::LoadedScenes()
                         .front()
                         ->CreateGameObject("ColorBlinker")
                         .AddComponent<ColorBlinker>();
        }
    }
    // With no active blinker or camera and no loaded scene, found is null; the slot then stays
    // empty and the next call with find searches again.
    shared.singleton = found;
    return found;
}

// Takes the handle weakly, so a queued stop does not prolong its life; if it is gone by the next
// frame, the stop is skipped.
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

void ColorBlinker::Reset() {
    Shared& shared = State();
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.blinkToStop.clear();
    shared.restores.clear();
}

Engine::RoutineHandle ColorBlinker::Run(const std::shared_ptr<ColorBlinkHandle>& handle) {
    return StartRoutine(BlinkRoutine(handle));
}

std::shared_ptr<ColorBlinkHandle> ColorBlinker::CreateBlinker(Engine::Component& object, Engine::Color start,
                                                              Engine::Color end, float period,
                                                              float duration) {
    if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(&object))
        return std::make_shared<ColorBlinkHandle_sprite>(*sprite, start, end, period, duration, 0.0f);
    if (auto* graphic = dynamic_cast<Engine::Graphic*>(&object))
        return std::make_shared<ColorBlinkHandle_graphic>(*graphic, start, end, period, duration, 0.0f);
    Engine::PlatformLog::Assert("Unknown thing to blink");
    return nullptr;
}

std::shared_ptr<ColorBlinkHandle> ColorBlinker::CreateBlinker(
    const std::shared_ptr<Engine::Material>& material, Engine::Color start, Engine::Color end, float period,
    float duration) {
    if (material == nullptr) {
        Engine::PlatformLog::Assert("Unknown thing to blink");
        return nullptr;
    }
    // The handle only watches the material, so the caller has to keep it alive for the blink to
    // show.
    return std::make_shared<ColorBlinkHandle_mat>(material, start, end, period, duration, 0.0f);
}

std::shared_ptr<ColorBlinkHandle> ColorBlinker::Blink(Engine::Component& object, Engine::Color start,
                                                      Engine::Color end, float period, float duration) {
    std::shared_ptr<ColorBlinkHandle> handle = CreateBlinker(object, start, end, period, duration);
    if (handle != nullptr) handle->StartBlink();
    return handle;
}

std::shared_ptr<ColorBlinkHandle_many> ColorBlinker::Blink(std::span<Engine::GameObject* const> meshObjects,
                                                           Engine::Color start, Engine::Color end,
                                                           float period, float duration) {
    auto many = std::make_shared<ColorBlinkHandle_many>();
    // Null entries are allowed and skipped. The group is returned even when it ends up empty, so
    // the result is not null.
    for (Engine::GameObject* object : meshObjects) {
        Engine::Renderer* renderer = object != nullptr ? object->GetComponent<Engine::Renderer>() : nullptr;
        if (renderer != nullptr)
            many->addHandle(
                std::make_shared<ColorBlinkHandle_mat>(*renderer, start, end, period, duration, 0.0f));
    }
    many->StartBlink();
    return many;
}

// Takes the weak pointer by value, so that the coroutine frame owns its copy; a reference could
// dangle after the first suspension.
Engine::Routine ColorBlinker::BlinkRoutine(std::weak_ptr<ColorBlinkHandle> weak) {
    float elapsed = 0.0f;
    float duration = -1.0f;
    {
        std::shared_ptr<ColorBlinkHandle> handle = weak.lock();
        if (handle == nullptr) co_return;
        handle->running = true;
        handle->Update();
        elapsed = handle->Elapsed();
        duration = handle->duration;
    }
    // Decided once, after the first step. Changing duration later moves the end of a timed blink
    // but does not make an endless one finite.
    const bool endless = duration == -1.0f;
    while (true) {
        co_await Engine::WaitFrames(1);
        std::shared_ptr<ColorBlinkHandle> handle = weak.lock();
        if (handle == nullptr) co_return;
        // Tests the time reached by the previous step, so the last update may overshoot. With
        // duration 0.6 and frames of 0.25, the updates reach 0.25, 0.5 and 0.75, and the frame
        // after that ends the routine. The target keeps the last colour written, and as running is
        // now false, letting the handle go queues no restore.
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

void ColorBlinker::Update() {
    Shared& shared = State();
    std::vector<std::weak_ptr<ColorBlinkHandle>> stops;
    std::vector<std::function<void()>> restores;
    {
        // Moves both lists out and drops the lock before running anything: a stop can release
        // other handles, whose destructors call QueueRestore and take the same non-recursive
        // mutex. Work queued meanwhile waits for the next frame.
        std::lock_guard<std::mutex> guard(shared.lock);
        stops.swap(shared.blinkToStop);
        restores.swap(shared.restores);
    }
    for (const auto& weak : stops) {
        if (auto handle = weak.lock()) handle->StopBlink();
    }
    // Runs after the stops, so a restore has the last word on a target touched by both.
    for (const auto& restore : restores) {
        if (restore) restore();
    }
}

}  // namespace Velmora::UI
