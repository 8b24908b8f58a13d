#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/Pool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

// A pool of copies of one scene-object template, so views take and give back objects instead of
// making and destroying them in the middle of play. Idle copies are inactive under the pool
// holder and named "<template>-pooled#<n>"; a taken copy gets back the template's local
// placement and active state, however its last user left it. A maximum of 0 pools nothing: each
// take is a fresh copy and each give-back destroys it. Main thread only.
class PoolGameObject : public Tools::Pool<Engine::ObjectHandle<Engine::GameObject>> {
public:
    using Base = Tools::Pool<Engine::ObjectHandle<Engine::GameObject>>;
    using Ptr = Base::Ptr;

    // A diagnostic record of one instantiation.
    struct Instantiation {
        std::string prefabKeys;
        std::int32_t frame = 0;
        bool allocated = false;
    };

    // `_keepAlive` holds the asset the template belongs to for as long as the pool lives.
    PoolGameObject(Engine::GameObject& _template, int _startingPoolSize, int _maxAllocated,
                   std::shared_ptr<const void> _keepAlive = nullptr);

    bool IsInitialized() const { return isInitialized; }
    int InstanceCount() const { return instanceCount; }
    Engine::GameObject* BaseModel() const { return baseModel.Get(); }
    Engine::GameObject* PoolHolder() const { return poolHolder.Get(); }

    // A new idle copy under the holder.
    Ptr CreatePoolInstance();
    // Puts a copy to rest: inactive, under the holder, keeping its world placement.
    void IcePoolInstance(Engine::GameObject* _instance);
    // Readies a copy for use under `_parent`: active state, then parent, then local placement.
    void RevivePoolInstance(Engine::GameObject& _instance, Engine::GameObject* _parent = nullptr);

    using Base::ReserveInstance;
    Ptr ReserveInstance() override;
    void FreeInstance(const Ptr& _t, bool _renderAvailable = true) override;
    // Gives back a copy taken from this pool (or a fresh one it made).
    void FreeInstance(Engine::GameObject* _instance, bool _renderAvailable = true);

    // Deactivates the holder, then makes the starting copies idle under it.
    void InitializePool(Engine::GameObject* _holder);
    // Destroys every copy, idle or in use.
    void DeInitializePool();

    // A copy to use, not yet revived: fresh outside the pool when pooling is off or not set up;
    // copies destroyed behind the pool's back are reported and dropped.
    Engine::GameObject* GetAvailablePrefab(bool _usePool = true);
    Engine::GameObject* InstantiateIn(Engine::GameObject* _parent, bool _usePool = true);
    Engine::GameObject* InstantiateIn(Engine::GameObject* _parent, Engine::Vector3 _position,
                                      Engine::Quaternion _rotation, bool _usePool = true);
    template <class T>
    T* InstantiateIn(Engine::GameObject* _parent, bool _usePool = true) {
        Engine::GameObject* instance = InstantiateIn(_parent, _usePool);
        return instance == nullptr ? nullptr : instance->GetComponent<T>();
    }

    static void RegisterInstantiation(std::string _id, bool _allocated = true);
    static std::vector<Instantiation>& Instantiations();

private:
    bool Pooling() const { return maxAllocated != 0; }
    // A copy of the template with no parent, neither counted nor tracked.
    Engine::GameObject* FreshCopy() const;
    Ptr Track(Engine::GameObject* _instance) const;

    Engine::Vector3 initialLocalPosition;
    Engine::Vector3 initialLocalScale;
    Engine::Quaternion initialLocalRotation;
    int instanceCount = 0;
    Engine::ObjectHandle<Engine::GameObject> baseModel;
    std::string baseModelName;
    Engine::ObjectHandle<Engine::GameObject> poolHolder;
    bool isInitialized = false;
    int startingPoolSize = 0;
    int maxAllocated = 0;
    bool initialActiveValue = true;
    std::shared_ptr<const void> keepAlive;
};

}  // namespace Velmora
