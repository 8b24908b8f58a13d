#pragma once

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Velmora::Tools {

// Pooled types whose freed instances are always emptied, whichever accessor made their shared pool
// (battlefield cell groups, see PoolHexCellGroup). The type's own header specialises it to true;
// such a type needs a Clear().
template <typename T>
inline constexpr bool EmptiedOnFree = false;

// Hands out reusable instances of T so that per-frame code does not allocate: a free instance is
// taken from the queue (oldest first) or made by the creator, and given back with Free. Reserved
// instances are tracked up to a maximum; beyond it they go out untracked and are dropped when freed,
// so the maximum bounds what the pool keeps, never what it hands out. Each pooled type has one
// process-wide pool, reached through Instance, Reserve and Free. Main thread only.
template <typename T>
class Pool {
public:
    using Ptr = std::shared_ptr<T>;
    using CreateInstanceDelegate = std::function<Ptr()>;

    // A null creator constructs T with no arguments; a maximum of -1 means no maximum.
    explicit Pool(CreateInstanceDelegate _creator = nullptr, std::int32_t _maxPoolSize = -1)
        : maxPoolSize(_maxPoolSize == -1 ? std::numeric_limits<std::int32_t>::max() : _maxPoolSize),
          creator(_creator ? std::move(_creator) : DefaultCreator()) {}
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The shared pool of T, made with the defaults on first use. Keep a copy of the pointer to hold
    // on to it across a Clear.
    static const std::shared_ptr<Pool>& Instance() {
        std::shared_ptr<Pool>& slot = Slot();
        if (!slot) slot = std::make_shared<Pool>();
        return slot;
    }
    static Ptr Reserve() { return Instance()->ReserveInstance(); }
    static void Free(const Ptr& t) { Instance()->FreeInstance(t, true); }
    // Forgets the shared pool of T (tests): the next Instance makes a new one.
    static void Reset() { Slot().reset(); }

    void SetCreateInstanceFn(CreateInstanceDelegate _creator) {
        creator = _creator ? std::move(_creator) : DefaultCreator();
    }

    virtual Ptr ReserveInstance(bool& newInstanceCreated) {
        Ptr instance;
        if (available.empty()) {
            instance = CreateNewInstance();
            ++totalCreatedCount;
            newInstanceCreated = true;
        } else {
            instance = available.front();
            available.pop_front();
            newInstanceCreated = false;
        }
        if (static_cast<std::int64_t>(reservedItems.size()) < maxPoolSize) {
            reservedItems.push_back(instance);
        } else {
            ++allocatedNotPooledCount;
        }
        return instance;
    }
    virtual Ptr ReserveInstance() {
        bool created = false;
        return ReserveInstance(created);
    }

    // Takes an instance back: it is emptied (for the pools that empty) and, when `renderAvailable`
    // is set, queued for reuse. An untracked instance is emptied and dropped.
    virtual void FreeInstance(const Ptr& t, bool renderAvailable = true) {
        const auto found = std::find(reservedItems.begin(), reservedItems.end(), t);
        if (found != reservedItems.end()) {
            if (t) ClearAllocated(*t);
            reservedItems.erase(found);
            if (renderAvailable) available.push_back(t);
        } else if (allocatedNotPooledCount >= 1) {
            if (t) ClearAllocated(*t);
            --allocatedNotPooledCount;
        } else {
            Engine::PlatformLog::Assert(
                "You are trying to deallocate an item not allocated by the pool or already deallocated");
        }
    }
    // The pool resets the instance and forgets it.
    void RemoveReservedInstance(const Ptr& instance) { FreeInstance(instance, false); }

    // Makes instances until available plus tracked reserved ones reach `desiredPoolSize`.
    void EnsurePoolSize(std::int32_t desiredPoolSize) {
        while (static_cast<std::int64_t>(available.size() + reservedItems.size()) < desiredPoolSize) {
            available.push_back(CreateNewInstance());
            ++totalCreatedCount;
        }
    }
    // Queues an instance made elsewhere, without counting it as created.
    void AddInstance(Ptr instance) { available.push_back(std::move(instance)); }
    Ptr CreateNewInstance() { return creator(); }

    // Empties the available queue and the shared slot of T; tracked instances and counters stay.
    virtual void Clear() {
        const std::shared_ptr<Pool> keepAlive = std::move(Slot());  // this may be the shared pool
        Slot().reset();
        available.clear();
    }

    std::int32_t TotalAllocatedCount() const { return totalCreatedCount; }
    std::int32_t ReservedCount() const { return static_cast<std::int32_t>(reservedItems.size()); }
    std::int32_t AvailableCount() const { return static_cast<std::int32_t>(available.size()); }

protected:
    // Resets a freed instance. The plain pool leaves it as it was given back.
    virtual void ClearAllocated(T& t) {
        if constexpr (EmptiedOnFree<T>) t.Clear();
    }

    // A snapshot of the available instances, oldest first.
    std::vector<Ptr> GetEnumerable() const {
        std::vector<Ptr> items;
        items.reserve(available.size());
        available.ForEach([&items](const Ptr& p) { items.push_back(p); });
        return items;
    }

    // The slot of the shared pool of T, which the container pools share with the plain one.
    static std::shared_ptr<Pool>& Slot() {
        static std::shared_ptr<Pool> singleInstance;
        return singleInstance;
    }

    std::vector<Ptr> reservedItems;  // in order of reservation
    std::int32_t maxPoolSize;

private:
    // A first-in first-out queue over one buffer, so that steady reuse never allocates.
    class Ring {
    public:
        bool empty() const { return count == 0; }
        std::size_t size() const { return count; }
        const Ptr& front() const { return items[head]; }
        void pop_front() {
            items[head].reset();
            head = (head + 1) % items.size();
            --count;
        }
        void push_back(Ptr p) {
            if (count == items.size()) Grow();
            items[(head + count) % items.size()] = std::move(p);
            ++count;
        }
        void clear() {
            while (!empty()) pop_front();
        }
        template <typename Fn>
        void ForEach(Fn&& fn) const {
            for (std::size_t i = 0; i < count; ++i) fn(items[(head + i) % items.size()]);
        }

    private:
        void Grow() {
            std::vector<Ptr> bigger(std::max<std::size_t>(8, items.size() * 2));
            for (std::size_t i = 0; i < count; ++i) bigger[i] = std::move(items[(head + i) % items.size()]);
            items.swap(bigger);
            head = 0;
        }
        std::vector<Ptr> items;
        std::size_t head = 0;
        std::size_t count = 0;
    };

    static CreateInstanceDelegate DefaultCreator() {
        return [] { return std::make_shared<T>(); };
    }

    Ring available;
    std::int32_t totalCreatedCount = 0;
    std::int32_t allocatedNotPooledCount = 0;
    CreateInstanceDelegate creator;
};

}  // namespace Velmora::Tools
