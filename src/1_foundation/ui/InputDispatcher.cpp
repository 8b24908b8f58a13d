/*
 * Keeps one InputDispatcher per process behind a static handle and passes its action queries on to
 * InputManager and InputActionNameExtensions. An instance becomes known either by waking or
 * through EnsureInstanceExistence, which tries the handle, then a search through SceneManager,
 * then creates an object. The destructor gives the handle up again, so a later Instance call
 * starts the search afresh.
 */
#include "1_foundation/ui/InputDispatcher.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/ui/InputActionNameExtensions.h"

namespace Velmora::UI {

namespace {

constexpr std::string_view kKeptSceneName = "DontDestroyOnLoad";

Engine::ObjectHandle<InputDispatcher>& Known() {
    static Engine::ObjectHandle<InputDispatcher> instance;
    return instance;
}

}  // namespace

InputDispatcher::~InputDispatcher() {
    // A duplicate that Awake rejected must not clear the handle of the instance that stays.
    if (Known().Get() == this) Known().Reset();
}

void InputDispatcher::Awake() {
    // The first instance to wake wins. The test against this lets an instance that is already
    // registered pass through Awake instead of destroying itself.
    if (InputDispatcher* known = Known().Get(); known != nullptr && known != this) {
        Engine::EngineObject::Destroy(gameObject());
        return;
    }
    Known() = Engine::ObjectHandle<InputDispatcher>(this);
}

bool InputDispatcher::HasInstance() {
    return Known().Get() != nullptr;
}

void InputDispatcher::EnsureInstanceExistence() {
    if (Known().Get() != nullptr) return;
    if (InputDispatcher* found = Engine::SceneManager::FindFirstActive<InputDispatcher>()) {
        Known() = Engine::ObjectHandle<InputDispatcher>(found);
        return;
    }
    Engine::Scene* kept = Engine::SceneManager::GetSceneByName(kKeptSceneName);
    if (kept == nullptr) kept = &Engine::SceneManager::CreateScene(std::string(kKeptSceneName));
    Engine::GameObject& object = kept->CreateGameObject("InputDispatcher");
    auto& dispatcher = object.AddComponent<InputDispatcher>();
    Known() = Engine::ObjectHandle<InputDispatcher>(&dispatcher);
}

InputDispatcher& InputDispatcher::Instance() {
    EnsureInstanceExistence();
    return *Known().Get();
}

std::span<const std::string_view> InputDispatcher::InputActionNames() const {
    return InputActionNameExtensions::InputActionNames();
}

InputActionName InputDispatcher::ToInputAction(std::string_view name) const {
    return static_cast<InputActionName>(InputActionNameExtensions::IndexOf(name));
}

// The index alone selects the action; InputManager answers with the released state when it is out
// of range.
const Engine::InputActionState& InputDispatcher::ActionState(int index, std::string_view name) const {
    (void)name;
    return InputManager::ActionState(static_cast<InputActionName>(index));
}

}  // namespace Velmora::UI
