/*
 * Hands out copies of a template object and takes them back for reuse. InitializePool sets the
 * holder and fills the pool, and has to run before pooled copies are requested. InstantiateIn then
 * takes a copy through GetAvailablePrefab and readies it with RevivePoolInstance, and FreeInstance
 * puts it to rest again with IcePoolInstance. The base class keeps the books on idle and reserved
 * copies, while the handles here tell whether the object behind an entry still exists.
 */
#include "1_foundation/definitions/PoolGameObject.h"

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PoolList.h"

#include <algorithm>

namespace Velmora {
namespace {

// Two things can be missing: the pointer itself, or the object behind a handle that outlived it.
bool Alive(const PoolGameObject::Ptr& _ptr) {
    return _ptr != nullptr && _ptr->Get() != nullptr;
}

}  // namespace

PoolGameObject::PoolGameObject(Engine::GameObject& _template, int _startingPoolSize, int _maxAllocated,
                               std::shared_ptr<const void> _keepAlive)
    : Base(nullptr, _maxAllocated),
      baseModel(_template),
      baseModelName(_template.Name()),
      startingPoolSize(_startingPoolSize),
      maxAllocated(_maxAllocated),
      keepAlive(std::move(_keepAlive)) {
    // The placement and active state are recorded once, so later changes to the template do not
    // alter what RevivePoolInstance restores.
    const Engine::Transform& transform = _template.transform();
    initialLocalScale = transform.LocalScale();
    initialLocalRotation = transform.LocalRotation();
    initialActiveValue = _template.ActiveSelf();
    initialLocalPosition = transform.LocalPosition();
    // The function holds this pool's address, so it is valid only while the pool stays where it
    // is.
    SetCreateInstanceFn([this] { return CreatePoolInstance(); });
}

PoolGameObject::Ptr PoolGameObject::CreatePoolInstance() {
    Engine::GameObject* model = baseModel.Get();
    if (model == nullptr) {
        Engine::PlatformLog::Assert("The template of a pool is gone: " + baseModelName);
        // The result is an empty handle rather than a null pointer; Alive answers false for both.
        return std::make_shared<Engine::ObjectHandle<Engine::GameObject>>();
    }
    const bool wasActive = model->ActiveSelf();
    // The template is switched off while it is copied so that the copy starts out inactive, then
    // gets back the state it had.
    model->SetActive(false);
    Engine::GameObject& copy = Engine::EngineObject::Instantiate(*model, poolHolder.Get());
    model->SetActive(wasActive);
    copy.SetName(baseModelName + "-pooled#" + std::to_string(instanceCount));
    // The counter is not reset by DeInitializePool, so names stay distinct: the first copies end
    // in #0 and #1, and a refilled pool counts on from there.
    ++instanceCount;
    return Track(&copy);
}

void PoolGameObject::IcePoolInstance(Engine::GameObject* _instance) {
    if (_instance == nullptr) return;
    _instance->SetActive(false);
    // A holder on its way out takes no copy back: the pool is torn down with it, and the copy with
    // the pool.
    Engine::GameObject* holder = poolHolder.Get();
    if (holder != nullptr && holder->IsBeingDestroyed()) return;
    _instance->SetParent(holder, true);
}

void PoolGameObject::RevivePoolInstance(Engine::GameObject& _instance, Engine::GameObject* _parent) {
    _instance.SetActive(initialActiveValue);
    _instance.SetParent(_parent, true);
    Engine::Transform& transform = _instance.transform();
    // Reparenting with the world placement kept rewrites the local values, so these have to be set
    // after SetParent.
    transform.SetLocalRotation(initialLocalRotation);
    transform.SetLocalScale(initialLocalScale);
    transform.SetLocalPosition(initialLocalPosition);
}

PoolGameObject::Ptr PoolGameObject::ReserveInstance() {
    if (!Pooling()) return Track(FreshCopy());
    return Base::ReserveInstance();
}

void PoolGameObject::FreeInstance(const Ptr& _t, bool _renderAvailable) {
    if (!Pooling()) {
        if (Alive(_t)) Engine::EngineObject::Destroy(*_t->Get());
        return;
    }
    Base::FreeInstance(_t, _renderAvailable);
    if (_t != nullptr) IcePoolInstance(_t->Get());
}

void PoolGameObject::FreeInstance(Engine::GameObject* _instance, bool _renderAvailable) {
    const auto tracked = std::find_if(reservedItems.begin(), reservedItems.end(), [_instance](const Ptr& _p) {
        return _p != nullptr && _p->Get() == _instance;
    });
    // One branch is a list entry and the other a temporary, so the argument is a copy of the
    // pointer and stays valid even if the base drops its entry. An untracked object gets a new
    // handle.
    FreeInstance(tracked != reservedItems.end() ? *tracked : Track(_instance), _renderAvailable);
}

void PoolGameObject::InitializePool(Engine::GameObject* _holder) {
    if (_holder != nullptr) _holder->SetActive(false);
    poolHolder = Engine::ObjectHandle<Engine::GameObject>(_holder);
    if (maxAllocated > 0 || maxAllocated == -1) {
        // Copies from an earlier setup go first, so that a second call does not add to them. The
        // holder is already stored at this point because CreatePoolInstance parents new copies to
        // it.
        DeInitializePool();
        EnsurePoolSize(startingPoolSize);
    }
    // This comes last because DeInitializePool clears the flag.
    isInitialized = true;
}

void PoolGameObject::DeInitializePool() {
    for (int i = 0; i < 10000 && !reservedItems.empty(); ++i) {
        // The pointer is copied because the next line removes the entry it came from.
        const Ptr oldest = reservedItems.front();
        RemoveReservedInstance(oldest);
        if (Alive(oldest)) Engine::EngineObject::Destroy(*oldest->Get());
    }
    for (int i = 0; i < 10000 && AvailableCount() > 0; ++i) {
        // Idle copies are reached by reserving them, then taken off the reserved list and
        // destroyed like those in use. The cap on both loops guarantees that they end.
        const Ptr idle = ReserveInstance();
        RemoveReservedInstance(idle);
        if (Alive(idle)) Engine::EngineObject::Destroy(*idle->Get());
    }
    isInitialized = false;
}

Engine::GameObject* PoolGameObject::GetAvailablePrefab(bool _usePool) {
    if (!Pooling() || !_usePool) return FreshCopy();
    if (!isInitialized) {
        Engine::PlatformLog::Assert("Trying to instantiate from a pool not initialized: " + baseModelName);
        return FreshCopy();
    }
    // Dead entries are gathered first and removed after both loops, since removing them at once
    // would change reservedItems while it is being walked.
    const auto lost = Tools::PoolList<Ptr>::Reserve();
    for (const Ptr& reserved : reservedItems) {
        if (!Alive(reserved)) {
            Engine::PlatformLog::Assert("A pooled prefab was destroyed and not freed: " + baseModelName);
            lost->push_back(reserved);
        }
    }
    Ptr instance;
    for (int i = 0; i < 9999; ++i) {
        instance = ReserveInstance();
        if (Alive(instance)) break;
        Engine::PlatformLog::Assert("An available pooled prefab was destroyed and should not have been : " +
                                    baseModelName);
        lost->push_back(instance);
        // Cleared so that running out of tries returns null instead of a dead copy.
        instance = nullptr;
    }
    for (const Ptr& gone : *lost) RemoveReservedInstance(gone);
    Tools::PoolList<Ptr>::Free(lost);
    return instance == nullptr ? nullptr : instance->Get();
}

Engine::GameObject* PoolGameObject::InstantiateIn(Engine::GameObject* _parent, bool _usePool) {
    Engine::GameObject* instance = GetAvailablePrefab(_usePool);
    if (instance != nullptr) RevivePoolInstance(*instance, _parent);
    return instance;
}

Engine::GameObject* PoolGameObject::InstantiateIn(Engine::GameObject* _parent, Engine::Vector3 _position,
                                                  Engine::Quaternion _rotation, bool _usePool) {
    Engine::GameObject* instance = InstantiateIn(_parent, _usePool);
    if (instance != nullptr) {
        // World position and rotation are applied after the revive, which would otherwise
        // overwrite them; the scale stays the template's.
        instance->transform().SetPosition(_position);
        instance->transform().SetRotation(_rotation);
    }
    return instance;
}

void PoolGameObject::RegisterInstantiation(std::string _id, bool _allocated) {
    Instantiations().push_back(
        Instantiation{std::move(_id), static_cast<std::int32_t>(Engine::Time::FrameCount()), _allocated});
}

std::vector<PoolGameObject::Instantiation>& PoolGameObject::Instantiations() {
    static std::vector<Instantiation> instantiations = [] {
        std::vector<Instantiation> list;
        // The 2048 is a starting capacity, not a limit.
        list.reserve(2048);
        return list;
    }();
    return instantiations;
}

Engine::GameObject* PoolGameObject::FreshCopy() const {
    Engine::GameObject* model = baseModel.Get();
    if (model == nullptr) {
        Engine::PlatformLog::Assert("The template of a pool is gone: " + baseModelName);
        return nullptr;
    }
    Engine::GameObject& copy = Engine::EngineObject::Instantiate(*model, nullptr);
    // A template read from an asset lives in a scene that is never loaded; its copies go to the
    // first loaded scene so that they run.
    Engine::Scene* scene = copy.GetScene();
    const auto& loaded = Engine::SceneManager::LoadedScenes();
    if ((scene == nullptr || !scene->IsLoaded()) && !loaded.empty()) {
        Engine::GameObject& carrier = loaded.front()->CreateGameObject("pool-carrier");
        // Parenting the copy to an object of the loaded scene moves it there, and clearing the
        // parent leaves it as a root of that scene. The carrier is destroyed only after the copy
        // has left it. With no scene loaded, the copy stays where it was made.
        copy.SetParent(&carrier, true);
        copy.SetParent(nullptr, true);
        Engine::EngineObject::DestroyImmediate(carrier);
    }
    return &copy;
}

PoolGameObject::Ptr PoolGameObject::Track(Engine::GameObject* _instance) const {
    // The handle only refers to the object: dropping the last Ptr does not destroy the copy, which
    // is why the methods above call Destroy themselves.
    return std::make_shared<Engine::ObjectHandle<Engine::GameObject>>(_instance);
}

}  // namespace Velmora
