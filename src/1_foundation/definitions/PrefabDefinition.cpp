/*
 * Gets a scene-object template, by direct load or by reference, and hands out pooled copies of it.
 * Requests pass through GetPrefabSync or GetPrefabAsync, which fill the shared run-time state;
 * PrefabPool then builds the pool from that template, so the template must be obtained first.
 * InitializePool puts the pool under a holder, or only notes the holder until the first
 * asynchronous instantiation. DeInitializePool undoes this, pool first and load second. Callbacks
 * may run inside the requesting call, before it returns.
 */
#include "1_foundation/definitions/PrefabDefinition.h"

#include "1_foundation/definitions/CodeBuiltTemplates.h"

#include "1_foundation/definitions/SceneObjectTemplate.h"
#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/engine/Assets.h"

namespace Velmora {

// What the definition learns while the game runs: the template in use and what keeps it loaded,
// the pool, the holder remembered for a deferred pool, and the load in flight with its waiters.
struct PrefabDefinition::Runtime {
    // Watches the template without owning it; loadedTemplate does the owning when the template
    // came from an asset.
    Engine::ObjectHandle<Engine::GameObject> prefabBaseForPool;
    std::shared_ptr<const SceneObjectTemplate> loadedTemplate;
    Engine::ObjectHandle<Engine::GameObject> prefabPoolDeferredParent;
    std::shared_ptr<PoolGameObject> prefabPool;
    // Set only for asynchronous loads, so ReleaseLoad takes its validity as the sign that there is
    // something to give up.
    Engine::AssetHandle prefabBaseReferenceHandle;
    // True from the request until CompleteLoad or ReleaseLoad; it keeps later requests from
    // starting a second load.
    bool loading = false;
    std::vector<PrefabCb> pendingPrefabLoadingCallbacks;

