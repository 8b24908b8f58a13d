#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace Velmora::Engine {

// One asynchronous asset request, shared by the loader's queue and the caller's handles.
struct AssetRequest {
    std::type_index type;
    std::function<void(std::shared_ptr<const void>)> callback;
    std::shared_ptr<const void> result;
    bool done = false;
    bool released = false;
};

// The caller's side of an asynchronous load (Assets::LoadAsync). It is valid from the request
// until Release, and while valid it keeps the loaded asset in memory, so "release unused assets"
// spares it. Releasing before the load completes withdraws the request: its callback is not
// called. Copies share one request. A default handle is invalid.
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const { return request_ != nullptr && !request_->released; }
    // The load completed, successfully or not.
    bool IsDone() const { return IsValid() && request_->done; }
    // The loaded asset; nothing before completion, after a failed load, after Release, or when
    // asked for another type than the one requested.
    template <class T>
    std::shared_ptr<const T> Result() const {
        if (!IsValid() || request_->type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<const T>(request_->result);
    }
    void Release();

private:
    friend class Assets;
    explicit AssetHandle(std::shared_ptr<AssetRequest> request) : request_(std::move(request)) {}

    std::shared_ptr<AssetRequest> request_;
};

}  // namespace Velmora::Engine
