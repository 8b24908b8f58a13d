#pragma once

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/PoolGameObject.h"
#include "1_foundation/engine/AssetHandle.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Velmora {

class SceneObjectTemplate;

// A scene-object template by id. The template is held directly (`prefabBase`, a layout read on the
// first request) or named by a reference loaded on first need (`prefabBaseReference`): one load
// serves every request made while it is in flight, in order of arrival, and later requests are
// served at once. A failed load gives every waiter nothing and is forgotten, so the next request
// tries again. The definition owns the pool of copies of its template, set up under the command
// centre's pool holder.
//
// Content stays read-only; the loaded template, the pool and the waiting requests are run-time
// state of the definition, which is why the operations below are const.
class PrefabDefinition : public GenericDefinition {
public:
    using PrefabCb = std::function<void(Engine::GameObject*)>;

    PrefabDefinition();
    // A copy shares the content, not the loaded template, the pool or the waiting requests.
    PrefabDefinition(const PrefabDefinition& _other);
    PrefabDefinition& operator=(const PrefabDefinition& _other);
    ~PrefabDefinition() override;

    std::string_view ClassName() const override { return "PrefabDefinition"; }
    using GenericDefinition::Init;
    // A definition made by code around a template: pooled without limit when `_startingPoolSize`
    // is above 0, not pooled otherwise.
    void Init(std::string _id, Engine::GameObject& _template, int _startingPoolSize, Tools::TagsList _tags);

    const std::string& PrefabBase() const { return prefabBase; }
    const std::string& PrefabBaseReference() const { return prefabBaseReference; }
    int MaxPoolSize() const { return maxPoolSize; }
    int StartingPoolSize() const { return startingPoolSize; }
    // Whether the template is loaded on demand rather than held directly.
    bool IsAsync() const { return prefabBase.empty(); }
    bool PoolInitialized() const;
    // The pool, made on first use; nothing while the template is not there.
    PoolGameObject* PrefabPool() const;

    // The template at once (reported for an asynchronous definition, which gives the loaded
    // template or nothing).
    Engine::GameObject* GetPrefabSync() const;
    template <class T>
    T* GetPrefabSync() const {
        return ComponentOf<T>(GetPrefabSync(), true);
    }
    // Calls back with the template, at once or when its load completes (nothing when it fails).
    void GetPrefabAsync(PrefabCb _callback) const;
    template <class T>
    void GetPrefabAsync(std::function<void(T*)> _callback) const {
        GetPrefabAsync([this, callback = std::move(_callback)](Engine::GameObject* _prefab) {
            if (callback) callback(ComponentOf<T>(_prefab, true));
        });
    }

    // A copy under `_parent`, taken from the pool unless told otherwise.
    Engine::GameObject* InstantiateInSync(Engine::GameObject* _parent, bool _usePool = true) const;
    Engine::GameObject* InstantiateInSync(Engine::GameObject* _parent, Engine::Vector3 _position,
                                          Engine::Quaternion _rotation, bool _usePool = true) const;
    template <class T>
    T* InstantiateInSync(Engine::GameObject* _parent, bool _usePool = true) const {
        return ComponentOf<T>(InstantiateInSync(_parent, _usePool), true);
    }
    // Calls back (when given a callback) with a copy under `_parent` once the template is there;
    // at once for a template held directly. The parent is watched: one destroyed meanwhile means
    // no parent.
    void InstantiateInAsync(PrefabCb _callback, Engine::GameObject* _parent, bool _usePool = true) const;
    void InstantiateInAsync(PrefabCb _callback, Engine::GameObject* _parent, Engine::Vector3 _position,
                            Engine::Quaternion _rotation, bool _usePool = true) const;
    template <class T>
    void InstantiateInAsync(std::function<void(T*)> _callback, Engine::GameObject* _parent,
                            bool _usePool = true) const {
        InstantiateInAsync(
            [this, callback = std::move(_callback)](Engine::GameObject* _instance) {
                if (callback) callback(ComponentOf<T>(_instance, false));
            },
            _parent, _usePool);
    }

    // Gives a copy back to the pool (left alone when the pool is not set up); with `_release`,
    // also gives up the loaded template.
    void FreePrefabInstance(Engine::GameObject* _instance, bool _release = false) const;
    // Sets the pool up under `_holder`; an asynchronous definition only remembers the holder
    // unless told otherwise, and sets up at its first asynchronous instantiation.
    void InitializePool(Engine::GameObject* _holder, bool _deferredIfAsync = true) const;
    // Tears the pool down and gives up the loaded template.
    void DeInitializePool() const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("prefabBase", prefabBase);
        _v("prefabBaseReference", prefabBaseReference);
        _v("maxPoolSize", maxPoolSize);
        _v("startingPoolSize", startingPoolSize);
    }

private:
    struct Runtime;

    template <class T>
    T* ComponentOf(Engine::GameObject* _object, bool _report) const {
        if (_object == nullptr) return nullptr;
        T* component = _object->GetComponent<T>();
        if (component == nullptr && _report) ReportMissingComponent(typeid(T).name());
        return component;
    }
    void ReportMissingComponent(const char* _typeName) const;
    void ReleaseLoad() const;
    void PlaceInstance(Engine::GameObject* _instance, Engine::Vector3 _position,
                       Engine::Quaternion _rotation) const;
    void InstantiateInAsyncThen(PrefabCb _callback, Engine::GameObject* _parent, bool _usePool,
                                std::function<void(Engine::GameObject*)> _place) const;

    std::string prefabBase;
    std::string prefabBaseReference;
    int maxPoolSize = 0;
    int startingPoolSize = 0;
    std::shared_ptr<Runtime> runtime;
};

}  // namespace Velmora