    // Ends a load: the state is settled before any waiter is called, so a callback that asks again
    // gets the template at once, or starts a fresh load after a failure.
    void CompleteLoad(std::shared_ptr<const SceneObjectTemplate> _loaded) {
        loading = false;
        Engine::GameObject* prefab = _loaded == nullptr ? nullptr : _loaded->Root();
        if (prefab == nullptr) {
            // A failed load is forgotten so that the next request tries again.
            prefabBaseReferenceHandle.Release();
            prefabBaseReferenceHandle = Engine::AssetHandle();
        } else {
            prefabBaseForPool = Engine::ObjectHandle<Engine::GameObject>(prefab);
            loadedTemplate = std::move(_loaded);
        }
        // Moved out first, since a callback may request again and append to the member while this
        // loop runs.
        std::vector<PrefabCb> waiting = std::move(pendingPrefabLoadingCallbacks);
        pendingPrefabLoadingCallbacks.clear();
        for (const PrefabCb& callback : waiting) {
            if (callback) callback(prefab);
        }
    }
};

PrefabDefinition::PrefabDefinition() : runtime(std::make_shared<Runtime>()) {}

PrefabDefinition::PrefabDefinition(const PrefabDefinition& _other)
    : GenericDefinition(_other),
      prefabBase(_other.prefabBase),
      prefabBaseReference(_other.prefabBaseReference),
      maxPoolSize(_other.maxPoolSize),
      startingPoolSize(_other.startingPoolSize),
      runtime(std::make_shared<Runtime>()) {}

PrefabDefinition& PrefabDefinition::operator=(const PrefabDefinition& _other) {
    // Without this check, self-assignment would replace the runtime and lose the template and
    // pool.
    if (this == &_other) return *this;
    GenericDefinition::operator=(_other);
    prefabBase = _other.prefabBase;
    prefabBaseReference = _other.prefabBaseReference;
    maxPoolSize = _other.maxPoolSize;
    startingPoolSize = _other.startingPoolSize;
    runtime = std::make_shared<Runtime>();
    return *this;
}

PrefabDefinition::~PrefabDefinition() {
    // A load still in flight is withdrawn; its waiters are not called.
    if (runtime->loading) runtime->prefabBaseReferenceHandle.Release();
}

void PrefabDefinition::Init(std::string _id, Engine::GameObject& _template, int _startingPoolSize,
                            Tools::TagsList _tags) {
    runtime->prefabBaseForPool = Engine::ObjectHandle<Engine::GameObject>(_template);
    startingPoolSize = _startingPoolSize;
    // A starting size of 5 gives a maximum of -1, meaning no limit; 0 or less gives 0, meaning no
    // pooling.
    maxPoolSize = _startingPoolSize > 0 ? -1 : 0;
    Init(std::move(_id), std::move(_tags));
}

bool PrefabDefinition::PoolInitialized() const {
    return runtime->prefabPool != nullptr && runtime->prefabPool->IsInitialized();
}

// Does not load anything itself: callers fetch the template first, and without one this gives null
// and tries again next time.
PoolGameObject* PrefabDefinition::PrefabPool() const {
    if (runtime->prefabPool == nullptr) {
        Engine::GameObject* prefab = runtime->prefabBaseForPool.Get();
        if (prefab == nullptr) return nullptr;
        runtime->prefabPool =
            std::make_shared<PoolGameObject>(*prefab, startingPoolSize, maxPoolSize, runtime->loadedTemplate);
    }
    return runtime->prefabPool.get();
}

Engine::GameObject* PrefabDefinition::GetPrefabSync() const {
    // This is reported even when the template is already loaded; the loaded one is still returned
    // below.
    if (IsAsync()) {
        Engine::PlatformLog::Assert(
            "Cannot get prefab synchronously with an asynchronous prefab definition: " + Id());
    }
    if (Engine::GameObject* prefab = runtime->prefabBaseForPool.Get()) return prefab;
    if (IsAsync()) return nullptr;
    // The game builds these objects itself: there is no layout to load.
    if (CodeBuiltTemplates::Get().Contains(Id())) return nullptr;
    // Registered before each load because the loader may have been dropped by Assets::Reset.
    SceneObjectTemplate::RegisterLoader();
    std::shared_ptr<const SceneObjectTemplate> loaded = Engine::Assets::Load<SceneObjectTemplate>(prefabBase);
    if (loaded == nullptr || loaded->Root() == nullptr) return nullptr;
    runtime->prefabBaseForPool = Engine::ObjectHandle<Engine::GameObject>(loaded->Root());
    runtime->loadedTemplate = std::move(loaded);
    return runtime->prefabBaseForPool.Get();
}

void PrefabDefinition::GetPrefabAsync(PrefabCb _callback) const {
    if (Engine::GameObject* prefab = runtime->prefabBaseForPool.Get()) {
        if (_callback) _callback(prefab);
        return;
    }
    // A direct template is loaded on the spot, so the callback runs before this method returns,
    // with null on failure.
    if (!IsAsync()) {
        Engine::GameObject* prefab = GetPrefabSync();
        if (_callback) _callback(prefab);
        return;
    }
    runtime->pendingPrefabLoadingCallbacks.push_back(std::move(_callback));
    // The callback is already queued, so the load in flight will serve it too.
    if (runtime->loading) return;

    // Set before LoadAsync, which may complete within the call; set afterwards, it would overwrite
    // the false left by CompleteLoad and block later loads.
    runtime->loading = true;
    SceneObjectTemplate::RegisterLoader();
    // The weak pointer lets the definition be destroyed during the load: the completion then finds
    // no runtime and does nothing.
    std::weak_ptr<Runtime> weak = runtime;
    Engine::AssetHandle handle = Engine::Assets::LoadAsync<SceneObjectTemplate>(
        Engine::AssetReference(prefabBaseReference),
        [weak](std::shared_ptr<const SceneObjectTemplate> _loaded) {
            if (std::shared_ptr<Runtime> state = weak.lock()) state->CompleteLoad(std::move(_loaded));
        });
    // The load may have completed within the call: keep the handle only while it loads or holds
    // the template.
    if (runtime->loading || runtime->prefabBaseForPool.Get() != nullptr) {
        runtime->prefabBaseReferenceHandle = handle;
    } else {
        handle.Release();
    }
}

Engine::GameObject* PrefabDefinition::InstantiateInSync(Engine::GameObject* _parent, bool _usePool) const {
    if (GetPrefabSync() == nullptr) return nullptr;
    PoolGameObject* pool = PrefabPool();
    return pool == nullptr ? nullptr : pool->InstantiateIn(_parent, _usePool);
}

Engine::GameObject* PrefabDefinition::InstantiateInSync(Engine::GameObject* _parent,
                                                        Engine::Vector3 _position,
                                                        Engine::Quaternion _rotation, bool _usePool) const {
    if (GetPrefabSync() == nullptr) return nullptr;
    PoolGameObject* pool = PrefabPool();
    return pool == nullptr ? nullptr : pool->InstantiateIn(_parent, _position, _rotation, _usePool);
}

// Shared path of both InstantiateInAsync forms: waits for the template, sets up a deferred pool,
// takes a copy, parents it, applies the optional placement and then reports it.
void PrefabDefinition::InstantiateInAsyncThen(PrefabCb _callback, Engine::GameObject* _parent, bool _usePool,
                                              std::function<void(Engine::GameObject*)> _place) const {
    const Engine::ObjectHandle<Engine::GameObject> parent(_parent);
    const bool hadParent = _parent != nullptr;
    GetPrefabAsync([this, parent, hadParent, _usePool, callback = std::move(_callback),
                    place = std::move(_place)](Engine::GameObject* _prefab) {
        Engine::GameObject* instance = nullptr;
        if (_prefab != nullptr) {
            // Passing false forces the set-up that was deferred; with no remembered holder the
            // call returns early and PrefabPool still provides a pool.
            InitializePool(runtime->prefabPoolDeferredParent.Get(), false);
            if (PoolGameObject* pool = PrefabPool()) {
                instance = pool->GetAvailablePrefab(_usePool);
                if (instance != nullptr) {
                    pool->RevivePoolInstance(*instance, hadParent ? parent.Get() : nullptr);
                    // Placed after the revival, so parenting cannot undo the requested position
                    // and rotation.
                    if (place) place(instance);
                }
            }
        }
        if (callback) callback(instance);
    });
}

void PrefabDefinition::InstantiateInAsync(PrefabCb _callback, Engine::GameObject* _parent,
                                          bool _usePool) const {
    InstantiateInAsyncThen(std::move(_callback), _parent, _usePool, nullptr);
}

void PrefabDefinition::InstantiateInAsync(PrefabCb _callback, Engine::GameObject* _parent,
                                          Engine::Vector3 _position, Engine::Quaternion _rotation,
                                          bool _usePool) const {
    InstantiateInAsyncThen(std::move(_callback), _parent, _usePool,
                           [this, _position, _rotation](Engine::GameObject* _instance) {
                               PlaceInstance(_instance, _position, _rotation);
                           });
}

void PrefabDefinition::PlaceInstance(Engine::GameObject* _instance, Engine::Vector3 _position,
                                     Engine::Quaternion _rotation) const {
    _instance->transform().SetPosition(_position);
    _instance->transform().SetRotation(_rotation);
}

void PrefabDefinition::FreePrefabInstance(Engine::GameObject* _instance, bool _release) const {
    if (PoolInitialized()) runtime->prefabPool->FreeInstance(_instance, true);
    if (_release) ReleaseLoad();
}

void PrefabDefinition::InitializePool(Engine::GameObject* _holder, bool _deferredIfAsync) const {
    // An initialised pool keeps its holder; DeInitializePool must run before it can move to
    // another.
    if (PoolInitialized()) return;
    if (IsAsync() && _deferredIfAsync) {
        runtime->prefabPoolDeferredParent = Engine::ObjectHandle<Engine::GameObject>(_holder);
        return;
    }
    if (!IsAsync()) GetPrefabSync();
    if (_holder == nullptr) return;
    if (PoolGameObject* pool = PrefabPool()) pool->InitializePool(_holder);
}

// The pool goes first, since its copies come from the template released next.
void PrefabDefinition::DeInitializePool() const {
    if (PoolInitialized()) runtime->prefabPool->DeInitializePool();
    ReleaseLoad();
}

void PrefabDefinition::ReleaseLoad() const {
    // A template loaded directly or passed to Init has no handle and is kept.
    if (!runtime->prefabBaseReferenceHandle.IsValid()) return;
    runtime->prefabBaseReferenceHandle.Release();
    runtime->prefabBaseReferenceHandle = Engine::AssetHandle();
    runtime->loading = false;
    runtime->prefabBaseForPool.Reset();
    runtime->loadedTemplate.reset();
}

void PrefabDefinition::ReportMissingComponent(const char* _typeName) const {
    Engine::PlatformLog::Assert("Prefab " + Id() + " must hold a " + std::string(_typeName) + " component");
}

}  // namespace Velmora
